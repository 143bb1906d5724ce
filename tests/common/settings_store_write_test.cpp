// Writing the per-user settings store: a file that cannot be read whole is never saved over,
// the file keeps its encoding, a link under its name is replaced, and programs of the suite
// writing at once lose nothing.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <memory>
#include <unistd.h>

#include "common/big5.h"
#include "common/err.h"
#include "common/settings_store.h"
#include "support/test_env.h"

namespace {

QByteArray Big5(const QString& text) {
  QByteArray bytes;
  EXPECT_TRUE(ToBig5(text, bytes)) << text.toStdString();
  return bytes;
}

void WriteBytes(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
  f.write(bytes);
}

QByteArray ReadBytes(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

// The settings file and whatever the writer left beside it.
QStringList FilesBeside(const TempProgramDir& dir) {
  return QDir(dir.root()).entryList({"settings.ini*"}, QDir::AllEntries | QDir::Hidden | QDir::System);
}

const QByteArray kEntries =
    "[SYS]\r\nID\\APID=ZRX\r\n\r\n[QJVCNT]\r\nADOCntStr\\ZRX=Provider=SQLite;Data Source=ZRXHQ\r\n";

// While alive, the test has the rights of an ordinary user (nobody), so that a file's
// permissions bind it also when the tests run as root, whose reads chmod does not stop.
class OrdinaryUserRights {
 public:
  explicit OrdinaryUserRights(const QString& folder) {
    if (geteuid() != 0) return;
    wasRoot_ = true;
    // The ordinary user creates the lock and the new file in the folder.
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                      QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                      QFileDevice::WriteOther | QFileDevice::ExeOther);
    if (setegid(65534) != 0 || seteuid(65534) != 0) restore();
  }
  ~OrdinaryUserRights() { restore(); }
  bool ok() const { return geteuid() != 0; }

 private:
  void restore() {
    if (!wasRoot_) return;
    if (seteuid(0) != 0 || setegid(0) != 0) ADD_FAILURE() << "could not take the root rights back";
  }
  bool wasRoot_ = false;
};

TEST(SettingsStoreWrite, AFileThatCannotBeReadIsNeverSavedOver) {
  TempProgramDir dir;
  const QString file = SettingsStoreFile();
  WriteBytes(file, kEntries);
  ASSERT_TRUE(QFile::setPermissions(file, QFileDevice::Permissions()));  // chmod 000
  {
    OrdinaryUserRights user(dir.root());
    if (!user.ok()) {
      QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
      GTEST_SKIP() << "the tests run as root and cannot take an ordinary user's rights "
                      "(seteuid refused), and root reads a file whatever its permissions; "
                      "AFileOfAnotherKindIsNeverSavedOver covers the other unreadable files";
    }
    ClearErr();
    QString error;
    EXPECT_FALSE(WriteSetting("ZRX", "ZRX", "FTPRoot", "/srv/ftp", &error));
    EXPECT_TRUE(error.contains(file)) << error.toStdString();
    EXPECT_TRUE(error.contains("ZRX/ZRX/FTPRoot")) << error.toStdString();
    EXPECT_EQ(Err().Description, error);
    EXPECT_EQ(Err().Number, kFileErrorNumber);
    EXPECT_EQ(ReadSetting("SYS", "ID", "APID", "<default>"), "<default>");
  }
  ASSERT_TRUE(QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
  EXPECT_EQ(ReadBytes(file), kEntries);
  EXPECT_EQ(FilesBeside(dir), QStringList{"settings.ini"});
}

// Files that exist but cannot be read whole, whoever runs the test: nothing is written, the
// reason names the file, the file stays as it was.
TEST(SettingsStoreWrite, AFileOfAnotherKindIsNeverSavedOver) {
  const struct {
    const char* what;
    QByteArray bytes;  // empty: a folder under the name
    const char* reason;
  } cases[] = {
      {"a folder under the name", {}, "資料夾"},
      {"neither UTF-8 nor Big5", kEntries + "ZRX\\PPOut=\x81 \r\n", "第 6 行不是 UTF-8 也不是 Big5"},
      {"a UTF-8 byte-order mark before other bytes", "\xEF\xBB\xBF" + kEntries + "x=\xA4\xA4\r\n",
       "不是 UTF-8"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TempProgramDir dir;
    const QString file = SettingsStoreFile();
    if (c.bytes.isEmpty())
      ASSERT_TRUE(QDir().mkpath(file));
    else
      WriteBytes(file, c.bytes);
    QString error;
    EXPECT_FALSE(WriteSetting("ZRX", "ZRX", "FTPRoot", "/srv/ftp", &error));
    EXPECT_TRUE(error.contains(file)) << error.toStdString();
    EXPECT_TRUE(error.contains(QString::fromUtf8(c.reason))) << error.toStdString();
    EXPECT_EQ(ReadSetting("ZRX", "ZRX", "FTPRoot", "<default>"), "<default>");
    if (c.bytes.isEmpty())
      EXPECT_TRUE(QFileInfo(file).isDir());
    else
      EXPECT_EQ(ReadBytes(file), c.bytes);
    EXPECT_EQ(FilesBeside(dir), QStringList{"settings.ini"});
  }
}

// A file an editor saved in Big5 stays Big5 (the lines not changed keep their very bytes, one
// of two codes of 十 and a character of the user-defined areas included); a UTF-8 file stays
// UTF-8, with its byte-order mark when it had one.
TEST(SettingsStoreWrite, TheFileKeepsItsEncoding) {
  const QString before = QStringLiteral(
      "[ZRX]\r\nZRX\\PPOut=D:\\十促銷\uE000\r\n\r\n[QJV]\r\nKP\\CPrinter=十樓印表機\r\n");
  const QString after = QStringLiteral(
      "[ZRX]\r\nZRX\\PPOut=D:\\十促銷\uE000\r\nZRX\\FTPRoot=D:\\總部\r\n\r\n[QJV]\r\n"
      "KP\\CPrinter=十樓印表機\r\n");
  // In the Big5 file 十 is written A2CC, which reads as 十 but is not what 十 is written as.
  const auto asBig5File = [](const QString& text) {
    return Big5(text).replace(Big5(QStringLiteral("十")), "\xA2\xCC");
  };
  const struct {
    const char* what;
    QByteArray before, after;
  } cases[] = {
      {"UTF-8", before.toUtf8(), after.toUtf8()},
      {"UTF-8 with a byte-order mark", "\xEF\xBB\xBF" + before.toUtf8(),
       "\xEF\xBB\xBF" + after.toUtf8()},
      {"Big5", asBig5File(before),
       asBig5File(QStringLiteral("[ZRX]\r\nZRX\\PPOut=D:\\十促銷\uE000\r\n")) +
           Big5(QStringLiteral("ZRX\\FTPRoot=D:\\總部\r\n")) +
           asBig5File(QStringLiteral("\r\n[QJV]\r\nKP\\CPrinter=十樓印表機\r\n"))},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TempProgramDir dir;
    WriteBytes(SettingsStoreFile(), c.before);
    QString error;
    ASSERT_TRUE(WriteSetting("ZRX", "ZRX", "FTPRoot", QStringLiteral("D:\\總部"), &error))
        << error.toStdString();
    EXPECT_EQ(ReadBytes(SettingsStoreFile()).toHex(' '), c.after.toHex(' '));
    EXPECT_EQ(ReadSetting("ZRX", "ZRX", "PPOut"), QStringLiteral("D:\\十促銷\uE000"));
    EXPECT_EQ(ReadSetting("QJV", "KP", "CPrinter"), QStringLiteral("十樓印表機"));
    // Changing a line in the middle keeps the lines around it.
    ASSERT_TRUE(WriteSetting("ZRX", "ZRX", "PPOut", QStringLiteral("E:\\促銷"), &error))
        << error.toStdString();
    EXPECT_EQ(ReadSetting("ZRX", "ZRX", "PPOut"), QStringLiteral("E:\\促銷"));
    EXPECT_EQ(ReadSetting("ZRX", "ZRX", "FTPRoot"), QStringLiteral("D:\\總部"));
    EXPECT_TRUE(ReadBytes(SettingsStoreFile()).endsWith(c.after.mid(c.after.indexOf("\r\n\r\n"))));
  }
}

// A value a Big5 file cannot hold is refused, naming the character: the file is not turned
// into UTF-8 behind the user's back.
TEST(SettingsStoreWrite, AValueABig5FileCannotHoldIsRefused) {
  TempProgramDir dir;
  const QByteArray before = Big5(QStringLiteral("[ZRX]\r\nZRX\\PPOut=D:\\促銷\r\n"));
  WriteBytes(SettingsStoreFile(), before);
  QString error;
  EXPECT_FALSE(WriteSetting("ZRX", "ZRX", "FTPRoot", QStringLiteral("D:\\这里"), &error));
  EXPECT_TRUE(error.contains("Big5") && error.contains(QStringLiteral("这")) &&
              error.contains("U+8FD9") && error.contains("ZRX/ZRX/FTPRoot") &&
              error.contains(SettingsStoreFile()))
      << error.toStdString();
  EXPECT_EQ(ReadBytes(SettingsStoreFile()), before);
  EXPECT_EQ(FilesBeside(dir), QStringList{"settings.ini"});
  // A value it can hold is written.
  EXPECT_TRUE(WriteSetting("ZRX", "ZRX", "FTPRoot", QStringLiteral("D:\\這裡"), &error));
  EXPECT_EQ(ReadBytes(SettingsStoreFile()), before + Big5(QStringLiteral("ZRX\\FTPRoot=D:\\這裡\r\n")));
}

// The new file takes the name in one step: a link under the name is replaced, the file it
// pointed to is left alone, and the permissions of the file read are kept.
TEST(SettingsStoreWrite, ALinkUnderTheNameIsReplacedNotWrittenThrough) {
  TempProgramDir dir;
  const QString target = dir.root() + "/elsewhere.ini";
  WriteBytes(target, kEntries);
  ASSERT_TRUE(QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
  ASSERT_TRUE(QFile::link(target, SettingsStoreFile()));
  QString error;
  ASSERT_TRUE(WriteSetting("ZRX", "ZRX", "FTPRoot", "/srv/ftp", &error)) << error.toStdString();
  EXPECT_EQ(ReadBytes(target), kEntries);
  EXPECT_FALSE(QFileInfo(SettingsStoreFile()).isSymLink());
  EXPECT_EQ(ReadBytes(SettingsStoreFile()), kEntries + "\r\n[ZRX]\r\nZRX\\FTPRoot=/srv/ftp\r\n");
  EXPECT_EQ(QFile::permissions(SettingsStoreFile()) &
                (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteOther),
            QFileDevice::Permissions());
}

constexpr int kChildKeys = 150;

QString ChildValue(const QString& prefix, int i) {
  return QStringLiteral("%1 的第 %2 個值;Data Source=x").arg(prefix).arg(i);
}

// Run by TwoProgramsWritingAtOnceLoseNothing as a program of its own: writes kChildKeys keys
// of section ZRX_SETTINGS_CHILD_PREFIX into the settings file ZRX_SETTINGS_CHILD_FILE.
TEST(SettingsStoreChild, DISABLED_WritesItsKeys) {
  const QString file = qEnvironmentVariable("ZRX_SETTINGS_CHILD_FILE");
  const QString prefix = qEnvironmentVariable("ZRX_SETTINGS_CHILD_PREFIX");
  ASSERT_FALSE(file.isEmpty() || prefix.isEmpty()) << "run by TwoProgramsWritingAtOnceLoseNothing";
  SetSettingsStoreFile(file);
  for (int i = 0; i < kChildKeys; ++i) {
    QString error;
    ASSERT_TRUE(WriteSetting("CHILD", prefix, QStringLiteral("K%1").arg(i), ChildValue(prefix, i), &error))
        << error.toStdString();
  }
}

TEST(SettingsStoreWrite, TwoProgramsWritingAtOnceLoseNothing) {
  TempProgramDir dir;
  WriteBytes(SettingsStoreFile(), kEntries);
  const QStringList prefixes{"A", "B"};
  std::vector<std::unique_ptr<QProcess>> children;
  for (const QString& prefix : prefixes) {
    auto p = std::make_unique<QProcess>();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("ZRX_SETTINGS_CHILD_FILE", SettingsStoreFile());
    env.insert("ZRX_SETTINGS_CHILD_PREFIX", prefix);
    p->setProcessEnvironment(env);
    p->setProcessChannelMode(QProcess::MergedChannels);
    p->start(QCoreApplication::applicationFilePath(),
             {"--gtest_also_run_disabled_tests", "--gtest_filter=SettingsStoreChild.DISABLED_WritesItsKeys"});
    children.push_back(std::move(p));
  }
  for (auto& p : children) {
    ASSERT_TRUE(p->waitForFinished(90000));
    EXPECT_EQ(p->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p->exitCode(), 0) << p->readAll().toStdString();
  }
  QStringList missing;
  for (const QString& prefix : prefixes)
    for (int i = 0; i < kChildKeys; ++i)
      if (ReadSetting("CHILD", prefix, QStringLiteral("K%1").arg(i)) != ChildValue(prefix, i))
        missing << prefix + QString::number(i);
  EXPECT_TRUE(missing.isEmpty()) << missing.size() << " lost: " << missing.join(' ').toStdString();
  EXPECT_EQ(ReadSetting("QJVCNT", "ADOCntStr", "ZRX"), "Provider=SQLite;Data Source=ZRXHQ");
  EXPECT_EQ(FilesBeside(dir), QStringList{"settings.ini"});
}

}  // namespace
