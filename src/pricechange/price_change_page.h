#pragma once
// Tab 4 "變價檔" of the main window (elaPage(4)): one batch of dated price changes in fg3,
// its period and the folder of the price-change files. Every addition, edit, removal and
// stop-sale is written to PriceChange at once.
#include <QDate>
#include <QHash>
#include <QString>
#include <QWidget>

#include "db/rows_watch.h"
#include "db/record_writers.h"

class FlexGrid;
class QLabel;
class QLineEdit;
class QPushButton;
class RecordSet;
class StatusLine;

class PriceChangePage : public QWidget {
  Q_OBJECT
 public:
  explicit PriceChangePage(StatusLine* msgLine, QWidget* parent = nullptr);

  static QString GridHeader();
  // fg3: header, Key and rno hidden, whole-row selection, editable, no data rows.
  void SetupGrid();

  // The batch of the two date boxes into fg3 (nothing happens with an empty begin date).
  void GetPCData();
  // Back colours of the old-price and new-price columns over all data rows.
  void SetFG3Color();

  // Period boxes.
  void txtDateB_DblClick();
  void txtDateE_DblClick();

  // Buttons of the batch.
  void cmdeEditPCfile_Click();
  void cmdAddNewItem_Click();
  void cmdAddPCItem_Click();
  void cmdDelete_Click();
  void cmdStopSale_Click();
  void cmdSelectDir_Click();

  // Grid events of fg3.
  void fg3_BeforeEdit(int row, int col, bool& cancel);
  void fg3_ValidateEdit(int row, int col, bool& cancel);
  void fg3_KeyDown(int key, Qt::KeyboardModifiers mods);

  // The price-change files of this tab: the PC files of the open batch and a category
  // update (TC) file.
  void cmdGenFile_Click();
  void cmdUpdateMenuType_Click();

  StatusLine* elaMsg;
  QLineEdit* txtDateB;
  QLineEdit* txtDateE;
  QPushButton* cmdeEditPCfile;
  FlexGrid* fg3;
  QPushButton* cmdAddNewItem;
  QPushButton* cmdUpdateMenuType;
  QPushButton* cmdDelete;
  QPushButton* cmdAddPCItem;
  QPushButton* cmdStopSale;
  QPushButton* cmdGenFile;
  QPushButton* cmdSelectDir;
  QLineEdit* txtDir;
  QLabel* lblDirNote;
  // The batch as last shown: the main window offers to reload it when the tab is shown again
  // after its rows were changed.
  RowsWatch rowsWatch;

  // Today's date as the old-price search of 加入品項 takes it.
  QDate (*currentDate)() = &QDate::currentDate;

 protected:
  // Double-clicks of the two date boxes.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The status-line message of an empty begin date; false when the box is empty.
  bool CheckDateB();
  // The date a period box shows (Western or Republic-of-China year, as the dates are
  // displayed); invalid when the box is empty.
  static QDate BoxDate(const QLineEdit* box);
  // The begin and end boxes as SQL date literals (NULL for an empty box).
  QString QuotedDateB() const;
  QString QuotedDateE() const;
  // A new row of the shown batch for the current record of a MenuItem query.
  PriceChangeRow NewBatchRow(const RecordSet& item) const;
  // True when the item of that key is shown in fg3.
  bool IsShown(const QString& key) const;
  // Appends a stored row to fg3.
  void AppendRow(const PriceChangeRow& row);
  // Column sizes and colours after rows were added.
  void FinishRows();
  // The old prices of a new row from the earlier batches, told in frmSure; false after a
  // failed query.
  bool TakeOldPrice(PriceChangeRow& row);
  // The item number a stopped row gets back: the remembered one, else the menu's; empty
  // when the item is no longer in the menu (told in the status line) or the query failed.
  QString ItemNoToRestore(int row);
  // The begin date and the folder of the files to write; false (told in the status line)
  // when the begin date is empty or not a date or the folder is not an existing folder.
  bool FileTarget(QDate& begin, QString& folder);

  // Stop-sale memory: the item number a displayed row had before it was stopped, by RNo.
  // Emptied whenever the batch is loaded again.
  QHash<QString, QString> stoppedItemNo_;
};
