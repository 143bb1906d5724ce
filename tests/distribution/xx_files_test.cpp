// The XX file format: writer bytes, the reading rule, the row checks and the export run shared
// by the tab and the command line.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "common/text_file.h"
#include "distribution/xx_files.h"
#include "support/scripted_prompts.h"
#include "support/test_env.h"

namespace {

// Returns an empty array when the file cannot be opened.
QByteArray ReadBytes(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return f.readAll();
}

void WriteBytes(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  // Truncates, so the file holds exactly the given bytes afterwards.
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(bytes);
}

// "  參數檔設定(識別碼,參數代號,設定值)" and "  代碼檔設定(識別碼,代碼類別,代碼,說明,備註)" in Big5.
const QByteArray kParamHeading(
    "\x20\x20\xB0\xD1\xBC\xC6\xC0\xC9\xB3\x5D\xA9\x77\x28\xC3\xD1\xA7\x4F\xBD\x58\x2C\xB0\xD1\xBC"
    "\xC6\xA5\x4E\xB8\xB9\x2C\xB3\x5D\xA9\x77\xAD\xC8\x29");
const QByteArray kCodeHeading(
    "\x20\x20\xA5\x4E\xBD\x58\xC0\xC9\xB3\x5D\xA9\x77\x28\xC3\xD1\xA7\x4F\xBD\x58\x2C\xA5\x4E\xBD"
    "\x58\xC3\xFE\xA7\x4F\x2C\xA5\x4E\xBD\x58\x2C\xBB\xA1\xA9\xFA\x2C\xB3\xC6\xB5\xF9\x29");
// The separator line written under each heading: 44 '=' characters.
const QByteArray kEquals = QByteArray(44, '=');

class XXFilesTest : public ::testing::Test {
 protected:
  void SetUp() override { qputenv("ZRX_NO_PAUSE", "1"); }
  // The run-log lines written so far, without their time stamps.
  QStringList LogLines() const {
    QStringList lines;
    // Log lines end in CR LF and empty pieces are dropped. Everything up to and including " => "
    // is cut off, and a line without that marker is kept whole.
    for (const QString& l : dir.readLog().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)) {
      const int at = l.indexOf(QStringLiteral(" => "));
      lines << (at < 0 ? l : l.mid(at + 4));
    }
    return lines;
  }

  TempProgramDir dir;
  ScriptedPrompts prompts;
};

// Param IDs, code types and codes are written trimmed, as is the param value (" 營業 " here).
// Description and remark go out with their blanks. A value's comma is written as typed, though it
// will cut the value when read back. One blank line separates the two sections.
TEST_F(XXFilesTest, FileBytesAreBig5WithHeadingsAndTrimmedKeys) {
  XXData data;
  data.params = {{QStringLiteral(" SHOPNAME "), QStringLiteral(" 營業 ")},
                 {QStringLiteral("MEMO"), QStringLiteral("a,b")}};
  data.codes = {{QStringLiteral(" PAY "), QStringLiteral(" 01 "), QStringLiteral("說明 "),
                 QStringLiteral(" 備註")}};
  const QString path = dir.root() + QStringLiteral("/XX20240501_A01.txt");
  ASSERT_TRUE(ExportXXFile(path, data));

  const QByteArray expected = kParamHeading + "\r\n" + kEquals + "\r\n" +
                              "PARAM,SHOPNAME,\xC0\xE7\xB7\x7E\r\n" +  // 營業, trimmed
                              "PARAM,MEMO,a,b\r\n" +                   // the comma as typed
                              "\r\n" + kCodeHeading + "\r\n" + kEquals + "\r\n" +
                              "CODE,PAY,01,\xBB\xA1\xA9\xFA\x20,\x20\xB3\xC6\xB5\xF9\r\n";
  EXPECT_EQ(ReadBytes(path), expected);
  // A successful write leaves no *.tmp file behind in the target folder.
  EXPECT_TRUE(QDir(QFileInfo(path).path()).entryList({"*.tmp"}, QDir::Files | QDir::System).isEmpty());  // no temporary file left
}

