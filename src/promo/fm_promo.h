#pragma once
// fmPromo "促銷資料維護作業": the promotion records of PROMOL2 on a detail page (資料視窗), a
// list page (瀏覽視窗) and the check page (其它作業) with the check list and the PP file.
// One of four modes decides which buttons work and whether the fields may be edited. Opened
// modally from the category page; the window stays alive between calls.
#include <QDialog>
#include <QList>
#include <QString>

#include "promo/promo_record.h"

class FlexGrid;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class StatusLine;

class fmPromo : public QDialog {
  Q_OBJECT
 public:
  enum class Mode { Init, Browse, AddNew, Update };
  // Pages of tabMain.
  enum Page { pageDetail = 0, pageList = 1, pageCheck = 2 };
  // Columns of fgList (the base query's columns).
  enum ListCol {
    colRNo = 0, colPromoName, colMatchItem, colMatchGroup, colMatchItem2, colMatchGroup2, colPDateB,
    colPDateE, colPromoType, colCheckItem, colCheckGroup, colPriceCode, colMatchQty, colRemark,
    colStoreID, colUserID, colFileDate, colUpdDate,
    colUpdStamp  // hidden: the record's version (PromoListQuery)
  };

  explicit fmPromo(QWidget* parent = nullptr);

  // Form_Load, then the window modally.
  bool ShowForm();
  // Ensures PROMOL2, prepares the grids, enters INITMODE, fills the PP folder box and shows the
  // detail page.
  void Form_Load();

  Mode mode() const { return mode_; }
  // Closing (結束, the close box, Esc) while a record is being added or changed first asks
  // whether to save it, then whether to drop it; the window stays open unless the edit was
  // saved or its dropping confirmed.
  void reject() override;
  // The key handling of the window, which sees keys before its controls; true when handled.
  bool Form_KeyDown(int key);

  // Modes.
  void SetInitMode();
  void SetBrowseMode();
  void SetAddNewMode();
  void SetUpdateMode();

  // Buttons.
  void cmdAddnew_Click();
  void cmdQuery_Click();
  void cmdQueryALL_Click();
  void cmdUpdate_Click();
  void cmdDelete_Click();
  void cmdBrowse_Click();
  void cmdFirst_Click();
  void cmdPrevious_Click();
  void cmdNext_Click();
  void cmdLast_Click();
  void cmdExec_Click();
  void cmdCancel_Click();
  void cmdExit_Click();
  void cmdCopy_Click();

  // Field checks when a field is left; false keeps the focus there (text selected).
  bool txtPDateB_Validate();
  bool txtPDateE_Validate();
  bool txtPromoType_Validate();
  // Double-clicks of the fields.
  void txtPDateB_DblClick();
  void txtPDateE_DblClick();
  void txtPromoType_DblClick();
  void txtStoreID_DblClick();

  // List events.
  void fgList_KeyDown(int key);
  void fgList_DblClick();
  void fgList_RowColChange();

  // Check page (其它作業).
  void Command1_Click();
  void txtPPout_DblClick();
  void cmdExportData_Click();

  // The record built from the fields (open dates filled in, the current user).
  PromoL2Row RecordFromForm() const;
  // Shows the current list row in the fields and "第n/m筆資料" in the status line.
  void DataDisp();

  QTabWidget* tabMain;
  QLabel* lblMode;
  StatusLine* elaMsg;
  QLineEdit *txtPromoName, *txtMatchItem, *txtMatchGroup, *txtPDateB, *txtPDateE, *txtCheckItem,
      *txtCheckGroup, *txtPromoType, *txtPriceCode, *txtMatchQty, *txtStoreID, *txtRemark,
      *txtUserID, *txtRNo;
  FlexGrid* fgList;
  QPushButton* cmdCopy;
  QPushButton *cmdAddnew, *cmdQuery, *cmdUpdate, *cmdDelete, *cmdQueryALL, *cmdBrowse, *cmdFirst,
      *cmdPrevious, *cmdNext, *cmdLast, *cmdExec, *cmdCancel, *cmdExit;
  // Check page.
  QPushButton* Command1;
  FlexGrid* fgCheck;
  QLineEdit* txtPPout;
  QPushButton* cmdExportData;

  // The form fields in their order (txtRNo not included).
  QList<QLineEdit*> fields() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  void BuildDetailPage(QWidget* page);
  void BuildListPage(QWidget* page);
  void BuildCheckPage(QWidget* page);
  QWidget* BuildButtonBar();
  void SetupList();
  void SetupCheck();

  void SetMode(Mode m);
  // Locks (grey) or unlocks (light yellow) the fields.
  void EnableEdit(bool editable);
  void ClearFields();
  // Loads the list with the base query + filter (BROWSEMODE on the first row when there are
  // rows). False when the query failed: the error has been shown, the list is emptied and the
  // window is in INITMODE.
  bool ExecQuery(const QString& filter);
  // After a save whose row could not be read back into the list: the list is read again and
  // the row with record number rno made current; the window leaves the edit mode either way.
  void RequeryShowing(const QString& rno);
  // After a save that another user's save or deletion of the record came before: tells the
  // user and shows the record as stored (the list read again).
  void ShowStaleRecord(const QString& rno);
  // Blanks the open-date markers of one list row.
  void BlankOpenDates(int row);
  int DataRows() const;
  void MoveTo(int row);
  bool ExecAddNew();
  bool ExecUpdate();
  bool ExecDelete();
  // A field check: false (message, text selected, focus kept) when the text is refused.
  bool CheckDateField(QLineEdit* box);
  // The check of the field being left (dates, type); true for the other fields.
  bool LeaveField(QLineEdit* box);
  void PickDateInto(QLineEdit* box);
  // The questions of closing in ADDNEWMODE or UPDATEMODE; true when the window may close.
  bool LeaveEdit();
  void Tell(const QString& text);
  QString FolderChoice();

  Mode mode_ = Mode::Init;
};
