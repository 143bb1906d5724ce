// The row loaders of the menu merge on both back ends: every decision per row (skip, error
// file, insert with the item number rule), values bound as read (NULL, quotes, text that looks
// like SQL), RNO left out, lines that cannot be read, and the files refused whole.
#include "distribution/menu_merge.h"
#include "menu_merge_fixture.h"

namespace {

// Lets one table of cases drive any of the three row loaders.
enum class Loader { Type, Item, Note };

// Sends a case to the add function of its table. The trailing return is reached only with a value
// outside the enum, and gives a default MenuFileMerge.
MenuFileMerge RunLoader(Loader loader, const QString& path, MenuMergeRun& run) {
  switch (loader) {
    case Loader::Type: return AddMenuTypeFile(path, run);
    case Loader::Item: return AddMenuItemFile(path, run);
    case Loader::Note: return AddMenuNoteFile(path, run);
  }
  return {};
}

// The input file name each loader's messages refer to, such as "MenuItem.txt 缺少欄位". Cases write
// their input under this name.
const char* FileOf(Loader loader) {
  switch (loader) {
    case Loader::Type: return "MenuType.txt";
    case Loader::Item: return "MenuItem.txt";
    case Loader::Note: return "MenuNote.txt";
  }
  return "";
}

// The file a loader writes refused lines to, beside its input.
const char* ErrFileOf(Loader loader) {
  switch (loader) {
    case Loader::Type: return "MenuType_Err.txt";
    case Loader::Item: return "MenuItem_Err.txt";
    case Loader::Note: return "MenuNote_Err.txt";
  }
  return "";
}

}  // namespace

using MenuMergeLoaderTest = MenuMergeTest;

