// The grid loaders on real databases, and the remark split of the item grid.
#include <gtest/gtest.h>

#include <functional>

#include "common/flexgrid.h"
#include "common/quote.h"
#include "db/grid_loaders.h"
#include "support/scripted_prompts.h"
#include "support/test_env.h"

namespace {

// Selects the seven item columns in table order and ends in a space so tests can append WHERE or
// ORDER BY; fields 4 to 6 are OpenDate, FileDate and UpdDate.
const QString kItemQuery =
    QStringLiteral("SELECT RNo, Name, Price, Note, OpenDate, FileDate, UpdDate FROM items ");

// Parameterised over the backends instantiated below; every test gets a new temporary program
// directory, a new database with three items, and a grid whose header names the seven columns.
class GridLoaders : public ::testing::TestWithParam<Backend> {
 protected:
  void SetUp() override {
    REQUIRE_BACKEND(GetParam());
    dir = std::make_unique<TempProgramDir>();
    // These settings give the display date format that LoadFG uses: with CC/MM/DD and "/",
    // 2024-03-05 is shown as 113/03/05 and 2011-01-01 as 100/01/01.
    App().Calendar = QStringLiteral("CC/MM/DD");
    App().DateSep = QStringLiteral("/");
    db = std::make_unique<TestDb>(GetParam(), QString(), false);
    ASSERT_TRUE(db->ok()) << db->error().toStdString();
    db->exec("CREATE TABLE items (RNo serial PRIMARY KEY, Name varchar(40), Price numeric(15,4), "
             "Note varchar(40), OpenDate date, FileDate timestamp, UpdDate timestamp)");
    // Item 1 has a NULL note and all three dates.
    db->exec("INSERT INTO items (Name, Price, Note, OpenDate, FileDate, UpdDate) VALUES "
             "('炒飯', 120, NULL, '2024-03-05', '2024-03-05 10:00:00', '2024-03-06 11:30:00')");
    // Item 2's note holds a tab, quoted with QuoteStr, and must end up whole in one cell rather
    // than split; its OpenDate and UpdDate are NULL.
    db->exec("INSERT INTO items (Name, Price, Note, OpenDate, FileDate, UpdDate) VALUES "
             "('湯麵', 12.5, " + QuoteStr("辣\t大碗") + ", NULL, '2024-03-07 09:00:00', NULL)");
    // Item 3 has a negative price and an empty, not NULL, note.
    db->exec("INSERT INTO items (Name, Price, Note, OpenDate, FileDate, UpdDate) VALUES "
             "('水餃', -3, '', '2011-01-01', '2024-03-08 08:00:00', NULL)");
    // One header row of seven columns; the tests check whether each loader keeps it or replaces
    // it.
    fg.setFormatString("序號|品名|>價格|備註|開賣|建檔日期|修改日期");
    fg.resize(800, 400);
  }

  // The text of every data row, cells joined with "|".
  QStringList dataRows() const {
    QStringList out;
    // Starts past the fixed rows so only loaded data is compared.
    for (int r = fg.fixedRows(); r < fg.rows(); ++r) {
      QStringList cells;
      for (int c = 0; c < fg.cols(); ++c) cells << fg.textMatrix(r, c);
      out << cells.join('|');
    }
    return out;
  }

  // The default text of one field as the record set gives it.
  QString fieldText(const QString& sql, int field) {
    // Gives the record set's own text for a field, so FGLoad's expected OpenDate cell does not
    // depend on the backend's date format.
    RecordSet rs = db->conn().query(sql);
    return rs.text(field);
  }

  std::unique_ptr<TempProgramDir> dir;
  std::unique_ptr<TestDb> db;
  FlexGrid fg;
};

}  // namespace

TEST_P(GridLoaders, FGLoadReplacesTheRowsWithDefaultTexts) {
  // This row is there before the load and must be gone after it, so FGLoad replaces rather than
  // appends.
  fg.addItem("old\trow");
  ASSERT_TRUE(FGLoad(&fg, kItemQuery + "ORDER BY RNo"));
  // Field 4 is OpenDate, which FGLoad shows in the record set's default text rather than the
  // display format.
  const QString date1 = fieldText(kItemQuery + "WHERE RNo = 1", 4);
  EXPECT_FALSE(date1.isEmpty());
  EXPECT_EQ(dataRows(), (QStringList{
                            "1|炒飯|120||" + date1 + "|2024/03/05 10:00:00|2024/03/06 11:30:00",
                            "2|湯麵|12.5|辣\t大碗||2024/03/07 09:00:00|",
                            "3|水餃|-3||" + fieldText(kItemQuery + "WHERE RNo = 3", 4) +
                                "|2024/03/08 08:00:00|",
                        }));
  EXPECT_EQ(fg.textMatrix(0, 1), "品名");  // the header stays
  // After the load, the first data row is current and repainting is on again.
  EXPECT_EQ(fg.row(), 1);
  EXPECT_TRUE(fg.redraw());
}

