#pragma once
// frmSelect: the list of a record set "輔助輸入視窗" (or the given title), centred on the
// screen, with "確定" and "取消". The caller may switch fgCode to multi-row selection
// (FlexGrid::SelectionMode::ListBox) before the call and read the marked rows after it.
#include <QDialog>
#include <QString>

class FlexGrid;
class QPushButton;
class RecordSet;

class frmSelect : public QDialog {
  Q_OBJECT
 public:
  explicit frmSelect(QWidget* parent = nullptr);

  // False at once, without showing the window, when pRST has no record. Otherwise true when
  // closed by "確定" on a data row (PickCode = column 0, PickDscp = column 1) or by Enter or
  // Space in the list (the fields are not filled); false for "取消" (both fields emptied) and
  // Esc. A given pvHead replaces the header line; pbSingleButton hides "確定".
  bool PickRST(const RecordSet& pRST, const QString& pvHead = QString(),
               const QString& pvTitle = QString(), bool pbSingleButton = false);

  QString PickCode;
  QString PickDscp;

  // Handlers.
  void cmdOK_Click();
  void cmdCancel_Click();
  void fgCode_KeyDown(int key);

  FlexGrid* fgCode;

 private:
  QPushButton* cmdOK;
  QPushButton* cmdCancel;
  bool confirmed_ = false;
};
