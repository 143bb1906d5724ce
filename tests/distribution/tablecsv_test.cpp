// The TABLECSV writer: values encoded by column kind, the RNO rule, the section writer and the
// record-set files, also on record sets read from PostgreSQL and SQLite.
#include <gtest/gtest.h>

#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QTime>

#include "common/big5.h"
#include "distribution/tablecsv.h"
#include "support/scripted_prompts.h"
#include "support/test_env.h"

namespace {

// Builds a record set whose column names and kinds line up by position, adds each row in order,
// and marks it open, so the writers below treat it as holding data.
RecordSet MakeSet(const QStringList& names, const std::vector<FieldKind>& kinds,
                  const std::vector<std::vector<QVariant>>& rows) {
  RecordSet rs;
  rs.setColumns(names, kinds);
  for (const auto& row : rows) rs.addRow(row);
  rs.setOpen(true);
  return rs;
}

QByteArray Big5Lines(const QString& text) {
  QByteArray out;
  // A failed conversion shows up as a test failure here rather than as a silent byte mismatch
  // later; the returned bytes are what the writers are expected to put in the file.
  EXPECT_TRUE(ToBig5(text, out));
  return out;
}

QByteArray ReadBytes(const QString& path) {
  QFile f(path);
  // Returns an empty array when the file cannot be opened, so a missing file compares unequal to
  // any expected content except an empty one.
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Text is quoted with inner quotes doubled and outer blanks trimmed, and null becomes ''. Numbers
// lose trailing zeros, and empty or null becomes 0. Date-times are written as 'yyyy/MM/dd
// HH:mm:ss', a date alone gets midnight, and null, invalid or empty becomes the bare word NULL.
// Other kinds are written unquoted.
TEST(TableCsv, ValuesAreEncodedByColumnKind) {
  const struct {
    QVariant value;
    FieldKind kind;
    QString expected;
  } cases[] = {
      {QString("Joe's"), FieldKind::Text, "'Joe''s'"},
      {QString("  麵類 "), FieldKind::Text, "'麵類'"},
      {QString(""), FieldKind::Text, "''"},
      {QVariant(), FieldKind::Text, "''"},
      {QString("12,5"), FieldKind::Text, "'12,5'"},  // commas are not escaped
      {QString("12.5000"), FieldKind::Number, "12.5"},
      {QString("100.0000"), FieldKind::Number, "100"},
      {12.5, FieldKind::Number, "12.5"},
      {qlonglong(100), FieldKind::Number, "100"},
      {qlonglong(0), FieldKind::Number, "0"},
      {QString("-3.20"), FieldKind::Number, "-3.2"},
      {QString(""), FieldKind::Number, "0"},
      {QVariant(), FieldKind::Number, "0"},
      {QDateTime(QDate(2024, 5, 1), QTime(13, 5)), FieldKind::DateTime, "'2024/05/01 13:05:00'"},
      {QDate(2024, 5, 1), FieldKind::DateTime, "'2024/05/01 00:00:00'"},
      {QVariant(), FieldKind::DateTime, "NULL"},
      {QVariant(QMetaType(QMetaType::QDateTime)), FieldKind::DateTime, "NULL"},
      {QString(""), FieldKind::DateTime, "NULL"},
      {true, FieldKind::Other, "True"},
      {QVariant(), FieldKind::Other, ""},
  };
  for (const auto& c : cases) {
    // Names the value being checked in the failure output, since several cases share an expected
    // string.
    SCOPED_TRACE(c.value.toString().toStdString());
    EXPECT_EQ(CsvValue(c.value, c.kind), c.expected);
  }
}

// CsvNumber reads the text as a number, so "12.50" gives 12.5, "1e3" gives 1000 and " 7 " gives 7.
// Text that is not a number, or is empty, gives 0, and "-0" gives 0.
TEST(TableCsv, NumberTextsAreWrittenAsPlainNumbers) {
  const std::pair<QString, QString> cases[] = {
      {"12.50", "12.5"}, {"0", "0"}, {"", "0"}, {"abc", "0"}, {" 7 ", "7"}, {"-0", "0"}, {"1e3", "1000"}};
  for (const auto& [text, expected] : cases) EXPECT_EQ(CsvNumber(text), expected) << text.toStdString();
}

// Only a first column spelled RNO in any case is dropped from both the column line and the value
// line. With names RNo,TypeNo,TypeName and the row 7,1,'麵', the output is "TypeNo,TypeName" and
// "1,'麵'". With RNo in second place, every column stays.
TEST(TableCsv, SectionLeavesOutAFirstRnoColumnOnly) {
  const struct {
    QStringList names;
    QString columnLine;
    QString valueLine;
  } cases[] = {
      {{"RNo", "TypeNo", "TypeName"}, "TypeNo,TypeName", "1,'麵'"},
      {{"rno", "TypeNo", "TypeName"}, "TypeNo,TypeName", "1,'麵'"},
      {{"RNO", "TypeNo", "TypeName"}, "TypeNo,TypeName", "1,'麵'"},
      {{"TypeNo", "RNo", "TypeName"}, "TypeNo,RNo,TypeName", "7,1,'麵'"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.names.join(',').toStdString());
    RecordSet rs = MakeSet(c.names, {FieldKind::Number, FieldKind::Number, FieldKind::Text},
                           {{7, 1, QString("麵")}});
    // The list starts non-empty to show that SaveDDTable appends its three lines (section name,
    // column line, value line) after what is already there.
    QStringList out{"before"};
    EXPECT_TRUE(SaveDDTable("TABLECSV_MENUTYPE", rs, out));
    EXPECT_EQ(out, (QStringList{"before", "TABLECSV_MENUTYPE", c.columnLine, c.valueLine}));
  }
}

TEST(TableCsv, EmptySectionHasItsSectionLineOnly) {
  RecordSet rs = MakeSet({"ShiftID"}, {FieldKind::Text}, {});
  QStringList out;
  // An empty set returns false but still appends the section name line. A default-constructed set,
  // never opened, is handled the same way.
  EXPECT_FALSE(SaveDDTable("TABLECSV_SHIFT", rs, out));
  EXPECT_EQ(out, QStringList{"TABLECSV_SHIFT"});
  RecordSet closed;
  out.clear();
  EXPECT_FALSE(SaveDDTable("TABLECSV_SHIFT", closed, out));
  EXPECT_EQ(out, QStringList{"TABLECSV_SHIFT"});
}

class TableCsvFile : public ::testing::Test {
 protected:
  // RNo comes first, so the header-writing save drops it and the values-only save keeps it.
  RecordSet Codes() {
    return MakeSet({"RNo", "Code", "Dscp"}, {FieldKind::Number, FieldKind::Text, FieldKind::Text},
                   {{5, QString("K"), QString("廚房")}, {6, QString("B"), QString("吧檯")}});
  }
  // The file lives under the temporary program folder, so each test starts without it.
  QString Path() const { return dir.root() + "/codes.txt"; }
  TempProgramDir dir;
  ScriptedPrompts prompts;
};

TEST_F(TableCsvFile, RecordSetFileIsBig5WithCrLf) {
  RecordSet rs = Codes();
  EXPECT_TRUE(SaveRST2CSV(rs, Path()));
  // The header line leaves out the leading RNo column. Every line, the last one included, ends in
  // CR LF, and the whole file is Big5.
  EXPECT_EQ(ReadBytes(Path()), Big5Lines("Code,Dscp\r\n'K','廚房'\r\n'B','吧檯'\r\n"));
}

TEST_F(TableCsvFile, ValueLinesKeepEveryColumn) {
  RecordSet rs = Codes();
  EXPECT_TRUE(SaveRST2CSVValues(rs, Path()));
  // The values-only writer has no header line and keeps RNo, so the numbers 5 and 6 lead the rows.
  EXPECT_EQ(ReadBytes(Path()), Big5Lines("5,'K','廚房'\r\n6,'B','吧檯'\r\n"));
}

// The file is seeded with a section line. Two appends then add the header block and the values
// block after it, and a final replacing save writes only the header block.
TEST_F(TableCsvFile, AppendAddsToTheFileAndReplaceStartsAfresh) {
  {
    QFile f(Path());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("TABLECSV_XXCODE\r\n");
  }
  RecordSet rs = Codes();
  // A third argument of true appends to the existing bytes instead of replacing them.
  EXPECT_TRUE(SaveRST2CSV(rs, Path(), true));
  RecordSet more = Codes();
  EXPECT_TRUE(SaveRST2CSVValues(more, Path(), true));
  EXPECT_EQ(ReadBytes(Path()),
            Big5Lines("TABLECSV_XXCODE\r\nCode,Dscp\r\n'K','廚房'\r\n'B','吧檯'\r\n"
                      "5,'K','廚房'\r\n6,'B','吧檯'\r\n"));
  RecordSet again = Codes();
  // With false, the earlier content, seed line included, is gone.
  EXPECT_TRUE(SaveRST2CSV(again, Path(), false));
  EXPECT_EQ(ReadBytes(Path()), Big5Lines("Code,Dscp\r\n'K','廚房'\r\n'B','吧檯'\r\n"));
}

// A set with no rows makes neither writer create a file. An existing file is left byte for byte,
// whether the call replaces or appends.
TEST_F(TableCsvFile, EmptySetLeavesTheFileAlone) {
  RecordSet none = MakeSet({"Code"}, {FieldKind::Text}, {});
  EXPECT_FALSE(SaveRST2CSV(none, Path()));
  EXPECT_FALSE(QFile::exists(Path()));
  {
    QFile f(Path());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("keep\r\n");
  }
  RecordSet none2 = MakeSet({"Code"}, {FieldKind::Text}, {});
  EXPECT_FALSE(SaveRST2CSV(none2, Path(), false));
  RecordSet none3 = MakeSet({"Code"}, {FieldKind::Text}, {});
  EXPECT_FALSE(SaveRST2CSVValues(none3, Path(), true));
  EXPECT_EQ(ReadBytes(Path()), QByteArray("keep\r\n"));
}

TEST_F(TableCsvFile, TextBig5CannotHoldIsLoggedAndLeavesTheFileAlone) {
  {
    QFile f(Path());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("keep\r\n");
  }
  // The single text value is one that the save cannot write, as the false result below expects.
  RecordSet rs = MakeSet({"Code"}, {FieldKind::Text}, {{QString("\xF0\x9F\x98\x80")}});
  // Even in append mode nothing reaches the file; the existing bytes stay exactly as seeded.
  EXPECT_FALSE(SaveRST2CSV(rs, Path(), true));
  EXPECT_EQ(ReadBytes(Path()), QByteArray("keep\r\n"));
  // The failure is recorded in the error log under the writer's name.
  EXPECT_TRUE(dir.readErr().contains("SaveRST2CSV"));
}

// Record sets as the databases report them: the column kinds decide the encoding.
class TableCsvDb : public ::testing::TestWithParam<Backend> {};

// The same queries run on each backend. The kinds the connection reports for each column drive
// CsvValue, so NULL text gives '' while a NULL date-time gives NULL.
TEST_P(TableCsvDb, DatabaseColumnKindsDecideTheEncoding) {
  REQUIRE_BACKEND(GetParam());
  TempProgramDir dir;
  TestDb db(GetParam());
  ASSERT_TRUE(db.ok()) << db.error().toStdString();
  // The SQL literal ' Joe''s ' stores " Joe's ", which the writer trims and re-quotes as 'Joe''s'.
  // TimeE and Remark are NULL, but only TimeE, a date-time, comes out as NULL.
  db.exec("INSERT INTO Shift (ShiftID, ShiftName, TimeB, TimeE, Remark, FileDate) VALUES "
          "('1', ' Joe''s ', '2024-05-01 13:05:00', NULL, NULL, '2024-05-01 00:00:00')");
  db.exec("INSERT INTO MenuType (TypeNo, TypeName, Discount, Remark) VALUES (3, NULL, 12.5, '')");
  db.exec("INSERT INTO MenuType (TypeNo, TypeName, Discount, Remark) VALUES (4, '', NULL, 'x')");

  // The constant 0 AS SeqCount becomes a number column, written as 0. RNo is first, so it is left
  // out.
  RecordSet shift = db.conn().query(
      "SELECT RNo, ShiftID, ShiftName, TimeB, TimeE, Remark, 0 as SeqCount FROM Shift");
  QStringList out;
  ASSERT_TRUE(SaveDDTable("TABLECSV_SHIFT", shift, out));
  ASSERT_EQ(out.size(), 3);
  // Compared in lower case, so the letter case the backend reports for column names does not
  // matter.
  EXPECT_EQ(out[1].toLower(), "shiftid,shiftname,timeb,timee,remark,seqcount");
  EXPECT_EQ(out[2], "'1','Joe''s','2024/05/01 13:05:00',NULL,'',0");

  RecordSet types = db.conn().query("SELECT TypeNo, TypeName, Discount FROM MenuType ORDER BY TypeNo");
  out.clear();
  ASSERT_TRUE(SaveDDTable("TABLECSV_MENUTYPE", types, out));
  // The section and column lines are skipped. Row 3 shows a NULL name as '' and 12.5 as is; row 4
  // shows '' kept as '' and a NULL Discount as 0.
  EXPECT_EQ(out.mid(2), (QStringList{"3,'',12.5", "4,'',0"}));
}

INSTANTIATE_TEST_SUITE_P(Db, TableCsvDb, BothBackends, BackendParamName);

}  // namespace
