// The PP file: its exact bytes, the .bak rotation and a failed export.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "common/big5.h"
#include "common/temp_beside.h"
#include "promo/pp_file.h"
#include "support/test_env.h"

namespace {

// The day every export in this file runs for. Names follow from it, so today's file is
// PP20240510.txt, and a promotion ending 2024/05/10 already counts as over.
const QDate kToday(2024, 5, 10);

// Returns an empty array when the file cannot be opened, so a missing file compares the same as an
// empty one.
QByteArray ReadBytes(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return f.readAll();
}

// WriteOnly truncates a file already under that name. A failed open records a fatal failure and
// returns from this helper only; the calling test keeps running.
void WriteBytes(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(bytes);
}

// Each test runs once per back end. SetUp skips through REQUIRE_BACKEND before anything is
// created, then builds the program folder, the database and the output folder the exports write
// into.
class PPFileTest : public ::testing::TestWithParam<Backend> {
 protected:
  void SetUp() override {
    REQUIRE_BACKEND(GetParam());
    dir = std::make_unique<TempProgramDir>();
    db = std::make_unique<TestDb>(GetParam());
    ASSERT_TRUE(db->ok()) << db->error().toStdString();
    ASSERT_TRUE(out.isValid());
  }
  void AddPromo(const QString& name, const QString& from, const QString& to, const QString& qty,
                const QString& code) {
    // Inserts one promotion whose other fields are fixed: type II, 紅茶 as trigger and discounted
    // item, group G1, store A01, user ZAVI and a FileDate, with UpdDate left unset. Single quotes
    // in the name are doubled, so Joe's goes in as 'Joe''s'. The quantity is placed unquoted, so
    // it must be a number.
    db->exec(QStringLiteral(
                 "INSERT INTO PROMOL2 (PromoName, PromoType, PDateB, PDateE, CheckItem, CheckGroup, "
                 "MatchItem, MatchGroup, MatchItem2, MatchGroup2, MatchQty, PriceCode, Remark, "
                 "StoreID, UserID, FileDate) VALUES ('%1', 'II', '%2', '%3', '紅茶', '', '紅茶', 'G1', "
                 "'', '', %4, '%5', '', 'A01', 'ZAVI', '2024-05-01 10:00:00')")
                 .arg(QString(name).replace(QLatin1Char('\''), QStringLiteral("''")), from, to, qty, code));
  }
  QString Path(const QString& name) const { return QDir(out.path()).filePath(name); }
  // Lists regular files only, sorted by name. Folder() is used where links and folders must show
  // as well.
  QStringList Files() const { return QDir(out.path()).entryList(QDir::Files, QDir::Name); }
  // Every name in the folder (files, links, links to nothing, folders) with what it holds.
  QStringList Folder() const {
    QStringList all;
    for (const QFileInfo& info :
         QDir(out.path()).entryInfoList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot,
                                        QDir::Name)) {
      QString what = info.fileName();
      // A link shows its target rather than what it holds, so a write through it would show in the
      // target and not here. A folder gets a trailing slash, and its contents are not read.
      if (info.isSymLink()) what += " -> " + info.symLinkTarget();
      else if (info.isDir()) what += "/";
      else what += ": " + QString::fromLatin1(ReadBytes(info.filePath()));
      all << what;
    }
    return all;
  }
  // The previous export of three days, the older .bak of the first.
  void PreviousFiles() {
    // Today's PP20240510.txt is among them, so a successful export must move it to PP20240510.bak
    // before the new file can take its name.
    WriteBytes(Path("PP20240501.txt"), "first\r\n");
    WriteBytes(Path("PP20240501.bak"), "older\r\n");
    WriteBytes(Path("PP20240505.txt"), "fifth\r\n");
    WriteBytes(Path("PP20240510.txt"), "this morning\r\n");
  }

  // Members are destroyed in reverse order: the output folder first, then the database, then the
  // program folder.
  std::unique_ptr<TempProgramDir> dir;
  std::unique_ptr<TestDb> db;
  QTemporaryDir out;
};

}  // namespace

// The name is PP, then the day as yyyyMMdd, then .txt.
TEST(PPFile, NameCarriesTheDay) {
  EXPECT_EQ(PPFileName(QDate(2024, 5, 1)), QStringLiteral("PP20240501.txt"));
}