TEST_F(XXFilesTest, FileWithoutRowsHoldsOnlyTheHeadings) {
  const QString path = dir.root() + QStringLiteral("/empty.txt");
  // With no rows the file still has both headings and both separator lines, with one blank line
  // between the sections.
  ASSERT_TRUE(ExportXXFile(path, XXData{}));
  EXPECT_EQ(ReadBytes(path),
            kParamHeading + "\r\n" + kEquals + "\r\n\r\n" + kCodeHeading + "\r\n" + kEquals + "\r\n");
}

TEST_F(XXFilesTest, FileName) {
  // The name is XX, the date as yyyyMMdd, an underscore, the store ID and .txt. The work file sits
  // in the program's bin folder.
  EXPECT_EQ(XXFileName(QDate(2024, 5, 1), QStringLiteral("A01")), QStringLiteral("XX20240501_A01.txt"));
  EXPECT_EQ(XXWorkFilePath(), dir.bin() + QStringLiteral("/XXFileTmp.txt"));
}

TEST_F(XXFilesTest, WriteFailureIsLoggedAndKeepsTheOldFile) {
  const QString path = dir.root() + QStringLiteral("/XX20240501_A01.txt");
  XXData good;
  good.params = {{QStringLiteral("A"), QStringLiteral("1")}};
  ASSERT_TRUE(ExportXXFile(path, good));
  const QByteArray before = ReadBytes(path);

  XXData bad;
  // A value that cannot be encoded fails the write. The earlier file stays byte for byte, the
  // error log names fmZRX0103_ExportXXFile, and one MessageBox is shown.
  bad.params = {{QStringLiteral("A"), QStringLiteral("😀")}};  // not in code page 950
  EXPECT_FALSE(ExportXXFile(path, bad));
  EXPECT_EQ(ReadBytes(path), before);
  EXPECT_TRUE(dir.readErr().contains(QStringLiteral("fmZRX0103_ExportXXFile")));
  ASSERT_EQ(prompts.countKind(PromptKind::MessageBox), 1);

  // A target in a folder that does not exist also fails, with a second MessageBox.
  EXPECT_FALSE(ExportXXFile(dir.root() + QStringLiteral("/missing/XX.txt"), good));
  EXPECT_EQ(prompts.countKind(PromptKind::MessageBox), 2);
}

struct ReadCase {
  const char* name;
  QString line;
  QList<QStringList> params;  // (ID, value)
  QList<QStringList> codes;   // (type, code, description, remark)
  bool logged;                // "行號1格式錯誤:" + line in the run log
};

class XXReadRuleTest : public XXFilesTest, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(XXReadRuleTest, OneLine) {
  const ReadCase& c = GetParam();
  XXData data;
  // The kind is matched in any letter case but not with a leading blank. Parts are kept untrimmed.
  // PARAM needs 3 parts and CODE needs 5; extra parts are dropped, and shorter rows are logged. A
  // kind alone, unknown kinds, headings, separators and empty lines are passed over without a log
  // entry.
  ParseXXLines({c.line}, data);
  QList<QStringList> params, codes;
  for (const XXParamRow& p : data.params) params << QStringList{p.ID, p.Value};
  for (const XXCodeRow& r : data.codes) codes << QStringList{r.CodeType, r.Code, r.Dscp, r.Remark};
  EXPECT_EQ(params, c.params);
  EXPECT_EQ(codes, c.codes);
  const QStringList log = LogLines();
  if (c.logged) {
    EXPECT_EQ(log, QStringList{QStringLiteral("行號1格式錯誤:") + c.line});
  } else {
    EXPECT_TRUE(log.isEmpty()) << log.join(QLatin1Char('|')).toStdString();
  }
}

