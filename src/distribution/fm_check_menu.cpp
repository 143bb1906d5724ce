/*
 * Compares a menu text file chosen by the user with the menu in the HQ database. ShowForm() asks
 * for the file, and CompareFile() finds its kind and lets InitForm() fill the grid from the
 * database. Category rows are tagged TYPE and item or note rows ITEM, with a red separator row
 * below them. The check routine for the kind then writes marks into the result column and appends
 * each file row it cannot place, tagged ERR, below the separator. kind_ and separatorRow_ carry
 * that state from CompareFile() and InitForm() to MarkNames() and Differences().
 */
#include "distribution/fm_check_menu.h"

#include <QCoreApplication>
#include <QDate>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/choosers.h"
#include "common/dates.h"
#include "common/err.h"
#include "common/errlog.h"
#include "common/files.h"
#include "common/flexgrid.h"
#include "common/prompts.h"
#include "db/adodb.h"
#include "db/recordset.h"
#include "dialogs/dialog_errors.h"
#include "dialogs/picker_modal.h"

namespace {

const QString kTypeTag = QStringLiteral("TYPE");
const QString kItemTag = QStringLiteral("ITEM");
const QString kErrTag = QStringLiteral("ERR");
constexpr long kCyan = 0xFFFF00;
constexpr long kRed = 0xFF;

// A failed set (Err() saying why) when there is no connection.
RecordSet Query(const QString& sql) {
  Connection* hq = HQConnection();
  if (hq) return hq->query(sql);
  SetErr(kDbErrorNumber, QStringLiteral("Connection is not open"));
  return RecordSet();
}

}  // namespace

fmCheckMenu::fmCheckMenu(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("fmCheckMenu"));
  setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
  setWindowTitle(QStringLiteral("餐飲MENU檢查"));

  lblHead = new QLabel(QStringLiteral("餐飲MENU檢查"), this);
  lblHead->setObjectName(QStringLiteral("lblHead"));
  QFont big = lblHead->font();
  // The heading is four points larger than the default font, and bold.
  big.setPointSize(big.pointSize() + 4);
  big.setBold(true);
  lblHead->setFont(big);
  lblDate = new QLabel(this);
  lblDate->setObjectName(QStringLiteral("lblDate"));
  lblFile = new QLabel(this);
  lblFile->setObjectName(QStringLiteral("lblFile"));

  fgList = new FlexGrid(this);
  fgList->setObjectName(QStringLiteral("fgList"));
  fgList->setFormatString(QStringLiteral("類別編號|項次|類別/菜式名稱|比對結果"));
  fgList->setFixedCols(0);
  fgList->setSelectionMode(FlexGrid::SelectionMode::ByRow);

  cmdExit = new QPushButton(QStringLiteral("&Z離開"), this);
  cmdExit->setObjectName(QStringLiteral("cmdExit"));
  cmdExit->setAutoDefault(false);

  auto* head = new QHBoxLayout;
  head->addWidget(lblHead);
  head->addStretch(1);
  head->addWidget(lblDate);
  auto* bottom = new QHBoxLayout;
  bottom->addStretch(1);
  bottom->addWidget(cmdExit);
  auto* box = new QVBoxLayout(this);
  box->addLayout(head);
  box->addWidget(lblFile);
  box->addWidget(fgList, 1);
  box->addLayout(bottom);

  connect(cmdExit, &QPushButton::clicked, this, &fmCheckMenu::cmdExit_Click);
  // Runs in the constructor, so the date label is filled even before a file is chosen;
  // CompareFile() sets it again for each comparison.
  Form_Load();
}

void fmCheckMenu::Form_Load() {
  RunLoggedVoid(QStringLiteral("fmCheckMenu_Form_Load"), [&] {
    // The heading's tooltip shows the program file's modified time, and only when the file can be
    // found.
    const QFileInfo program(QCoreApplication::applicationFilePath());
    if (program.exists())
      lblHead->setToolTip(QStringLiteral("檔案日期:") +
                          program.lastModified().toString(QStringLiteral("yyyy/MM/dd HH:mm:ss")));
    lblDate->setText(DBDateDisp(QDate::currentDate()));
  });
}

bool fmCheckMenu::ShowForm() {
  return RunLogged(QStringLiteral("fmCheckMenu_ShowForm"), false, [&] {
    const QString path =
        ShowOpenFile(this, QStringLiteral("文字檔案(*.txt)|*.txt|All Files (*.*)|*.*|"),
                     QStringLiteral("選擇比對檔案"));
    // A cancelled dialog or a missing file returns false without the window being shown.
    if (path.isEmpty() || !FileExists(path)) return false;
    if (!CompareFile(path)) return false;
    // Shown maximized and modally; true comes back once the window is left, whatever was done in
    // it.
    setWindowState(windowState() | Qt::WindowMaximized);
    RunPickerModal(this);
    return true;
  });
}

