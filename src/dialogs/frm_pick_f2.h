#pragma once
// frmPickF2: the two-column code pick list "代碼輸入輔助視窗" (headers "代碼" and "說明") in
// the bottom-right corner of the screen. A click on a data row, or Enter or Space in the list,
// is the pick; "取消" and Esc close without one. The result is in PickCode and PickDscp.
#include <QDialog>
#include <QString>

class FlexGrid;
class QPushButton;
class RecordSet;

class frmPickF2 : public QDialog {
  Q_OBJECT
 public:
  explicit frmPickF2(QWidget* parent = nullptr);

  // The caller fills fgCode first (one row per choice: code, tab, description). Given
  // captions replace the two column captions. True on a pick: PickCode = column 0 and
  // PickDscp = column 1 of the picked row; otherwise false with both empty.
  bool PickList(const QString& pvColHead1 = QString(), const QString& pvColHead2 = QString());
  // As PickList, over the rows of pRST (header "代碼" and "說明" unless captions are given).
  bool PickRST(const RecordSet& pRST, const QString& pvColHead1 = QString(),
               const QString& pvColHead2 = QString());

  QString PickCode;
  QString PickDscp;

  // Handlers.
  void fgCode_Click(int row);
  void fgCode_KeyDown(int key);
  void cmdCancel_Click();

  FlexGrid* fgCode;

 private:
  // Shows the prepared list; true on a pick, with the public fields filled.
  bool runPick(const QString& pvColHead1, const QString& pvColHead2);
  void pickRow(int row);

  QPushButton* cmdCancel;
  int pickedRow_ = -1;
};
