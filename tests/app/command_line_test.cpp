// The command line of the exports without a window, and the console prompts of such a run.
#include <gtest/gtest.h>

#include "app/command_line.h"
#include "app/console_prompts.h"

namespace {

// Splits on single spaces and drops empty parts, so a value containing a blank cannot be written
// this way; such cases use a braced list.
QStringList Args(const char* line) {
  return QString::fromUtf8(line).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

}  // namespace

// Each block parses one line and checks the fields its export sets; options of the other exports
// stay false.
TEST(BatchCommandLineTest, ExportsAndTheirOptions) {
  {
    // Uses every SS option at once: the store list is split at commas and the date is parsed from
    // YYYY-MM-DD.
    const CommandLine cl = ParseCommandLine(
        Args("--export-ss --stores A01,A02 --date 2030-05-01 --ftp-root /srv/ftp --code --shift "
             "--report-time --table --mat --no-menu-note --avail-qty --dev"));
    // Parsing problems arrive as text in cl.error; an empty error means the line was accepted.
    ASSERT_TRUE(cl.error.isEmpty()) << cl.error.toStdString();
    EXPECT_EQ(cl.exportKind, BatchExport::SS);
    EXPECT_EQ(cl.stores, QStringList({"A01", "A02"}));
    EXPECT_FALSE(cl.allStores);
    EXPECT_EQ(cl.useDate, QDate(2030, 5, 1));
    EXPECT_EQ(cl.ftpRoot, "/srv/ftp");
    EXPECT_TRUE(cl.code && cl.shift && cl.reportTime && cl.table && cl.mat && cl.noMenuNote &&
                cl.availQty && cl.dev);
    // Options of the shared export are not set by an SS line.
    EXPECT_FALSE(cl.menu || cl.matList || cl.matUsage);
  }
  {
    // Nothing ticked and no date: the tab's defaults (tomorrow, the FTPRoot setting).
    const CommandLine cl = ParseCommandLine(Args("--all-stores --export-ss"));
    ASSERT_TRUE(cl.error.isEmpty()) << cl.error.toStdString();
    EXPECT_TRUE(cl.allStores);
    // An absent date stays invalid here, and ftpRoot stays empty.
    EXPECT_FALSE(cl.useDate.isValid());
    EXPECT_TRUE(cl.ftpRoot.isEmpty());
    EXPECT_FALSE(cl.code || cl.shift || cl.reportTime || cl.table || cl.mat || cl.noMenuNote ||
                 cl.availQty);
  }
  {
    const CommandLine cl = ParseCommandLine(
        Args("--export-shared --folder /srv/upd --menu --code --shift --report-time --mat-list "
             "--mat-usage"));
    ASSERT_TRUE(cl.error.isEmpty()) << cl.error.toStdString();
    EXPECT_EQ(cl.exportKind, BatchExport::Shared);
    EXPECT_EQ(cl.folder, "/srv/upd");
    EXPECT_TRUE(cl.menu && cl.code && cl.shift && cl.reportTime && cl.matList && cl.matUsage);
  }
  {
    const CommandLine cl =
        ParseCommandLine(Args("--export-xx --stores B01 --ftp-root /f --xx-file /tmp/x.txt"));
    // The XX export takes a store list and its own input file.
    ASSERT_TRUE(cl.error.isEmpty()) << cl.error.toStdString();
    EXPECT_EQ(cl.exportKind, BatchExport::XX);
    EXPECT_EQ(cl.stores, QStringList({"B01"}));
    EXPECT_EQ(cl.xxFile, "/tmp/x.txt");
  }
  {
    // A folder with blanks stays one value.
    const CommandLine cl =
        ParseCommandLine({"--export-shared", "--folder", "/srv/my exports", "--menu"});
    // The braced list keeps the blank inside one argument, which Args could not do.
    EXPECT_EQ(cl.folder, "/srv/my exports");
  }
}

// Option order does not matter, the report name matches in any case ("KPTYPE"), the file kind
// comes from the option rather than the extension, and --dev is accepted.
TEST(BatchCommandLineTest, CheckReportsAndTheirFiles) {
  const struct {
    const char* line;
    BatchReport report;
    const char* kptype;
    const char* category;
    ReportFileKind kind;
  } cases[] = {
      {"--report kptype --kptype K1 --pdf /tmp/k.pdf", BatchReport::KPType, "K1", "",
       ReportFileKind::Pdf},
      {"--pdf /tmp/k.pdf --kptype K1 --report KPTYPE", BatchReport::KPType, "K1", "",
       ReportFileKind::Pdf},
      {"--report bom --category 3 --xlsx /tmp/k.pdf", BatchReport::Bom, "", "3", ReportFileKind::Xlsx},
      {"--report bom --category 3 --csv /tmp/k.pdf --dev", BatchReport::Bom, "", "3",
       ReportFileKind::Csv},
  };
  for (const auto& k : cases) {
    const CommandLine cl = ParseCommandLine(Args(k.line));
    ASSERT_TRUE(cl.error.isEmpty()) << k.line << ": " << cl.error.toStdString();
    EXPECT_EQ(cl.exportKind, BatchExport::Report) << k.line;
    EXPECT_EQ(cl.report, k.report) << k.line;
    EXPECT_EQ(cl.reportKPType, k.kptype) << k.line;
    EXPECT_EQ(cl.reportCategory, k.category) << k.line;
    EXPECT_EQ(cl.reportFileKind, k.kind) << k.line;
    // Absolute file paths stay as given.
    EXPECT_EQ(cl.reportFile, "/tmp/k.pdf") << k.line;
  }
  // The file is taken relative to the folder the command started in.
  EXPECT_EQ(ParseCommandLine(Args("--report bom --category 1 --csv out/b.csv"), "/home/op").reportFile,
            "/home/op/out/b.csv");
}

// Each case names, through a pointer to member, the CommandLine field that must hold the resolved
// path.
TEST(BatchCommandLineTest, RelativePathsAreTakenFromTheFolderTheCommandStartedIn) {
  const struct {
    QStringList args;
    QString CommandLine::*path;
    QString expected;
  } cases[] = {
      {{"--export-xx", "--stores", "B01", "--xx-file", "xx/in.txt"}, &CommandLine::xxFile,
       "/home/op/xx/in.txt"},
      {{"--export-xx", "--stores", "B01", "--xx-file", "../in.txt"}, &CommandLine::xxFile,
       "/home/in.txt"},
      {{"--export-shared", "--menu", "--folder", "out"}, &CommandLine::folder, "/home/op/out"},
      {{"--export-shared", "--menu", "--folder", "./out/"}, &CommandLine::folder, "/home/op/out"},
      {{"--export-ss", "--all-stores", "--ftp-root", "ftp"}, &CommandLine::ftpRoot,
       "/home/op/ftp"},
      {{"--export-xx", "--stores", "B01", "--ftp-root", "ftp"}, &CommandLine::ftpRoot,
       "/home/op/ftp"},
      {{"--make-demo", "demo"}, &CommandLine::makeDemoDir, "/home/op/demo"},
      // Absolute paths stay as given.
      {{"--export-shared", "--menu", "--folder", "/srv/upd"}, &CommandLine::folder, "/srv/upd"},
      {{"--export-xx", "--stores", "B01", "--xx-file", "/tmp/x.txt"}, &CommandLine::xxFile,
       "/tmp/x.txt"},
  };
  for (const auto& c : cases) {
    // With start folder /home/op, "../in.txt" gives /home/in.txt and "./out/" gives /home/op/out,
    // without the dot or the trailing slash.
    const CommandLine cl = ParseCommandLine(c.args, "/home/op");
    SCOPED_TRACE(c.args.join(' ').toStdString());
    ASSERT_TRUE(cl.error.isEmpty()) << cl.error.toStdString();
    EXPECT_EQ(cl.*c.path, c.expected);
  }
  // Without a start folder given, the current folder of the process.
  EXPECT_EQ(ParseCommandLine({"--export-shared", "--menu", "--folder", "out"}).folder,
            QDir::current().absoluteFilePath("out"));
}

// Blanks are trimmed, empty entries are dropped and a repeated store is kept once at its first
// place: " A01, A02,,A01 ,A03," gives A01, A02 and A03.
TEST(BatchCommandLineTest, StoreListIsTrimmedAndEachStoreCountsOnce) {
  const CommandLine cl = ParseCommandLine({"--export-ss", "--stores", " A01, A02,,A01 ,A03,"});
  ASSERT_TRUE(cl.error.isEmpty()) << cl.error.toStdString();
  EXPECT_EQ(cl.stores, QStringList({"A01", "A02", "A03"}));
}

TEST(BatchCommandLineTest, LinesThatCannotBeRunAreRefusedWithTheReason) {
  struct Case {
    QStringList args;
    QString errorPart;  // a piece of the message
  };
  // The cases cover: missing stores; both store choices at once; empty or missing values; bad
  // dates (a wrong separator, or a day that does not exist); exports combined; options of another
  // export; options without an export; and report lines with no file, two files or the other
  // report's option.
  const Case cases[] = {
      {{"--export-ss"}, "--stores or --all-stores"},
      {{"--export-xx", "--date", "2030-01-01"}, "--stores or --all-stores"},
      {{"--export-ss", "--stores", "A01", "--all-stores"}, "not both"},
      {{"--export-ss", "--stores", " , "}, "at least one store"},
      {{"--export-ss", "--stores"}, "--stores needs a value"},
      {{"--export-ss", "--stores", "--all-stores"}, "--stores needs a value"},
      {{"--export-ss", "--all-stores", "--date", "2030/05/01"}, "YYYY-MM-DD"},
      {{"--export-ss", "--all-stores", "--date", "2030-02-30"}, "YYYY-MM-DD"},
      {{"--export-ss", "--all-stores", "--ftp-root"}, "--ftp-root needs a folder"},
      {{"--export-ss", "--export-xx", "--all-stores"}, "cannot run together"},
      {{"--export-ss", "--all-stores", "--menu"}, "--menu is not an option of --export-ss"},
      {{"--export-ss", "--all-stores", "--xx-file", "a.txt"}, "--xx-file is not an option of --export-ss"},
      {{"--export-shared", "--stores", "A01"}, "--stores is not an option of --export-shared"},
      {{"--export-shared", "--mat"}, "--mat is not an option of --export-shared"},
      {{"--export-xx", "--all-stores", "--code"}, "--code is not an option of --export-xx"},
      {{"--stores", "A01"}, "--stores belongs to --export-ss or --export-xx"},
      {{"--mat-list"}, "--mat-list belongs to --export-shared"},
      {{"--export-shared", "--make-demo", "/tmp/d"}, "--make-demo cannot run together"},
      {{"--export-ss", "--all-stores", "--fast"}, "unknown argument: --fast"},
      {{"--report", "kp", "--kptype", "K", "--pdf", "a.pdf"}, "--report needs kptype or bom"},
      {{"--report", "kptype", "--pdf", "a.pdf"}, "--report kptype needs --kptype CODE"},
      {{"--report", "bom", "--xlsx", "a.xlsx"}, "--report bom needs --category N"},
      {{"--report", "bom", "--category", "1"}, "--pdf, --xlsx or --csv"},
      {{"--report", "bom", "--category", "1", "--pdf", "a.pdf", "--csv", "a.csv"}, "one file"},
      {{"--report", "bom", "--category", "1", "--kptype", "K", "--pdf", "a"}, "--kptype belongs"},
      {{"--report", "kptype", "--kptype", "K", "--category", "1", "--pdf", "a"}, "--category belongs"},
      {{"--report", "kptype", "--kptype", "K", "--pdf"}, "--pdf needs a file"},
      {{"--report", "kptype", "--kptype", "K", "--code", "--pdf", "a"}, "--code is not an option of --report"},
      {{"--export-ss", "--all-stores", "--report", "bom"}, "cannot run together"},
      {{"--kptype", "K"}, "--kptype belongs to --report"},
  };
  // Only the piece in cl.error is tested; the other fields are not looked at.
  for (const Case& k : cases) {
    const CommandLine cl = ParseCommandLine(k.args);
    EXPECT_TRUE(cl.error.contains(k.errorPart))
        << k.args.join(' ').toStdString() << " -> \"" << cl.error.toStdString() << "\"";
  }
}

// Every option and the exit code section must appear in the help text; "--mat " carries a trailing
// blank so that --mat-list or --mat-usage alone would not satisfy it.
TEST(BatchCommandLineTest, HelpDocumentsEveryOption) {
  const QString help = CommandLineHelp();
  for (const char* option :
       {"--export-ss", "--export-shared", "--export-xx", "--stores", "--all-stores", "--date",
        "--ftp-root", "--code", "--shift", "--report-time", "--table", "--mat ", "--no-menu-note",
        "--avail-qty", "--folder", "--menu", "--mat-list", "--mat-usage", "--xx-file", "--dev",
        "--make-demo", "--help", "--report", "--kptype", "--category", "--pdf", "--xlsx", "--csv",
        "Exit codes"})
    EXPECT_TRUE(help.contains(QString::fromUtf8(option))) << option;
  // --help is recognised anywhere on the line, even among export options.
  EXPECT_TRUE(ParseCommandLine({"--export-ss", "--help", "--all-stores"}).help);
}

// While it lives, ConsolePrompts is the prompts() service. Each message becomes one line, CRLF
// turns into " / ", most lines start with a bracketed title, and questions are answered no and
// marked as such. The SureMsg call with the extra arguments is the one expected to return true.
TEST(ConsolePromptsTest, WritesEveryMessageAndNeverConfirmsAQuestion) {
  QStringList lines;
  ConsolePrompts console([&](const QString& l) { lines << l; });
  ASSERT_EQ(&prompts(), &console);

  MsgBox(QStringLiteral("連線失敗!\r\nhost"), MsgIcon::Critical);
  EXPECT_TRUE(SureMsg(QStringLiteral("分店資料庫無法連線:A01\r\nno route"), QStringLiteral("N"),
                      QString()));
  EXPECT_FALSE(SureMsg(QStringLiteral("確定要刪除?")));
  EXPECT_FALSE(AskYesNo(QStringLiteral("要結束嗎?")));
  PromptRequest pick;
  pick.kind = PromptKind::Folder;
  pick.title = QStringLiteral("FTP根目錄");
  const PromptAnswer folder = prompts().ask(pick);
  EXPECT_FALSE(folder.ok);
  EXPECT_TRUE(folder.text.isEmpty());

  // Unlike the other lines, the second carries no bracketed title and no answer note.
  const QStringList expected = {
      QStringLiteral("[總部單品檔案設定] 連線失敗! / host"),
      QStringLiteral("分店資料庫無法連線:A01 / no route"),
      QStringLiteral("[訊息視窗] 確定要刪除? (answered: no)"),
      QStringLiteral("[總部單品檔案設定] 要結束嗎? (answered: no)"),
      QStringLiteral("[FTP根目錄]  (answered: no)"),
  };
  EXPECT_EQ(lines, expected);
  // The same lines are also available through written(), in the same order.
  EXPECT_EQ(console.written(), expected);
}

// Leaving the scope restores whatever prompts() was before.
TEST(ConsolePromptsTest, RestoresThePreviousPrompts) {
  Prompts& before = prompts();
  {
    ConsolePrompts console([](const QString&) {});
    EXPECT_EQ(&prompts(), &console);
  }
  EXPECT_EQ(&prompts(), &before);
}

// Covers the start options: --home resolved against the start folder, --version, --check-start
// only for the windowed start, and --sql-script taking a name as given.
TEST(StartCommandLineTest, HomeVersionCheckStartAndTableScripts) {
  struct Case {
    QStringList args;
    QString home;
    bool version, checkStart;
    QString sqlScript;
    QString error;  // a part of the message, "" when the line is understood
  };
  const QString start = QStringLiteral("/srv/start");
  const Case cases[] = {
      {{"--home", "data"}, "/srv/start/data", false, false, "", ""},
      {{"--home", "/var/opt/zrx0103", "--export-pp"}, "/var/opt/zrx0103", false, false, "", ""},
      {{"--home"}, "", false, false, "", "--home needs a folder"},
      {{"--version"}, "", true, false, "", ""},
      {{"--dev", "--check-start", "--home", "/h"}, "/h", false, true, "", ""},
      {{"--check-start", "--export-pp"}, "", false, true, "", "--check-start belongs to the windowed start"},
      {{"--check-start", "--make-demo", "/d"}, "", false, true, "", "--check-start belongs to the windowed start"},
      {{"--sql-script", "sqlserver/head_office.sql"}, "", false, false, "sqlserver/head_office.sql", ""},
      {{"--sql-script", "postgresql/store.sql", "--export-pp"}, "", false, false, "postgresql/store.sql",
       "--sql-script cannot run together"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args.join(' ').toStdString());
    const CommandLine cl = ParseCommandLine(c.args, start);
    // A case that expects an error checks only the message; its other fields are not compared.
    if (!c.error.isEmpty()) {
      EXPECT_TRUE(cl.error.contains(c.error)) << cl.error.toStdString();
      continue;
    }
    ASSERT_TRUE(cl.error.isEmpty()) << cl.error.toStdString();
    EXPECT_EQ(cl.home, c.home);
    EXPECT_EQ(cl.version, c.version);
    EXPECT_EQ(cl.checkStart, c.checkStart);
    EXPECT_EQ(cl.sqlScript, c.sqlScript);
  }
  // The help (and the manual page made from it) tells where the data is kept.
  const QString help = CommandLineHelp();
  // The help must name the data folder choices and the start options.
  for (const char* part : {"--home DIR", "ZRX_HOME", "~/.local/share", "--version", "--check-start",
                           "--sql-script NAME"})
    EXPECT_TRUE(help.contains(QString::fromUtf8(part))) << part;
}
