// The automatic notes of an item (fgAutoNote): editing, adding, deleting, and copying them
// through "CopyNoteTemp.txt" to another item.
#include <QFile>

#include "common/app_settings.h"
#include "common/page_kit.h"
#include "common/big5.h"
#include "set_item_fixture.h"

// Fixture for the automatic notes area; it adds helpers for the copy file that the copy and paste
// tests share.
class SetItemAutoNotesTest : public SetItemTest {
 protected:
  // The copy button writes this file and the paste button reads it, so the copy test and the paste
  // tests must use the same name under WorkPath.
  static QString CopyPath() { return WorkPath("CopyNoteTemp.txt"); }
  // Returns an empty array when the file cannot be opened, so a missing file compares as empty
  // content instead of stopping the test.
  static QByteArray ReadBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
};

// Each case opens an item and checks whether the notes area is visible; the notes column is
// compared only for items whose area shows.
TEST_P(SetItemAutoNotesTest, TheAreaShowsForItemsMarkedAN) {
  struct Case {
    QString typeNo, item;
    bool shown;
    QStringList notes;
  };
  const Case cases[] = {
      {"1", "牛肉麵", true, {"附酸菜", "附小菜"}},  // remark "AN"
      {"2", "紅茶", true, {"去冰"}},               // control code "AN"
      {"1", "陽春麵", false, {}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.item.toStdString());
    auto w = OpenSetItem(k.typeNo, k.item);
    SetItemPage* page = Page(*w);
    // isVisibleTo(page) checks visibility relative to the page, so the result holds even when the
    // top window itself is not on screen.
    EXPECT_EQ(page->elaAN->isVisibleTo(page), k.shown);
    if (k.shown) EXPECT_EQ(Column(page->fgAutoNote, NoteCol::ItemNote), k.notes);
  }
}

TEST_P(SetItemAutoNotesTest, AddAppendsTheNextNumber) {
  struct Case {
    QString typeNo, item, added;
  };
  // added has the "ListNo/ItemNote" form that AutoNotes returns; 牛肉麵 has two notes, so adding
  // gives "3/第3項", and 兒童餐 has none, so it gives "1/第1項".
  const Case cases[] = {{"1", "牛肉麵", "3/第3項"}, {"3", "兒童餐", "1/第1項"}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.item.toStdString());
    auto w = OpenSetItem(k.typeNo, k.item);
    FlexGrid* fg = Page(*w)->fgAutoNote;
    const QStringList before = AutoNotes(k.item);
    Page(*w)->cmdAdd6->click();
    EXPECT_EQ(AutoNotes(k.item), before + QStringList{k.added});
    // section('/', 0, 0) keeps the number part, so "3/第3項" gives the message "新增項次:3".
    EXPECT_EQ(w->elaMsg->text(), "新增項次:" + k.added.section('/', 0, 0));
    // The new row becomes current on the last row, with the cursor in the number column.
    EXPECT_EQ(fg->row(), fg->rows() - 1);
    EXPECT_EQ(fg->col(), NoteCol::ListNo);
    EXPECT_EQ(fg->textMatrix(fg->row(), NoteCol::ItemNote), k.added.section('/', 1));
    EXPECT_EQ(fg->textMatrix(fg->row(), NoteCol::Remark), k.item);
  }
}

TEST_P(SetItemAutoNotesTest, DeleteRemovesTheSelectedNotesWithoutAsking) {
  // A third note for 牛肉麵, so deleting note 2 leaves a gap: the numbers 1 and 3 stay as they are.
  db->exec("INSERT INTO MenuNote (TypeNo, ListNo, ItemNote, Remark) VALUES (1001, 3, '附湯', '牛肉麵')");
  struct Case {
    QStringList selected;
    int current;
    QStringList left;
    int currentAfter;
  };
  // Both cases run in order on one window, so the second case deletes what the first one left; -1
  // means no data row is current once the grid is empty.
  const Case cases[] = {
      {{"附小菜"}, 1, {"1/附酸菜", "3/附湯"}, 1},
      {{"附酸菜", "附湯"}, 2, {}, -1},
  };
  auto w = OpenSetItem("1", "牛肉麵");
  FlexGrid* fg = Page(*w)->fgAutoNote;
  for (const Case& k : cases) {
    SCOPED_TRACE(k.selected.join(",").toStdString());
    // The rows are selected by their note text, and the current row is set on its own, so the
    // deleted rows come from the selection.
    for (const QString& note : k.selected) fg->setSelected(RowOf(fg, note, NoteCol::ItemNote), true);
    fg->setRow(k.current);
    Page(*w)->cmdDel6->click();
    // No confirmation is asked here, while deleting side items asks first.
    EXPECT_TRUE(prompts->asked.isEmpty());
    EXPECT_EQ(AutoNotes("牛肉麵"), k.left);
    EXPECT_EQ(fg->rows() - fg->fixedRows(), k.left.size());
    EXPECT_EQ(CurrentDataRow(fg), k.currentAfter);
  }
  // The notes of another item are untouched, because the delete is limited to the open item.
  EXPECT_EQ(AutoNotes("紅茶"), QStringList{"1/去冰"});
}