bool fmCheckMenu::CompareFile(const QString& path) {
  lblFile->setText(QStringLiteral("比對檔案 - ") + path);
  kind_ = MenuCheckFileKind(path);
  // The grid is not touched for an unknown kind, only the file label, so the previous comparison's
  // rows stay.
  if (kind_ == MenuFileKind::None) {
    SureMsg(QStringLiteral("選擇檔案錯誤"), QStringLiteral("N"));
    return false;
  }
  lblDate->setText(DBDateDisp(QDate::currentDate()));
  if (!InitForm(kind_)) return false;
  bool compared = false;
  // Type and Note files have their own routines; every other kind goes to CheckMenuFile.
  switch (kind_) {
    case MenuFileKind::Type:
      compared = CheckMenuFileByType(path);
      break;
    case MenuFileKind::Note:
      compared = CheckMenuFileByNote(path);
      break;
    default:
      compared = CheckMenuFile(path, kind_);
      break;
  }
  // Columns are sized only when the comparison succeeded.
  if (compared) fgList->autoSizeAll();
  return compared;
}

fmCheckMenu::Summary fmCheckMenu::Differences() const {
  Summary summary;
  // A Type file is counted over the TYPE rows, any other kind over the ITEM rows; ERR rows count
  // as unknown for either.
  const QString compared = kind_ == MenuFileKind::Type ? kTypeTag : kItemTag;
  for (int r = fgList->fixedRows(); r < fgList->rows(); ++r) {
    const QString tag = fgList->rowData(r).toString();
    const QString typeNo = fgList->textMatrix(r, colTypeNo);
    const QString no = fgList->textMatrix(r, colNo);
    // For type "3", item "5" and name "X" this gives "3/5 X"; a row with no item number gives "3
    // X".
    const QString what = (no.isEmpty() ? typeNo : typeNo + QLatin1Char('/') + no) +
                         QLatin1Char(' ') + fgList->textMatrix(r, colName);
    const QString result = fgList->textMatrix(r, colResult);
    if (tag == kErrTag) {
      ++summary.unknown;
      summary.lines << QStringLiteral("不在資料庫中: ") + what;
      continue;
    }
    if (tag != compared) continue;
    ++summary.compared;
    if (result.isEmpty()) {
      ++summary.missing;
      summary.lines << QStringLiteral("不在檔案中: ") + what;
    } else if (result.split(QLatin1Char(',')).contains(QStringLiteral("V"))) {
      ++summary.found;
    } else {
      ++summary.elsewhere;
      summary.lines << (kind_ == MenuFileKind::Type ? QStringLiteral("名稱不同: ")
                                                    : QStringLiteral("在其他類別: ")) +
                           what + QStringLiteral(" -> ") + result;
    }
  }
  return summary;
}

// Appends at the end and stores the tag as the row's data, which MarkNames() and Differences()
// test; returns the new row's index.
int fmCheckMenu::AddRow(const QStringList& cells, const QString& tag) {
  fgList->addRow(cells);
  const int r = fgList->rows() - 1;
  fgList->setRowData(r, tag);
  return r;
}

bool fmCheckMenu::InitForm(MenuFileKind kind) {
  const QString routine = QStringLiteral("fmCheckMenu_InitForm");
  return RunLogged(routine, false, [&] {
    fgList->clearData();
    // Cleared first, so that if building fails MarkNames() scans the whole grid rather than
    // stopping at an old row index.
    separatorRow_ = -1;
    RecordSet types = Query(QStringLiteral("select distinct typeno from menuitem ") +
                            QStringLiteral(" order by typeno "));
    if (!types.isOpen()) {
      LogError(routine);
      return false;
    }
    // An empty menu shows the message and returns false with the grid left empty.
    if (types.eof()) {
      SureMsg(QStringLiteral("未建立MENU"), QStringLiteral("N"));
      return false;
    }
    fgList->setRedraw(false);
    bool ok = true;
    for (; ok && !types.eof(); types.moveNext()) {
      // The type number goes through Val and NumText before it is both shown and put unquoted into
      // the queries below.
      const QString t = NumText(Val(types.text(0)));
      RecordSet name = Query(QStringLiteral("select typename from menutype ") +
                             QStringLiteral(" where typeno = ") + t);
      ok = name.isOpen();
      if (!ok) break;
      // A type without a menutype name still gets its row, with an empty name.
      const int typeRow = AddRow({t, QString(), name.eof() ? QString() : name.text(0), QString()},
                                 kTypeTag);
      // Categories are coloured only when item or note rows follow them; a Type check reads no
      // items at all.
      if (kind != MenuFileKind::Type) fgList->setRowBackColor(typeRow, kCyan);
      if (kind == MenuFileKind::Type) continue;
      RecordSet rows =
          kind == MenuFileKind::Note
              ? Query(QStringLiteral("select listno , itemnote from menunote ") +
                      QStringLiteral(" where typeno = ") + t + QStringLiteral(" order by listno "))
              : Query(QStringLiteral("select itemno , itemname from menuitem ") +
                      QStringLiteral(" where typeno = ") + t + QStringLiteral(" order by itemno "));
      ok = rows.isOpen();
      if (!ok) break;
      if (kind == MenuFileKind::Note && rows.eof()) {
        // typeRow is still the last row here, so removing it leaves the grid as it was before this
        // type.
        fgList->removeItem(typeRow);  // a category without notes
        continue;
      }
      for (; !rows.eof(); rows.moveNext()) AddRow({t, rows.text(0), rows.text(1), QString()}, kItemTag);
    }
    // The separator is added only when every query succeeded; its index bounds MarkNames(). Redraw
    // is restored either way.
    if (ok) {
      fgList->addRow({QString(), QString(), QStringLiteral("以下菜式/口味與資料庫不相符"), QString()});
      separatorRow_ = fgList->rows() - 1;
      fgList->setRowBackColor(separatorRow_, kRed);
      fgList->autoSizeAll();
    }
    fgList->setRedraw(true);
    if (!ok) LogError(routine);
    return ok;
  });
}

