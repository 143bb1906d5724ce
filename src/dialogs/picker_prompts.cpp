/*
 * Answers pick questions by running the real pick window that the question names. AskPicker keeps
 * one PickerWindows for the program's lifetime. Its ask method reads extra["window"] and
 * extra["method"], dispatches to a handler for that window, and returns an empty, not-ok
 * PromptAnswer for any name it does not know. Each handler gets its window through Kept on a
 * QPointer member, fills the window's list from extra["sql"], extra["rows"] or the request's
 * record set, calls the window's opening method, and packs the result, the code and the chosen
 * rows through Answer.
 */
#include "dialogs/picker_prompts.h"

#include <QPointer>

#include "common/err.h"
#include "common/errlog.h"
#include "common/flexgrid.h"
#include "db/recordset.h"
#include "dialogs/fm_menu_disp.h"
#include "dialogs/fm_store_disp.h"
#include "dialogs/frm_combo.h"
#include "dialogs/frm_pick_f1.h"
#include "dialogs/frm_pick_f2.h"
#include "dialogs/frm_select.h"
#include "dialogs/kept_window.h"
#include "dialogs/picker_query.h"
#include "dialogs/pickers.h"

namespace {

QString Extra(const PromptRequest& r, const char* key) {
  // A missing key gives an empty string, since an invalid QVariant converts to an empty QString.
  return r.extra.value(QLatin1String(key)).toString();
}

QStringList RowCells(const FlexGrid* fg, int r) {
  QStringList cells;
  for (int c = 0; c < fg->cols(); ++c) cells << fg->textMatrix(r, c);
  return cells;
}

PromptAnswer Answer(bool ok, const QString& text, const QList<QStringList>& rows) {
  // A pick closed without a choice gets the default PromptAnswer, so it carries no text or rows
  // even if the window holds some.
  if (!ok) return {};
  QVariantList value;
  // Each row becomes one QVariant holding a QStringList, which is the shape PickedRows reads back.
  for (const QStringList& row : rows) value << QVariant(row);
  return {true, text, value};
}

PromptAnswer PickedRowAnswer(bool ok, const QString& text, const FlexGrid* fg, int row) {
  QList<QStringList> rows;
  // An out-of-range row, such as -1 when no row is current, gives an ok answer with no rows.
  if (row >= 0 && row < fg->rows()) rows << RowCells(fg, row);
  return Answer(ok, text, rows);
}

PromptAnswer MarkedRowsAnswer(bool ok, const QString& text, const FlexGrid* fg) {
  QList<QStringList> rows;
  for (int r : fg->selectedRows()) rows << RowCells(fg, r);
  return Answer(ok, text, rows);
}

// Captions of the two-column code lists.
void SetCodeCaptions(FlexGrid* fg) {
  fg->setColCaption(0, QStringLiteral("代碼"));
  fg->setColCaption(1, QStringLiteral("說明"));
}

// Replaces the data rows of a code list by the given tab-separated lines; the captions given
// with an earlier list do not stay.
void FillRows(FlexGrid* fg, const QStringList& lines) {
  fg->setRedraw(false);
  fg->clearData();
  for (const QString& line : lines) fg->addItem(line);
  fg->setRedraw(true);
  SetCodeCaptions(fg);
}

// The record set of a question: `list` when set, else the rows of extra["sql"]. A failing
// query is logged under the routine's name and gives false.
bool SourceRecords(const PromptRequest& r, const QString& routine, RecordSet& rs) {
  if (r.list) {
    rs = *r.list;
    // A failed record set records its own error through SetErr before logging. The query path
    // below only logs, because PickerQuery reports its failure through Err() itself.
    if (!rs.failed()) return true;
    SetErr(kDbErrorNumber, rs.error());
    LogError(routine);
    return false;
  }
  rs = PickerQuery(Extra(r, "sql"));
  if (rs.isOpen()) return true;
  LogError(routine);
  return false;
}

class PickerWindows {
 public:
  PromptAnswer ask(const PromptRequest& r) {
    const QString window = Extra(r, "window");
    const QString method = Extra(r, "method");
    if (window == PickWindow::Combo) return combo(r, method);
    if (window == PickWindow::PickF1) return pickF1(r);
    if (window == PickWindow::PickF2) return pickF2(r, method);
    if (window == PickWindow::Select) return select(r);
    if (window == PickWindow::StoreDisp) return storeDisp(method);
    if (window == PickWindow::MenuDisp) return menuDisp();
    return {};
  }

