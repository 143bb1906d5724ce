// NotePage: copying notes to other categories: the current note to every category that lacks
// its text, all notes shown in place of a picked category's notes, or the marked notes
// appended to a picked category.
#include <vector>

#include "common/page_kit.h"
#include "common/busy_guard.h"
#include "common/errlog.h"
#include "common/flexgrid.h"
#include "common/quote.h"
#include "common/status_line.h"
#include "db/record_writers.h"
#include "dialogs/pickers.h"
#include "db/hq_sql.h"
#include "menu/note/note_page.h"

namespace {

// Columns of fgMenuNote.
constexpr int kTypeNoCol = 1;
constexpr int kListNoCol = 2;
constexpr int kItemNoteCol = 3;
constexpr int kRemarkCol = 4;

}  // namespace

bool NotePage::InsertNoteCopy(const QString& typeNo, const QString& listNo, const QString& note,
                              const QString& remark) {
  MenuNoteRow row;
  row.TypeNo = typeNo;
  row.ListNo = listNo;
  row.ItemNote = note;
  row.Remark = remark;
  if (!ADD_MENUNOTE(row)) return false;
  DispElaMsg(elaMsg, QStringLiteral("新增口味(") + note + QStringLiteral(")到類別:") + typeNo);
  return true;
}

void NotePage::cmdCopy_Click() {
  const int r = CurrentDataRow(fgMenuNote);
  if (r < 0 || !fg0) return;
  const QString noteTypeNo = fgMenuNote->textMatrix(r, kTypeNoCol);
  const QString listNo = fgMenuNote->textMatrix(r, kListNoCol);
  const QString note = fgMenuNote->textMatrix(r, kItemNoteCol);
  const QString remark = fgMenuNote->textMatrix(r, kRemarkCol);
  for (int c = fg0->fixedRows(); c < fg0->rows(); ++c) {
    const QString typeNo = SqlNumber(fg0->textMatrix(c, 1));
    if (Val(typeNo) == Val(noteTypeNo)) continue;
    RecordSet dup = QueryHQ(QStringLiteral("Select Count(*) AS CountDup From MENUNOTE") +
                            QStringLiteral(" WHERE TypeNo = ") + typeNo +
                            QStringLiteral("   AND ItemNote = ") + QuoteStr(note));
    if (!dup.isOpen()) {
      LogError(QStringLiteral("cmdCopy_Click"));
      return;
    }
    if (!dup.eof() && dup.number(0) > 0) continue;  // the category has this note already
    if (!InsertNoteCopy(typeNo, listNo, note, remark)) return;
  }
}

void NotePage::cmdCopyType_Click() {
  std::vector<int> rows;
  for (int r = fgMenuNote->fixedRows(); r < fgMenuNote->rows(); ++r) rows.push_back(r);
  CopyRowsToPickedCategory(rows, true, QStringLiteral("cmdCopyType_Click"));
}

void NotePage::cmdCopyItems_Click() {
  CopyRowsToPickedCategory(fgMenuNote->selectedRows(), false,
                           QStringLiteral("fmZRX0103_cmdCopyItems_Click"));
}

void NotePage::CopyRowsToPickedCategory(const std::vector<int>& rows, bool replace,
                                        const QString& routine) {
  QString picked;
  QString name;
  if (!PickCodeFromSql(QStringLiteral("Select TypeNo, TypeName From MENUTYPE") +
                           QStringLiteral(" Order By TypeNo"),
                       picked, &name) ||
      picked.trimmed().isEmpty())
    return;
  const QString target = SqlNumber(picked);
  // The grid's texts are read before a reload can change them.
  struct Note {
    QString listNo, note, remark;
  };
  std::vector<Note> notes;
  for (int r : rows)
    notes.push_back({fgMenuNote->textMatrix(r, kListNoCol), fgMenuNote->textMatrix(r, kItemNoteCol),
                     fgMenuNote->textMatrix(r, kRemarkCol)});
  {
    BusyGuard hourglass(nullptr);
    if (replace && ExecHQ(QStringLiteral("DELETE FROM MENUNOTE") +
                          QStringLiteral(" WHERE TypeNo = ") + target) < 0) {
      LogError(routine);
      return;
    }
    for (const Note& n : notes)
      if (!InsertNoteCopy(target, n.listNo, n.note, n.remark)) break;
  }
  // The grid shows the target's notes: show them with their new keys, so that later edits
  // reach the rows that exist now.
  if (!shownTypeNo_.isEmpty() && Val(shownTypeNo_) == Val(target)) {
    const int r = fgMenuNote->row();
    LoadCategory(shownTypeNo_);
    if (r >= fgMenuNote->fixedRows() && r < fgMenuNote->rows()) fgMenuNote->setRow(r);
  }
}
