#include "app/startup.h"

#include <QApplication>

int sub_Main(int argc, char** argv) {
  QApplication app(argc, argv);
  return 0;
}
