// The material usage tab: refused columns, choosing a material from the list, quantities per
// price level, columns that are not stored, adding and deleting usage rows with their logs.
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include "common/status_line.h"
#include "menu/menu_queries.h"
#include "menu/usage/usage_page.h"
#include "support/window_fixture.h"

// Fixture for the usage tab. It loads the material list fixture, opens the item tab on category 1,
// chooses 牛肉麵 and shows its usage rows. The grid then has three rows: the fixed row plus 牛肉麵's two
// usages, 牛肉 and 麵條, which every test starts from.
class UsagePageTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    // Stops here when the base set-up skipped the backend or already failed, so no window is
    // opened on a missing database.
    if (IsSkipped() || HasFatalFailure()) return;
    ASSERT_TRUE(db->runFixture(QStringLiteral("usage_materials.sql"))) << db->error().toStdString();
    w = OpenItems("1");
    ChooseItem(*w, "牛肉麵");
    ASSERT_EQ(SwitchTo(*w, fmZRX0103::TabUsage), fmZRX0103::TabUsage);
    page = w->usagePage;
    fg = page->fg2;
    ASSERT_EQ(fg->rows(), 3);
  }
  void TearDown() override {
    // The window is destroyed before the base tear-down runs, so it goes before anything that
    // tear-down releases.
    w.reset();
    WindowTest::TearDown();
  }

  // The grid row of the usage of a material.
  int Row(const QString& material) const {
    // Searches column 2, the material name, from row 1 so the fixed row is never matched. A miss
    // is reported, but the test still gets the row back and goes on.
    const int r = fg->findRow(material, 1, 2);
    EXPECT_GT(r, 0) << "material " << material.toStdString();
    return r;
  }
  // Types into a cell as the user does; true when the edit was accepted.
  bool Type(int row, int col, const QString& text) {
    // A refused column returns false without committing. This differs from committing on whatever
    // cell is current, so each case only counts edits the grid really opened.
    if (!fg->startEdit(row, col)) return false;
    return fg->commitEdit(row, col, text);
  }
  // A usage row as stored, in the grid's column order.
  QStringList Stored(const QString& rno) {
    // Returns an empty list when the query fails or the row is gone, so a deleted row compares as
    // empty.
    RecordSet rs = db->conn().query(UsageQuery() + " Where u.RNo = " + rno);
    QStringList values;
    if (!rs.isOpen() || rs.eof()) return values;
    for (int i = 0; i < rs.fieldCount(); ++i) values << rs.text(i);
    return values;
  }
  QString StoredField(const QString& rno, const QString& field) {
    return db->scalar("Select " + field + " From MatUsage Where RNo = " + rno);
  }
  QStringList Cells(int row) const {
    QStringList cells;
    for (int c = 0; c < fg->cols(); ++c) cells << fg->textMatrix(row, c);
    return cells;
  }
  // The routine named by the last error box, "" when the last question was no error box.
  QString LastErrorRoutine() const {
    // An error box reads like "處理程序: (fg2_ValidateEdit)...". The routine name is the text between
    // this head and the first ')'.
    const QString head = "處理程序: (";
    if (prompts->asked.isEmpty() || !prompts->asked.back().text.startsWith(head)) return {};
    const QString& text = prompts->asked.back().text;
    return text.mid(head.size(), text.indexOf(')') - head.size());
  }
  void Press(int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    // The key goes straight to the grid and is handled before sendEvent returns, so the checks
    // that follow see its effect.
    QKeyEvent e(QEvent::KeyPress, key, mods);
    QApplication::sendEvent(fg, &e);
  }

  std::unique_ptr<fmZRX0103> w;
  UsagePage* page = nullptr;
  FlexGrid* fg = nullptr;
};

// Columns 0, 1, 9 and 10 are refused with a status message, and every other column opens an
// editor. The status is cleared before each column so each message belongs to that column alone.
TEST_P(UsagePageTest, KeyNameAndDatesCannotBeEdited) {
  const int r = Row("牛肉");
  for (int c = 0; c < fg->cols(); ++c) {
    SCOPED_TRACE(c);
    w->elaMsg->clear();
    const bool refused = c == 0 || c == 1 || c == 9 || c == 10;
    const bool opened = fg->startEdit(r, c);
    const QString message = w->elaMsg->text();
    // The open editor is committed with the cell's own text, so the next column can start its edit
    // without changing data.
    if (fg->isEditing()) fg->commitEdit(r, c, fg->textMatrix(r, c));
    if (c == 0) {
      EXPECT_FALSE(opened);  // the fixed column never opens an editor
    } else {
      EXPECT_EQ(opened, !refused);
      EXPECT_EQ(message, refused ? "本欄位不能修改" : "");
    }
  }
}

