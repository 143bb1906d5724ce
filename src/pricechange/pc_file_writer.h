#pragma once
// PC files: the price changes of one date, written for the installations that apply them on
// that date. Line 1 names the columns; every further line holds 14 values (TypeNo, ItemNo,
// ItemName, ItemType, Price1 to Price3, KPtype, OpenCode, ItemCode, Remark, CtrlFlag, AvailTime,
// ImgFile): texts quoted, numbers plain. Code page 950, CR LF.
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

class RecordSet;

// A row of the batch whose set contents follow the price-change rows.
struct PCBatchItem {
  QString ItemNo, ItemType, ItemName;
};

// "PC" + YYYYMMDD + ".txt"; with a store ID "PC" + YYYYMMDD + "_" + store + ".txt".
QString PCFileName(const QDate& date, const QString& storeId = QString());
// Line 1 of every PC file.
QString PCFileHeader();
// The line of the current row of rs, read by the column names of the PC file (typeno, itemno,
// itemname, itemtype, price1 to price3, kptype, opencode, itemcode, remark, ctrlflag,
// availtime, imgfile).
QString PCFileLine(const RecordSet& rs);

// The lines of the PC file of date: the header, the PriceChange rows beginning (begin) or
// ending (!begin) on that date with the prices valid from that date, then the side items of
// the batch's set items (ItemNo not 0, ItemType S1, SN, MM or SP) with their menu values.
// False with Err() set after a database error, or when a text holds a line break.
bool PCFileLines(const QDate& date, bool begin, const QList<PCBatchItem>& batch,
                 QStringList& lines);

// Writes the PC file of date into folder and returns its name (without folder); "" on failure,
// logged under "fmZRX0103_GenPCFile". On a store installation (application ID "QJ") it first
// asks whether the change is for this store only, which gives the store's file name.
QString GenPCFile(const QString& folder, const QDate& date, bool begin,
                  const QList<PCBatchItem>& batch);
