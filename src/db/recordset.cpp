#include "db/recordset.h"

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <cmath>

int RecordSet::fieldIndex(const QString& name) const {
  for (int i = 0; i < names_.size(); ++i)
    if (names_[i].compare(name, Qt::CaseInsensitive) == 0) return i;
  return -1;
}

void RecordSet::setColumns(const QStringList& names, const std::vector<FieldKind>& kinds) {
  names_ = names;
  kinds_ = kinds;
}

bool RecordSet::isNull(int i) const {
  if (eof() || i < 0 || i >= fieldCount()) return true;
  return rows_[pos_][i].isNull();
}

QVariant RecordSet::value(int i) const {
  if (eof() || i < 0 || i >= fieldCount()) return {};
  return rows_[pos_][i];
}

QString RecordSet::text(int i) const { return valueText(value(i), fieldKind(i)); }

double RecordSet::number(int i) const { return Val(text(i)); }

QString RecordSet::valueText(const QVariant& v, FieldKind kind) {
  if (v.isNull() || !v.isValid()) return {};
  switch (v.typeId()) {
    case QMetaType::QDateTime:
      return v.toDateTime().toString(QStringLiteral("yyyy/MM/dd HH:mm:ss"));
    case QMetaType::QDate:
      return v.toDate().toString(QStringLiteral("yyyy/MM/dd"));
    case QMetaType::QTime:
      return v.toTime().toString(QStringLiteral("HH:mm:ss"));
    case QMetaType::Double:
    case QMetaType::Float:
      return NumText(v.toDouble());
    case QMetaType::Bool:
      return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    default:
      break;
  }
  if (kind == FieldKind::Number) return TrimDecimal(v.toString());
  return v.toString();
}

double Val(const QString& text) {
  bool ok = false;
  const double d = text.trimmed().toDouble(&ok);
  return ok && std::isfinite(d) ? d : 0.0;
}

QString TrimDecimal(const QString& text) {
  QString s = text.trimmed();
  if (s.contains(QLatin1Char('.')) && !s.contains(QLatin1Char('e'), Qt::CaseInsensitive)) {
    while (s.endsWith(QLatin1Char('0'))) s.chop(1);
    if (s.endsWith(QLatin1Char('.'))) s.chop(1);
  }
  if (s == QLatin1String("-0")) s = QStringLiteral("0");
  return s;
}

QString NumText(double value) {
  if (!std::isfinite(value)) return QStringLiteral("0");
  if (value == std::floor(value) && std::fabs(value) < 1e15)
    return QString::number(static_cast<long long>(value));
  return TrimDecimal(QString::number(value, 'f', 6));
}