// Of three promotions only two are current: the open-ended one with the 0000/00/00 and 9999/99/99
// markers, and the one ending tomorrow. The one ending on kToday is left out, so rows is 2.
TEST_P(PPFileTest, ExactBytesOfCurrentAndOpenEndedPromotions) {
  AddPromo(QStringLiteral("Joe's 特價"), QStringLiteral("0000/00/00"), QStringLiteral("9999/99/99"),
           QStringLiteral("2"), QStringLiteral("50"));
  AddPromo(QStringLiteral("今天結束"), QStringLiteral("2024/05/01"), QStringLiteral("2024/05/10"),
           QStringLiteral("1"), QStringLiteral("10"));
  AddPromo(QStringLiteral("明天結束"), QStringLiteral("2024/05/01"), QStringLiteral("2024/05/11"),
           QStringLiteral("1.5"), QStringLiteral("10"));
  const PPExportResult r = ExportPPFile(out.path(), kToday);
  ASSERT_EQ(r.outcome, PPExportResult::Outcome::Written) << r.message.toStdString();
  EXPECT_EQ(r.rows, 2);
  EXPECT_EQ(r.path, Path(QStringLiteral("PP20240510.txt")));
  // The success message ends with the path without its .txt extension.
  EXPECT_EQ(r.message, QStringLiteral("成功轉出促銷資料:") + Path(QStringLiteral("PP20240510")));
  // No .bak appears because the folder held no earlier PP file.
  EXPECT_EQ(Files(), QStringList{QStringLiteral("PP20240510.txt")});

  // PostgreSQL reports the column names in lower case, SQLite as the table declares them.
  const QString columns =
      GetParam() == Backend::PG
          ? QStringLiteral("promoname,matchitem,matchgroup,matchitem2,matchgroup2,pdateb,pdatee,"
                           "promotype,checkitem,checkgroup,pricecode,matchqty,remark,storeid,userid,"
                           "filedate,upddate")
          : QStringLiteral("PromoName,MatchItem,MatchGroup,MatchItem2,MatchGroup2,PDateB,PDateE,"
                           "PromoType,CheckItem,CheckGroup,PriceCode,MatchQty,Remark,StoreID,UserID,"
                           "FileDate,UPDDate");
  // Text fields are single-quoted with inner quotes doubled. MatchQty is written bare (2, 1.5)
  // while PriceCode stays quoted, FileDate comes out with slashes, the unset UpdDate is a bare
  // NULL, and every line, the header too, ends in CRLF.
  const QString text =
      columns + QStringLiteral("\r\n") +
      QStringLiteral("'Joe''s 特價','紅茶','G1','','','0000/00/00','9999/99/99','II','紅茶','','50',2,'',"
                     "'A01','ZAVI','2024/05/01 10:00:00',NULL\r\n") +
      QStringLiteral("'明天結束','紅茶','G1','','','2024/05/01','2024/05/11','II','紅茶','','10',1.5,'',"
                     "'A01','ZAVI','2024/05/01 10:00:00',NULL\r\n");
  QByteArray expected;
  // The file is in Big5, so the expected text is converted the same way, and that conversion must
  // itself succeed.
  ASSERT_TRUE(ToBig5(text, expected));
  // On a mismatch the file's raw bytes are printed.
  EXPECT_EQ(ReadBytes(r.path), expected) << ReadBytes(r.path).toStdString();
}