bool fmCheckMenu::ReadRows(const QString& path, MenuFileKind kind, QList<MenuFileRow>& rows) {
  QString error;
  if (ReadMenuCheckRows(path, kind, rows, &error)) return true;
  // The reader's error text is shown in frmSure with the "N" flag.
  SureMsg(error, QStringLiteral("N"));
  return false;
}

void fmCheckMenu::AddErrRow(const MenuFileRow& row, const QString& result) {
  AddRow({row.typeNo, QString(), row.name, result}, kErrTag);
}

bool fmCheckMenu::CheckMenuFileByType(const QString& path) {
  return RunLogged(QStringLiteral("fmCheckMenu_CheckMenuFileByType"), false, [&] {
    QList<MenuFileRow> rows;
    if (!ReadRows(path, MenuFileKind::Type, rows)) return false;
    for (const MenuFileRow& row : rows) {
      // An unknown type number gets an ERR row; a second file row with that number then finds the
      // ERR row and is skipped by the tag test, so it is listed once.
      const int r = fgList->findRow(row.typeNo, fgList->fixedRows(), colTypeNo);
      if (r < 0) {
        AddErrRow(row, QStringLiteral("不在資料庫中"));
        continue;
      }
      if (fgList->rowData(r).toString() != kTypeTag) continue;
      // "V" when the names agree, otherwise the file's name, which Differences() reports as a
      // different name.
      fgList->setTextMatrix(r, colResult,
                            fgList->textMatrix(r, colName) == row.name ? QStringLiteral("V")
                                                                        : row.name);
    }
    return true;
  });
}

void fmCheckMenu::MarkNames(const QList<MenuFileRow>& rows) {
  // Only the database's item and note rows are marked: not the category rows, the separator
  // or the file rows listed below it.
  const int last = separatorRow_ < 0 ? fgList->rows() : separatorRow_;
  for (const MenuFileRow& row : rows) {
    bool found = false;
    // One name can match item rows in several categories, and each match gets a mark: a name in
    // types 3 and 5, read from the file under type 3, marks the row in 3 "V" and the row in 5 "3";
    // a later file row under type 5 turns the latter into "3,V".
    for (int r = fgList->fixedRows(); r < last; ++r) {
      if (fgList->rowData(r).toString() != kItemTag || fgList->textMatrix(r, colName) != row.name)
        continue;
      found = true;
      const QString mark =
          fgList->textMatrix(r, colTypeNo) == row.typeNo ? QStringLiteral("V") : row.typeNo;
      const QString marks = fgList->textMatrix(r, colResult);
      fgList->setTextMatrix(r, colResult,
                            marks.isEmpty() ? mark : marks + QLatin1Char(',') + mark);
    }
    // A name matching no item row is appended below the separator as an ERR row with an empty
    // result.
    if (!found) AddErrRow(row, QString());
  }
}

bool fmCheckMenu::CheckMenuFile(const QString& path, MenuFileKind kind) {
  return RunLogged(QStringLiteral("fmCheckMenu_CheckMenuFile"), false, [&] {
    QList<MenuFileRow> rows;
    // Section files are read as Section, every other kind that reaches here as Item.
    if (!ReadRows(path, kind == MenuFileKind::Section ? kind : MenuFileKind::Item, rows))
      return false;
    MarkNames(rows);
    return true;
  });
}

bool fmCheckMenu::CheckMenuFileByNote(const QString& path) {
  return RunLogged(QStringLiteral("fmCheckMenu_CheckMenuFileByNote"), false, [&] {
    QList<MenuFileRow> rows;
    if (!ReadRows(path, MenuFileKind::Note, rows)) return false;
    MarkNames(rows);
    return true;
  });
}

// The window is hidden, not destroyed.
void fmCheckMenu::cmdExit_Click() { hide(); }