// One line at a time, in this order (later cases see the rows of earlier ones); category 5
// exists under another name in this merge.
TEST_P(MenuMergeLoaderTest, DecidesEveryRowAsTheMenuAlreadyHoldsIt) {
  const QString typeHeader = "TypeNo,TypeName";
  const QString itemHeader = "TypeNo,ItemNo,ItemName";
  const QString noteHeader = "TypeNo,ListNo,ItemNote";
  // Item numbers in these cases follow from the fixture. Category 3 has visible items 1 and 12, so
  // new visible items get 13, 14, 15 and so on in insertion order, while 950 keeps its number.
  // Before the unfinished quote, seven items have gone into category 3. Its count is therefore 3 +
  // 7 = 10. The RNO case's query returns 0 only if no row took RNo 9999 and 有序號 got item 16.
  const struct Case {
    const char* what;
    Loader loader;
    QString header, line;
    const char* outcome;  // "insert", "skip" or "refuse"
    QString sql;          // a query checking the result
    QStringList rows;     // its rows afterwards
  } cases[] = {
      {"category with the same number and name", Loader::Type, typeHeader, "3,'麵食'", "skip",
       "select TypeName from MenuType where TypeNo = 3", {"麵食"}},
      {"category with the same number, other name", Loader::Type, typeHeader, "5,'果汁'", "refuse",
       "select TypeName from MenuType where TypeNo = 5", {"飲料"}},
      {"new category", Loader::Type, typeHeader, "8,'點心'", "insert",
       "select TypeName from MenuType where TypeNo = 8", {"點心"}},
      {"new category, quoted header names", Loader::Type, "'TYPENO',\"typename\"", "9,'湯品'",
       "insert", "select TypeName from MenuType where TypeNo = 9", {"湯品"}},
      {"item of a conflicting category", Loader::Item, itemHeader, "5,2,'柳橙汁'", "refuse",
       "select count(*) from MenuItem where ItemName = '柳橙汁'", {"0"}},
      {"item 5 after the visible item 12", Loader::Item, itemHeader, "3,5,'炒麵'", "insert",
       "select ItemNo from MenuItem where ItemName = '炒麵'", {"13"}},
      {"item 7 after it", Loader::Item, itemHeader, "3,7,'湯麵'", "insert",
       "select ItemNo from MenuItem where ItemName = '湯麵'", {"14"}},
      {"hidden item 950 keeps its number", Loader::Item, itemHeader, "3,950,'餐盒'", "insert",
       "select ItemNo from MenuItem where ItemName = '餐盒'", {"950"}},
      {"item already in the category", Loader::Item, itemHeader, "3,2,'牛肉麵'", "refuse",
       "select count(*) from MenuItem where ItemName = '牛肉麵'", {"1"}},
      {"same name in another category", Loader::Item, itemHeader, "8,4,'牛肉麵'", "insert",
       "select ItemNo from MenuItem where TypeNo = 8", {"1"}},
      {"empty values stored as NULL", Loader::Item, "TypeNo,ItemNo,ItemName,Price1,ItemCode",
       "3,6,'空價',,", "insert",
       "select ItemNo, Price1, ItemCode from MenuItem where ItemName = '空價'", {"15|<null>|<null>"}},
      {"RNO and its value left out", Loader::Item, "RNO,TypeNo,ItemNo,ItemName", "9999,3,1,'有序號'",
       "insert", "select count(*) from MenuItem where RNo = 9999 or ItemName = '有序號' and ItemNo <> 16",
       {"0"}},
      {"a date value", Loader::Item, "TypeNo,ItemNo,ItemName,FileDate", "3,1,'有日期',#2024/05/01#",
       "insert", "select ItemNo from MenuItem where ItemName = '有日期'", {"17"}},
      {"SQL inside a quoted text is stored as text", Loader::Item, itemHeader,
       "3,1,'x''); delete from MenuType; --'", "insert",
       "select ItemName from MenuItem where ItemNo = 18", {"x'); delete from MenuType; --"}},
      {"SQL as a bare value is refused", Loader::Item, itemHeader, "3,1,1 or 1=1", "refuse",
       "select count(*) from MenuItem where ItemNo = 19", {"0"}},
      {"SQL as the category number is refused", Loader::Item, itemHeader, "3 or 1=1,1,'y'",
       "refuse", "select count(*) from MenuItem where ItemName = 'y'", {"0"}},
      {"a line with too few values", Loader::Item, itemHeader, "3,'少值'", "refuse",
       "select count(*) from MenuItem where ItemName = '少值'", {"0"}},
      {"a line with too many values", Loader::Item, itemHeader, "3,1,'多值',1", "refuse",
       "select count(*) from MenuItem where ItemName = '多值'", {"0"}},
      {"an unfinished quote", Loader::Item, itemHeader, "3,1,'未結束", "refuse",
       "select count(*) from MenuItem where TypeNo = 3", {"10"}},
      {"a text as the category number", Loader::Item, itemHeader, "'甲',1,'文字類別'", "refuse",
       "select count(*) from MenuItem where ItemName = '文字類別'", {"0"}},
      {"note of a conflicting category", Loader::Note, noteHeader, "5,2,'去冰'", "refuse",
       "select count(*) from MenuNote where TypeNo = 5", {"1"}},
      {"note already in the category", Loader::Note, noteHeader, "3,7,'加辣'", "refuse",
       "select ListNo from MenuNote where ItemNote = '加辣'", {"1"}},
      {"new note keeps its list number", Loader::Note, noteHeader, "3,7,'不要蔥'", "insert",
       "select ListNo from MenuNote where ItemNote = '不要蔥'", {"7"}},
  };
  // One run is shared by every case. The refusal of category 5 is recorded in run.conflicts, and
  // that later refuses the item and note of category 5.
  MenuMergeRun run;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case rewrites the file with its header and one line. A case that is not refused must
    // find no error file, so a loader leaves no error file from an earlier case unless it refuses
    // a line itself.
    const QString path = Write(FileOf(c.loader), {c.header, c.line});
    const MenuFileMerge r = RunLoader(c.loader, path, run);
    // A refused line does not fail the file: merged stays true in every case.
    ASSERT_TRUE(r.merged) << r.failure.toStdString();
    const QString outcome = QString::fromLatin1(c.outcome);
    // Exactly one of the three counters is 1, the one named by the case's outcome.
    EXPECT_EQ(r.inserted, outcome == "insert" ? 1 : 0);
    EXPECT_EQ(r.skipped, outcome == "skip" ? 1 : 0);
    EXPECT_EQ(r.refused, outcome == "refuse" ? 1 : 0);
    EXPECT_EQ(Lines(ErrFileOf(c.loader)),
              outcome == "refuse" ? QStringList{c.line} : QStringList{"<none>"});
    EXPECT_EQ(Rows(c.sql), c.rows);
  }
  // Only the category line with a known number and another name becomes a conflict.
  EXPECT_EQ(run.conflicts, QSet<qlonglong>{5});
  // The fixture's categories 3 and 5, plus 8 and 9 inserted above.
  EXPECT_EQ(Rows("select count(*) from MenuType"), QStringList{"4"});
}