INSTANTIATE_TEST_SUITE_P(
    XXLines, XXReadRuleTest,
    ::testing::Values(
        ReadCase{"Param", QStringLiteral("PARAM,ID,V"), {{"ID", "V"}}, {}, false},
        ReadCase{"LowerCaseKind", QStringLiteral("param,id,v"), {{"id", "v"}}, {}, false},
        ReadCase{"ValuesKeepBlanks", QStringLiteral("PARAM, ID , V "), {{" ID ", " V "}}, {}, false},
        ReadCase{"EmptyValue", QStringLiteral("PARAM,ID,"), {{"ID", ""}}, {}, false},
        ReadCase{"ParamExtraPartsIgnored", QStringLiteral("PARAM,ID,a,b"), {{"ID", "a"}}, {}, false},
        ReadCase{"ShortParamLogged", QStringLiteral("PARAM,ID"), {}, {}, true},
        ReadCase{"Code", QStringLiteral("CODE,T,C,D,R"), {}, {{"T", "C", "D", "R"}}, false},
        ReadCase{"MixedCaseCode", QStringLiteral("Code,T,C, ,"), {}, {{"T", "C", " ", ""}}, false},
        ReadCase{"CodeExtraPartsIgnored", QStringLiteral("CODE,T,C,D,R,X"), {}, {{"T", "C", "D", "R"}},
                 false},
        ReadCase{"ShortCodeLogged", QStringLiteral("CODE,T,C,D"), {}, {}, true},
        ReadCase{"OtherKindIgnored", QStringLiteral("MENU,a,b,c,d"), {}, {}, false},
        ReadCase{"KindWithBlankIgnored", QStringLiteral(" PARAM,ID,V"), {}, {}, false},
        ReadCase{"HeadingIgnored", QStringLiteral("  參數檔設定(識別碼,參數代號,設定值)"), {}, {}, false},
        ReadCase{"EqualsLineSkipped", QString(44, QLatin1Char('=')), {}, {}, false},
        ReadCase{"EmptyLineSkipped", QString(), {}, {}, false},
        ReadCase{"KindAloneSkipped", QStringLiteral("PARAM"), {}, {}, false}),
    [](const ::testing::TestParamInfo<ReadCase>& info) { return std::string(info.param.name); });

TEST_F(XXFilesTest, ReadCountsLinesFromOneAndKeepsTheGoodRows) {
  const QString path = dir.root() + QStringLiteral("/in.txt");
  WriteBytes(path, kParamHeading + "\r\n" + kEquals + "\r\n" + "PARAM,A,1\r\n" + "PARAM,B\r\n" +
                       "\r\n" + kCodeHeading + "\r\n" + kEquals + "\r\n" +
                       "CODE,PAY,01,\xBB\xA1\xA9\xFA,\r\n" + "CODE,PAY,02\r\n" + "CODE,PAY,03,x,y");
  XXData data;
  data.params = {{QStringLiteral("OLD"), QStringLiteral("0")}};
  ASSERT_TRUE(ReadXXFile(path, data));
  ASSERT_EQ(data.params.size(), 2);  // appended to what was there
  EXPECT_EQ(data.params[1].ID, QStringLiteral("A"));
  ASSERT_EQ(data.codes.size(), 2);
  EXPECT_EQ(data.codes[0].Dscp, QStringLiteral("說明"));
  EXPECT_EQ(data.codes[1].Code, QStringLiteral("03"));
  EXPECT_EQ(LogLines(), (QStringList{QStringLiteral("行號4格式錯誤:PARAM,B"),
                                     QStringLiteral("行號9格式錯誤:CODE,PAY,02")}));
}

// A missing path, or a folder, returns false without an error log entry or prompt, and leaves the
// data unchanged.
TEST_F(XXFilesTest, ReadOfAMissingFileIsFalseWithoutAnError) {
  XXData data;
  EXPECT_FALSE(ReadXXFile(dir.root() + QStringLiteral("/none.txt"), data));
  EXPECT_FALSE(ReadXXFile(dir.root(), data));  // a folder is no file
  EXPECT_TRUE(data.params.isEmpty());
  EXPECT_TRUE(dir.readErr().isEmpty());
  EXPECT_TRUE(prompts.asked.isEmpty());
}

