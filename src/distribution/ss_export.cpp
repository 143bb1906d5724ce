#include "distribution/ss_export.h"

QString SSFileName(const QDate& useDate, const QString& storeID) {
  return QStringLiteral("SS") + useDate.toString(QStringLiteral("yyyyMMdd")) +
         QLatin1Char('_') + storeID + QStringLiteral(".txt");
}

bool ExportSSMenuFile(const QString&, const QDate& useDate, const QString& storeID,
                      const SSExportOptions&, QString& fileName) {
  fileName = SSFileName(useDate, storeID);
  return false;
}

SSExportResult RunSSExport(const QString&, const QDate&, const QStringList&,
                           const SSExportOptions&, const std::function<void(const QString&)>&) {
  return {};
}
