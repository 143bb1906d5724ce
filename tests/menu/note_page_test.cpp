// The flavour-note tab: editing notes in place, adding and deleting notes, and the three ways
// of copying notes to other categories.
#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <functional>

#include "category_page_fixture.h"
#include "common/status_line.h"
#include "menu/note/note_page.h"

// Adds note-tab helpers to the category-page fixture: opening a category's notes, reading MenuNote
// back and marking grid rows by index.
class NotePageTest : public CategoryPageTest {
 protected:
  // Shows the notes of a category on tab 3.
  void OpenNotes(const QString& typeNo) {
    ChooseCategory(*w, typeNo);
    // An ASSERT here only leaves the helper, and notes and fg are then not updated.
    ASSERT_EQ(SwitchTo(*w, fmZRX0103::TabNote), fmZRX0103::TabNote);
    notes = w->notePage;
    fg = notes->fgMenuNote;
  }
  // The stored notes of a category as "ListNo:ItemNote:Remark", in list order.
  QStringList Stored(const QString& typeNo) {
    QStringList texts;
    // typeNo goes into the SQL unquoted, so it must be numeric; notes that share a list number
    // come out in RNo order.
    RecordSet rs = db->conn().query("select ListNo, ItemNote, Remark from MenuNote where TypeNo = " +
                                    typeNo + " order by ListNo, RNo");
    for (; !rs.eof(); rs.moveNext())
      texts << rs.text(0) + ":" + rs.text(1) + ":" + rs.text(2);
    return texts;
  }
  // Same order as Stored, so the keys line up with its entries and with grid column 0.
  QStringList StoredKeys(const QString& typeNo) {
    QStringList keys;
    RecordSet rs =
        db->conn().query("select RNo from MenuNote where TypeNo = " + typeNo + " order by ListNo, RNo");
    for (; !rs.eof(); rs.moveNext()) keys << rs.text(0);
    return keys;
  }
  QString StoredNote(const QString& rno, const QString& column) {
    return db->scalar("select " + column + " from MenuNote where RNo = " + rno);
  }
  void Mark(const std::vector<int>& rows) {
    // All data rows are cleared first, so only the rows given end up marked.
    for (int r = fg->fixedRows(); r < fg->rows(); ++r) fg->setSelected(r, false);
    for (int r : rows) fg->setSelected(r, true);
  }

  NotePage* notes = nullptr;
  FlexGrid* fg = nullptr;
};