// A line is refused alone, with its reason, when a value does not fit its column (checked
// before any database sees it, so that PostgreSQL and SQLite refuse the same lines), when its
// name is empty, or when an item or note has no category in the head-office menu; the other
// lines of the file are merged. Side items (10001 and above) and automatic notes (1001) have
// no category row.
TEST_P(MenuMergeLoaderTest, RefusesALineThatDoesNotFitOrHasNoCategory) {
  // One character more than the 40 that the name columns hold.
  const QString longName = QString(41, QChar(0x9EB5));  // 41 x 麵
  const struct Case {
    const char* what;
    Loader loader;
    QString header, line;
    QString reason;  // "" : inserted
    QString sql;     // for an inserted line: a query finding it
  } cases[] = {
      {"category without a name", Loader::Type, "TypeNo,TypeName", "5,", "TYPENAME 空白"},
      {"category with a blank name", Loader::Type, "TypeNo,TypeName", "12,' '", "TYPENAME 空白"},
      {"category name longer than its column", Loader::Type, "TypeNo,TypeName", "12,'" + longName + "'",
       "TYPENAME 超過 40 個字: " + longName},
      {"text in a number column", Loader::Type, "TypeNo,TypeName,Discount", "12,'甜點','多'",
       "DISCOUNT 不是數字: 多"},
      {"more decimals than the column keeps", Loader::Type, "TypeNo,TypeName,Discount", "12,'甜點',1.23456",
       "DISCOUNT 小數超過 4 位: 1.23456"},
      {"category number out of range", Loader::Type, "TypeNo,TypeName", "99999999999,'甜點'",
       "TYPENO 超出範圍: 99999999999"},
      {"fractional category number", Loader::Type, "TypeNo,TypeName", "12.5,'甜點'", "TYPENO 不是整數: 12.5"},
      {"item name longer than its column", Loader::Item, "TypeNo,ItemNo,ItemName", "3,1,'" + longName + "'",
       "ITEMNAME 超過 40 個字: " + longName},
      {"fractional item number", Loader::Item, "TypeNo,ItemNo,ItemName", "3,5.5,'半號'", "ITEMNO 不是整數: 5.5"},
      {"text in a price", Loader::Item, "TypeNo,ItemNo,ItemName,Price1", "3,1,'貴麵','貴'", "PRICE1 不是數字: 貴"},
      {"item class longer than its column", Loader::Item, "TypeNo,ItemNo,ItemName,ItemType",
       "3,1,'套麵','S1X'", "ITEMTYPE 超過 2 個字: S1X"},
      {"text in a date column", Loader::Item, "TypeNo,ItemNo,ItemName,FileDate", "3,1,'日麵','abc'",
       "FILEDATE 不是日期: abc"},
      {"item without a name", Loader::Item, "TypeNo,ItemNo,ItemName", "3,1,", "ITEMNAME 空白"},
      {"item of a category not in the menu", Loader::Item, "TypeNo,ItemNo,ItemName", "40,1,'無類別'",
       "類別 40 不在總部MENU中"},
      {"side item", Loader::Item, "TypeNo,ItemNo,ItemName,Remark", "20001,1,'附湯','牛肉麵'", "",
       "select count(*) from MenuItem where TypeNo = 20001 and ItemName = '附湯'"},
      {"note longer than its column", Loader::Note, "TypeNo,ListNo,ItemNote", "3,2,'" + longName + "'",
       "ITEMNOTE 超過 40 個字: " + longName},
      {"note of a category not in the menu", Loader::Note, "TypeNo,ListNo,ItemNote", "40,1,'加蔥'",
       "類別 40 不在總部MENU中"},
      {"automatic note", Loader::Note, "TypeNo,ListNo,ItemNote,Remark", "1001,1,'加麵','牛肉麵'", "",
       "select count(*) from MenuNote where TypeNo = 1001"},
  };
  // The good item line of category 5 is inserted in every Item case. So a category line refused
  // for a bad value, like "5,", does not mark its category as a conflict.
  MenuMergeRun run;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const QStringList menu = Menu();
    // A good line after the tested one (NULL in the further columns): a refused line is
    // refused alone.
    const int extra = int(c.header.split(',').size()) - (c.loader == Loader::Type ? 2 : 3);
    const QString good = (c.loader == Loader::Type   ? QString("60,'好類別'")
                          : c.loader == Loader::Item ? QString("5,1,'好品項'")
                                                     : QString("5,3,'好口味'")) +
                         QString(",").repeated(extra);
    const QString path = Write(FileOf(c.loader), {c.header, c.line, good});
    const MenuFileMerge r = RunLoader(c.loader, path, run);
    ASSERT_TRUE(r.merged) << r.failure.toStdString();
    EXPECT_EQ(r.inserted, c.reason.isEmpty() ? 2 : 1);
    // Exactly one good row exists across the three tables, whichever loader ran.
    EXPECT_EQ(db->count("select count(*) from MenuType where TypeNo = 60") +
                  db->count("select count(*) from MenuItem where ItemName = '好品項'") +
                  db->count("select count(*) from MenuNote where ItemNote = '好口味'"),
              1);
    // The good rows are deleted before Menu() is compared below, so a refused case finds the menu
    // as it was at the case's start.
    db->exec("delete from MenuType where TypeNo = 60");
    db->exec("delete from MenuItem where ItemName = '好品項'");
    db->exec("delete from MenuNote where ItemNote = '好口味'");
    if (c.reason.isEmpty()) {
      EXPECT_EQ(r.refused, 0);
      EXPECT_EQ(db->count(c.sql), 1);
    } else {
      EXPECT_EQ(r.refused, 1);
      EXPECT_EQ(r.reasons, QStringList{"第 2 行: " + c.reason});
      EXPECT_EQ(Lines(ErrFileOf(c.loader)), QStringList{c.line});
      EXPECT_EQ(Menu(), menu);
    }
  }
  // The refused "5," line added no second category 5.
  EXPECT_EQ(db->count("select count(*) from MenuType where TypeNo = 5"), 1);
}

