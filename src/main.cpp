/*
 * Entry point: fixes the local time zone, then hands control to sub_Main.
 */
#include "app/startup.h"
#include "common/time_zone.h"

int main(int argc, char** argv) {
  FixLocalTimeZone();
  return sub_Main(argc, argv);
}