// Columns 2 and 1 take whole numbers only and refuse anything else with a message. Columns 5 and 6
// are refused without a message, so the old message stays. Accepted edits are stored as typed,
// quote included, stamp UpdDate and show it in column 6. The last case moves 加辣 to category 2, so
// reopening category 1 shows only 不要辣.
TEST_P(NotePageTest, EachColumnWritesOrRefusesItsEdit) {
  struct Case {
    int col;
    QString text;
    bool accepted;
    QString column;  // MenuNote column
    QString stored;  // when accepted
    QString message;
  };
  const QString old = "舊訊息";
  const Case cases[] = {
      {2, "A", false, "ListNo", "", "請輸入正確數字.."},
      {2, "", false, "ListNo", "", "請輸入正確數字.."},
      {2, "1.5", false, "ListNo", "", "請輸入正確數字.."},
      {1, "B", false, "TypeNo", "", "請輸入正確數字.."},
      {2, "5", true, "ListNo", "5", old},
      {3, "大辣'的", true, "ItemNote", "大辣'的", old},
      {4, "+20", true, "Remark", "+20", old},
      {4, "", true, "Remark", "", old},
      {5, "2020/01/01", false, "FileDate", "", old},
      {6, "2020/01/01", false, "UpdDate", "", old},
      {1, "2", true, "TypeNo", "2", old},  // the note leaves the category on the next load
  };
  OpenNotes("1");
  const int r = fg->findRow("加辣", 1, 3);
  ASSERT_GT(r, 0);
  // Column 0 holds the note's RNo, used as the key for reading its stored columns.
  const QString key = fg->textMatrix(r, 0);
  for (const Case& k : cases) {
    const std::string what = (QString::number(k.col) + " <" + k.text + ">").toStdString();
    const QString storedBefore = StoredNote(key, k.column);
    const QString cellBefore = fg->textMatrix(r, k.col);
    const QString updBefore = StoredNote(key, "UpdDate");
    // Setting a known message first shows whether the edit replaced it.
    w->elaMsg->setText(old);

    EXPECT_EQ(Edit(fg, r, k.col, k.text), k.accepted) << what;
    EXPECT_EQ(w->elaMsg->text(), k.message) << what;
    if (k.accepted) {
      EXPECT_EQ(StoredNote(key, k.column), k.stored) << what;
      EXPECT_EQ(fg->textMatrix(r, k.col), k.text) << what;
      EXPECT_FALSE(StoredNote(key, "UpdDate").isEmpty()) << what;
      EXPECT_EQ(fg->textMatrix(r, 6), StoredNote(key, "UpdDate")) << what;
    } else {
      EXPECT_EQ(StoredNote(key, k.column), storedBefore) << what;
      EXPECT_EQ(fg->textMatrix(r, k.col), cellBefore) << what;
      EXPECT_EQ(StoredNote(key, "UpdDate"), updBefore) << what;
    }
  }
  // AppLog finds no entry with this text after all these edits.
  EXPECT_TRUE(AppLog("修改").isEmpty());
  ASSERT_EQ(SwitchTo(*w, fmZRX0103::TabCategory), fmZRX0103::TabCategory);
  OpenNotes("1");
  EXPECT_EQ(Column(fg, 3), QStringList({"不要辣"}));
  EXPECT_TRUE(ErrorRoutines().isEmpty());
}

// A new note takes the next list number: category 1 holds 1 and 2, so it gets 3, and category 3
// gets 1. The note is stored and appended as the last row with a placeholder text and no remark,
// and the cursor goes to its list-number column.
TEST_P(NotePageTest, AddingANoteTakesTheNextListNumber) {
  struct Case {
    QString typeNo, listNo;
  };
  for (const Case& k : {Case{"1", "3"}, Case{"3", "1"}}) {
    // Back to the category tab first, so OpenNotes switches tabs again for the next category.
    ASSERT_EQ(SwitchTo(*w, fmZRX0103::TabCategory), fmZRX0103::TabCategory);
    OpenNotes(k.typeNo);
    const int rows = fg->rows();
    notes->cmdAdd1->click();

    const std::string what = k.typeNo.toStdString();
    ASSERT_EQ(fg->rows(), rows + 1) << what;
    const int r = fg->rows() - 1;
    EXPECT_EQ(fg->row(), r) << what;
    EXPECT_EQ(fg->col(), 2) << what;
    EXPECT_EQ(w->elaMsg->text(), "新增項次:" + k.listNo) << what;
    EXPECT_EQ((QStringList{fg->textMatrix(r, 1), fg->textMatrix(r, 2), fg->textMatrix(r, 3),
                           fg->textMatrix(r, 4)}),
              QStringList({k.typeNo, k.listNo, "第" + k.listNo + "項", ""}))
        << what;
    EXPECT_EQ(Stored(k.typeNo).last(), k.listNo + ":第" + k.listNo + "項:") << what;
    EXPECT_EQ(StoredNote(fg->textMatrix(r, 0), "ItemNote"), "第" + k.listNo + "項") << what;
  }
  EXPECT_TRUE(ErrorRoutines().isEmpty());
}

