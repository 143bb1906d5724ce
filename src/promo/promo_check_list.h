#pragma once
// The promotion check list: the promotions valid on the business date for this installation,
// one line per promotion and discounted item, saved as the PromoLog file.
#include <QList>
#include <QString>
#include <QStringList>

// Header line of the check grid fgCheck (13 columns).
QString PromoCheckHeader();
// The statement of the promotions listed (valid on businessDate, YYYY/MM/DD, for storeId).
QString PromoCheckQuery(const QString& businessDate, const QString& storeId);
// The check lines: a promotion with a discounted item gives one line; one with only a
// discounted group gives one line per menu item of that group (none for an empty group).
// False after a database error (logged as "fmPromo_GetPromo"); lines then holds what was read.
bool BuildPromoCheckLines(const QString& businessDate, const QString& storeId,
                          QList<QStringList>& lines);
// The check log file: the work folder (the program folder, unless the data home lies
// elsewhere) + "/PromoLog_" + POS ID + ".txt".
QString PromoCheckLogPath();
