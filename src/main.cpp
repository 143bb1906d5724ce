#include "app/startup.h"

int main(int argc, char** argv) { return sub_Main(argc, argv); }