// Typing a material that is not in the list is refused with "物料未建檔", while an empty or blank entry
// is refused silently. In every case the row's cells and its stored values stay as loaded.
TEST_P(UsagePageTest, MaterialMustBeInTheList) {
  struct Case {
    QString text;
    QString message;
  };
  const Case cases[] = {
      {"豬肉", "物料未建檔"},
      {"牛肉 麵", "物料未建檔"},
      {"x' or '1'='1", "物料未建檔"},
      {"", ""},
      {"   ", ""},
  };
  const int r = Row("牛肉");
  const QString key = fg->textMatrix(r, 0);
  const QStringList stored = Stored(key);
  const QStringList cells = Cells(r);
  for (const Case& k : cases) {
    SCOPED_TRACE(k.text.toStdString());
    w->elaMsg->clear();
    EXPECT_FALSE(Type(r, 2, k.text));
    EXPECT_EQ(w->elaMsg->text(), k.message);
    EXPECT_EQ(Cells(r), cells);
    EXPECT_EQ(Stored(key), stored);
  }
  // Exactly one usage row still holds 牛肉, so no refused case wrote its text over the name.
  EXPECT_EQ(db->count("Select Count(*) From MatUsage Where MatName = '牛肉'"), 1);
  EXPECT_EQ(ErrorBoxes(), 0);
}

// Typing a listed material fills its name, unit, number and price into the row and stores the
// name, STKNo and UUnit. The row's other stored columns keep their values.
TEST_P(UsagePageTest, ListedMaterialWritesNameNumberAndUnit) {
  struct Case {
    QString material, matNo, unit, price;
  };
  // The last case gives 麵條's row the material the other row already uses; it is accepted all the
  // same.
  const Case cases[] = {
      {"雞蛋", "M003", "個", "5.5"},
      {"老王's醬", "M004", "匙", "2"},
      {"牛肉", "M001", "斤", "250"},
  };
  const int r = Row("麵條");
  const QString key = fg->textMatrix(r, 0);
  const QStringList before = Stored(key);
  for (const Case& k : cases) {
    SCOPED_TRACE(k.material.toStdString());
    EXPECT_TRUE(Type(r, 2, k.material));
    EXPECT_EQ(fg->textMatrix(r, 2), k.material);
    EXPECT_EQ(fg->textMatrix(r, 6), k.unit);
    EXPECT_EQ(fg->textMatrix(r, 7), k.matNo);
    EXPECT_EQ(fg->textMatrix(r, 8), k.price);
    EXPECT_EQ(StoredField(key, "MatName"), k.material);
    EXPECT_EQ(StoredField(key, "STKNo"), k.matNo);
    EXPECT_EQ(StoredField(key, "UUnit"), k.unit);
    // Quantities, remark and dates stay as they were.
    const QStringList now = Stored(key);
    for (int c : {3, 4, 5, 6, 9, 10}) EXPECT_EQ(now[c], before[c]) << "column " << c;
  }
  // The other usage row of the item is untouched.
  EXPECT_EQ(db->scalar("Select STKNo From MatUsage Where ItemName = '牛肉麵' And RNo <> " + key),
            "M001");
}