// A reload writes over the rows it finds: they come back as new rows, whatever the caller had
// marked on them, whether the new load has fewer rows or more.
TEST_P(GridLoaders, AReloadLeavesNothingOfThePreviousRows) {
  // ListBox mode lets setSelected mark every row, so the reload can be shown to clear those marks.
  fg.setSelectionMode(FlexGrid::SelectionMode::ListBox);
  ASSERT_TRUE(FGLoad(&fg, kItemQuery + "ORDER BY RNo"));
  for (int r = 1; r <= 3; ++r) {
    fg.setRowData(r, "tag");
    fg.setCellBackColor(r, 1, 0x0000FF);
    fg.setCellToolTip(r, 1, "tip");
    fg.setSelected(r, true);
    fg.setRowOutlineLevel(r, 1);
  }
  // Row 2 is hidden, so the reload must also unhide the row that takes its place.
  fg.setRowHidden(2, true);
  const auto expectFresh = [&](int from, int to) {
    for (int r = from; r <= to; ++r) {
      SCOPED_TRACE(r);
      EXPECT_FALSE(fg.rowData(r).isValid());
      EXPECT_EQ(fg.cellBackColor(r, 1), -1);
      EXPECT_EQ(fg.cellToolTip(r, 1), "");
      EXPECT_FALSE(fg.isSelected(r));
      EXPECT_EQ(fg.rowOutlineLevel(r), 0);
      EXPECT_FALSE(fg.isRowHidden(r));
    }
  };
  // Two rows replace three here and three replace two below, so both a shorter and a longer reload
  // must leave every row as if it were new.
  ASSERT_TRUE(FGLoad(&fg, "SELECT Name, Price FROM items WHERE RNo > 1 ORDER BY RNo"));
  EXPECT_EQ(dataRows(), (QStringList{"湯麵|12.5", "水餃|-3"}));
  expectFresh(1, 2);
  // Descending order puts the records on rows that used to hold other records, with other cells
  // and marks.
  ASSERT_TRUE(FGLoad(&fg, "SELECT RNo, Name, Price, Note FROM items ORDER BY RNo DESC"));
  EXPECT_EQ(dataRows(), (QStringList{"3|水餃|-3|", "2|湯麵|12.5|辣\t大碗", "1|炒飯|120|"}));
  expectFresh(1, 3);
}

TEST_P(GridLoaders, LoadFGShowsDatesInTheDisplayFormatExceptFileAndUpdateDates) {
  // OpenDate is shown in the display calendar, while FileDate and UpdDate keep their full date and
  // time.
  ASSERT_TRUE(LoadFG(&fg, kItemQuery + "ORDER BY RNo"));
  EXPECT_EQ(dataRows(), (QStringList{
                            "1|炒飯|120||113/03/05|2024/03/05 10:00:00|2024/03/06 11:30:00",
                            "2|湯麵|12.5|辣\t大碗||2024/03/07 09:00:00|",
                            "3|水餃|-3||100/01/01|2024/03/08 08:00:00|",
                        }));
  // Other names for the same columns are display dates too.
  ASSERT_TRUE(LoadFG(&fg, "SELECT FileDate AS Created, UpdDate AS upddate FROM items WHERE RNo = 1"));
  // FileDate renamed Created is shown as a display date, while the column named upddate keeps its
  // time; the exemption follows the result column's name, with its case ignored.
  EXPECT_EQ(dataRows(), QStringList{"113/03/05|2024/03/06 11:30:00"});
  // The load reshapes the grid to the query's two columns.
  EXPECT_EQ(fg.cols(), 2);
}

TEST_P(GridLoaders, LoadFGAppendsAfterTheExistingRows) {
  // The first load replaces the rows; the second, with true, adds its records after them.
  ASSERT_TRUE(LoadFG(&fg, "SELECT RNo, Name FROM items WHERE RNo = 1"));
  ASSERT_TRUE(LoadFG(&fg, "SELECT RNo, Name FROM items WHERE RNo > 1 ORDER BY RNo", true));
  EXPECT_EQ(dataRows(), (QStringList{"1|炒飯", "2|湯麵", "3|水餃"}));
  // Appending leaves the current row where the first load put it.
  EXPECT_EQ(fg.row(), 1);
  // An empty append keeps what is there.
  EXPECT_FALSE(LoadFG(&fg, "SELECT RNo, Name FROM items WHERE RNo > 99", true));
  // A header row plus the three loaded rows are still there.
  EXPECT_EQ(fg.rows(), 4);
}

