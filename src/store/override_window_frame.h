#pragma once
// What the store override windows fmSpecialType, fmSpecialItem and fmSpecialMat share: the
// dialog itself (caption, size, centred, shown modally through RunPickerModal), the heading
// line, the grid fgList, the button bar ending in 確定 and 結束, the status line elaMsg, the
// columns nobody types in, the colour cell repainted after an edit, and the frame of 確定.
#include <QDialog>
#include <QList>
#include <QString>
#include <functional>

class FlexGrid;
class QHBoxLayout;
class QLabel;
class QPushButton;
class StatusLine;

class OverrideWindow : public QDialog {
  Q_OBJECT
 public:
  // Handlers every override window has.
  void fgList_BeforeEdit(int row, int col, bool& cancel);
  void fgList_AfterEdit(int row, int col);
  void cmdExit_Click();

  FlexGrid* fgList;
  QPushButton* cmdOK = nullptr;
  QPushButton* cmdExit = nullptr;
  StatusLine* elaMsg;

 protected:
  // The window named name with its caption and size; the heading line, the editable fgList,
  // the empty button bar and elaMsg laid out from top to bottom.
  OverrideWindow(QWidget* parent, const char* name, const QString& title, int widthTwips,
                int heightTwips);

  // A caption on the heading line followed by the value label named name.
  QLabel* AddHeading(const QString& caption, const char* name);
  // The next button of the bar (Enter does not press it).
  QPushButton* AddButton(const char* name, const QString& caption);
  // The end of the bar: a gap, 確定 and 結束 (結束 closes the window as the close box does).
  void AddOKExit();

  // Columns whose cells are never typed in: "此欄位不可編輯".
  void SetRefusedCols(QList<int> cols) { refusedCols_ = std::move(cols); }
  // The column whose "&H..." text paints its cell after an edit.
  void SetColourCol(int col) { colourCol_ = col; }

  // The routine name of a handler in the error log, e.g. "fmSpecialType_cmdOK_Click".
  QString Routine(const char* handler) const;

  // Centres the window and shows it modally; true when 確定 closed it.
  bool RunModal();
  // 確定: "開始更新...", then the save; when it succeeds "設定完成" and the window closes
  // as accepted (true). A failed save leaves the window open (false).
  bool SaveAndClose(const std::function<bool()>& save);

  bool result_ = false;

 private:
  QHBoxLayout* head_;
  QHBoxLayout* bar_;
  QList<int> refusedCols_;
  int colourCol_ = -1;
};
