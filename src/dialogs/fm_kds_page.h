#pragma once
// fmKDSPage "KDS代碼設定查詢": the kitchen-display pages (xxCODE rows of type KDSPage) and the
// 20 positions of the chosen page. An item sits on a position through its ItemCode (page code
// and two-digit position, "305") and gives it a colour through its Remark. Items sharing a
// position get an extra row whose code is red. 自動帶入代碼 takes a free position and a colour.
// Shown maximised and modally through RunPickerModal; the window stays alive between calls.
#include <QDialog>
#include <QString>

class FlexGrid;
class QLabel;
class QPushButton;
class StatusLine;

class fmKDSPage : public QDialog {
  Q_OBJECT
 public:
  explicit fmKDSPage(QWidget* parent = nullptr);

  // Lists the pages, shows the positions of the first page and the window; true with the
  // chosen position code and colour code ("" for green), false with both empty when the user
  // left without a choice or an error was logged.
  bool ShowForm(QString& code, QString& colour);

  // Fills fgMenu with the positions of page p. False at once (grid untouched) when p is not a
  // digit from 0 to 9; false after listing the 20 free positions of a page without items, and
  // after a failed query (logged).
  bool GetMenuItem(const QString& p);

  // Handlers.
  void fgKDSPage_AfterRowColChange(int row, int col);
  void cmdOK_Click();
  void cmdCancel_Click();
  void reject() override;  // the close box: as 離開

  // Columns of fgMenu.
  enum MenuCol { colCode = 0, colItemName = 1, colTypeName = 2, colRNo = 3, colRemark = 4 };

  // Background of the name cell for a colour code ("1" red, "2" blue, "3" black, "4" white,
  // anything else green), as &H00BBGGRR.
  static long ColourBack(const QString& colour);

  FlexGrid* fgKDSPage;
  FlexGrid* fgMenu;
  QLabel* lblNote;
  QPushButton* cmdOK;
  QPushButton* cmdCancel;
  StatusLine* elaMsg;

 private:
  void PaintName(int row, const QString& colour);

  bool chosen_ = false;
  bool loading_ = false;
  QString code_;
  QString colour_;
};