TEST_P(GridLoaders, NoRowsLeavesOnlyTheHeader) {
  // Both loaders get the same empty query, and the old row added on each pass must be cleared.
  for (bool viaLoadFG : {false, true}) {
    SCOPED_TRACE(viaLoadFG ? "LoadFG" : "FGLoad");
    fg.addItem("old\trow");
    const QString sql = kItemQuery + "WHERE RNo > 99";
    // False here means that no rows came back; the grid is still reset to its header.
    EXPECT_FALSE(viaLoadFG ? LoadFG(&fg, sql) : FGLoad(&fg, sql));
    EXPECT_EQ(fg.rows(), 1);
    EXPECT_EQ(fg.textMatrix(0, 0), "序號");
    EXPECT_TRUE(fg.redraw());
    EXPECT_TRUE(fg.updatesEnabled());
  }
}

TEST_P(GridLoaders, BadSqlIsLoggedWithTheStatementAndRepaintingResumes) {
  struct Case {
    QString routine;
    std::function<bool(FlexGrid*, const QString&)> load;
  };
  const Case cases[] = {
      {"FGLoad", [](FlexGrid* g, const QString& s) { return FGLoad(g, s); }},
      {"LoadFG", [](FlexGrid* g, const QString& s) { return LoadFG(g, s); }},
      {"basADOFG_FGLoadRow", [](FlexGrid* g, const QString& s) { return FGLoadRow(g, s); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.routine.toStdString());
    // A new ScriptedPrompts on each pass records only that pass's error box.
    ScriptedPrompts prompts;
    fg.clearData();
    fg.addItem("7\tkept");
    fg.setRow(1);
    const QString sql = "SELECT nosuchcolumn FROM items";
    EXPECT_FALSE(c.load(&fg, sql));
    EXPECT_TRUE(fg.redraw());
    EXPECT_TRUE(fg.updatesEnabled());
    // Only the first two cells are compared; the rest of the row is empty cells joined by
    // separators.
    EXPECT_EQ(dataRows().value(0).left(6), "7|kept");  // the grid is left as it was
    ASSERT_EQ(prompts.asked.size(), 1);
    // FGLoad and LoadFG report the routine name followed by CRLF, "pvSQL:" and the statement;
    // FGLoadRow reports its routine name alone.
    const QString expectedName = c.routine == "basADOFG_FGLoadRow"
                                     ? c.routine
                                     : c.routine + "\r\npvSQL:" + sql;
    EXPECT_TRUE(prompts.lastText().contains("(" + expectedName + ")")) << prompts.lastText().toStdString();
    // The same name is also written to the program directory's error file.
    EXPECT_TRUE(dir->readErr().contains(expectedName));
  }
}

TEST_P(GridLoaders, FGLoadRowReplacesTheCurrentRow) {
  ASSERT_TRUE(FGLoad(&fg, kItemQuery + "ORDER BY RNo"));
  // Row 2 is tagged so the reloaded row can be shown to be a new one.
  fg.setRowData(2, "tag");
  db->exec("UPDATE items SET Name = '湯麵(大)', Price = 15 WHERE RNo = 2");
  // The current cell decides which row is replaced; its column, 3, must still be current
  // afterwards.
  fg.setCurrent(2, 3);
  ASSERT_TRUE(FGLoadRow(&fg, kItemQuery + "WHERE RNo = 2"));
  QStringList rows = dataRows();
  ASSERT_EQ(rows.size(), 3);
  EXPECT_TRUE(rows[0].startsWith("1|炒飯|"));
  EXPECT_TRUE(rows[1].startsWith("2|湯麵(大)|15|"));
  EXPECT_TRUE(rows[2].startsWith("3|水餃|"));
  EXPECT_EQ(fg.row(), 2);
  EXPECT_EQ(fg.col(), 3);
  EXPECT_FALSE(fg.rowData(2).isValid());  // a fresh row

  // Several records take the row's place in order; the last one becomes current.
  fg.setRow(1);
  // With row 1 current and records 3 then 1, record 3 takes row 1 and record 1 is inserted after
  // it, pushing the old row 2 down to row 3; record 1, at grid row 2, becomes current.
  ASSERT_TRUE(FGLoadRow(&fg, kItemQuery + "WHERE RNo IN (1, 3) ORDER BY RNo DESC"));
  rows = dataRows();
  ASSERT_EQ(rows.size(), 4);
  EXPECT_TRUE(rows[0].startsWith("3|"));
  EXPECT_TRUE(rows[1].startsWith("1|"));
  EXPECT_TRUE(rows[2].startsWith("2|"));
  EXPECT_EQ(fg.row(), 2);

  // No record: the row stays as it was.
  EXPECT_FALSE(FGLoadRow(&fg, kItemQuery + "WHERE RNo = 99"));
  EXPECT_EQ(dataRows(), rows);
  EXPECT_TRUE(fg.redraw());
  // No current row: nothing is run.
  fg.setRow(0);
  EXPECT_FALSE(FGLoadRow(&fg, kItemQuery + "WHERE RNo = 1"));
  EXPECT_EQ(dataRows(), rows);
}

TEST_P(GridLoaders, FGLoadRSTTakesTheHeaderFromTheFieldNames) {
  // Two fixed rows go in and one comes out, because FGLoadRST sets up its own single header row.
  fg.setFixedRows(2);
  RecordSet rs = db->conn().query("SELECT Name AS ItemName, Price FROM items ORDER BY RNo");
  ASSERT_TRUE(rs.isOpen());
  // The backend may change the case of an alias, so the header is compared with the name the
  // record set reports.
  const QString name0 = rs.fieldName(0);
  EXPECT_EQ(name0.toUpper(), "ITEMNAME");
  ASSERT_TRUE(FGLoadRST(&fg, rs));
  EXPECT_EQ(fg.cols(), 2);
  EXPECT_EQ(fg.fixedRows(), 1);
  EXPECT_EQ(fg.textMatrix(0, 0), name0);
  EXPECT_EQ(fg.textMatrix(0, 1).toUpper(), "PRICE");
  EXPECT_EQ(dataRows(), (QStringList{"炒飯|120", "湯麵|12.5", "水餃|-3"}));
  // The load reads the record set through to its end.
  EXPECT_TRUE(rs.eof());

  // An empty or closed record set changes nothing.
  RecordSet empty = db->conn().query("SELECT Name FROM items WHERE RNo > 99");
  EXPECT_FALSE(FGLoadRST(&fg, empty));
  RecordSet closed;
  EXPECT_FALSE(FGLoadRST(&fg, closed));
  // Header plus the three rows of the first load: neither call changed the grid.
  EXPECT_EQ(fg.rows(), 4);
  EXPECT_TRUE(fg.redraw());
}

// A value repeating the row before's shares its text; NULL and 0 (or an empty date) stay apart.
TEST_P(GridLoaders, RepeatedValuesAndNullsKeepTheirOwnTexts) {
  db->exec("DELETE FROM items");
  const struct {
    const char* price;
    const char* openDate;
    const char* fileDate;
  } rows[] = {
      {"0", "'2024-03-05'", "'2024-03-05 10:00:00'"},
      {"NULL", "'2024-03-05'", "'2024-03-05 10:00:00'"},
      {"0", "NULL", "'2024-03-05 10:00:00'"},
      {"0", "NULL", "NULL"},
      {"5.5", "'2024-03-05'", "NULL"},
      {"5.5", "'2024-03-06'", "'2024-03-05 10:00:01'"},
      {"NULL", "'2024-03-06'", "'2024-03-05 10:00:01'"},
      {"NULL", "'2024-03-06'", "'2024-03-05 10:00:00'"},
      {"1", "'2024-03-06'", "'2024-03-05 10:00:00'"},
  };
  for (const auto& r : rows)
    db->exec(QStringLiteral("INSERT INTO items (Name, Price, OpenDate, FileDate) VALUES ('x', %1, %2, %3)")
                 .arg(r.price, r.openDate, r.fileDate));
  // Going down the rows: a 0 price is followed by NULL, a date by NULL, and FileDate changes by
  // one second and then back, so each case checks that a value differing from the row above gets
  // its own text.
  ASSERT_TRUE(LoadFG(&fg, "SELECT Price, OpenDate, FileDate FROM items ORDER BY RNo"));
  EXPECT_EQ(dataRows(), (QStringList{
                            "0|113/03/05|2024/03/05 10:00:00",
                            "|113/03/05|2024/03/05 10:00:00",
                            "0||2024/03/05 10:00:00",
                            "0||",
                            "5.5|113/03/05|",
                            "5.5|113/03/06|2024/03/05 10:00:01",
                            "|113/03/06|2024/03/05 10:00:01",
                            "|113/03/06|2024/03/05 10:00:00",
                            "1|113/03/06|2024/03/05 10:00:00",
                        }));
  // Each cell is its own: changing one leaves the row below alone.
  fg.setTextMatrix(3, 0, "7");
  // Grid rows 3 and 4 both showed 0 from separate records; writing row 3 must leave row 4 as it
  // was.
  EXPECT_EQ(fg.textMatrix(4, 0), "0");
}

TEST_P(GridLoaders, LoadsFiveThousandRows) {
  // PostgreSQL fills the table with generate_series and the other backend with a recursive CTE,
  // both adding item1 to item5000 priced 1 to 5000.
  if (GetParam() == Backend::PG)
    db->exec("INSERT INTO items (Name, Price) SELECT 'item' || g, g FROM generate_series(1, 5000) g");
  else
    db->exec("WITH RECURSIVE s(g) AS (SELECT 1 UNION ALL SELECT g + 1 FROM s WHERE g < 5000) "
             "INSERT INTO items (Name, Price) SELECT 'item' || g, g FROM s");
  // The load runs on a shown grid, the way a window uses it.
  fg.show();
  ASSERT_TRUE(FGLoad(&fg, "SELECT RNo, Name, Price FROM items ORDER BY RNo"));
  // 3 set-up items plus 5000 makes 5003 data rows; the header row brings the grid to 5004, and the
  // model holds only the 5003.
  EXPECT_EQ(fg.rows(), 5004);
  EXPECT_EQ(fg.model()->rowCount(), 5003);
  EXPECT_EQ(fg.textMatrix(5003, 1), "item5000");
  EXPECT_EQ(fg.textMatrix(5003, 2), "5000");
  // item2500 is record 2503, after the three set-up items, so it lands on grid row 2503 below the
  // header.
  EXPECT_EQ(fg.findRow("item2500", 1, 1), 2503);
}

INSTANTIATE_TEST_SUITE_P(Db, GridLoaders, BothBackends, BackendParamName);

// The item grid: remark in column 10, R1 to R3 in columns 16 to 18.
TEST(SplitItemRemark, SplitsTheRemarkIntoTheSubColumns) {
  struct Case {
    QString remark;
    QStringList expected;  // columns 10, 16, 17, 18
  };
  // Up to four parts split by / go to columns 10, 16, 17 and 18 and a fifth is dropped; a missing
  // part leaves its column's old text, but an empty part between slashes writes an empty text.
  const Case cases[] = {
      {"a/b/c/d", {"a", "b", "c", "d"}},
      {"a/b/c/d/e", {"a", "b", "c", "d"}},
      {"a/b", {"a", "b", "r2", "r3"}},
      {"a/", {"a", "", "r2", "r3"}},
      {"/b", {"", "b", "r2", "r3"}},
      {"a", {"a", "r1", "r2", "r3"}},
      {"", {"", "r1", "r2", "r3"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.remark.toStdString());
    FlexGrid fg1;
    // 21 columns reach past column 18, so every sub-column exists.
    fg1.setCols(21);
    fg1.addItem("");
    fg1.setTextMatrix(1, 10, c.remark);
    fg1.setTextMatrix(1, 16, "r1");
    fg1.setTextMatrix(1, 17, "r2");
    fg1.setTextMatrix(1, 18, "r3");
    SplitItemRemark(&fg1, 1);
    EXPECT_EQ((QStringList{fg1.textMatrix(1, 10), fg1.textMatrix(1, 16), fg1.textMatrix(1, 17),
                           fg1.textMatrix(1, 18)}),
              c.expected);
  }
}

TEST(SplitItemRemark, AGridWithoutTheSubColumnsIsLogged) {
  TempProgramDir dir;
  ScriptedPrompts prompts;
  FlexGrid fg;
  // Column 10 exists but 16 to 18 do not, so the remark is left whole and one error box names the
  // routine.
  fg.setCols(11);
  fg.addItem("");
  fg.setTextMatrix(1, 10, "a/b");
  SplitItemRemark(&fg, 1);
  EXPECT_EQ(fg.textMatrix(1, 10), "a/b");
  ASSERT_EQ(prompts.asked.size(), 1);
  EXPECT_TRUE(prompts.lastText().contains("(fmQJ0103_SplitItemRemark)"));
}
