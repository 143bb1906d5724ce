/*
 * Builds, for each database backend, a temporary program folder, scripted prompts and a test
 * database that gets CheckTable(true) and then pc_files.sql, and tears them down again after each
 * test. The helpers read back what the PC and TC file tests check: raw file bytes, Big5 line
 * bytes, the three menu tables as ordered text rows, one item's key columns and the load's log
 * messages. Every helper that queries goes through db, so it is only usable between SetUp and
 * TearDown. RefuseItem and Columns adapt to the backend the test runs on.
 */
#include "pc_file_fixture.h"

#include <QFile>

#include "common/big5.h"
#include "common/text_file.h"
#include "db/menu_schema.h"
#include "pricechange/pc_file_writer.h"

void PCFileTest::SetUp() {
  REQUIRE_BACKEND(GetParam());
  dir = std::make_unique<TempProgramDir>();
  prompts = std::make_unique<ScriptedPrompts>();
  db = std::make_unique<TestDb>(GetParam());
  ASSERT_TRUE(db->ok()) << db->error().toStdString();
  // CheckTable(true) runs on the new database before the fixture script, so pc_files.sql fills
  // tables that already exist.
  CheckTable(true);
  ASSERT_TRUE(db->runFixture(QStringLiteral("pc_files.sql"))) << db->error().toStdString();
  // files is a member QTemporaryDir; a failure to create it stops the test here, before any Path()
  // is written to.
  ASSERT_TRUE(files.isValid());
}

void PCFileTest::TearDown() {
  // Resources are released in the reverse order of their creation in SetUp.
  db.reset();
  prompts.reset();
  dir.reset();
}

QByteArray PCFileTest::Bytes(const QString& path) {
  QFile f(path);
  // A file that cannot be opened, a missing one included, gives an empty array, so a byte
  // comparison against it fails rather than crashing.
  if (!f.open(QIODevice::ReadOnly)) return {};
  return f.readAll();
}

QByteArray PCFileTest::Big5Lines(const QStringList& lines) {
  QByteArray out;
  // The last line gets its own terminator too: {"a","b"} becomes "a\r\nb\r\n" before conversion. A
  // failed conversion is recorded as a test failure, and whatever is in out is still returned.
  EXPECT_TRUE(ToBig5(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"), out));
  return out;
}

QString PCFileTest::WriteFile(const QString& name, const QStringList& lines) const {
  QString error;
  // A failed write is only an expectation, so the path is returned anyway and the test goes on to
  // load whatever is there.
  EXPECT_TRUE(WriteStoreFile(Path(name), lines, &error)) << error.toStdString();
  return Path(name);
}

QStringList PCFileTest::MenuRows() {
  QStringList rows;
  const QStringList queries{
      QStringLiteral("select TypeNo, TypeName, Price1Cap, Price2Cap, Price3Cap, Discount, Remark "
                     "from MenuType order by TypeNo"),
      QStringLiteral("select TypeNo, ItemNo, ItemName, ItemType, Price1, Price2, Price3, KPtype, "
                     "OpenCode, ItemCode, ImgFile, Remark, CtrlFlag, AvailTime, AvailQty, Price4, "
                     "Price5 from MenuItem order by TypeNo, ItemNo, ItemName"),
      QStringLiteral("select TypeNo, ListNo, ItemNote, Remark from MenuNote order by TypeNo, ListNo")};
  // The rows of all three queries share one list, each row's cells joined by '|', so one
  // comparison covers categories, items and notes; the ORDER BY clauses keep the list stable
  // between two reads.
  for (const QString& sql : queries) {
    RecordSet rs = db->conn().query(sql);
    EXPECT_TRUE(rs.isOpen()) << sql.toStdString();
    for (; !rs.eof(); rs.moveNext()) {
      QStringList cells;
      for (int i = 0; i < rs.fieldCount(); ++i) cells << rs.text(i);
      rows << cells.join(QLatin1Char('|'));
    }
  }
  return rows;
}

QString PCFileTest::Item(const QString& typeNo, const QString& name) {
  RecordSet rs = db->conn().query(
      QStringLiteral("select TypeNo, ItemNo, Price1, ImgFile from MenuItem where TypeNo = ") +
      typeNo + QStringLiteral(" and ItemName = ?"),
      {name});
  // No matching row gives an empty string; otherwise only the first match is read, for example
  // "1|950|130|" when ImgFile is empty.
  if (rs.eof()) return {};
  return QStringList{rs.text(0), rs.text(1), rs.text(2), rs.text(3)}.join(QLatin1Char('|'));
}

QStringList PCFileTest::LoadLog() {
  QStringList texts;
  RecordSet rs = db->conn().query(
      QStringLiteral("select LogMsg from xxAPLOG where ActionID = ? and ProgID = ? order by RNo"),
      {QStringLiteral("變價作業"), QStringLiteral("ZRX0103")});
  // Only rows with this action and program id are returned, in RNo order.
  for (; !rs.eof(); rs.moveNext()) texts << rs.text(0);
  return texts;
}

void PCFileTest::RefuseItem(const QString& name) {
  // PostgreSQL takes a trigger function plus one trigger for both INSERT and UPDATE; the other
  // backend gets one trigger per event, each with a WHEN clause and RAISE(ABORT, ...) in its body.
  if (GetParam() == Backend::PG) {
    db->exec(QStringLiteral(
                 "CREATE FUNCTION zrx_refuse_item() RETURNS trigger AS $$ BEGIN "
                 "IF NEW.ItemName = '%1' THEN RAISE EXCEPTION 'item refused'; END IF; "
                 "RETURN NEW; END $$ LANGUAGE plpgsql")
                 .arg(name));
    db->exec(QStringLiteral("CREATE TRIGGER zrx_refuse BEFORE INSERT OR UPDATE ON MenuItem "
                            "FOR EACH ROW EXECUTE FUNCTION zrx_refuse_item()"));
  } else {
    for (const char* when : {"INSERT", "UPDATE"})
      db->exec(QStringLiteral("CREATE TRIGGER zrx_refuse_%1 BEFORE %1 ON MenuItem WHEN NEW.ItemName = "
                              "'%2' BEGIN SELECT RAISE(ABORT, 'item refused'); END")
                   .arg(QString::fromLatin1(when), name));
  }
}

QString PCFileTest::Columns(const QString& line) const {
  // PostgreSQL reports unquoted names in lower case, so "TypeNo,ItemNo" becomes "typeno,itemno"
  // there; the other backend gets the line unchanged.
  return GetParam() == Backend::PG ? line.toLower() : line;
}

QString PCHeader() { return PCFileHeader(); }

// The full header without its last column, ImgFile: thirteen names, with the same spaces after the
// commas before Remark, CtrlFlag and AvailTime.
QString PCHeader13() {
  return QStringLiteral(
      "TypeNo,ItemNo,ItemName,ItemType,Price1,Price2,Price3,KPtype,OpenCode,ItemCode, Remark, "
      "CtrlFlag, AvailTime");
}
