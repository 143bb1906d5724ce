/*
 * A dialog lists every item of one category with its material state, lets the user mark the items
 * stocked as themselves, and then makes MatList and MatUsage match. ShowPick sets TypeNo, refills
 * the grid through FillItems and runs the window. The click, mark-all and copy handlers change
 * only grid text. cmdOK_Click first resolves shared materials through ConfirmRemovals. Then, in
 * one HQ transaction, it locks the category and runs ApplyRow on each row.
 */
#include "menu/usage/fm_set_mat_list.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/err.h"
#include "common/errlog.h"
#include "common/flexgrid.h"
#include "common/prompts.h"
#include "common/quote.h"
#include "common/window_helpers.h"
#include "dialogs/dialog_errors.h"
#include "dialogs/picker_modal.h"
#include "db/hq_sql.h"
#include "db/adodb.h"
#include "db/hq_transaction.h"
#include "db/row_lock.h"
#include "menu/usage/fm_set_mat_list_rules.h"

namespace {

// IsMarked compares this text trimmed and ignoring case, while the handlers write exactly "V".
const QString kMark = QStringLiteral("V");
// The starting window size in twips, converted with TwipsToPixels in the constructor.
constexpr int kWidthTwips = 7200;
constexpr int kHeightTwips = 6600;

// Columns of fgItem.
enum Col { ColItemName = 0, ColMark, ColMatNo, ColUnit };

// With autoDefault off, a QDialog does not make these the default button that Return presses, so
// Return in the grid cannot trigger 確認.
QPushButton* WindowButton(QWidget* parent, const QString& name, const QString& caption) {
  auto* b = new QPushButton(caption, parent);
  b->setObjectName(name);
  b->setAutoDefault(false);
  return b;
}

}  // namespace

// Builds the grid and buttons and wires their events; no rows are loaded until ShowPick.
fmSetMatList::fmSetMatList(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("fmSetMatList"));
  setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
  setWindowTitle(QStringLiteral("用料檢查/設定"));

  fgItem = new FlexGrid(this);
  fgItem->setObjectName(QStringLiteral("fgItem"));
  fgItem->setFormatString(QStringLiteral("菜式項目|設定用料|物料編號|單位"));
  // Only the name column gets a fixed width; ShowPick autosizes the mark through unit columns
  // after each fill.
  fgItem->setColWidth(ColItemName, 3000);
  fgItem->setSelectionMode(FlexGrid::SelectionMode::ByRow);
  // The grid is editable, but fgItem_BeforeEdit cancels edits to the name and mark columns,
  // leaving the material number and unit editable.
  fgItem->setEditable(true);

  cmdSelectAll = WindowButton(this, QStringLiteral("cmdSelectAll"), QStringLiteral("全部設定"));
  cmdDiscard = WindowButton(this, QStringLiteral("cmdDiscard"), QStringLiteral("全部清除"));
  cmdCopy = WindowButton(this, QStringLiteral("cmdCopy"), QStringLiteral("&Copy"));
  cmdOK = WindowButton(this, QStringLiteral("cmdOK"), QStringLiteral("確認"));
  cmdCancel = WindowButton(this, QStringLiteral("cmdCancel"), QStringLiteral("離開"));

  auto* buttons = new QVBoxLayout;
  // The stretch keeps the editing buttons at the top and pushes 確認 and 離開 to the bottom.
  for (QPushButton* b : {cmdSelectAll, cmdDiscard, cmdCopy}) buttons->addWidget(b);
  buttons->addStretch(1);
  for (QPushButton* b : {cmdOK, cmdCancel}) buttons->addWidget(b);
  auto* box = new QHBoxLayout(this);
  box->addWidget(fgItem, 1);
  box->addLayout(buttons);
  resize(TwipsToPixels(kWidthTwips), TwipsToPixels(kHeightTwips));

  connect(fgItem, &FlexGrid::cellClicked, this, &fmSetMatList::fgItem_Click);
  connect(fgItem, &FlexGrid::beforeEdit, this, &fmSetMatList::fgItem_BeforeEdit);
  connect(fgItem, &FlexGrid::keyDown, this, &fmSetMatList::fgItem_KeyDown);
  connect(cmdSelectAll, &QPushButton::clicked, this, &fmSetMatList::cmdSelectAll_Click);
  connect(cmdDiscard, &QPushButton::clicked, this, &fmSetMatList::cmdDiscard_Click);
  connect(cmdCopy, &QPushButton::clicked, this, &fmSetMatList::cmdCopy_Click);
  connect(cmdOK, &QPushButton::clicked, this, &fmSetMatList::cmdOK_Click);
  connect(cmdCancel, &QPushButton::clicked, this, &fmSetMatList::cmdCancel_Click);
}

