#include "common/rights.h"

QString DefaultDevRightsCnt() {
  return QStringLiteral(
      "PROVIDER=SQLOLEDB;DATA SOURCE=(local);INITIAL CATALOG=REREZODE;USER ID=SA;Password=;");
}
bool SetRight(const QString&, QString& msg, QWidget*) {
  msg.clear();
  return true;
}