TEST_P(PPFileTest, ExportingTwiceKeepsThePreviousFileAsBak) {
  AddPromo(QStringLiteral("第一"), QStringLiteral("0000/00/00"), QStringLiteral("9999/99/99"),
           QStringLiteral("1"), QStringLiteral("1"));
  // Another day's file with an older .bak, and a file without the PP prefix that the rotation must
  // leave alone.
  WriteBytes(Path(QStringLiteral("PP20240501.txt")), "old\r\n");
  WriteBytes(Path(QStringLiteral("PP20240501.bak")), "older\r\n");
  WriteBytes(Path(QStringLiteral("XX20240501.txt")), "other\r\n");
  // Left behind by runs that were killed before their file took its name (the new file, an
  // older .bak held aside, the nested temporary name of older versions).
  for (const char* name : {"PP20240509.txt.k3J9aQ.tmp", "PP20240508.bak.AbC123.tmp",
                           "PP20240507.txt.k3J9aQ.tmp.x7Y8z9.tmp"}) {
    WriteBytes(Path(QString::fromLatin1(name)), "half");
    // setFileTime works only on an open file, so each leftover is reopened and its modification
    // time set an hour back. The final listing expects all three gone.
    QFile old(Path(QString::fromLatin1(name)));
    ASSERT_TRUE(old.open(QIODevice::ReadWrite));
    ASSERT_TRUE(old.setFileTime(QDateTime::currentDateTime().addSecs(-3600),
                                QFileDevice::FileModificationTime));
  }
  // First export: PP20240501.txt becomes PP20240501.bak, replacing the older .bak, and today's
  // file is written.
  ASSERT_EQ(ExportPPFile(out.path(), kToday).outcome, PPExportResult::Outcome::Written);
  // Kept so the second export's .bak can be compared with it byte for byte.
  const QByteArray first = ReadBytes(Path(QStringLiteral("PP20240510.txt")));
  AddPromo(QStringLiteral("第二"), QStringLiteral("0000/00/00"), QStringLiteral("9999/99/99"),
           QStringLiteral("1"), QStringLiteral("1"));
  // The second export on the same day moves the first one's output to PP20240510.bak before
  // writing the new file.
  ASSERT_EQ(ExportPPFile(out.path(), kToday).outcome, PPExportResult::Outcome::Written);
  EXPECT_EQ(Files(), (QStringList{"PP20240501.bak", "PP20240510.bak", "PP20240510.txt",
                                  "XX20240501.txt"}));
  EXPECT_EQ(ReadBytes(Path(QStringLiteral("PP20240501.bak"))), QByteArray("old\r\n"));
  EXPECT_EQ(ReadBytes(Path(QStringLiteral("PP20240510.bak"))), first);
  // The header plus the two promotions now stored.
  EXPECT_EQ(ReadBytes(Path(QStringLiteral("PP20240510.txt"))).count("\r\n"), 3);
}

TEST_P(PPFileTest, AFailedExportLeavesTheFolderAsItWas) {
  // A name code page 950 cannot hold makes the file fail after the query.
  AddPromo(QStringLiteral("新品 😀"), QStringLiteral("0000/00/00"), QStringLiteral("9999/99/99"),
           QStringLiteral("1"), QStringLiteral("1"));
  // Neither existing file may be moved to .bak or changed when the export fails.
  WriteBytes(Path(QStringLiteral("PP20240510.txt")), "today\r\n");
  WriteBytes(Path(QStringLiteral("PP20240509.txt")), "yesterday\r\n");
  const PPExportResult r = ExportPPFile(out.path(), kToday);
  EXPECT_EQ(r.outcome, PPExportResult::Outcome::Failed);
  EXPECT_EQ(r.message, QStringLiteral("促銷資料轉出錯誤"));
  // Unlike the NoData case, yesterday's file is still a .txt, so nothing is rotated once the
  // export fails.
  EXPECT_EQ(Files(), (QStringList{"PP20240509.txt", "PP20240510.txt"}));
  EXPECT_EQ(ReadBytes(Path(QStringLiteral("PP20240510.txt"))), QByteArray("today\r\n"));
  // The failure message is also written to the program's log.
  EXPECT_TRUE(dir->readLog().contains(QStringLiteral("促銷資料轉出錯誤")));

  // A database error as well.
  db->exec(QStringLiteral("DROP TABLE PROMOL2"));
  // Now the query itself fails, and the folder is again left as it was.
  EXPECT_EQ(ExportPPFile(out.path(), kToday).outcome, PPExportResult::Outcome::Failed);
  EXPECT_EQ(Files(), (QStringList{"PP20240509.txt", "PP20240510.txt"}));
  // And a folder that does not exist.
  EXPECT_EQ(ExportPPFile(Path(QStringLiteral("missing")), kToday).outcome,
            PPExportResult::Outcome::Failed);
}

TEST_P(PPFileTest, WithoutCurrentPromotionsNothingIsWrittenAndTheOldFilesAreMovedAside) {
  AddPromo(QStringLiteral("今天結束"), QStringLiteral("2024/05/01"), QStringLiteral("2024/05/10"),
           QStringLiteral("1"), QStringLiteral("10"));
  WriteBytes(Path(QStringLiteral("PP20240509.txt")), "yesterday\r\n");
  // The only stored promotion ends on kToday, so it is not current and the outcome is NoData.
  const PPExportResult r = ExportPPFile(out.path(), kToday);
  EXPECT_EQ(r.outcome, PPExportResult::Outcome::NoData);
  EXPECT_EQ(r.message, QStringLiteral("沒有促銷資料"));
  // Even with nothing written, yesterday's file is renamed to .bak.
  EXPECT_EQ(Files(), QStringList{QStringLiteral("PP20240509.bak")});
  EXPECT_TRUE(dir->readLog().contains(QStringLiteral("沒有促銷資料")));
}