// " x,y " is written trimmed as x,y, so reading takes only the third part, "x". The description "
// d " comes back with its blanks, and an empty remark comes back empty.
TEST_F(XXFilesTest, WrittenRowsReadBackTrimmedAndCutAtAComma) {
  XXData data;
  data.params = {{QStringLiteral(" A "), QStringLiteral(" x,y ")}};
  data.codes = {{QStringLiteral(" T "), QStringLiteral("C"), QStringLiteral(" d "), QStringLiteral("")}};
  const QString path = dir.root() + QStringLiteral("/round.txt");
  ASSERT_TRUE(ExportXXFile(path, data));
  XXData back;
  ASSERT_TRUE(ReadXXFile(path, back));
  ASSERT_EQ(back.params.size(), 1);
  EXPECT_EQ(back.params[0].ID, QStringLiteral("A"));
  EXPECT_EQ(back.params[0].Value, QStringLiteral("x"));
  ASSERT_EQ(back.codes.size(), 1);
  EXPECT_EQ(back.codes[0].CodeType, QStringLiteral("T"));
  EXPECT_EQ(back.codes[0].Dscp, QStringLiteral(" d "));
  EXPECT_EQ(back.codes[0].Remark, QString());
}

struct CheckCase {
  const char* name;
  QList<XXParamRow> params;
  QList<XXCodeRow> codes;
  QString message;
};

class XXCheckTest : public ::testing::TestWithParam<CheckCase> {};

// CheckXXData returns an empty string when the rows pass, and otherwise the first error message.
TEST_P(XXCheckTest, Message) {
  const CheckCase& c = GetParam();
  XXData data;
  data.params = c.params;
  data.codes = c.codes;
  EXPECT_EQ(CheckXXData(data), c.message);
}

const XXParamRow kGoodParam{QStringLiteral("SHOP"), QStringLiteral("1")};
const XXCodeRow kGoodCode{QStringLiteral("PAY"), QStringLiteral("01"), QStringLiteral("現金"), QString()};

// The checks run in this order. No rows at all is refused first. Every param row is checked before
// any code row, and row numbers start at 1. A blank-only ID counts as empty. OPDATE is refused in
// any case and with blanks. For a code row, type, code and description are checked in that order.
// The Big5 check comes only after all row checks have passed. A description of only a blank
// passes, while a blank-only type or code fails.
INSTANTIATE_TEST_SUITE_P(
    XXRows, XXCheckTest,
    ::testing::Values(
        CheckCase{"ParamsOnly", {kGoodParam}, {}, QString()},
        CheckCase{"CodesOnly", {}, {kGoodCode}, QString()},
        CheckCase{"NoRows", {}, {}, QStringLiteral("沒有輸入資料(參數/代碼)")},
        CheckCase{"BlankParamID", {kGoodParam, {QStringLiteral("  "), QStringLiteral("1")}}, {},
                  QStringLiteral("參數設定第2列資料錯誤")},
        CheckCase{"OpdateAnyCase", {{QStringLiteral(" opDate "), QStringLiteral("2024/01/01")}}, {},
                  QStringLiteral("參數設定第1列資料錯誤:不能設OPDATE")},
        CheckCase{"ParamRowsCheckedFirst", {{QString(), QString()}}, {{QString(), QString(), QString(), QString()}},
                  QStringLiteral("參數設定第1列資料錯誤")},
        CheckCase{"NoCodeType", {}, {kGoodCode, {QStringLiteral(" "), QStringLiteral("02"), QStringLiteral("x"), QString()}},
                  QStringLiteral("代碼設定第2列資料錯誤,沒有類別")},
        CheckCase{"NoCode", {}, {{QStringLiteral("PAY"), QStringLiteral("  "), QStringLiteral("x"), QString()}},
                  QStringLiteral("代碼設定第1列資料錯誤,沒有代碼")},
        CheckCase{"NoDescription", {}, {{QStringLiteral("PAY"), QStringLiteral("01"), QString(), QString()}},
                  QStringLiteral("代碼設定第1列資料錯誤,沒有說明")},
        CheckCase{"ParamNotInBig5", {kGoodParam, {QStringLiteral("A"), QStringLiteral("x😀")}}, {kGoodCode},
                  QStringLiteral("參數設定第2列資料錯誤:字元「😀」無法轉成Big5")},
        CheckCase{"RemarkNotInBig5",
                  {},
                  {kGoodCode, {QStringLiteral("PAY"), QStringLiteral("02"), QStringLiteral("x"), QStringLiteral("简")}},
                  QStringLiteral("代碼設定第2列資料錯誤,字元「简」無法轉成Big5")},
        CheckCase{"RowErrorsBeforeTheCodePage", {{QStringLiteral("A"), QStringLiteral("😀")}},
                  {{QStringLiteral("PAY"), QString(), QStringLiteral("x"), QString()}},
                  QStringLiteral("代碼設定第1列資料錯誤,沒有代碼")},
        CheckCase{"BlankDescriptionPasses", {}, {{QStringLiteral("PAY"), QStringLiteral("01"), QStringLiteral(" "), QString()}},
                  QString()}),
    [](const ::testing::TestParamInfo<CheckCase>& info) { return std::string(info.param.name); });

