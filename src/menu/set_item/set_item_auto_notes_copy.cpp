// SetItemPage: copying the marked automatic notes into "CopyNoteTemp.txt" and adding the
// copied notes to the item shown (the file stays for further items).
#include <QStringList>

#include "common/busy_guard.h"
#include "common/errlog.h"
#include "common/files.h"
#include "common/flexgrid.h"
#include "common/status_line.h"
#include "db/menu_vocabulary.h"
#include "db/record_writers.h"
#include "db/recordset.h"
#include "menu/copy_file.h"
#include "menu/set_item/set_item_note_copy.h"
#include "menu/set_item/set_item_page.h"

void SetItemPage::cmdCopyNote_Click() {
  BusyGuard busy(window());
  QStringList lines;
  for (int r : fgAutoNote->selectedRows()) lines << fgAutoNote->textMatrix(r, NoteCol::ItemNote);
  if (!CopyFile::Copy(AutoNoteCopy::Path(), lines, QStringLiteral("fmZRX0103_cmdCopyNote_Click")))
    return;
  DispElaMsg(elaMsg, QStringLiteral("複製自帶口味項目ok"));
}

void SetItemPage::cmdPasteNote_Click() {
  const QString routine = QStringLiteral("fmZRX0103_cmdPasteNote_Click");
  const QString path = AutoNoteCopy::Path();
  // Nothing copied yet: say so and write nothing.
  if (!FileExists(path)) {
    DispElaMsg(elaMsg, QStringLiteral("請先複製自帶口味項目"));
    return;
  }
  QString listNo;
  if (!NextAutoNoteNo(listNo)) {
    LogError(routine);
    return;
  }
  {
    BusyGuard busy(window());
    QStringList lines;
    if (!CopyFile::Read(path, lines, routine)) return;
    bool complete = true;
    double n = Val(listNo);
    for (const QString& line : lines) {
      MenuNoteRow note;
      note.TypeNo = QString::number(MenuVocab::kAutoNoteTypeNo);
      note.ListNo = NumText(n);
      note.ItemNote = line;
      note.Remark = SetItemName();
      if (!ADD_MENUNOTE(note)) {  // the writer has shown the error; the notes so far stay
        complete = false;
        break;
      }
      AppendAutoNoteRow(note.RNo);
      n += 1;
    }
    if (complete) DispElaMsg(elaMsg, QStringLiteral("貼上自帶口味項目ok"));
  }
  FocusAutoNoteRow();
}
