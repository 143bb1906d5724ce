// The shared data file StoreMenu.txt: sections and their order, the checks before anything
// is written, the time stamp line, and failures that must not leave a half-written file.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "common/app_settings.h"
#include "common/err.h"
#include "common/text_file.h"
#include "distribution/shared_export.h"
#include "support/scripted_prompts.h"
#include "support/test_env.h"

namespace {

// Sets all six type flags, which gives every section the fixture can produce.
SharedExportOptions AllTicked() {
  SharedExportOptions o;
  o.menu = o.xxCode = o.shift = o.rptTimeSet = o.matList = o.matUsage = true;
  return o;
}

// A fixed stamp makes the FILEDATE_ line predictable; its time part reads 13:05:09.
const QDateTime kStamp(QDate(2024, 5, 1), QTime(13, 5, 9));

// Returns an empty array when the file cannot be opened, so a missing file compares equal to an
// empty one.
QByteArray ReadBytes(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return f.readAll();
}

// Goes through ReadStoreFile so that Big5 text comes back as Unicode; a read failure is reported
// as a test failure, and the list is returned as far as it was filled.
QStringList ReadLines(const QString& path) {
  QStringList lines;
  QString error;
  EXPECT_TRUE(ReadStoreFile(path, lines, &error)) << error.toStdString();
  return lines;
}

// Column lines carry the names as the database reports them (PostgreSQL folds them to lower
// case), so they are compared without regard to case; every other line exactly.
QStringList FoldColumnLines(QStringList lines) {
  // The loop starts at 1 because only the line right after a TABLECSV_ line is a column line; for
  // {"TABLECSV_SHIFT", "ShiftID,ShiftName", "'A','早班'"} only the second line is lowered, and the
  // row data is still compared exactly.
  for (int i = 1; i < lines.size(); ++i)
    if (lines[i - 1].startsWith(QLatin1String("TABLECSV_"))) lines[i] = lines[i].toLower();
  return lines;
}

// Keeps the section lines in file order, so tests can compare which sections exist and in what
// order without the rows.
QStringList SectionLines(const QStringList& lines) {
  QStringList sections;
  for (const QString& l : lines)
    if (l.startsWith(QLatin1String("TABLECSV"))) sections << l;
  return sections;
}

// Menu part expected from the fixture: category 900 has a row of its own, while the items of 901,
// 7 and 10001 appear without one, and a single quote inside a text is doubled, as in Joe''s.
const QStringList kMenuSections = {
    QStringLiteral("TABLECSV_MENUTYPE"),
    QStringLiteral("TypeNo,TypeName,Price1Cap,Price2Cap,Price3Cap,Discount,Remark"),
    QStringLiteral("1,'麵食','小','中','大',0,''"),
    QStringLiteral("2,'飲料','','','',10,'&H00FF00'"),
    QStringLiteral("3,'套餐','單點','套餐','',0,''"),
    QStringLiteral("900,'其他','','','',0,''"),
    QStringLiteral("TABLECSV_MENUITEM"),
    QStringLiteral("TypeNo,ItemNo,ItemName,ItemCode,ItemType,Price1,Price2,Price3,KPtype,"
                   "OpenCode,ImgFile,Remark,AvailTime,CtrlFlag"),
    QStringLiteral("1,1,'牛肉麵','N01','-',120,150,180,'K','N','','AN','',''"),
    QStringLiteral("1,2,'陽春麵','N02','-',60,70,80,'K','N','','少鹽/微辣/加蛋','',''"),
    QStringLiteral("1,3,'炸醬麵','N03','-',90,0,0,'K','N','','','',''"),
    QStringLiteral("2,1,'紅茶','D01','-',30.5,0,0,'B','N','','','','AN'"),
    QStringLiteral("3,1,'商業午餐','S01','S1',150,180,0,'K','N','','','',''"),
    QStringLiteral("7,1,'孤兒甲','','-',10,0,0,'','N','','','',''"),
    QStringLiteral("7,2,'孤兒乙','','-',20,0,0,'','N','','','',''"),
    QStringLiteral("900,1,'Joe''s 漢堡','X01','-',99,0,0,'K','N','','','',''"),
    QStringLiteral("901,1,'員工餐','E01','-',50,0,0,'K','N','','','',''"),
    QStringLiteral("10001,1,'濃湯','','Q1',0,30,0,'K','N','','商業午餐','',''"),
    QStringLiteral("10001,2,'沙拉','','Q1',0,20,0,'K','N','','商業午餐','',''"),
    QStringLiteral("10002,1,'加麵','','',20,0,0,'K','N','','炸醬麵','','B'"),
    QStringLiteral("10002,2,'加蛋','','',10,0,0,'K','N','','炸醬麵','','A'"),
    QStringLiteral("TABLECSV_MENUNOTE"),
    QStringLiteral("TypeNo,ListNo,ItemNote,Remark"),
    QStringLiteral("1,1,'不要辣',''"),
    QStringLiteral("1,2,'加辣','+10'"),
    QStringLiteral("2,1,'少冰',''"),
    QStringLiteral("1001,1,'附酸菜','牛肉麵'"),
    QStringLiteral("1001,2,'去冰','紅茶'"),
};

// Numbers carry no quotes and keep their decimals, as 0.2 and 1.5, while texts are quoted.
const QStringList kMaterialSections = {
    QStringLiteral("TABLECSV_MATLIST"),
    QStringLiteral("MatNo,MatType,MatName,MatUnit,MatPrice,Remark"),
    QStringLiteral("'M001','M1','牛肉','斤',250,''"),
    QStringLiteral("'M002','M1','麵條','份',8,''"),
    QStringLiteral("TABLECSV_MATUSAGE"),
    QStringLiteral("MatName,ItemName,UQty1,UQty2,UQty3,Remark"),
    QStringLiteral("'牛肉','牛肉麵',0.2,0.3,0.4,''"),
    QStringLiteral("'麵條','牛肉麵',1,1.5,2,''"),
};

// A missing end time is written as the bare word NULL, unquoted, which sets it apart from an empty
// text ''.
const QStringList kShiftSection = {
    QStringLiteral("TABLECSV_SHIFT"),
    QStringLiteral("ShiftID,ShiftName,TimeB,TimeE,Remark"),
    QStringLiteral("'A','早班','2024/01/01 08:00:00','2024/01/01 14:00:00',''"),
    QStringLiteral("'B','晚班','2024/01/01 14:00:00',NULL,'週末'"),
};

// These two sections close the full file and come after the shift section.
const QStringList kCodeAndTimeSections = {
    QStringLiteral("TABLECSV_xxCODE"),
    QStringLiteral("CodeType,Code,Dscp,ProgCode,Remark"),
    QStringLiteral("'KPTYPE','B','','',''"),
    QStringLiteral("'KPTYPE','K','熱炒區','',''"),
    QStringLiteral("'PAY','01','現金','P1','R1'"),
    QStringLiteral("TABLECSV_RPTTIMESET"),
    QStringLiteral("ListNo,RptTimeName,TimeB,TimeE,Remark"),
    QStringLiteral("1,'A-Breakfast','06:00','10:00',''"),
    QStringLiteral("1,'B-Lunch','11:00','14:00',''"),
    QStringLiteral("2,'Dinner','17:00','21:00',''"),
};

// Each test gets a fresh program directory, scripted prompts and a database loaded from
// app_menu.sql plus the shared_export.sql fixture, and runs once per backend.
class SharedExportTest : public ::testing::TestWithParam<Backend> {
 protected:
  void SetUp() override {
    REQUIRE_BACKEND(GetParam());
    dir = std::make_unique<TempProgramDir>();
    prompts = std::make_unique<ScriptedPrompts>();
    db = std::make_unique<TestDb>(GetParam(), QStringLiteral("app_menu.sql"));
    ASSERT_TRUE(db->ok()) << db->error().toStdString();
    ASSERT_TRUE(db->runFixture(QStringLiteral("shared_export.sql"))) << db->error().toStdString();
    folder = dir->root() + QStringLiteral("/Update");
    // The export folder exists beforehand, so these tests get past the folder checks and reach the
    // data.
    ASSERT_TRUE(QDir().mkpath(folder));
  }
  // Released in the reverse order of creation, the database first.
  void TearDown() override {
    db.reset();
    prompts.reset();
    dir.reset();
  }