bool fmSetMatList::ShowPick(const QString& t, const QString& name) {
  return RunLogged(QStringLiteral("fmAutoAddS2_ShowPick"), false, [&] {
    TypeNo = t;
    setWindowTitle(name);
    // Clearing first matters because the window is reused hidden: rows of the previous category
    // would otherwise remain.
    fgItem->clearData();
    if (!FillItems()) {
      LogError(QStringLiteral("fmAutoAddS2_ShowPick"));
      return false;
    }
    // Sized after filling so the widths fit the loaded text.
    fgItem->autoSize(ColMark, ColUnit);
    fgItem->setFocus();
    CenterForm(this);
    RunPickerModal(this);
    return true;
  });
}

// Runs one MatList lookup per item. An existing material of the item's name gives its MatNo and a
// "V". Otherwise the row is unmarked and proposes a number built by ProposedMatNo from ItemCode,
// TypeNo and ItemNo. The unit always comes from the item's KPType.
bool fmSetMatList::FillItems() {
  RecordSet items = QueryHQ(QStringLiteral("Select ItemNo , ItemName, ItemCode, KPType From MenuItem ") +
                            QStringLiteral(" Where Typeno = ") + SqlNumber(TypeNo) +
                            QStringLiteral(" Order by ItemNo, ItemName "));
  if (!items.isOpen()) return false;
  // Redraw is off during the fill. A failed lookup breaks out of the loop rather than returning,
  // so redraw is still restored below.
  fgItem->setRedraw(false);
  bool ok = true;
  for (; ok && !items.eof(); items.moveNext()) {
    const QString itemName = items.text(QStringLiteral("ItemName"));
    RecordSet material = QueryHQ(QStringLiteral("Select * From MatList ") +
                                 QStringLiteral("Where MatName = ") + QuoteStr(itemName));
    ok = material.isOpen();
    if (!ok) break;
    const bool stocked = !material.eof();
    const QString matNo = stocked ? material.text(QStringLiteral("MatNo"))
                                  : ProposedMatNo(items.text(QStringLiteral("ItemCode")), TypeNo,
                                                  items.text(QStringLiteral("ItemNo")));
    fgItem->addRow({itemName, stocked ? kMark : QString(), matNo,
                    StockUnitOfDepartment(items.text(QStringLiteral("KPType")))});
  }
  fgItem->setRedraw(true);
  return ok;
}

bool fmSetMatList::IsDataRow(int row) const {
  return row >= fgItem->fixedRows() && row < fgItem->rows();
}

// A click on the mark column toggles it: an exact "V" becomes empty, and any other text becomes
// "V".
void fmSetMatList::fgItem_Click(int row, int col) {
  RunLoggedVoid(QStringLiteral("fmAutoAddS2_fgItem_Click"), [&] {
    if (col != ColMark || !IsDataRow(row)) return;
    const bool marked = fgItem->textMatrix(row, ColMark) == kMark;
    fgItem->setTextMatrix(row, ColMark, marked ? QString() : kMark);
  });
}

void fmSetMatList::fgItem_BeforeEdit(int, int col, bool& cancel) {
  // The item names come from the menu and the mark is set by a click.
  if (col == ColItemName || col == ColMark) cancel = true;
}

// Return or Enter moves the cursor down one data row; on the last row it stays where it is.
void fmSetMatList::fgItem_KeyDown(int key, Qt::KeyboardModifiers) {
  if (key != Qt::Key_Return && key != Qt::Key_Enter) return;
  fgItem->cancelDefault();
  const int r = fgItem->row();
  if (IsDataRow(r) && r + 1 < fgItem->rows()) fgItem->setRow(r + 1);
}

// Every data row is overwritten, including rows whose material is shared with other items.
void fmSetMatList::MarkAll(const QString& text) {
  for (int r = fgItem->fixedRows(); r < fgItem->rows(); ++r) fgItem->setTextMatrix(r, ColMark, text);
}