// Columns 3 to 5 are the quantities of the three price levels. An accepted value is stored trimmed
// but shown as typed. An empty or blank entry is refused silently and keeps the stored quantity,
// and anything that is not a number (including a comma decimal) is refused with a message.
TEST_P(UsagePageTest, QuantityOfEachPriceLevel) {
  struct Case {
    int col;
    QString text;
    bool accepted;
    QString message;
  };
  const Case cases[] = {
      {3, "2.5", true, ""},
      {4, "3", true, ""},
      {5, " 0 ", true, ""},
      {3, "", false, ""},        // an emptied cell keeps the stored quantity
      {4, "  ", false, ""},
      {5, "abc", false, "請輸入正確數字.."},
      {3, "1,5", false, "請輸入正確數字.."},
      {4, "1; DELETE FROM MatUsage", false, "請輸入正確數字.."},
  };
  const int r = Row("牛肉");
  const QString key = fg->textMatrix(r, 0);
  for (const Case& k : cases) {
    SCOPED_TRACE((QString::number(k.col) + " <" + k.text + ">").toStdString());
    w->elaMsg->clear();
    const QStringList stored = Stored(key);
    const QString cell = fg->textMatrix(r, k.col);
    EXPECT_EQ(Type(r, k.col, k.text), k.accepted);
    EXPECT_EQ(w->elaMsg->text(), k.message);
    // Maps the grid column to its field, e.g. column 5 gives "UQty" + 3 = "UQty3".
    const QString field = "UQty" + QString::number(k.col - 2);
    if (k.accepted) {
      EXPECT_EQ(StoredField(key, field), k.text.trimmed());
      EXPECT_EQ(fg->textMatrix(r, k.col), k.text);
      QStringList expected = stored;
      expected[k.col] = k.text.trimmed();
      EXPECT_EQ(Stored(key), expected);
    } else {
      EXPECT_EQ(Stored(key), stored);
      EXPECT_EQ(fg->textMatrix(r, k.col), cell);
    }
  }
  // No case added or removed a row, so the table keeps its four usage rows.
  EXPECT_EQ(db->count("Select Count(*) From MatUsage"), 4);
}

// Columns 6 to 8 are refused with a message. Neither the usage row nor the material's own number,
// unit and price in MatList change.
TEST_P(UsagePageTest, RemarkNumberAndPriceColumnsAreNotStored) {
  const int r = Row("牛肉");
  const QString key = fg->textMatrix(r, 0);
  const QStringList usage = Stored(key);
  // The three material fields are joined into one string, so a single scalar catches a change to
  // any of them.
  const QString material = "Select MatNo || MatUnit || MatPrice From MatList Where MatName = '牛肉'";
  const QString materialBefore = db->scalar(material);
  const QStringList cells = Cells(r);
  for (int c : {6, 7, 8}) {
    SCOPED_TRACE(c);
    w->elaMsg->clear();
    EXPECT_FALSE(Type(r, c, "99"));
    EXPECT_EQ(w->elaMsg->text(), "本欄位不能修改");
  }
  EXPECT_EQ(Cells(r), cells);
  EXPECT_EQ(Stored(key), usage);
  EXPECT_EQ(db->scalar(material), materialBefore);
}

// A new usage row is appended and made current. It shows the item's name, no material and 1 in
// each shown quantity. It stores 0 in UQty4 and UQty5, nothing in STKNo, UUnit or MatName, and a
// FileDate.
TEST_P(UsagePageTest, NewRowHasOneOfEachQuantityAndNoMaterial) {
  const int rows = fg->rows();
  page->cmdAdd2->click();
  ASSERT_EQ(fg->rows(), rows + 1);
  const int r = fg->rows() - 1;
  EXPECT_EQ(fg->row(), r);
  const QString key = fg->textMatrix(r, 0);
  EXPECT_EQ(Cells(r), Stored(key));
  EXPECT_EQ(fg->textMatrix(r, 1), "牛肉麵");
  EXPECT_EQ(fg->textMatrix(r, 2), "");
  for (int c : {3, 4, 5}) EXPECT_EQ(fg->textMatrix(r, c), "1");
  EXPECT_EQ(StoredField(key, "UQty4") + "/" + StoredField(key, "UQty5"), "0/0");
  EXPECT_EQ(StoredField(key, "STKNo") + StoredField(key, "UUnit") + StoredField(key, "MatName"), "");
  EXPECT_FALSE(StoredField(key, "FileDate").isEmpty());
  // The new row then takes a material like any other.
  EXPECT_TRUE(Type(r, 2, "雞蛋"));
  EXPECT_EQ(StoredField(key, "STKNo"), "M003");
}