// Type returns whether the edit was accepted; the cases run in order on the same row, so once the
// number 5 is accepted, the later text edits show up as "5/…".
TEST_P(SetItemAutoNotesTest, EditsOfNumberAndTextAreStored) {
  struct Case {
    int col;
    QString typed;
    bool accepted;
    QStringList notes, status;
  };
  const Case cases[] = {
      {NoteCol::ListNo, "x", false, {"1/附酸菜", "2/附小菜"}, {"請輸入正確數字.."}},
      {NoteCol::ListNo, "5", true, {"2/附小菜", "5/附酸菜"}, {}},
      {NoteCol::ItemNote, " 附泡菜 ", true, {"2/附小菜", "5/附泡菜"}, {}},
      // Only blanks are trimmed, as on every page: tabs and full-width spaces stay.
      {NoteCol::ItemNote, "\t附泡菜\u3000", true, {"2/附小菜", "5/\t附泡菜\u3000"}, {}},
      {NoteCol::ItemNote, "附'醬'", true, {"2/附小菜", "5/附'醬'"}, {}},
  };
  auto w = OpenSetItem("1", "牛肉麵");
  FlexGrid* fg = Page(*w)->fgAutoNote;
  // r is a row index, so it still points at this note after its text changes.
  const int r = RowOf(fg, "附酸菜", NoteCol::ItemNote);
  for (const Case& k : cases) {
    SCOPED_TRACE(k.typed.toStdString());
    w->elaMsg->clear();
    // UpdDate is cleared before each case, so the check below tells whether this edit stamped the
    // row: an accepted edit leaves a date and a refused one leaves it empty.
    fg->setTextMatrix(r, NoteCol::UpdDate, "");
    EXPECT_EQ(Type(fg, r, k.col, k.typed), k.accepted);
    EXPECT_EQ(AutoNotes("牛肉麵"), k.notes);
    EXPECT_EQ(fg->textMatrix(r, NoteCol::UpdDate).isEmpty(), !k.accepted);
    // value(0) gives an empty string for an empty list, so cases without a message expect the
    // status line to be empty.
    EXPECT_EQ(w->elaMsg->text(), k.status.value(0));
  }
  EXPECT_EQ(fg->textMatrix(r, NoteCol::ItemNote), "附'醬'");
  // The update-date column cannot be edited.
  EXPECT_FALSE(fg->startEdit(r, NoteCol::UpdDate));
}

TEST_P(SetItemAutoNotesTest, CopiedNotesArePastedAfterTheNotesOfAnotherItem) {
  auto w = OpenSetItem("1", "牛肉麵");
  FlexGrid* fg = Page(*w)->fgAutoNote;
  // Two rows are selected; the copy writes each note as one Big5 line ending in CRLF.
  fg->setSelected(RowOf(fg, "附酸菜", NoteCol::ItemNote), true);
  fg->setSelected(RowOf(fg, "附小菜", NoteCol::ItemNote), true);
  Page(*w)->cmdCopyNote->click();
  EXPECT_EQ(w->elaMsg->text(), "複製自帶口味項目ok");
  QByteArray sour, side;
  // The expected bytes use the same encoding as the file; ASSERT stops the test if a text has no
  // Big5 form.
  ASSERT_TRUE(ToBig5("附酸菜", sour));
  ASSERT_TRUE(ToBig5("附小菜", side));
  EXPECT_EQ(ReadBytes(CopyPath()), sour + "\r\n" + side + "\r\n");

  // A second paste appends the same two notes again and numbering goes on to 4 and 5, which shows
  // the paste does not use up the copy file.
  for (int pastes = 0; pastes < 2; ++pastes) {  // the copy stays for further items
    // Enter switches the open window to another item rather than opening a new one.
    Enter(*w, "2", "紅茶");
    Page(*w)->cmdPasteNote->click();
    EXPECT_EQ(w->elaMsg->text(), "貼上自帶口味項目ok");
    EXPECT_TRUE(w->isEnabled());
  }
  EXPECT_EQ(Column(Page(*w)->fgAutoNote, NoteCol::ItemNote),
            QStringList({"去冰", "附酸菜", "附小菜", "附酸菜", "附小菜"}));
  EXPECT_EQ(AutoNotes("紅茶"),
            QStringList({"1/去冰", "2/附酸菜", "3/附小菜", "4/附酸菜", "5/附小菜"}));
  // The source item keeps its own notes.
  EXPECT_EQ(AutoNotes("牛肉麵"), QStringList({"1/附酸菜", "2/附小菜"}));
  EXPECT_EQ(ErrorBoxes(), 0);
}