// The export run: a StoreSS folder below a temporary FTP root.
class XXExportRunTest : public XXFilesTest {
 protected:
  void SetUp() override {
    XXFilesTest::SetUp();
    ftpRoot = dir.root() + QStringLiteral("/FTP");
    ASSERT_TRUE(QDir().mkpath(ftpRoot));
    folder = ftpRoot + QStringLiteral("/StoreSS/");
    data.params = {{QStringLiteral("SHOP"), QStringLiteral("1")}};
    data.codes = {kGoodCode};
  }
  QStringList FolderFiles() const {
    return QDir(folder).entryList(QDir::Files, QDir::Name);
  }
  // Each status text the run reports is collected in statuses in order.
  XXExportResult Run(const QStringList& stores) {
    return RunXXExport(ftpRoot, useDate, stores, data,
                       [this](const QString& text) { statuses << text; });
  }

  QString ftpRoot;
  QString folder;
  // The use date is tomorrow, so the file names differ from the dated leftovers that some tests
  // place.
  QDate useDate = QDate::currentDate().addDays(1);
  XXData data;
  QStringList statuses;
};

// Files are written in the given store order, B01 before A01, and all hold the same bytes. The
// work file is a copy of the last one. The log opens with one start line, followed by a start line
// and a success line per store. The status shows a wait text, one line per store and the
// completion text.
TEST_F(XXExportRunTest, OneFilePerStoreThenTheWorkFile) {
  const XXExportResult r = Run({QStringLiteral("B01"), QStringLiteral("A01")});
  const QString day = useDate.toString(QStringLiteral("yyyyMMdd"));
  const QString b01 = folder + QStringLiteral("XX") + day + QStringLiteral("_B01.txt");
  const QString a01 = folder + QStringLiteral("XX") + day + QStringLiteral("_A01.txt");
  EXPECT_EQ(r.folder, folder);
  EXPECT_EQ(r.written, (QStringList{b01, a01}));
  EXPECT_TRUE(r.failed.isEmpty());
  EXPECT_TRUE(r.workFileSaved);
  EXPECT_EQ(ReadBytes(b01), ReadBytes(a01));
  EXPECT_EQ(ReadBytes(XXWorkFilePath()), ReadBytes(a01));
  EXPECT_EQ(LogLines(), (QStringList{QStringLiteral("開始轉出分店參數代碼設定檔"),
                                     QStringLiteral("開始轉出B01的參數代碼設定檔"),
                                     QStringLiteral("分店XX檔轉出成功: ") + b01,
                                     QStringLiteral("開始轉出A01的參數代碼設定檔"),
                                     QStringLiteral("分店XX檔轉出成功: ") + a01}));
  EXPECT_EQ(statuses, (QStringList{QStringLiteral("開始轉出檔案,請稍待..."),
                                   QStringLiteral("開始轉出B01的參數代碼設定檔"),
                                   QStringLiteral("開始轉出A01的參數代碼設定檔"),
                                   QStringLiteral("分店XX檔作業完成")}));
}

