#pragma once
// The main window "餐飲MENU設定": heading bar, ten tabs and the status bar.
#include <QWidget>

class CategoryPage;
class ItemPage;
class NotePage;
class PriceChangePage;
class QFrame;
class QLabel;
class QPushButton;
class SetItemPage;
class SharedExportPage;
class SSExportPage;
class StatusLine;
class StoreCheckPage;
class TabControl;
class UsagePage;
class XXExportPage;
class frmVSPBlank;

class fmZRX0103 : public QWidget {
  Q_OBJECT
 public:
  // Tab indexes of tabPage.
  enum Tab {
    TabCategory = 0,
    TabItem = 1,
    TabUsage = 2,
    TabNote = 3,
    TabPriceChange = 4,
    TabSetItem = 5,
    TabStoreCheck = 6,
    TabSSExport = 7,
    TabSharedExport = 8,
    TabXXExport = 9,
  };

  explicit fmZRX0103(QWidget* parent = nullptr);
  ~fmZRX0103() override;

  // The captions of the ten tabs, in order.
  static QStringList TabCaptions();

  // Fills the heading and status bars, runs InitForm and shows the program file's date in
  // the status line.
  void Form_Load();
  // Set-up of the tabs: per-store tables, grids, the category list, user settings and
  // parameters the tabs start from.
  void InitForm();
  // Before the tab changes from oldTab to newTab: loads the grid of the tab being entered;
  // setting cancel keeps the old tab.
  void tabPage_Switch(int oldTab, int newTab, bool& cancel);
  // After a change of tab: the keyboard focus goes to the tab's main grid.
  void tabPage_Click(int tab);
  // The exit button: the exit question, and on Yes the end of the program.
  void cmdExit_Click();
  // Asks "確定要離開嗎?"; on Yes saves the price-change folder and answers true.
  bool ConfirmExit();
  // The check reports of the category tab: the items of one kitchen department, and the
  // materials of the current category's items (which the item tab then shows).
  void cmdCheckKPType_Click();
  void cmdPrintBOM_Click();
  // The report preview the material check list uses again and again (made when first needed).
  frmVSPBlank& ReportPreview();
  // The about box (a click on the title): the program, its version (project version and
  // commit), and its DAT and LOG folders.
  void ShowAbout();
  static QString AboutText();

  // Heading bar.
  QFrame* elaHead;
  QLabel* lblHead[3];
  // Tabs and their pages.
  TabControl* tabPage;
  CategoryPage* categoryPage;
  ItemPage* itemPage;
  UsagePage* usagePage;
  NotePage* notePage;
  PriceChangePage* priceChangePage;
  SetItemPage* setItemPage;
  StoreCheckPage* storeCheckPage;
  SSExportPage* ssExportPage;
  SharedExportPage* sharedExportPage;
  XXExportPage* xxExportPage;
  // Status bar.
  QFrame* elaSBar;
  QLabel* lblMode;
  StatusLine* elaMsg;
  QLabel* lblStatus;
  QPushButton* cmdExit;

 signals:
  // The user confirmed the exit question: the program ends.
  void exited();

 protected:
  void closeEvent(QCloseEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  QFrame* BuildHeading();
  QFrame* BuildStatusBar();
  void BuildTabs();
  // Steps of InitForm that read settings and parameters (steps 17 to 21).
  void ReadStartValues();
  void EnterItemTab();
  // False when the material list could not be read.
  bool EnterUsageTab();
  void EnterNoteTab();
  void EnterSetItemTab();
  // The current data row of the item grid, after "請先選擇品項.." when there is none.
  int CurrentItemRow();

  bool exitConfirmed_ = false;
  frmVSPBlank* reportPreview_ = nullptr;
};