TEST_P(SetItemAutoNotesTest, PastedRowsAreShownAndCurrent) {
  QFile f(CopyPath());
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("\xA5\x5B\xBF\x7D\r\n\r\n");  // 加糖 and an empty note
  f.close();
  auto w = OpenSetItem("2", "紅茶");
  FlexGrid* fg = Page(*w)->fgAutoNote;
  Page(*w)->cmdPasteNote->click();
  // The empty line becomes an empty note with its own number, "3/", as checked below.
  EXPECT_EQ(Column(fg, NoteCol::ItemNote), QStringList({"去冰", "加糖", ""}));
  EXPECT_EQ(fg->row(), fg->rows() - 1);
  EXPECT_EQ(fg->col(), NoteCol::ListNo);
  EXPECT_EQ(AutoNotes("紅茶"), QStringList({"1/去冰", "2/加糖", "3/"}));
}

TEST_P(SetItemAutoNotesTest, AFailedWriteEndsThePasteAndKeepsTheNotesBefore) {
  // Only PostgreSQL holds the note to its 40 characters.
  if (GetParam() != Backend::PG) GTEST_SKIP() << "SQLite takes any length";
  QFile f(CopyPath());
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  // The second note has 41 characters, one above the column limit, so its insert fails; "sugar" is
  // already stored and "ice" is never tried.
  f.write("sugar\r\n" + QByteArray(41, 'x') + "\r\nice\r\n");
  f.close();
  auto w = OpenSetItem("2", "紅茶");
  Page(*w)->cmdPasteNote->click();
  EXPECT_EQ(AutoNotes("紅茶"), QStringList({"1/去冰", "2/sugar"}));
  EXPECT_EQ(Column(Page(*w)->fgAutoNote, NoteCol::ItemNote), QStringList({"去冰", "sugar"}));
  EXPECT_NE(w->elaMsg->text(), "貼上自帶口味項目ok");
  // The failed paste leaves no success text, and the window is enabled again afterwards.
  EXPECT_EQ(prompts->countKind(PromptKind::MessageBox), 1);  // the writer's error box
  EXPECT_TRUE(w->isEnabled());
}

TEST_P(SetItemAutoNotesTest, PasteWithoutCopyFileTellsAndWritesNothing) {
  // With no copy file, the paste only shows a status message.
  QFile::remove(CopyPath());
  auto w = OpenSetItem("2", "紅茶");
  Page(*w)->cmdPasteNote->click();
  EXPECT_EQ(w->elaMsg->text(), "請先複製自帶口味項目");
  EXPECT_EQ(AutoNotes("紅茶"), QStringList{"1/去冰"});
  EXPECT_EQ(ErrorBoxes(), 0);
  EXPECT_TRUE(w->isEnabled());
}

// F1 toggles the selection of the current row; Enter moves from the number column to the note
// column.
TEST_P(SetItemAutoNotesTest, KeysMarkRowsAndMoveOn) {
  auto w = OpenSetItem("1", "牛肉麵");
  FlexGrid* fg = Page(*w)->fgAutoNote;
  fg->setCurrent(1, NoteCol::ListNo);
  Press(fg, Qt::Key_F1);
  EXPECT_TRUE(fg->isSelected(1));
  Press(fg, Qt::Key_F1);
  EXPECT_FALSE(fg->isSelected(1));
  Press(fg, Qt::Key_Enter);
  EXPECT_EQ(fg->col(), NoteCol::ItemNote);
}

// Every TEST_P runs once per backend in BothBackends, named by BackendParamName.
INSTANTIATE_TEST_SUITE_P(Db, SetItemAutoNotesTest, BothBackends, BackendParamName);