// Deleting asks first. On no, the row, the log and the grid stay as they were. On yes, the row
// leaves both the table and the grid, and one line naming the item and the material goes to
// xxAPLOG and to the log file.
TEST_P(UsagePageTest, DeleteAsksAndLogsWhatWasDeleted) {
  const int r = Row("牛肉");
  const QString key = fg->textMatrix(r, 0);
  fg->setRow(r);
  prompts->no();
  page->cmdDel2->click();
  ASSERT_EQ(prompts->asked.size(), 1);
  EXPECT_EQ(prompts->asked[0].kind, PromptKind::YesNo);
  EXPECT_EQ(prompts->asked[0].text, "確定要刪除?");
  EXPECT_EQ(db->count("Select Count(*) From MatUsage Where RNo = " + key), 1);
  EXPECT_EQ(db->count("Select Count(*) From xxAPLOG Where ActionID = '用料設定'"), 0);
  EXPECT_EQ(fg->rows(), 3);

  prompts->yes();
  page->cmdDel2->click();
  EXPECT_EQ(db->count("Select Count(*) From MatUsage Where RNo = " + key), 0);
  EXPECT_EQ(db->count("Select Count(*) From MatUsage Where ItemName = '牛肉麵'"), 1);
  EXPECT_EQ(Column(fg, 2), QStringList{"麵條"});
  const QString text = "刪除用料設定, 品項:牛肉麵, 用料:牛肉";
  EXPECT_EQ(db->scalar("Select ProgID || '|' || LogMsg From xxAPLOG Where ActionID = '用料設定'"),
            "ZRX0103|" + text);
  EXPECT_TRUE(dir->readLog().contains(" => " + text)) << dir->readLog().toStdString();
  EXPECT_EQ(ErrorBoxes(), 0);
}

// With no current row the delete button asks nothing and both usages remain.
TEST_P(UsagePageTest, DeleteWithoutCurrentRowAsksNothing) {
  fg->setRow(-1);
  page->cmdDel2->click();
  EXPECT_TRUE(prompts->asked.isEmpty());
  EXPECT_EQ(db->count("Select Count(*) From MatUsage Where ItemName = '牛肉麵'"), 2);
}

// Renaming the table makes every statement on MatUsage fail. The edit is then reported under
// fg2_ValidateEdit with the cell kept, and the confirmed delete is reported under cmdDel2_Click.
TEST_P(UsagePageTest, FailedStatementsAreReportedAndChangeNothing) {
  const int r = Row("牛肉");
  const QString key = fg->textMatrix(r, 0);
  const QString cell = fg->textMatrix(r, 3);
  db->exec("ALTER TABLE MatUsage RENAME TO MatUsage_away");
  EXPECT_FALSE(Type(r, 3, "7"));
  EXPECT_EQ(LastErrorRoutine(), "fg2_ValidateEdit");
  EXPECT_EQ(fg->textMatrix(r, 3), cell);
  fg->setRow(r);
  prompts->yes();
  page->cmdDel2->click();
  EXPECT_EQ(LastErrorRoutine(), "cmdDel2_Click");
  // The table gets its name back before the counts, since they query MatUsage.
  db->exec("ALTER TABLE MatUsage_away RENAME TO MatUsage");
  EXPECT_EQ(db->count("Select Count(*) From MatUsage Where RNo = " + key), 1);
  EXPECT_EQ(db->count("Select Count(*) From xxAPLOG Where ActionID = '用料設定'"), 0);
  EXPECT_EQ(fg->rows(), 3);
}

// Moving the current cell clears a status message left by an earlier refusal.
TEST_P(UsagePageTest, MovingToAnotherCellClearsTheStatus) {
  DispElaMsg(w->elaMsg, "物料未建檔", 0);
  fg->setCurrent(Row("麵條"), 3);
  EXPECT_EQ(w->elaMsg->text(), "");
}

// Enter moves one column right in the same row and stays on the usage tab.
TEST_P(UsagePageTest, EnterGoesToTheNextCell) {
  const int r = Row("牛肉");
  fg->setCurrent(r, 2);
  Press(Qt::Key_Return);
  EXPECT_EQ(fg->row(), r);
  EXPECT_EQ(fg->col(), 3);
  EXPECT_TRUE(w->tabPage->currentIndex() == fmZRX0103::TabUsage);
}

// F1 opens an editor holding the current cell's text. Committing a value through that editor
// stores it like a typed edit.
TEST_P(UsagePageTest, F1OpensTheCurrentCellWithItsText) {
  const int r = Row("牛肉");
  fg->setCurrent(r, 3);
  Press(Qt::Key_F1);
  auto* box = qobject_cast<QLineEdit*>(fg->editorWidget());
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->text(), fg->textMatrix(r, 3));
  EXPECT_TRUE(fg->commitEdit(r, 3, "0.25"));
  EXPECT_EQ(StoredField(fg->textMatrix(r, 0), "UQty1"), "0.25");
  // A column that cannot be edited stays closed.
  fg->setCurrent(r, 1);
  Press(Qt::Key_F1);
  EXPECT_FALSE(fg->isEditing());
  EXPECT_EQ(w->elaMsg->text(), "本欄位不能修改");
}

// Every test runs once for each database backend.
INSTANTIATE_TEST_SUITE_P(Db, UsagePageTest, BothBackends, BackendParamName);