void fmSetMatList::cmdSelectAll_Click() {
  RunLoggedVoid(QStringLiteral("fmSetMatList_cmdSelectAll_Click"), [&] { MarkAll(kMark); });
}

void fmSetMatList::cmdDiscard_Click() {
  RunLoggedVoid(QStringLiteral("fmSetMatList_cmdDiscard_Click"), [&] { MarkAll(QString()); });
}

// Copies the current cell into every row below it; the item-name column is refused.
void fmSetMatList::cmdCopy_Click() {
  RunLoggedVoid(QStringLiteral("fmSetMatList_cmdCopy_Click"), [&] {
    const int r = fgItem->row();
    const int c = fgItem->col();
    if (!IsDataRow(r) || c == ColItemName || c < 0 || c >= fgItem->cols()) return;
    const QString text = fgItem->textMatrix(r, c);
    for (int below = r + 1; below < fgItem->rows(); ++below)
      fgItem->setTextMatrix(below, c, c == ColMatNo ? RunningMatNo(text, below - r) : text);
  });
}

void fmSetMatList::cmdOK_Click() {
  const QString routine = QStringLiteral("fmAutoAddS2_cmdOK_Click");
  RunLoggedVoid(routine, [&] {
    // A grid with only fixed rows writes nothing.
    if (fgItem->rows() <= fgItem->fixedRows()) return;
    QList<int> kept;
    // The removal questions run before the transaction, so their queries and dialogs happen
    // outside it.
    if (!ConfirmRemovals(kept)) {
      LogError(routine);
      return;
    }
    // The material type code is computed once for the category and used for every new MatList row.
    const QString typeCode = MaterialTypeCode(TypeNo);
    // The category's row and its items are locked first: a colleague's renumbering, deletion
    // or save of the same category waits for this one (or this one for it), and the materials
    // of the category are then checked and written against what is committed. Items whose
    // category has no row of its own are set up as before.
    bool gone = false;
    const bool written = RunHQTransaction([&] {
      // A negative count from either lock means a database error and makes written false.
      const long long category = LockCategory(HQConnection(), SqlNumber(TypeNo));
      if (category < 0) return false;
      const long long items = LockRows(HQConnection(), QStringLiteral("MenuItem"),
                                       QStringLiteral("TypeNo = ") + SqlNumber(TypeNo));
      if (items < 0) return false;
      // No category row and no items means the category was deleted or renumbered. That case shows
      // a warning instead of logging an error. A category without its own row but with items still
      // proceeds.
      if (category == 0 && items == 0) {
        gone = true;
        return false;
      }
      // Kept rows are skipped entirely, so their existing material and usage stay exactly as they
      // are.
      for (int r = fgItem->fixedRows(); r < fgItem->rows(); ++r)
        if (!kept.contains(r) && !ApplyRow(r, typeCode)) return false;
      return true;
    });
    if (gone) {
      MsgBox(QStringLiteral("類別編號") + SqlNumber(TypeNo) +
                 QStringLiteral("已被其他使用者修改或刪除，主料及用料檔未設定"),
             MsgIcon::Warning);
      return;
    }
    if (!written) {
      LogError(routine);  // nothing was written; the window stays open
      return;
    }
    // On success a prompt closes itself after 15 seconds and the window hides, ready for the next
    // ShowPick.
    PromptRequest done;
    done.kind = PromptKind::SelfClosing;
    done.text = QStringLiteral("主料及用料檔設定完成");
    done.seconds = 15;
    prompts().ask(done);
    hide();
  });
}

