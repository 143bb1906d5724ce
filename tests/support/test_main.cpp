// Test entry: an offscreen QApplication for every test executable.
#include <gtest/gtest.h>

#include <QApplication>

#include "db/recordset.h"

namespace {
// A reader that takes a failed statement for "no rows" fails the test that reached it.
void FailUncheckedRead(const QString& error) {
  ADD_FAILURE() << "a failed statement's record set was read without checking it: "
                << error.toStdString();
}
}  // namespace

int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // No pauses made for a person (status-line highlight, wait before a connection is retried).
  qputenv("ZRX_NO_PAUSE", "1");
  QApplication app(argc, argv);
  RecordSet::setUncheckedFailureHandler(&FailUncheckedRead);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
