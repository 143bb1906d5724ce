/*
 * Thin helpers for statements on the head-office connection and for checking numeric text. ExecHQ
 * and QueryHQ go through OpenHQ, which sets the shared error when there is no head-office
 * connection. In that case they return -1 or an empty RecordSet.
 */
#include "db/hq_sql.h"

#include <cmath>
#include <limits>

#include "common/app_settings.h"
#include "common/err.h"
#include "db/adodb.h"

namespace {

bool ParseNumber(const QString& text, double& value) {
  const QString t = text.trimmed();
  if (t.isEmpty()) return false;
  bool ok = false;
  value = t.toDouble(&ok);
  return ok && std::isfinite(value);
}

Connection* OpenHQ() {
  Connection* c = HQConnection();
  if (!c) SetErr(kDbErrorNumber, QStringLiteral("Connection is not open"));
  return c;
}

}  // namespace

bool IsNumericText(const QString& text) {
  double v = 0;
  return ParseNumber(text, v);
}

bool IsWholeNumberText(const QString& text) {
  double v = 0;
  if (!ParseNumber(text, v)) return false;
  // "12.0" passes and "12.5" fails; 3000000000 fails because it lies beyond the range of int.
  return v == std::floor(v) && v >= std::numeric_limits<int>::min() &&
         v <= std::numeric_limits<int>::max();
}

QString SqlNumber(const QString& text) { return NumText(Val(text)); }

QString NowSql() { return App().NowSQL; }

long long ExecHQ(const QString& sql) {
  Connection* c = OpenHQ();
  return c ? c->exec(sql) : -1;
}

RecordSet QueryHQ(const QString& sql) {
  Connection* c = OpenHQ();
  return c ? c->query(sql) : RecordSet();
}