// For each unmarked row whose name exists in MatList, counts the other items listing that material
// in MatUsage. If the material "Coke" is also used by 2 other items, the question says 2. "Yes"
// leaves the row unmarked for deletion; "no" re-marks it and records it in kept.
bool fmSetMatList::ConfirmRemovals(QList<int>& kept) {
  for (int r = fgItem->fixedRows(); r < fgItem->rows(); ++r) {
    if (IsMarked(r)) continue;
    const QString itemName = fgItem->textMatrix(r, ColItemName);
    const QString name = QuoteStr(itemName);
    RecordSet material = QueryHQ(QStringLiteral("Select MatName From MatList ") +
                                 QStringLiteral(" Where MatName = ") + name);
    if (!material.isOpen()) return false;
    // Without a material, the unmarked row needs no question; ApplyRow's deletes then find nothing
    // of it.
    if (material.eof()) continue;  // no material of that name to remove
    RecordSet users = QueryHQ(QStringLiteral("Select Count(Distinct ItemName) As CountItem From MatUsage ") +
                              QStringLiteral(" Where MatName = ") + name +
                              QStringLiteral("   And ItemName <> ") + name);
    if (!users.isOpen()) return false;
    // number(0) reads the single count column; an empty result counts as 0 users.
    const long long n = users.eof() ? 0 : static_cast<long long>(users.number(0));
    if (n <= 0) continue;
    if (SureMsg(QStringLiteral("「") + itemName + QStringLiteral("」的物料還有") + QString::number(n) +
                QStringLiteral("個其他品項在使用") + QStringLiteral("\r\n") +
                QStringLiteral("確定要刪除這個物料嗎?")))
      continue;
    fgItem->setTextMatrix(r, ColMark, kMark);  // the material and the item's usage stay
    kept << r;
  }
  return true;
}

bool fmSetMatList::IsMarked(int row) const {
  return fgItem->textMatrix(row, ColMark).trimmed().compare(kMark, Qt::CaseInsensitive) == 0;
}

bool fmSetMatList::ApplyRow(int row, const QString& typeCode) {
  const QString name = QuoteStr(fgItem->textMatrix(row, ColItemName));
  const QString ownUsage = QStringLiteral(" Where MatName = ") + name +
                           QStringLiteral("   And ItemName = ") + name;
  // An unmarked row deletes the material by name and only the item's own usage row; other items'
  // usage rows of that material remain.
  if (!IsMarked(row)) {
    // The && short-circuits: if the MatList delete fails, the MatUsage delete is not run.
    return ExecHQ(QStringLiteral("Delete from MatList ") + QStringLiteral(" Where MatName = ") +
                  name) >= 0 &&
           ExecHQ(QStringLiteral("Delete from MatUsage ") + ownUsage) >= 0;
  }
  RecordSet material =
      QueryHQ(QStringLiteral("Select MatName From MatList ") + QStringLiteral(" Where MatName = ") + name);
  if (!material.isOpen()) return false;
  // A material is inserted only when none of that name exists, using the grid's number and unit.
  // An existing material is left unchanged, and any edited grid number or unit is ignored.
  if (material.eof() &&
      ExecHQ(QStringLiteral("INSERT INTO MATLIST ( ") + QStringLiteral(" MatNo, ") +
             QStringLiteral(" MatType, ") + QStringLiteral(" MatName, ") +
             QStringLiteral(" MatUnit, ") + QStringLiteral(" FileDate ") +
             QStringLiteral(" ) VALUES ( ") + QuoteStr(fgItem->textMatrix(row, ColMatNo)) +
             QStringLiteral(", ") + QuoteStr(typeCode) + QStringLiteral(", ") + name +
             QStringLiteral(", ") + QuoteStr(fgItem->textMatrix(row, ColUnit)) +
             QStringLiteral(", ") + NowSql() + QStringLiteral(") ")) < 0)
    return false;
  RecordSet usage = QueryHQ(QStringLiteral("Select MatName From MatUsage ") + ownUsage);
  if (!usage.isOpen()) return false;
  // The item's own usage is added with 1 for each of the three quantities only when it has none
  // yet.
  if (usage.eof() &&
      ExecHQ(QStringLiteral("INSERT INTO MATUSAGE ( ") + QStringLiteral(" ItemName, ") +
             QStringLiteral(" MatName, ") + QStringLiteral(" UQty1, ") +
             QStringLiteral(" UQty2, ") + QStringLiteral(" UQty3, ") +
             QStringLiteral(" FileDate ") + QStringLiteral(" ) VALUES ( ") + name +
             QStringLiteral(", ") + name + QStringLiteral(",1,1,1, ") + NowSql() +
             QStringLiteral(") ")) < 0)
    return false;
  return true;
}

// Leaves without writing; grid edits stay until the next ShowPick clears them.
void fmSetMatList::cmdCancel_Click() { hide(); }