// Whichever rename of the export fails, every rename made before it is undone: the previous PP
// files, the older .bak among them, stand under their names, and no temporary file is left.
TEST_P(PPFileTest, ARenameFailingAtAnyStepLeavesThePreviousFiles) {
  AddPromo(QStringLiteral("全部"), QStringLiteral("0000/00/00"), QStringLiteral("9999/99/99"),
           QStringLiteral("1"), QStringLiteral("1"));
  PreviousFiles();
  // A snapshot of names, link targets and contents that every failed run must restore exactly.
  const QStringList before = Folder();
  // The renames of a whole export: the older .bak held aside, three files to .bak, the new file.
  const int steps = 5;
  // Each pass makes a different rename fail, from the first to the fifth.
  for (int failing = 1; failing <= steps; ++failing) {
    SCOPED_TRACE(failing);
    int renames = 0;
    // The counter equals failing only once, so only that rename fails, and the renames that undo
    // the earlier ones pass. For example, with failing = 3, renames 1 and 2 succeed, 3 fails, and
    // the undoing renames counted 4 and 5 succeed.
    SetRenameOverFailure([&](const QString&, const QString&) { return ++renames == failing; });
    const PPExportResult r = ExportPPFile(out.path(), kToday);
    // Cleared at once because the hook holds a reference to this pass's counter, which ends with
    // the loop body.
    SetRenameOverFailure(nullptr);
    EXPECT_EQ(r.outcome, PPExportResult::Outcome::Failed);
    // A failed rotation must give a reason.
    EXPECT_FALSE(r.reason.isEmpty());
    EXPECT_EQ(Folder(), before);
  }
  int renames = 0;
  // Every hooked rename after the fifth fails, so the passing export may use at most five.
  SetRenameOverFailure([&](const QString&, const QString&) { return ++renames > steps; });
  const PPExportResult r = ExportPPFile(out.path(), kToday);
  SetRenameOverFailure(nullptr);
  ASSERT_EQ(r.outcome, PPExportResult::Outcome::Written) << r.reason.toStdString();
  // The older .bak is replaced by the first file, and each of the three .txt files now stands as a
  // .bak beside today's new file.
  EXPECT_EQ(Files(), (QStringList{"PP20240501.bak", "PP20240505.bak", "PP20240510.bak", "PP20240510.txt"}));
  EXPECT_EQ(ReadBytes(Path("PP20240501.bak")), QByteArray("first\r\n"));
  EXPECT_EQ(ReadBytes(Path("PP20240510.bak")), QByteArray("this morning\r\n"));
}

// A folder standing under a name the export must take makes a rename fail for real.
TEST_P(PPFileTest, AFolderUnderANameTheRotationNeedsUndoesIt) {
  AddPromo(QStringLiteral("全部"), QStringLiteral("0000/00/00"), QStringLiteral("9999/99/99"),
           QStringLiteral("1"), QStringLiteral("1"));
  // Each folder sits under one name the rotation must take, so each one is reached after a
  // different number of renames.
  const char* const folders[] = {
      "PP20240501.bak/",  // the first file's .bak: nothing moved yet
      "PP20240505.bak/",  // the second's: the first already moved
      "PP20240510.txt/",  // today's name: every old file already moved
  };
  for (const char* name : folders) {
    SCOPED_TRACE(name);
    // The output folder is emptied first, folders recursively, because the previous pass left a
    // folder behind.
    for (const QString& f : QDir(out.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot))
      QFileInfo(Path(f)).isDir() ? QDir(Path(f)).removeRecursively() : QFile::remove(Path(f));
    PreviousFiles();
    // chopped(1) drops the trailing slash.
    const QString folder = Path(QString::fromLatin1(name).chopped(1));
    // Removes the file PreviousFiles just wrote under that name, if there is one, so the folder
    // can take the name.
    QFile::remove(folder);
    // The subfolder makes the folder non-empty.
    ASSERT_TRUE(QDir().mkpath(folder + "/inside"));
    const QStringList before = Folder();
    const PPExportResult r = ExportPPFile(out.path(), kToday);
    EXPECT_EQ(r.outcome, PPExportResult::Outcome::Failed);
    EXPECT_EQ(r.message, QStringLiteral("促銷資料轉出錯誤"));
    // The reason names the folder that stood in the way.
    EXPECT_TRUE(r.reason.contains(folder)) << r.reason.toStdString();
    EXPECT_EQ(Folder(), before);
    // The rollback leaves the folder's contents as they were.
    EXPECT_TRUE(QFileInfo::exists(folder + "/inside"));
  }
}

