#pragma once
// The rows of fg3 on the tab "變價檔": its columns, the key of an item in the shown batch and
// the PriceChange rows built from the menu.
#include <QString>
#include <QStringList>

#include "db/record_writers.h"

class RecordSet;

// Columns of fg3.
enum Fg3Col {
  Fg3Key = 0,
  Fg3TypeNo,
  Fg3ItemNo,
  Fg3ItemName,
  Fg3Price1,
  Fg3Price2,
  Fg3Price3,
  Fg3NewPrice1,
  Fg3NewPrice2,
  Fg3NewPrice3,
  Fg3KPtype,
  Fg3OpenCode,
  Fg3ItemType,
  Fg3Remark,
  Fg3ItemCode,
  Fg3CtrlFlag,
  Fg3AvailTime,
  Fg3RNo,
  Fg3ImgFile,
  Fg3ColCount
};

// An item is shown at most once in a batch: category number + "_" + item name.
QString PriceChangeKey(const QString& typeNo, const QString& itemName);

// The cells of a grid row for a price-change row, in column order.
QStringList PriceChangeCells(const PriceChangeRow& row);

// The current record of a PriceChange query as a row.
PriceChangeRow PriceChangeFromRecord(const RecordSet& rs);

// A new row of the batch dateB-dateE for the current record of a MenuItem query: the item's
// values as they are, old and new prices both the item's prices.
PriceChangeRow PriceChangeFromMenuItem(const RecordSet& item, const QString& dateB,
                                       const QString& dateE);