// With no stores the StoreSS folder is still created. The work file is written and reads back with
// its one code row.
TEST_F(XXExportRunTest, NoStoresWritesOnlyTheWorkFile) {
  const XXExportResult r = Run({});
  EXPECT_TRUE(r.written.isEmpty());
  EXPECT_TRUE(FolderFiles().isEmpty());
  EXPECT_TRUE(QFileInfo(folder).isDir());
  EXPECT_TRUE(r.workFileSaved);
  XXData back;
  ASSERT_TRUE(ReadXXFile(XXWorkFilePath(), back));
  EXPECT_EQ(back.codes.size(), 1);
}

// An XX file dated before today is removed before writing. Today's XX file and the SS file stay.
TEST_F(XXExportRunTest, OutdatedXXFilesAreRemovedFirst) {
  ASSERT_TRUE(QDir().mkpath(folder));
  const QString yesterday = QDate::currentDate().addDays(-1).toString(QStringLiteral("yyyyMMdd"));
  const QString today = QDate::currentDate().toString(QStringLiteral("yyyyMMdd"));
  for (const QString& name : {QStringLiteral("XX") + yesterday + QStringLiteral("_A01.txt"),
                              QStringLiteral("XX") + today + QStringLiteral("_A01.txt"),
                              QStringLiteral("SS") + yesterday + QStringLiteral("_A01.txt")})
    WriteBytes(folder + name, "old\r\n");
  Run({});
  EXPECT_EQ(FolderFiles(), (QStringList{QStringLiteral("SS") + yesterday + QStringLiteral("_A01.txt"),
                                        QStringLiteral("XX") + today + QStringLiteral("_A01.txt")}));
}

// What a killed run left (a half-written temporary file) goes at the next run; files that
// are not the program's stay, whatever their names sort like.
TEST_F(XXExportRunTest, LeftoversOfAKilledRunGoAndForeignFilesStay) {
  ASSERT_TRUE(QDir().mkpath(folder));
  const QString yesterday = QDate::currentDate().addDays(-1).toString(QStringLiteral("yyyyMMdd"));
  const QString stale = QStringLiteral("XX") + yesterday + QStringLiteral("_A01.txt.Zq81xP.tmp");
  const QStringList foreign = {QStringLiteral("XX1_readme.txt"), QStringLiteral("XX0_keep.txt"),
                               QStringLiteral("XX-1_x.txt"), QStringLiteral("XX 2_x.txt")};
  // Every file gets the same half-written bytes. Only the stale temporary name is backdated below.
  for (const QString& name : foreign + QStringList{stale}) WriteBytes(folder + name, "half");
  QFile old(folder + stale);
  ASSERT_TRUE(old.open(QIODevice::ReadWrite));
  // The modification time is set 600 seconds back.
  ASSERT_TRUE(old.setFileTime(QDateTime::currentDateTime().addSecs(-600),
                              QFileDevice::FileModificationTime));
  old.close();
  Run({});
  // Both lists are sorted so the check ignores order: only the foreign files may remain.
  QStringList expected = foreign, left = FolderFiles();
  expected.sort();
  left.sort();
  EXPECT_EQ(left, expected);
}