TEST_P(PPFileTest, ALinkUnderABakNameIsReplacedNeverWrittenThrough) {
  AddPromo(QStringLiteral("全部"), QStringLiteral("0000/00/00"), QStringLiteral("9999/99/99"),
           QStringLiteral("1"), QStringLiteral("1"));
  // The link points into a separate temporary folder, so a write through it would land outside the
  // output folder.
  QTemporaryDir outside;
  const QString target = QDir(outside.path()).filePath("victim.txt");
  // Runs once with the link dangling and once with it pointing at a file that holds keep.
  for (const bool targetExists : {false, true}) {
    SCOPED_TRACE(targetExists ? "link to a file" : "dangling link");
    // System is included so a dangling link left by the previous pass is also found and removed.
    for (const QString& f : QDir(out.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot))
      QFile::remove(Path(f));
    QFile::remove(target);
    if (targetExists) WriteBytes(target, "keep");
    WriteBytes(Path("PP20240501.txt"), "first\r\n");
    // QFile::link makes PP20240501.bak a link to target.
    ASSERT_TRUE(QFile::link(target, Path("PP20240501.bak")));
    ASSERT_EQ(ExportPPFile(out.path(), kToday).outcome, PPExportResult::Outcome::Written);
    // The rotation replaces the link itself with the renamed file instead of writing through it.
    EXPECT_FALSE(QFileInfo(Path("PP20240501.bak")).isSymLink());
    EXPECT_EQ(ReadBytes(Path("PP20240501.bak")), QByteArray("first\r\n"));
    // A dangling target is not created, and an existing one keeps its bytes.
    EXPECT_EQ(QFileInfo::exists(target), targetExists);
    if (targetExists) EXPECT_EQ(ReadBytes(target), QByteArray("keep"));
    EXPECT_EQ(Files(), (QStringList{"PP20240501.bak", "PP20240510.txt"}));
  }
}

TEST_P(PPFileTest, APromotionWithACommaInATextIsRefusedByName) {
  // Two promotions each carry an ASCII comma, one in the name and one in the remark.
  AddPromo(QStringLiteral("好"), QStringLiteral("0000/00/00"), QStringLiteral("9999/99/99"),
           QStringLiteral("1"), QStringLiteral("1"));
  AddPromo(QStringLiteral("買一,送一"), QStringLiteral("0000/00/00"), QStringLiteral("9999/99/99"),
           QStringLiteral("1"), QStringLiteral("1"));
  db->exec("UPDATE PROMOL2 SET Remark = '內用,外帶' WHERE PromoName = '好'");
  WriteBytes(Path(QStringLiteral("PP20240509.txt")), "yesterday\r\n");
  const PPExportResult r = ExportPPFile(out.path(), kToday);
  // The export refuses the whole file. Its reason names every offending promotion and field, not
  // just the first one found.
  EXPECT_EQ(r.outcome, PPExportResult::Outcome::Failed);
  EXPECT_EQ(r.message, QStringLiteral("促銷資料轉出錯誤"));
  EXPECT_TRUE(r.reason.contains(QStringLiteral("促銷「買一,送一」的促銷名稱含有逗號"))) << r.reason.toStdString();
  EXPECT_TRUE(r.reason.contains(QStringLiteral("促銷「好」的備註含有逗號"))) << r.reason.toStdString();
  // Nothing is rotated on this failure either.
  EXPECT_EQ(Files(), QStringList{QStringLiteral("PP20240509.txt")});
  EXPECT_TRUE(dir->readLog().contains(QStringLiteral("買一,送一")));
}

// Runs every test of the fixture on both back ends, named by BackendParamName.
INSTANTIATE_TEST_SUITE_P(Db, PPFileTest, BothBackends, BackendParamName);
