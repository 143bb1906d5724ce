#pragma once
// frmPickF1: a one-column pick list "選取項目輔助視窗" without a header, filled from the first
// field of a record set, in the bottom-right corner of the screen. A click on a row is the
// pick; "離開" and Esc close without one.
#include <QDialog>
#include <QString>

class FlexGrid;
class QPushButton;
class RecordSet;

class frmPickF1 : public QDialog {
  Q_OBJECT
 public:
  explicit frmPickF1(QWidget* parent = nullptr);

  // One row per record of pRST (from its current record on; the set itself is not moved).
  // False without showing the window when there is no record, or when the set's query failed
  // (logged as "DispCode"); true on a pick with pvItem = the picked value.
  bool PickItem(const RecordSet& pRST, QString& pvItem);

  // Handlers.
  void fgCode_Click(int row);  // row under the mouse
  void cmdExit_Click();

  FlexGrid* fgCode;

 private:
  QPushButton* cmdExit;
  int pickedRow_ = -1;
};