TEST_F(XXExportRunTest, AFailedStoreIsLoggedAndTheOthersGoOn) {
  const QString day = useDate.toString(QStringLiteral("yyyyMMdd"));
  // A folder in the way of A01's file.
  ASSERT_TRUE(QDir().mkpath(folder + QStringLiteral("XX") + day + QStringLiteral("_A01.txt")));
  const XXExportResult r = Run({QStringLiteral("A01"), QStringLiteral("A02")});
  const QString a01 = folder + QStringLiteral("XX") + day + QStringLiteral("_A01.txt");
  EXPECT_EQ(r.failed, QStringList{a01});
  EXPECT_EQ(r.written.size(), 1);
  EXPECT_TRUE(r.workFileSaved);
  EXPECT_TRUE(LogLines().contains(QStringLiteral("分店XX檔轉出失敗: ") + a01));
  EXPECT_TRUE(dir.readErr().contains(QStringLiteral("fmZRX0103_ExportXXFile")));
  // A failed store still ends with the completion status.
  EXPECT_EQ(statuses.back(), QStringLiteral("分店XX檔作業完成"));
}

// Store IDs containing a slash or a backslash are skipped before any path is built, so nothing
// appears beside StoreSS. Each skip asks one Sure question without a cancel option and logs the
// same text right after that store's start line. Skips are not counted as failures.
TEST_F(XXExportRunTest, AStoreWhoseIDCannotBePartOfAFileNameIsSkipped) {
  const QString day = useDate.toString(QStringLiteral("yyyyMMdd"));
  const QString bad = QStringLiteral("..\\..\\A01");
  const XXExportResult r = Run({bad, QStringLiteral("A01"), QStringLiteral("a/b")});
  const QString a01 = folder + QStringLiteral("XX") + day + QStringLiteral("_A01.txt");
  EXPECT_EQ(r.written, QStringList{a01});
  EXPECT_TRUE(r.failed.isEmpty());
  EXPECT_EQ(r.skipped, (QStringList{bad, QStringLiteral("a/b")}));
  EXPECT_EQ(FolderFiles(), QStringList{QStringLiteral("XX") + day + QStringLiteral("_A01.txt")});
  EXPECT_EQ(QDir(ftpRoot).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot),
            QStringList{QStringLiteral("StoreSS")});
  EXPECT_TRUE(r.workFileSaved);
  const QString message = QStringLiteral("分店代號「") + bad + QStringLiteral("」含有不能用在檔名的字元, 此分店不轉出");
  ASSERT_EQ(prompts.countKind(PromptKind::Sure), 2);
  EXPECT_EQ(prompts.asked.front().text, message);
  EXPECT_FALSE(prompts.asked.front().askCancel);
  const QStringList log = LogLines();
  EXPECT_EQ(log.mid(0, 3), (QStringList{QStringLiteral("開始轉出分店參數代碼設定檔"),
                                        QStringLiteral("開始轉出") + bad + QStringLiteral("的參數代碼設定檔"),
                                        message}));
  EXPECT_FALSE(log.filter(QStringLiteral("轉出失敗")).size());
  EXPECT_EQ(statuses.back(), QStringLiteral("分店XX檔作業完成"));
}

TEST_F(XXExportRunTest, AFolderThatCannotBeMadeStopsEverything) {
  // The FTP root is a plain file, so the StoreSS folder cannot be made below it.
  ftpRoot = dir.root() + QStringLiteral("/file");
  WriteBytes(ftpRoot, "x");
  // The run stops before any file, the work file included, and before any status text. The error
  // log names fmZRX0103_cmdExportXXFile_Click.
  const XXExportResult r = Run({QStringLiteral("A01")});
  EXPECT_TRUE(r.folderMissing);
  EXPECT_TRUE(r.written.isEmpty());
  EXPECT_FALSE(r.workFileSaved);
  EXPECT_FALSE(QFileInfo::exists(XXWorkFilePath()));
  EXPECT_TRUE(dir.readErr().contains(QStringLiteral("fmZRX0103_cmdExportXXFile_Click")));
  EXPECT_TRUE(statuses.isEmpty());
}

}  // namespace
