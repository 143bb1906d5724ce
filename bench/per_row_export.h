#pragma once
// The store menu file written the slow way, as a store's file used to be composed: one MenuSS
// query per category and item, one MatListSS query per material and one MatSS query per usage
// row, each on the head-office connection. The benchmark's baseline; it must give the same
// bytes as the export.
#include <QDate>
#include <QString>

// Writes folder/"SS" + YYYYMMDD + "_" + storeID + ".txt" with the menu sections (and the
// material sections when withMat). False when the menu has no category or a query or the
// file fails.
bool PerRowExportSSFile(const QString& folder, const QDate& useDate, const QString& storeID,
                        bool withMat);

// Queries run by PerRowExportSSFile so far.
long long PerRowQueryCount();
