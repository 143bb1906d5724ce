#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <sys/resource.h>

#include "common/text_file.h"

namespace {

QByteArray readBytes(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeBytes(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(bytes);
}

class StoreFile : public ::testing::Test {
 protected:
  QString path(const QString& name = QStringLiteral("SS20240305_S001.txt")) const {
    return dir_.filePath(name);
  }
  QStringList entries() const { return QDir(dir_.path()).entryList(QDir::Files); }
  QTemporaryDir dir_;
};

TEST_F(StoreFile, WritesBig5WithCrLfAfterEveryLineAndNoBom) {
  QString error;
  ASSERT_TRUE(WriteStoreFile(path(), {QStringLiteral("TABLECSV_MenuType"),
                                      QStringLiteral("'中文',1"), QString()},
                             &error))
      << error.toStdString();
  EXPECT_EQ(readBytes(path()), QByteArray("TABLECSV_MenuType\r\n'\xA4\xA4\xA4\xE5',1\r\n\r\n"));
  EXPECT_EQ(entries(), QStringList{QStringLiteral("SS20240305_S001.txt")});  // no .tmp left
}

TEST_F(StoreFile, ReplacesAnOlderFileCompletely) {
  writeBytes(path(), QByteArray(1000, 'x'));
  ASSERT_TRUE(WriteStoreFile(path(), {QStringLiteral("new")}, nullptr));
  EXPECT_EQ(readBytes(path()), QByteArray("new\r\n"));
  ASSERT_TRUE(WriteStoreFile(path(), {}, nullptr));
  EXPECT_EQ(readBytes(path()), QByteArray());
}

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

TEST_F(StoreFile, FolderThatCannotBeWrittenGivesAClearError) {
  const QString target = dir_.filePath(QStringLiteral("missing/PP20240305.txt"));
  QString error;
  EXPECT_FALSE(WriteStoreFile(target, {QStringLiteral("x")}, &error));
  EXPECT_TRUE(error.contains(target)) << error.toStdString();
  EXPECT_FALSE(QFile::exists(target));
  EXPECT_FALSE(QFile::exists(target + QStringLiteral(".tmp")));
}

// The disk fills part-way through a write: here a file-size limit of the process stops the
// write after some bytes, as a full disk does, and the next write meets the system's error.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &old_);
    rlimit lim = old_;
    lim.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &lim);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, oldHandler_);
  }

 private:
  rlimit old_{};
  void (*oldHandler_)(int) = nullptr;
};

TEST_F(StoreFile, WriteStoppedPartWayNamesTheSystemError) {
  const QString expected = QString::fromLocal8Bit(strerror(EFBIG));
  const struct {
    const char* what;
    int lines;  // of 40 bytes: within and beyond the file's write buffer
  } cases[] = {{"small", 100}, {"large", 2000}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const QStringList lines(c.lines, QString(38, QLatin1Char('x')));
    QString writeError, appendError;
    {
      FileSizeLimit limit(1000);
      EXPECT_FALSE(WriteStoreFile(path(), lines, &writeError));
      EXPECT_FALSE(AppendStoreFile(path(QStringLiteral("PP.txt")), lines, &appendError));
    }
    for (const QString& error : {writeError, appendError}) {
      EXPECT_TRUE(error.contains(expected)) << error.toStdString();
      EXPECT_FALSE(error.contains(QStringLiteral("Unknown error"))) << error.toStdString();
    }
    EXPECT_FALSE(QFile::exists(path()));
    QFile::remove(path(QStringLiteral("PP.txt")));
  }
}

TEST_F(StoreFile, ReadsBackWhatItWrote) {
  const QStringList lines = {QStringLiteral("TABLECSV_MenuItem"), QStringLiteral("'咖哩飯',120"),
                             QString(), QStringLiteral("end")};
  ASSERT_TRUE(WriteStoreFile(path(), lines, nullptr));
  QStringList read;
  ASSERT_TRUE(ReadStoreFile(path(), read, nullptr));
  EXPECT_EQ(read, lines);
}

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
      {"utf-8 with bom", QByteArray("\xEF\xBB\xBF") + QStringLiteral("中\r\n文").toUtf8(),
       {QStringLiteral("中"), QStringLiteral("文")}},
  };
  for (const Case& c : cases) {
    writeBytes(path(), c.bytes);
    QStringList read{QStringLiteral("stale")};
    EXPECT_TRUE(ReadStoreFile(path(), read, nullptr)) << c.name;
    EXPECT_EQ(read, c.lines) << c.name;
  }
}

TEST_F(StoreFile, MissingFileIsAnError) {
  QStringList read{QStringLiteral("stale")};
  QString error;
  EXPECT_FALSE(ReadStoreFile(path(QStringLiteral("none.txt")), read, &error));
  EXPECT_TRUE(read.isEmpty());
  EXPECT_TRUE(error.contains(QStringLiteral("none.txt")));
}

}  // namespace