// The header is in another order, letter case and spacing, and the run already holds conflict 5.
// 牛肉麵 is refused as already in category 3, and 紅茶 because of the conflict. The others are inserted
// in file order: 丙 gets 13, 甲 gets 14, and 乙 keeps 950. Error file lines come back exactly as
// written, with their column order.
TEST_P(MenuMergeLoaderTest, KeepsTheFileOrderAndWritesRefusedLinesUnchanged) {
  MenuMergeRun run;
  run.conflicts.insert(5);
  int steps = 0;
  run.step = [&] { ++steps; };
  const QString path = Write("MenuItem.txt", {"ItemName , TYPENO,ItemNo", "'丙',3,9", "'牛肉麵',3,1",
                                              "", "'甲' ,3,3", "'紅茶',5,1", "'乙',3,950"});
  const MenuFileMerge r = AddMenuItemFile(path, run);
  ASSERT_TRUE(r.merged) << r.failure.toStdString();
  EXPECT_EQ(r.inserted, 3);
  EXPECT_EQ(r.refused, 2);
  // Six data lines minus the blank one: step is called once per line that is read.
  EXPECT_EQ(steps, 5);  // the blank line is passed over
  EXPECT_EQ(Lines("MenuItem_Err.txt"), (QStringList{"'牛肉麵',3,1", "'紅茶',5,1"}));
  EXPECT_EQ(Rows("select ItemNo, ItemName from MenuItem where TypeNo = 3 and RNo > 4 order by RNo"),
            (QStringList{"13|丙", "14|甲", "950|乙"}));
}

