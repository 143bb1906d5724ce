/*
 * Tests the store-file writer, its two readers and the temporary-name helpers, each test in its
 * own temporary folder. A write must give Big5 bytes with CR LF after every line and no byte-order
 * mark. It may replace the old file only whole, and must leave no temporary behind when it fails.
 * The readers take CR LF or LF line ends and refuse a UTF-8 byte-order mark; the checked reader
 * also refuses non-Big5 bytes and lone CRs, and can hand back each line's raw bytes. A process
 * file-size limit stands in for a full disk, and an injected temporary-name source lets a link be
 * planted under the exact name the writer will draw.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <functional>
#include <sys/resource.h>

#include "common/store_file_temp.h"
#include "common/text_file.h"

namespace {

// Returns an empty array when the file cannot be opened, so a missing file and an empty file
// compare alike; tests that must tell them apart check existence on their own.
QByteArray readBytes(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Truncate makes a shorter write replace a longer earlier content completely. The ASSERT only
// returns from this helper, not from the calling test.
void writeBytes(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(bytes);
}

// Each test gets a fresh QTemporaryDir, which is removed together with its contents when the
// fixture is destroyed.
class StoreFile : public ::testing::Test {
 protected:
  QString path(const QString& name = QStringLiteral("SS20240305_S001.txt")) const {
    return dir_.filePath(name);
  }
  // Lists with QDir::Files only; checks that must also see entries this filter leaves out add
  // QDir::System.
  QStringList entries() const { return QDir(dir_.path()).entryList(QDir::Files); }
  QTemporaryDir dir_;
};

// The third line is an empty QString, so the expected bytes end with a second CR LF. Every line,
// the last and the empty ones included, gets its own line end, and the bytes start directly with
// the first letter.
TEST_F(StoreFile, WritesBig5WithCrLfAfterEveryLineAndNoBom) {
  QString error;
  ASSERT_TRUE(WriteStoreFile(path(), {QStringLiteral("TABLECSV_MenuType"),
                                      QStringLiteral("'中文',1"), QString()},
                             &error))
      << error.toStdString();
  EXPECT_EQ(readBytes(path()), QByteArray("TABLECSV_MenuType\r\n'\xA4\xA4\xA4\xE5',1\r\n\r\n"));
  EXPECT_EQ(entries(), QStringList{QStringLiteral("SS20240305_S001.txt")});  // no .tmp left
}

// 1000 old bytes followed by 5 new ones proves the file is truncated, not overwritten in place. An
// empty list then gives a zero-byte file, not a lone CR LF.
TEST_F(StoreFile, ReplacesAnOlderFileCompletely) {
  writeBytes(path(), QByteArray(1000, 'x'));
  ASSERT_TRUE(WriteStoreFile(path(), {QStringLiteral("new")}, nullptr));
  EXPECT_EQ(readBytes(path()), QByteArray("new\r\n"));
  ASSERT_TRUE(WriteStoreFile(path(), {}, nullptr));
  EXPECT_EQ(readBytes(path()), QByteArray());
}

// The second line holds a character Big5 cannot encode. The error must name that character and the
// line counted from 1, and the old file stays byte for byte with no temporary beside it.
TEST_F(StoreFile, RefusesTextBig5CannotHoldAndKeepsTheOldFile) {
  writeBytes(path(), QByteArray("old\r\n"));
  QString error;
  EXPECT_FALSE(WriteStoreFile(path(), {QStringLiteral("牛肉麵"), QStringLiteral("酸辣汤😀")},
                              &error));
  EXPECT_TRUE(error.contains(QStringLiteral("汤"))) << error.toStdString();
  EXPECT_TRUE(error.contains(QStringLiteral(" 2 "))) << error.toStdString();  // the line
  EXPECT_EQ(readBytes(path()), QByteArray("old\r\n"));
  EXPECT_EQ(entries(), QStringList{QStringLiteral("SS20240305_S001.txt")});
}

TEST_F(StoreFile, NamesACharacterOutsideTheBasicPlaneWhole) {
  QString error;
  EXPECT_FALSE(WriteStoreFile(path(), {QStringLiteral("A"), QStringLiteral("B"),
                                       QStringLiteral("早餐😀")},
                              &error));
  EXPECT_TRUE(error.contains(QStringLiteral("😀"))) << error.toStdString();
  EXPECT_TRUE(error.contains(QStringLiteral(" 3 "))) << error.toStdString();
  EXPECT_FALSE(QFile::exists(path()));
}

// The subfolder is never created, so not even the temporary can be made. The error must carry the
// full target path.
TEST_F(StoreFile, FolderThatCannotBeWrittenGivesAClearError) {
  const QString target = dir_.filePath(QStringLiteral("missing/PP20240305.txt"));
  QString error;
  EXPECT_FALSE(WriteStoreFile(target, {QStringLiteral("x")}, &error));
  EXPECT_TRUE(error.contains(target)) << error.toStdString();
  EXPECT_FALSE(QFile::exists(target));
  EXPECT_TRUE(QDir(dir_.path()).entryList({"*.tmp"}, QDir::Files | QDir::System).isEmpty());  // no temporary file left
}

// The disk fills part-way through a write: here a file-size limit of the process stops the
// write after some bytes, as a full disk does, and the next write meets the system's error.
class FileSizeLimit {
 public:
  // SIGXFSZ is ignored first because, by default, passing RLIMIT_FSIZE ends the process with that
  // signal; ignored, the write fails with EFBIG instead. Only the soft limit is lowered and the
  // hard limit is kept, so the destructor can raise it back.
  explicit FileSizeLimit(rlim_t bytes) {
    oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &old_);
    rlimit lim = old_;
    lim.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &lim);
  }
  // The limit is restored before the old handler, so no write can meet the low limit while the
  // signal would again end the process.
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, oldHandler_);
  }

 private:
  // The limits in force before the constructor, restored whole.
  rlimit old_{};
  void (*oldHandler_)(int) = nullptr;
};

// The expected text comes from strerror at run time because the wording depends on the system and
// locale.
TEST_F(StoreFile, WriteStoppedPartWayNamesTheSystemError) {
  const QString expected = QString::fromLocal8Bit(strerror(EFBIG));
  const struct {
    const char* what;
    int lines;  // of 40 bytes: within and beyond the file's write buffer
  } cases[] = {{"small", 100}, {"large", 2000}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Each line is 38 characters plus CR LF, 40 bytes: 100 lines make 4000 bytes and 2000 lines
    // make 80000, both past the 1000-byte limit.
    const QStringList lines(c.lines, QString(38, QLatin1Char('x')));
    QString writeError, appendError;
    {
      // The inner scope lifts the limit before the checks and the cleanup run, so they can write
      // freely.
      FileSizeLimit limit(1000);
      EXPECT_FALSE(WriteStoreFile(path(), lines, &writeError));
      // Appending goes to another name. The test removes that file at the end of each case instead
      // of requiring that it be absent.
      EXPECT_FALSE(AppendStoreFile(path(QStringLiteral("PP.txt")), lines, &appendError));
    }
    for (const QString& error : {writeError, appendError}) {
      EXPECT_TRUE(error.contains(expected)) << error.toStdString();
      // The message must carry the system's text for the error, not a generic unknown-error
      // wording.
      EXPECT_FALSE(error.contains(QStringLiteral("Unknown error"))) << error.toStdString();
    }
    // The whole-file write leaves nothing under the name, since no file existed before it.
    EXPECT_FALSE(QFile::exists(path()));
    QFile::remove(path(QStringLiteral("PP.txt")));
  }
}

// Four lines with an empty one in the middle come back equal: empty lines are kept, and the final
// CR LF does not add an extra empty line.
TEST_F(StoreFile, ReadsBackWhatItWrote) {
  const QStringList lines = {QStringLiteral("TABLECSV_MenuItem"), QStringLiteral("'咖哩飯',120"),
                             QString(), QStringLiteral("end")};
  ASSERT_TRUE(WriteStoreFile(path(), lines, nullptr));
  QStringList read;
  ASSERT_TRUE(ReadStoreFile(path(), read, nullptr));
  EXPECT_EQ(read, lines);
}

// Worked example: "a\r\n\r\n" reads as two lines, "a" and an empty one, so a final line end closes
// a line rather than opening one; an empty file gives an empty list. The user-defined-area case
// maps those bytes to private-use code points, as the expected strings show.
TEST_F(StoreFile, ReadsLineEndsAndEncodings) {
  struct Case {
    const char* name;
    QByteArray bytes;
    QStringList lines;
  };
  const Case cases[] = {
      {"crlf", QByteArray("a\r\n\xA4\xA4\r\n"), {QStringLiteral("a"), QStringLiteral("中")}},
      {"lf", QByteArray("a\n\xA4\xE5\n"), {QStringLiteral("a"), QStringLiteral("文")}},
      {"no last line end", QByteArray("a\r\nb"), {QStringLiteral("a"), QStringLiteral("b")}},
      {"empty lines kept", QByteArray("a\r\n\r\n"), {QStringLiteral("a"), QString()}},
      {"empty file", QByteArray(), {}},
      {"user-defined areas", QByteArray("\xFA\x40\r\n\x8E\x40\xC6\xA1\r\n"),
       {QStringLiteral("\uE000"), QStringLiteral("\uE311\uF6B1")}},
  };
  for (const Case& c : cases) {
    writeBytes(path(), c.bytes);
    // Preset to "stale" to show that the reader replaces the list rather than appending to it.
    QStringList read{QStringLiteral("stale")};
    EXPECT_TRUE(ReadStoreFile(path(), read, nullptr)) << c.name;
    EXPECT_EQ(read, c.lines) << c.name;
  }
}

// Three refusals are checked in turn: a good Big5 file is read, a UTF-8 body is refused at its
// first bad line, and a lone CR is refused; a missing file fails as well.
TEST_F(StoreFile, CheckedReadRefusesBytesThatAreNotBig5) {
  QStringList read;
  QString error;
  writeBytes(path(), QByteArray("a\r\n\xA4\xA4\r\n"));
  EXPECT_TRUE(ReadStoreFileChecked(path(), read, &error)) << error.toStdString();
  EXPECT_EQ(read, (QStringList{QStringLiteral("a"), QStringLiteral("中")}));
  // A UTF-8 file without a byte-order mark is not Big5.
  writeBytes(path(), QByteArray("a\r\n") + QStringLiteral("牛肉麵").toUtf8() + "\r\n");
  EXPECT_FALSE(ReadStoreFileChecked(path(), read, &error));
  // On refusal the list is emptied, not left holding the two lines from the previous read.
  EXPECT_TRUE(read.isEmpty());
  // The line number in the message counts from 1; the UTF-8 text starts on the file's second line.
  EXPECT_TRUE(error.contains(QStringLiteral("第 2 行"))) << error.toStdString();
  // Lines ending in CR alone would read as one line: refused, naming the line.
  writeBytes(path(), QByteArray("a\r\nb\rc\rd\r\n"));
  EXPECT_FALSE(ReadStoreFileChecked(path(), read, &error));
  EXPECT_TRUE(read.isEmpty());
  EXPECT_TRUE(error.contains(QStringLiteral("第 2 行含有單獨的 CR 字元"))) << error.toStdString();
  // A missing file also makes the checked reader fail.
  EXPECT_FALSE(ReadStoreFileChecked(path(QStringLiteral("none.txt")), read, &error));
}

// No file of the stores' side is in UTF-8: one an editor saved so is refused by every reader,
// not read as Big5 nor taken for UTF-8.
TEST_F(StoreFile, ReadersRefuseAFileStartingWithAUtf8ByteOrderMark) {
  // The file starts with the three-byte UTF-8 mark followed by a UTF-8 body. Both readers are
  // wrapped in std::function so the same checks run on each.
  writeBytes(path(), QByteArray("\xEF\xBB\xBF") + QStringLiteral("TypeNo,TypeName\r\n1,'麵'\r\n").toUtf8());
  const struct {
    const char* reader;
    std::function<bool(QStringList&, QString*)> read;
  } readers[] = {
      {"ReadStoreFile", [&](QStringList& l, QString* e) { return ReadStoreFile(path(), l, e); }},
      {"ReadStoreFileChecked",
       [&](QStringList& l, QString* e) { return ReadStoreFileChecked(path(), l, e); }},
  };
  for (const auto& r : readers) {
    // Preset so that the empty-list check shows the reader clears its output on refusal.
    QStringList read{QStringLiteral("stale")};
    QString error;
    EXPECT_FALSE(r.read(read, &error)) << r.reader;
    EXPECT_TRUE(read.isEmpty()) << r.reader;
    EXPECT_TRUE(error.contains(QStringLiteral("UTF-8")) && error.contains(path()))
        << r.reader << ": " << error.toStdString();
  }
}

// The bytes of each line as the file holds them, for a line handed on unchanged: two codes of
// one character (A2CC and A451 both read as U+5341) stay apart, and the user-defined areas stay
// as they are.
TEST_F(StoreFile, CheckedReadGivesEachLinesOwnBytes) {
  // The lines end in CR LF, LF, CR LF and nothing. The raw list holds each line's bytes without
  // its line end, and the empty line as an empty array.
  const QByteArray bytes("a,'\xA2\xCC'\r\n\xA4\x51\xFA\x40\n\r\nlast");
  writeBytes(path(), bytes);
  QStringList read;
  QList<QByteArray> raw;
  QString error;
  ASSERT_TRUE(ReadStoreFileChecked(path(), read, &error, &raw)) << error.toStdString();
  EXPECT_EQ(read, (QStringList{QStringLiteral("a,'十'"), QStringLiteral("十\uE000"), QString(),
                               QStringLiteral("last")}));
  EXPECT_EQ(raw, (QList<QByteArray>{"a,'\xA2\xCC'", "\xA4\x51\xFA\x40", "", "last"}));
  // The second line's source ending was LF, yet StoreFileBytes writes CR LF after both lines while
  // keeping the lines' own bytes, including the second code of the shared character.
  EXPECT_EQ(StoreFileBytes(raw.mid(0, 2)), QByteArray("a,'\xA2\xCC'\r\n\xA4\x51\xFA\x40\r\n"));
}

// A missing file fails, empties the preset list and names the file in the error.
TEST_F(StoreFile, MissingFileIsAnError) {
  QStringList read{QStringLiteral("stale")};
  QString error;
  EXPECT_FALSE(ReadStoreFile(path(QStringLiteral("none.txt")), read, &error));
  EXPECT_TRUE(read.isEmpty());
  EXPECT_TRUE(error.contains(QStringLiteral("none.txt")));
}

// A link planted in the folder under any name the writer could write to (the temporary names
// it draws, the fixed temporary name of older versions, the file's own name) never makes the
// writer touch the link's target outside the folder.
TEST_F(StoreFile, NeverWritesThroughALinkPlantedUnderAnyOfItsNames) {
  // Each planted name is tried both with a target file and dangling; the dangling case checks that
  // no target gets created.
  struct Case {
    const char* planted;  // name of the link beside the store file
    bool targetExists;
  };
  const Case cases[] = {
      {"SS20240305_S001.txt.AAAAAA.tmp", true},   // the first temporary name drawn
      {"SS20240305_S001.txt.AAAAAA.tmp", false},  // ... dangling: would create the target
      {"SS20240305_S001.txt.tmp", true},          // the older versions' temporary name
      {"SS20240305_S001.txt.tmp", false},
      {"SS20240305_S001.txt", true},              // the file's own name
      {"SS20240305_S001.txt", false},
  };
  QTemporaryDir outside;
  const QString target = outside.filePath(QStringLiteral("victim.txt"));
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.planted) + (c.targetExists ? " -> file" : " -> nothing"));
    // Clearing the System entries as well removes what the Files listing leaves out, such as the
    // previous case's link when its target is gone.
    for (const QString& name : entries()) QFile::remove(path(name));
    for (const QString& name : QDir(dir_.path()).entryList(QDir::System)) QFile::remove(path(name));
    QFile::remove(target);
    if (c.targetExists) writeBytes(target, QByteArray("keep"));
    ASSERT_TRUE(QFile::link(target, path(QString::fromLatin1(c.planted))));
    int drawn = 0;
    // Each draw returns six copies of the next letter, AAAAAA then BBBBBB, so the first draw hits
    // a name planted there. The write must still succeed, so the writer gets past the planted name
    // without writing through it.
    SetStoreFileTempSource([&drawn] { return QString(6, QLatin1Char('A' + drawn++)); });
    QString error;
    const bool ok = WriteStoreFile(path(), {QStringLiteral("new")}, &error);
    // The source is reset before the ASSERT, which would return from the test and leave it
    // installed for later tests.
    SetStoreFileTempSource(nullptr);
    ASSERT_TRUE(ok) << error.toStdString();
    EXPECT_EQ(readBytes(path()), QByteArray("new\r\n"));
    EXPECT_FALSE(QFileInfo(path()).isSymLink());
    if (c.targetExists)
      EXPECT_EQ(readBytes(target), QByteArray("keep"));
    else
      EXPECT_FALSE(QFileInfo::exists(target));
    // Only the store file and the planted link may remain. When the link was planted under the
    // file's own name, it has been replaced by a regular file.
    for (const QString& name : QDir(dir_.path()).entryList(QDir::Files | QDir::System))
      EXPECT_TRUE(name == QLatin1String("SS20240305_S001.txt") ||
                  name == QLatin1String(c.planted))
          << name.toStdString();  // no temporary file left behind
  }
}

// Worked examples: a name followed by "." plus exactly six letters or digits plus ".tmp" maps back
// to the name, and so does a name plus ".tmp". With five characters, or a "-" in the middle part,
// only ".tmp" is stripped. A name without ".tmp", or ".tmp" alone, gives an empty string.
TEST(StoreFileTemp, TellsTheWritersTemporaryNames) {
  struct Case {
    const char* name;
    const char* of;
  };
  const Case cases[] = {
      {"SS20240305_A01.txt.k3J9aQ.tmp", "SS20240305_A01.txt"},
      {"SS20240305_A01.txt.tmp", "SS20240305_A01.txt"},
      {"XX20240305_A01.txt.000000.tmp", "XX20240305_A01.txt"},
      {"SS20240305_A01.txt", ""},
      {"SS20240305_A01.txt.k3J9a.tmp", "SS20240305_A01.txt.k3J9a"},
      {"SS20240305_A01.txt.k3-9aQ.tmp", "SS20240305_A01.txt.k3-9aQ"},
      {".tmp", ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(StoreFileOfTempName(QString::fromLatin1(c.name)), QString::fromLatin1(c.of)) << c.name;
  // Each call draws a new name, so two calls on one path differ; the drawn file name still maps
  // back to the store file's name.
  const QString a = StoreFileTempPath(QStringLiteral("/f/SS20240305_A01.txt"));
  EXPECT_EQ(StoreFileOfTempName(QFileInfo(a).fileName()), QStringLiteral("SS20240305_A01.txt"));
  EXPECT_NE(a, StoreFileTempPath(QStringLiteral("/f/SS20240305_A01.txt")));
}

}  // namespace