  QString FilePath() const { return folder + QStringLiteral("/StoreMenu.txt"); }
  // The time is a parameter so that tests can fix the FILEDATE_ line; it defaults to kStamp.
  SharedExportResult Export(const SharedExportOptions& o, const QDateTime& when = kStamp) {
    return ExportSharedData(folder, o, when);
  }

  std::unique_ptr<TempProgramDir> dir;
  std::unique_ptr<ScriptedPrompts> prompts;
  std::unique_ptr<TestDb> db;
  QString folder;
};

TEST_P(SharedExportTest, AllTypesGiveEverySectionInOrder) {
  const SharedExportResult r = Export(AllTicked());
  ASSERT_EQ(r.status, SharedExportStatus::Done) << r.message.toStdString();
  EXPECT_EQ(r.message, QStringLiteral("轉出完成"));
  EXPECT_EQ(QFileInfo(r.path), QFileInfo(FilePath()));

  const QStringList expected = QStringList{QStringLiteral("FILEDATE_2024/05/01 13:05:09")} +
                               kMenuSections + kMaterialSections + kShiftSection +
                               kCodeAndTimeSections;
  // Both sides are folded the same way, so only the column lines may differ in case between
  // backends.
  EXPECT_EQ(FoldColumnLines(ReadLines(FilePath())), FoldColumnLines(expected));
  // The listing includes System files too, so a leftover temporary file is found whatever its
  // attributes.
  EXPECT_TRUE(QDir(QFileInfo(FilePath()).path()).entryList({"*.tmp"}, QDir::Files | QDir::System).isEmpty());  // no temporary file left
}

TEST_P(SharedExportTest, CategoryAbove900IsNotListedButItsItemsAre) {
  ASSERT_EQ(Export(AllTicked()).status, SharedExportStatus::Done);
  const QStringList lines = ReadLines(FilePath());
  const int types = int(lines.indexOf(QStringLiteral("TABLECSV_MENUTYPE")));
  const int items = int(lines.indexOf(QStringLiteral("TABLECSV_MENUITEM")));
  ASSERT_GE(types, 0);
  ASSERT_GT(items, types);
  const QStringList typeRows = lines.mid(types + 2, items - types - 2);
  EXPECT_TRUE(typeRows.contains(QStringLiteral("900,'其他','','','',0,''")));
  // Category 901 has items in the file but no row among the categories.
  for (const QString& row : typeRows) EXPECT_FALSE(row.startsWith(QLatin1String("901,"))) << row.toStdString();
  EXPECT_TRUE(lines.contains(QStringLiteral("901,1,'員工餐','E01','-',50,0,0,'K','N','','','',''")));
}

TEST_P(SharedExportTest, FileIsBig5WithCrLfAndNoByteOrderMark) {
  ASSERT_EQ(Export(AllTicked()).status, SharedExportStatus::Done);
  const QByteArray bytes = ReadBytes(FilePath());
  ASSERT_FALSE(bytes.isEmpty());
  EXPECT_FALSE(bytes.startsWith("\xEF\xBB\xBF"));
  EXPECT_TRUE(bytes.endsWith("\r\n"));
  // Equal counts mean that every line feed is part of a CR LF pair, so no bare LF was written.
  EXPECT_EQ(bytes.count("\n"), bytes.count("\r\n"));
  // Big5 text is not UTF-8; the Chinese texts read back through the Big5 reader above.
  EXPECT_EQ(QString::fromUtf8(bytes).contains(QStringLiteral("麵食")), false);
}

// Only ticked types with rows get a section; the order stays that of the full file.
struct TickCase {
  const char* name;
  SharedExportOptions options;
  // The section lines expected for the case, in the order of the full file.
  QStringList sections;
};

TEST_P(SharedExportTest, OnlyTickedTypesAreWritten) {
  // Builds options with only the flag named by the pointer to member set.
  auto only = [](bool SharedExportOptions::*box) {
    SharedExportOptions o;
    o.*box = true;
    return o;
  };
  SharedExportOptions codesAndMaterials;
  // Codes are set first here, but MATLIST still comes first in the file, because the file keeps
  // its own order.
  codesAndMaterials.xxCode = codesAndMaterials.matList = true;
  const std::vector<TickCase> cases = {
      {"menu", only(&SharedExportOptions::menu),
       {"TABLECSV_MENUTYPE", "TABLECSV_MENUITEM", "TABLECSV_MENUNOTE"}},
      {"codes", only(&SharedExportOptions::xxCode), {"TABLECSV_xxCODE"}},
      {"shifts", only(&SharedExportOptions::shift), {"TABLECSV_SHIFT"}},
      {"time slots", only(&SharedExportOptions::rptTimeSet), {"TABLECSV_RPTTIMESET"}},
      {"materials", only(&SharedExportOptions::matList), {"TABLECSV_MATLIST"}},
      {"usage", only(&SharedExportOptions::matUsage), {"TABLECSV_MATUSAGE"}},
      {"codes and materials", codesAndMaterials, {"TABLECSV_MATLIST", "TABLECSV_xxCODE"}},
  };
  // Every case writes over the same StoreMenu.txt; SCOPED_TRACE names the case that fails.
  for (const TickCase& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(Export(c.options).status, SharedExportStatus::Done);
    const QStringList lines = ReadLines(FilePath());
    EXPECT_EQ(lines.value(0), QStringLiteral("FILEDATE_2024/05/01 13:05:09"));
    EXPECT_EQ(SectionLines(lines), c.sections);
  }
}

TEST_P(SharedExportTest, EmptyTableGivesNoSectionAndTheNextFollows) {
  // With Shift emptied, its section is missing entirely, and the line just before xxCODE is the
  // last usage row, so no empty header or blank line is left behind.
  db->exec(QStringLiteral("DELETE FROM Shift"));
  ASSERT_EQ(Export(AllTicked()).status, SharedExportStatus::Done);
  const QStringList lines = ReadLines(FilePath());
  EXPECT_EQ(SectionLines(lines),
            (QStringList{"TABLECSV_MENUTYPE", "TABLECSV_MENUITEM", "TABLECSV_MENUNOTE",
                         "TABLECSV_MATLIST", "TABLECSV_MATUSAGE", "TABLECSV_xxCODE",
                         "TABLECSV_RPTTIMESET"}));
  const int codes = int(lines.indexOf(QStringLiteral("TABLECSV_xxCODE")));
  ASSERT_GT(codes, 0);
  EXPECT_EQ(lines.value(codes - 1), QStringLiteral("'麵條','牛肉麵',1,1.5,2,''"));
}

TEST_P(SharedExportTest, NoRowsAtAllGivesOnlyTheDateLine) {
  db->exec(QStringLiteral("DELETE FROM Shift"));
  SharedExportOptions o;
  o.shift = true;
  // The export still counts as Done when the only ticked table has no rows.
  ASSERT_EQ(Export(o).status, SharedExportStatus::Done);
  EXPECT_EQ(ReadLines(FilePath()), QStringList{QStringLiteral("FILEDATE_2024/05/01 13:05:09")});
}

TEST_P(SharedExportTest, TwoExportsDifferOnlyInTheDateLine) {
  ASSERT_EQ(Export(AllTicked(), kStamp).status, SharedExportStatus::Done);
  const QStringList first = ReadLines(FilePath());
  // 13:05:09 plus 75 seconds gives 13:06:24 on the date line; every line after the first must
  // match.
  ASSERT_EQ(Export(AllTicked(), kStamp.addSecs(75)).status, SharedExportStatus::Done);
  const QStringList second = ReadLines(FilePath());
  ASSERT_EQ(first.size(), second.size());
  EXPECT_EQ(first.value(0), QStringLiteral("FILEDATE_2024/05/01 13:05:09"));
  EXPECT_EQ(second.value(0), QStringLiteral("FILEDATE_2024/05/01 13:06:24"));
  EXPECT_EQ(first.mid(1), second.mid(1));
}

TEST_P(SharedExportTest, ExistingFileIsReplacedNotAppendedTo) {
  QFile old(FilePath());
  ASSERT_TRUE(old.open(QIODevice::WriteOnly));
  // A file with an unrelated section must leave no part of itself behind after the export.
  old.write("FILEDATE_1999/01/01 00:00:00\r\nTABLECSV_OLD\r\nx\r\n");
  old.close();
  SharedExportOptions o;
  o.xxCode = true;
  ASSERT_EQ(Export(o).status, SharedExportStatus::Done);
  const QStringList lines = ReadLines(FilePath());
  EXPECT_EQ(SectionLines(lines), QStringList{QStringLiteral("TABLECSV_xxCODE")});
  EXPECT_EQ(lines.value(0), QStringLiteral("FILEDATE_2024/05/01 13:05:09"));
}

// A text that Big5 cannot hold fails the export clearly; no StoreMenu.txt is left
// half-written: a previous complete file stays as it was, and without one there is none.
TEST_P(SharedExportTest, TextBig5CannotHoldFailsWithoutHalfWrittenFile) {
  SharedExportOptions o;
  o.menu = true;
  o.xxCode = true;
  // The emoji lies outside Big5, so encoding this code text must fail.
  db->exec(QStringLiteral("UPDATE xxCODE SET Dscp = '刷卡😀' WHERE Code = '01'"));

  SharedExportResult r = Export(o);
  EXPECT_EQ(r.status, SharedExportStatus::Failed);
  EXPECT_TRUE(r.message.contains(QStringLiteral("😀"))) << r.message.toStdString();
  // The failure is also recorded in Err(), not only in the result.
  EXPECT_NE(Err().Number, 0);
  EXPECT_FALSE(QFileInfo::exists(FilePath()));
  EXPECT_TRUE(QDir(QFileInfo(FilePath()).path()).entryList({"*.tmp"}, QDir::Files | QDir::System).isEmpty());  // no temporary file left

  db->exec(QStringLiteral("UPDATE xxCODE SET Dscp = '刷卡' WHERE Code = '01'"));
  // A complete file is written first, so the next failure can be checked against it byte for byte.
  ASSERT_EQ(Export(o).status, SharedExportStatus::Done);
  const QByteArray complete = ReadBytes(FilePath());
  db->exec(QStringLiteral("UPDATE xxCODE SET Dscp = '刷卡😀' WHERE Code = '01'"));
  // A later stamp would change the date line, so equal bytes show that the failed export did not
  // touch the file at all.
  r = Export(o, kStamp.addDays(1));
  EXPECT_EQ(r.status, SharedExportStatus::Failed);
  EXPECT_EQ(ReadBytes(FilePath()), complete);
  EXPECT_TRUE(QDir(QFileInfo(FilePath()).path()).entryList({"*.tmp"}, QDir::Files | QDir::System).isEmpty());  // no temporary file left
}

TEST_P(SharedExportTest, DatabaseErrorFailsAndIsRecordedByTheWindowFreeForm) {
  // RptTimeSet is dropped while menu is also ticked, so the read fails after the menu tables were
  // read; no file may result.
  db->exec(QStringLiteral("DROP TABLE RptTimeSet"));
  SharedExportOptions o;
  o.menu = true;
  o.rptTimeSet = true;
  // RunSharedExport returns the message instead of showing it, and records the failure in the
  // error log under the window's handler name without asking anything.
  const QString message = RunSharedExport(folder, o);
  // A reason in words; the database's own text only after its label.
  EXPECT_TRUE(message.startsWith(QStringLiteral("共用資料轉出失敗: 無法讀取總部資料 (資料庫訊息: ")))
      << message.toStdString();
  EXPECT_FALSE(QFileInfo::exists(FilePath()));
  EXPECT_TRUE(dir->readErr().contains(QStringLiteral("fmZRX0103_cmdExportSharedData_Click")))
      << dir->readErr().toStdString();
  EXPECT_EQ(prompts->asked.size(), 0) << "no box without a window";
}

TEST_P(SharedExportTest, WindowFreeFormAnswersEmptyOnSuccess) {
  SharedExportOptions o;
  o.shift = true;
  // An empty answer means success for the window-free form.
  EXPECT_EQ(RunSharedExport(folder, o), QString());
  EXPECT_EQ(SectionLines(ReadLines(FilePath())), QStringList{QStringLiteral("TABLECSV_SHIFT")});
}

INSTANTIATE_TEST_SUITE_P(Db, SharedExportTest, BothBackends, BackendParamName);

// The checks come before anything is read or written, in the order folder, creation, types.
class SharedExportCheckTest : public ::testing::Test {
 protected:
  // No database is set up here, so these tests reach only the checks and the date line.
  TempProgramDir dir;
};

TEST_F(SharedExportCheckTest, BlankFolderIsRefused) {
  // Both a null string and blanks count as no folder.
  for (const QString& blank : {QString(), QStringLiteral("   ")}) {
    const SharedExportResult r = ExportSharedData(blank, AllTicked());
    EXPECT_EQ(r.status, SharedExportStatus::NoFolder);
    EXPECT_EQ(r.message, QStringLiteral("未設定存放目錄的位置"));
  }
  EXPECT_EQ(RunSharedExport(QStringLiteral(" "), AllTicked()), QStringLiteral("未設定存放目錄的位置"));
}

TEST_F(SharedExportCheckTest, MissingFolderIsCreatedBeforeTheTypesAreExamined) {
  const QString folder = dir.root() + QStringLiteral("/FTP/Update");
  // The padded path is trimmed before use, so the folder without the spaces is created; only after
  // that is the empty set of types refused.
  const SharedExportResult r = ExportSharedData(QStringLiteral("  ") + folder + QStringLiteral(" "),
                                                SharedExportOptions{});
  EXPECT_EQ(r.status, SharedExportStatus::NothingTicked);
  EXPECT_EQ(r.message, QStringLiteral("請勾選要轉出的資料類型"));
  EXPECT_TRUE(QFileInfo(folder).isDir());
  EXPECT_FALSE(QFileInfo::exists(folder + QStringLiteral("/StoreMenu.txt")));
}

TEST_F(SharedExportCheckTest, FolderThatCannotBeCreatedIsNamed) {
  // A plain file stands where a parent folder should be, so creating the folder below it must
  // fail.
  const QString file = dir.root() + QStringLiteral("/plain.txt");
  QFile f(file);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.close();
  const QString folder = file + QStringLiteral("/Update");
  const SharedExportResult r = ExportSharedData(folder, AllTicked());
  EXPECT_EQ(r.status, SharedExportStatus::FolderNotCreated);
  // The message names the folder exactly as it was passed.
  EXPECT_EQ(r.message, QStringLiteral("無法建立轉出目錄(") + folder + QStringLiteral(")"));
}

struct DateLineCase {
  const char* calendar;
  const char* sep;
  const char* line;
};

TEST_F(SharedExportCheckTest, DateLineFollowsTheDisplayDateFormat) {
  const DateLineCase cases[] = {
      {"YYYY/MM/DD", "/", "FILEDATE_2024/05/01 13:05:09"},
      {"YYYY/MM/DD", "-", "FILEDATE_2024-05-01 13:05:09"},
      {"CC/MM/DD", "/", "FILEDATE_113/05/01 13:05:09"},
  };
  for (const DateLineCase& c : cases) {
    SCOPED_TRACE(c.calendar + std::string(" ") + c.sep);
    // App() settings are global and change between cases, so each case sets both values it needs.
    App().Calendar = QString::fromLatin1(c.calendar);
    App().DateSep = QString::fromLatin1(c.sep);
    // The CC calendar writes a three-digit year, and DateSep replaces only the date separators,
    // never the colons of the time.
    EXPECT_EQ(SharedExportDateLine(kStamp), QString::fromUtf8(c.line));
  }
}

}  // namespace