// Files refused before anything is written: the reason names the file, nothing is merged and
// no error file is left.
TEST_P(MenuMergeLoaderTest, RefusesAFileItCannotReadWhole) {
  // Each case must leave the menu as this snapshot has it.
  const QStringList menu = Menu();
  const struct Case {
    const char* what;
    Loader loader;
    QStringList lines;  // {} : no file
    QByteArray raw;     // written as they are when not empty
    const char* failure;
  } cases[] = {
      {"no file", Loader::Item, {}, {}, "無法讀取檔案"},
      {"an empty file", Loader::Type, {""}, {}, "MenuType.txt 沒有欄位名稱"},
      {"category header without the name", Loader::Type, {"TypeNo,Remark", "4,'x'"}, {},
       "MenuType.txt 缺少欄位: TYPENAME"},
      {"item header without the item number", Loader::Item, {"TypeNo,ItemName", "3,'x'"}, {},
       "MenuItem.txt 缺少欄位: ITEMNO"},
      {"note header without the note", Loader::Note, {"TypeNo", "3"}, {},
       "MenuNote.txt 缺少欄位: LISTNO,ITEMNOTE"},
      {"a column the table lacks", Loader::Item, {"TypeNo,ItemNo,ItemName,Bogus", "3,1,'x',1"}, {},
       "MenuItem.txt 欄位名稱錯誤: Bogus"},
      {"SQL in the header", Loader::Item, {"TypeNo,ItemNo,ItemName) select 1 --", "3,1,'x'"}, {},
       "MenuItem.txt 欄位名稱錯誤: ItemName) select 1 --"},
      {"a column twice", Loader::Note, {"TypeNo,ListNo,ItemNote,typeno", "3,1,'x',3"}, {},
       "MenuNote.txt 欄位名稱錯誤: typeno"},
      {"a file in UTF-8", Loader::Item, {}, "TypeNo,ItemNo,ItemName\r\n3,1,'\xE7\x82\x92\xE9\xA3\xAF'\r\n",
       "不是 Big5 編碼的文字"},
      {"a file with a UTF-8 byte-order mark", Loader::Type, {},
       "\xEF\xBB\xBFTypeNo,TypeName\r\n4,'x'\r\n", "UTF-8"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const QString path = Path(FileOf(c.loader));
    // The file is removed first so that "no file" does not find the previous case's file.
    QFile::remove(path);
    if (!c.raw.isEmpty()) {
      QFile f(path);
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
      f.write(c.raw);
    } else if (!c.lines.isEmpty()) {
      Write(FileOf(c.loader), c.lines);
    }
    Write(ErrFileOf(c.loader), {"left from an earlier merge"});
    // A fresh run per case, so no conflicts or state carry over between cases.
    MenuMergeRun run;
    const MenuFileMerge r = RunLoader(c.loader, path, run);
    EXPECT_FALSE(r.merged);
    EXPECT_TRUE(r.failure.contains(QString::fromUtf8(c.failure))) << r.failure.toStdString();
    EXPECT_EQ(r.inserted + r.refused, 0);
    EXPECT_EQ(Lines(ErrFileOf(c.loader)), QStringList{"<none>"});
    EXPECT_EQ(Menu(), menu);
  }
}

// A database error half-way: the file's rows are rolled back, every line goes to the error
// file, the error is logged under the loader's name and the failure says so.
TEST_P(MenuMergeLoaderTest, ADatabaseErrorRollsTheWholeFileBack) {
  db->exec("CREATE UNIQUE INDEX ux_merge_test ON MenuItem (ItemCode)");
  const QStringList menu = Menu();
  const QStringList lines{"3,2,'雞絲麵','A1'", "3,1,'牛肉麵','A2'", "3,3,'乾麵','A1'", "3,4,'冬粉','A3'"};
  const QString path = Write("MenuItem.txt", QStringList{"TypeNo,ItemNo,ItemName,ItemCode"} + lines);
  MenuMergeRun run;
  const MenuFileMerge r = AddMenuItemFile(path, run);
  EXPECT_FALSE(r.merged);
  EXPECT_EQ(r.inserted, 0);
  EXPECT_EQ(r.refused, 4);
  EXPECT_TRUE(r.failure.startsWith(QStringLiteral("MenuItem.txt 合併失敗,此檔案的資料均未合併: ")))
      << r.failure.toStdString();
  EXPECT_EQ(Menu(), menu);
  EXPECT_EQ(Lines("MenuItem_Err.txt"), lines);
  // The log read through dir->readErr must name the routine of the loader that failed.
  EXPECT_TRUE(dir->readErr().contains(QStringLiteral("fmZRX0103_AddMenuItemFile")));
  // The database keeps working after the rollback.
  const MenuFileMerge again =
      AddMenuItemFile(Write("MenuItem.txt", {"TypeNo,ItemNo,ItemName,ItemCode", "3,2,'雞絲麵','A1'"}), run);
  EXPECT_TRUE(again.merged) << again.failure.toStdString();
  EXPECT_EQ(again.inserted, 1);
}

// The category check of an item or note failing is a failure of the file, not a category
// missing from the menu: nothing of the file is merged and the error is logged.
TEST_P(MenuMergeLoaderTest, AFailedCategoryCheckIsAFailureNotARefusal) {
  // Category checks need MenuType, so renaming it away makes the lookup itself fail.
  const QStringList menu = Menu();
  const struct {
    Loader loader;
    QString header, line;
    const char* routine;
  } cases[] = {
      {Loader::Item, "TypeNo,ItemNo,ItemName", "3,5,'炒麵'", "fmZRX0103_AddMenuItemFile"},
      {Loader::Note, "TypeNo,ListNo,ItemNote", "3,2,'不要蔥'", "fmZRX0103_AddMenuNoteFile"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.routine);
    const QString path = Write(FileOf(c.loader), {c.header, c.line});
    MenuMergeRun run;
    db->exec("ALTER TABLE MenuType RENAME TO MenuType_away");
    const MenuFileMerge r = RunLoader(c.loader, path, run);
    // The table is renamed back before any expectation, so Menu() below and later cases can query
    // it again.
    db->exec("ALTER TABLE MenuType_away RENAME TO MenuType");
    EXPECT_FALSE(r.merged);
    // No line is refused with a reason: the failure is the file's, not "類別 … 不在總部MENU中".
    EXPECT_TRUE(r.reasons.isEmpty()) << r.reasons.join('\n').toStdString();
    EXPECT_TRUE(r.failure.startsWith(QString(FileOf(c.loader)) + " 合併失敗,此檔案的資料均未合併: "))
        << r.failure.toStdString();
    // Even so, the file's line is written to the error file.
    EXPECT_EQ(Lines(ErrFileOf(c.loader)), QStringList{c.line});
    EXPECT_TRUE(dir->readErr().contains(c.routine));
    EXPECT_EQ(Menu(), menu);
  }
}

// Each loader test runs on both back ends.
INSTANTIATE_TEST_SUITE_P(Db, MenuMergeLoaderTest, BothBackends, BackendParamName);