// Cases run on the same grid in order, and only marked rows are deleted, with no confirmation.
// With nothing marked, nothing is deleted. Marking row 3 deletes 熱的, and the new last row becomes
// current. Marking row 1 with row 2 current deletes 少冰, and row 1 becomes current.
TEST_P(NotePageTest, DeletingRemovesTheMarkedNotes) {
  struct Case {
    std::vector<int> marks;
    int current;
    QStringList remaining;
    int currentAfter;
  };
  const Case cases[] = {
      {{}, 1, {"少冰", "半糖", "熱的"}, 1},  // nothing marked: nothing deleted
      {{3}, 3, {"少冰", "半糖"}, 2},         // the last note: the new last note is current
      {{1}, 2, {"半糖"}, 1},
  };
  OpenNotes("2");
  for (const Case& k : cases) {
    Mark(k.marks);
    fg->setRow(k.current);
    notes->cmdDel1->click();
    EXPECT_EQ(Column(fg, 3), k.remaining);
    EXPECT_EQ(Stored("2").size(), k.remaining.size());
    EXPECT_EQ(fg->row(), k.currentAfter);
  }
  EXPECT_EQ(prompts->countKind(PromptKind::YesNo), 0);
  EXPECT_TRUE(ErrorRoutines().isEmpty());
}

// F1 flips the current row's mark: the first press marks row 2 and the second clears it.
TEST_P(NotePageTest, F1MarksTheCurrentNote) {
  OpenNotes("2");
  fg->setRow(2);
  for (bool marked : {true, false}) {
    QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    QApplication::sendEvent(fg, &f1);
    EXPECT_EQ(fg->isSelected(2), marked);
  }
}

// Copies the current note, with its list number and remark, to each category that lacks its text.
// Category 4 already has 加辣 under another number with no remark, so it is left alone, and category
// 7 keeps its single note. The second round adds nothing, and the message after both rounds names
// category 3.
TEST_P(NotePageTest, CopyToAllCategoriesSkipsThoseThatHaveTheText) {
  OpenNotes("1");
  fg->setRow(fg->findRow("加辣", 1, 3));
  for (int round = 0; round < 2; ++round) {  // the second round finds every text in place
    notes->cmdCopy->click();
    EXPECT_EQ(Stored("1"), QStringList({"1:不要辣:", "2:加辣:+10"}));
    EXPECT_EQ(Stored("2"), QStringList({"1:少冰:", "2:半糖:+0", "2:加辣:+10", "3:熱的:+5"}));
    EXPECT_EQ(Stored("3"), QStringList({"2:加辣:+10"}));
    EXPECT_EQ(Stored("4"), QStringList({"7:加辣:"}));  // same text, other number and surcharge
  }
  EXPECT_EQ(w->elaMsg->text(), "新增口味(加辣)到類別:3");
  EXPECT_EQ(Stored("7"), QStringList({"1:孤兒註:"}));
  EXPECT_TRUE(ErrorRoutines().isEmpty());
}

// Picking a category replaces all its notes with copies of the shown ones under new RNo keys;
// cancelling leaves it unchanged. Picking the shown category 2 deletes and reinserts its own
// notes, so their keys change and the grid must show the new keys.
TEST_P(NotePageTest, CopyAllReplacesThePickedCategorysNotes) {
  struct Case {
    bool picked;
    QString target;
    QStringList targetNotes;
  };
  const QStringList shown = {"1:少冰:", "2:半糖:+0", "3:熱的:+5"};
  const Case cases[] = {
      {false, "4", {"7:加辣:"}},
      {true, "4", shown},
      {true, "2", shown},  // the category shown: deleted and inserted again
  };
  OpenNotes("2");
  for (const Case& k : cases) {
    const std::string what = (k.target + (k.picked ? " picked" : " cancelled")).toStdString();
    const QStringList keysBefore = StoredKeys(k.target);
    // The pick answers with the category number as text and as the first entry of its list.
    prompts->answer(k.picked, k.target, QVariant(QStringList({k.target, "x"})));
    notes->cmdCopyType->click();

    const PromptRequest& q = prompts->asked.back();
    EXPECT_EQ(q.kind, PromptKind::Pick) << what;
    EXPECT_EQ(q.extra.value("window").toString(), "frmCombo") << what;
    EXPECT_EQ(q.extra.value("method").toString(), "PickItem") << what;
    EXPECT_EQ(q.extra.value("sql").toString(), "Select TypeNo, TypeName From MENUTYPE Order By TypeNo")
        << what;
    EXPECT_EQ(Stored(k.target), k.targetNotes) << what;
    if (k.picked) {
      EXPECT_EQ(w->elaMsg->text(), "新增口味(熱的)到類別:" + k.target) << what;
      for (const QString& key : StoredKeys(k.target)) EXPECT_FALSE(keysBefore.contains(key)) << what;
    }
    // The busy cursor is restored whether the pick was taken or cancelled.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr) << what;
  }
  // The grid shows the notes with the keys they have now, so edits reach them.
  EXPECT_EQ(Column(fg, 0), StoredKeys("2"));
  // This edit of row 1 reaches the stored note only because the grid holds its new key.
  ASSERT_TRUE(Edit(fg, 1, 3, "去冰"));
  EXPECT_EQ(Stored("2").first(), "1:去冰:");
  EXPECT_TRUE(ErrorRoutines().isEmpty());
}