 private:
  PromptAnswer combo(const PromptRequest& r, const QString& method) {
    frmCombo* w = Kept(combo_);
    QString item;
    bool ok = false;
    if (method == QLatin1String("ShowPick")) {
      // The code captions are set only when a new query comes. With an empty sql the window shows
      // its previous list.
      if (!Extra(r, "sql").isEmpty()) SetCodeCaptions(w->fgCode);
      ok = w->ShowPick(Extra(r, "sql"), nullptr, nullptr, Extra(r, "head1"), Extra(r, "head2"));
    } else if (method == QLatin1String("PickItem")) {
      SetCodeCaptions(w->fgCode);
      ok = w->PickItem(Extra(r, "sql"), item);
    } else if (method == QLatin1String("SelectItem")) {
      // Without extra["rows"] the list keeps the rows it was last filled with.
      if (r.extra.contains(QStringLiteral("rows")))
        FillRows(w->fgCode, r.extra.value(QStringLiteral("rows")).toStringList());
      ok = w->SelectItem(item);
    }
    const int row = w->pickedRow();
    // Column 0 of the picked row is read as the code only when a choice was made.
    return PickedRowAnswer(ok, ok ? w->fgCode->textMatrix(row, 0) : QString(), w->fgCode, row);
  }

  PromptAnswer pickF1(const PromptRequest& r) {
    RecordSet rs;
    if (!SourceRecords(r, QStringLiteral("DispCode"), rs)) return {};
    frmPickF1* w = Kept(pickF1_);
    QString item;
    const bool ok = w->PickItem(rs, item);
    // frmPickF1 answers a single value, so the value is both the text and the only cell of the
    // only row.
    return Answer(ok, item, {QStringList{item}});
  }

  PromptAnswer pickF2(const PromptRequest& r, const QString& method) {
    frmPickF2* w = Kept(pickF2_);
    bool ok = false;
    if (method == QLatin1String("PickList")) {
      // PickList always refills from extra["rows"]. A missing key converts to an empty list.
      FillRows(w->fgCode, r.extra.value(QStringLiteral("rows")).toStringList());
      ok = w->PickList(Extra(r, "head1"), Extra(r, "head2"));
    } else if (method == QLatin1String("PickRST")) {
      RecordSet rs;
      if (!SourceRecords(r, QStringLiteral("fmCode_PickCode"), rs)) return {};
      ok = w->PickRST(rs, Extra(r, "head1"), Extra(r, "head2"));
    }
    // The current row of fgCode is taken as the picked row. An unknown method leaves ok false and
    // so gives an empty answer.
    return PickedRowAnswer(ok, w->PickCode, w->fgCode, w->fgCode->row());
  }

  PromptAnswer select(const PromptRequest& r) {
    RecordSet rs;
    if (!SourceRecords(r, QStringLiteral("frmSelect_PickRST"), rs)) return {};
    frmSelect* w = Kept(select_);
    const bool multi = r.extra.value(QStringLiteral("multi")).toBool();
    // ListBox mode lets several rows be marked for a multi question, while ByRow keeps one current
    // row. The mode is set before PickRST opens the window.
    w->fgCode->setSelectionMode(multi ? FlexGrid::SelectionMode::ListBox
                                      : FlexGrid::SelectionMode::ByRow);
    const bool ok = w->PickRST(rs, Extra(r, "head"), r.title,
                               r.extra.value(QStringLiteral("singleButton")).toBool());
    // With multi, every row fgCode reports as selected is answered; otherwise only the current
    // row.
    if (multi) return MarkedRowsAnswer(ok, w->PickCode, w->fgCode);
    return PickedRowAnswer(ok, w->PickCode, w->fgCode, w->fgCode->row());
  }

  PromptAnswer storeDisp(const QString& method) {
    fmStoreDisp* w = Kept(storeDisp_);
    if (method == QLatin1String("SelectOneStore")) {
      const bool ok = w->SelectOneStore();
      // The single row holds the zone first and the store second, the order SelectOneStore in
      // pickers.cpp reads back.
      return Answer(ok, w->StoreID, {QStringList{w->ZoneNo, w->StoreID}});
    }
    if (method == QLatin1String("SelectStore"))
      return MarkedRowsAnswer(w->SelectStore(), w->StoreID, w->fgList);
    return {};
  }

  PromptAnswer menuDisp() {
    fmMenuDisp* w = Kept(menuDisp_);
    return MarkedRowsAnswer(w->SelectItem(), w->ItemName, w->fgList);
  }

  // These guarded pointers become null when their window is destroyed, for example together with
  // its parent.
  QPointer<frmCombo> combo_;
  QPointer<frmPickF1> pickF1_;
  QPointer<frmPickF2> pickF2_;
  QPointer<frmSelect> select_;
  QPointer<fmStoreDisp> storeDisp_;
  QPointer<fmMenuDisp> menuDisp_;
};

}  // namespace

PromptAnswer AskPicker(const PromptRequest& request) {
  // The function-local static is shared by every call, so each window kind is kept between
  // questions.
  static PickerWindows windows;
  return windows.ask(request);
}
