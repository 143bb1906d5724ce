#pragma once
// The main window over app_menu.sql with the tab "變價檔" at hand, and helpers to put
// price-change batches into the database and to read them back.
#include <QDate>
#include <QString>
#include <QStringList>
#include <memory>

#include "pricechange/price_change_page.h"
#include "support/window_fixture.h"

class PriceChangePageTest : public WindowTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Stores a price-change row of an item of the menu fixture with the given period (texts
  // "yyyy/MM/dd", "" for open-ended) and first prices; its RNo.
  QString AddRow(const QString& dateB, const QString& dateE, const QString& typeNo,
                 const QString& itemNo, const QString& itemName, const QString& price1,
                 const QString& newPrice1);
  // Sets the period boxes as the date picker would and loads the batch.
  void Open(const QString& dateB, const QString& dateE);
  // The grid row of an item by name; -1 when not shown.
  int Row(const QString& itemName) const;
  // A column of a PriceChange row as stored, found by its RNo.
  QString Stored(const QString& rno, const QString& column);
  // Number of PriceChange rows.
  int StoredRows();
  // Edits a cell as the user does; true when the edit was accepted.
  bool Edit(int row, int col, const QString& text);
  QString Status() const;
  // The routines named by the error boxes shown so far.
  QStringList ErrorRoutines() const { return prompts->errorRoutines(); }
  // The answer of fmMenuDisp with the given items (category number, item name).
  void PickItems(const QList<QPair<QString, QString>>& items);

  std::unique_ptr<fmZRX0103> w;
  PriceChangePage* page = nullptr;
  FlexGrid* fg3 = nullptr;
};