// Each accepted copy appends the marked 加辣 to category 2 with list number 2 and remark +10, even
// when it is already there. That gives 0, 1, then 2 copies on top of the category's 3 notes, while
// the source category stays unchanged.
TEST_P(NotePageTest, CopySelectedAppendsWithoutCheckingForDuplicates) {
  struct Case {
    bool picked;
    int copies;  // of 加辣 in category 2 afterwards
  };
  OpenNotes("1");
  Mark({fg->findRow("加辣", 1, 3)});
  for (const Case& k : {Case{false, 0}, Case{true, 1}, Case{true, 2}}) {
    prompts->answer(k.picked, "2", QVariant(QStringList({"2", "飲料"})));
    notes->cmdCopyItems->click();
    EXPECT_EQ(db->count("select count(*) from MenuNote where TypeNo = 2 and ItemNote = '加辣' "
                        "and ListNo = 2 and Remark = '+10'"),
              k.copies);
    EXPECT_EQ(db->count("select count(*) from MenuNote where TypeNo = 2"), 3 + k.copies);
  }
  EXPECT_EQ(Stored("1"), QStringList({"1:不要辣:", "2:加辣:+10"}));
  EXPECT_EQ(w->elaMsg->text(), "新增口味(加辣)到類別:2");
  EXPECT_TRUE(ErrorRoutines().isEmpty());
}

// With MenuNote hidden, each handler reports one error under its routine name, writes it to the
// error file and restores the cursor. Afterwards category 1's notes and the first grid row are
// unchanged.
TEST_P(NotePageTest, DatabaseErrorsAreReportedUnderTheHandlersName) {
  struct Case {
    std::function<void()> act;
    QString routine;
  };
  OpenNotes("1");
  const Case cases[] = {
      {[this] { EXPECT_FALSE(Edit(fg, 1, 3, "微辣")); }, "fmZRX0103_fgMenuNote_ValidateEdit"},
      {[this] { notes->cmdAdd1->click(); }, "cmdAdd1_Click"},
      {[this] {
         Mark({1});
         fg->setRow(1);
         notes->cmdDel1->click();
       },
       "cmdDel1_Click"},
      {[this] {
         fg->setRow(1);
         notes->cmdCopy->click();
       },
       "cmdCopy_Click"},
      {[this] {
         prompts->answer(true, "3", QVariant(QStringList({"3", "套餐"})));
         notes->cmdCopyType->click();
       },
       "cmdCopyType_Click"},
  };
  for (const Case& k : cases) {
    const int boxes = ErrorRoutines().size();
    // Hidden only around the action, so the checks and the next case see the table again.
    HideTable("MenuNote");
    k.act();
    RestoreTable("MenuNote");
    ASSERT_EQ(ErrorRoutines().size(), boxes + 1) << k.routine.toStdString();
    EXPECT_EQ(ErrorRoutines().last(), k.routine);
    // The error file records the same routine in its handler line.
    EXPECT_TRUE(dir->readErr().contains("處理程序: (" + k.routine + ")"));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr) << k.routine.toStdString();
  }
  EXPECT_EQ(fg->textMatrix(1, 3), "不要辣");
  EXPECT_EQ(Stored("1"), QStringList({"1:不要辣:", "2:加辣:+10"}));
}

INSTANTIATE_TEST_SUITE_P(Db, NotePageTest, BothBackends, BackendParamName);
