#include "app/startup.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QIcon>
#include <cstdio>
#include <exception>
#include <memory>

#include "app/batch_run.h"
#include "app/command_line.h"
#include "app/console_prompts.h"
#include "app/data_home.h"
#include "app/fm_zrx0103.h"
#include "app/init_global.h"
#include "app/init_qjv.h"
#include "app/program_font.h"
#include "app/qt_translation.h"
#include "app/single_instance.h"
#include "common/app_settings.h"
#include "common/built_in_files.h"
#include "common/err.h"
#include "common/errlog.h"
#include "common/prompts.h"
#include "common/version.h"
#include "common/window_helpers.h"
#include "db/adodb.h"
#include "db/demo_chain.h"
#include "db/messages.h"
#include "db/rights.h"
#include "dialogs/real_prompts.h"

namespace {

QStringList Arguments(int argc, char** argv) {
  QStringList args;
  for (int i = 1; i < argc; ++i) args << QString::fromLocal8Bit(argv[i]);
  return args;
}

void PrintLine(std::FILE* to, const QString& text) {
  std::fputs(text.toLocal8Bit().constData(), to);
  if (!text.endsWith(QLatin1Char('\n'))) std::fputc('\n', to);
}

// --sql-script: a built-in table script to stdout, as it is.
int PrintSqlScript(const QString& name) {
  const QStringList names = BuiltInSqlScripts();
  QFile f(BuiltInPath(QStringLiteral("sql/") + name));
  if (!names.contains(name) || !f.open(QIODevice::ReadOnly)) {
    PrintLine(stderr, QStringLiteral("no table script \"") + name +
                          QStringLiteral("\"; the program holds: ") + names.join(QStringLiteral(", ")));
    return 2;
  }
  const QByteArray text = f.readAll();
  std::fwrite(text.constData(), 1, size_t(text.size()), stdout);
  return std::fflush(stdout) == 0 ? 0 : 1;
}

int MakeDemo(int argc, char** argv, const QString& folder) {
  QCoreApplication app(argc, argv);
  App().ProgDir = QCoreApplication::applicationDirPath();
  QString error;
  if (MakeDemoChain(QDir(folder).absolutePath(), &error)) return 0;
  PrintLine(stderr, error.isEmpty() ? QStringLiteral("the demo chain could not be written") : error);
  return 1;
}

// An export without a window: no display is needed, and none is ever opened.
int RunBatchProcess(int argc, char** argv, const CommandLine& cl) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  App().ProgDir = QCoreApplication::applicationDirPath();
  const BatchConsole io = StdConsole();
  const DataHome home = ChooseDataHome(App().ProgDir, cl.home);
  const QString problem = PrepareDataHome(home);
  if (!problem.isEmpty()) {
    io.err(problem + QStringLiteral("; nothing exported"));
    return kBatchFailed;
  }
  UseDataHome(home);
  int rc = kBatchFailed;
  try {
    rc = RunBatch(cl, io);
  } catch (const std::exception& e) {
    SetErr(-1, QString::fromLocal8Bit(e.what()));
    LogErrorQuiet(QStringLiteral("sub_Main"));
    io.err(QStringLiteral("the export stopped: ") + QString::fromLocal8Bit(e.what()));
  }
  CloseStoreConnection();
  SetHQConnection(nullptr);
  CloseMsgDB();
  return rc;
}

// Steps of the start after the command line; the exit code. A check of the start
// (--check-start) asks nobody: its messages go to stderr, and it ends as soon as the window is
// shown, with exit code 0 only when the start showed no message.
int RunProgram(QApplication& app, const CommandLine& cl, const QElapsedTimer& started) {
  AppSettings& a = App();
  a.ProgDir = QCoreApplication::applicationDirPath();

  // The real windows first: a lock file that cannot be made is told in a box.
  app.setFont(ProgramFont());
  app.setWindowIcon(QIcon(BuiltInPath(QStringLiteral("icons/zrx0103.png"))));
  InstallQtTranslation(QtTranslationFolders(a.ProgDir));
  std::unique_ptr<ConsolePrompts> console;
  if (cl.checkStart)
    console = std::make_unique<ConsolePrompts>();
  else
    InstallRealPrompts();
  const DataHome home = ChooseDataHome(a.ProgDir, cl.home);
  const QString problem = PrepareDataHome(home);
  if (!problem.isEmpty()) {
    MsgBox(problem, MsgIcon::Critical);
    return 1;
  }
  UseDataHome(home);
  SingleInstance instance(a.DatDir);
  int rc = 0;
  if (!ClaimSingleInstance(instance, rc)) return rc;
  QDir::setCurrent(a.ProgDir);

  InitGlobal(QStringLiteral("IDPARAM.INI"));
  ProvideMessageDatabase();
  InitMsgDB();
  if (!basADODB_InitGCNT()) return 1;
  fdQJV_InitQJV();

  fmZRX0103 window;
  QObject::connect(&window, &fmZRX0103::exited, &app, &QCoreApplication::quit,
                   Qt::QueuedConnection);
  if (!PassRightsCheck(&window)) return 1;
  window.Form_Load();
  PlaceFormBottomRight(&window);
  setPromptOwner(&window);
  window.showMaximized();
  if (console) {
    QApplication::processEvents();
    PrintLine(stdout, QStringLiteral("main window opened after %1 ms").arg(started.elapsed()));
    setPromptOwner(nullptr);
    if (console->written().isEmpty()) return 0;
    PrintLine(stderr, QStringLiteral("the start showed the messages above"));
    return 1;
  }
  rc = app.exec();
  setPromptOwner(nullptr);
  return rc;
}

}  // namespace

bool ClaimSingleInstance(SingleInstance& instance, int& exitCode) {
  switch (instance.claim()) {
    case SingleInstance::Claim::Acquired: return true;
    case SingleInstance::Claim::HeldByOther: exitCode = 0; return false;  // silently
    case SingleInstance::Claim::Failed: break;
  }
  // The error record goes where it always goes, even though the start has not read its
  // settings yet.
  if (App().ErrFile.isEmpty()) SetProgramFiles();
  SetErr(kFileErrorNumber, QStringLiteral("無法建立程式鎖定檔, 程式無法啟動: ") +
                               QDir::toNativeSeparators(instance.lockPath()) + QStringLiteral(" (") +
                               instance.failure() + QStringLiteral(")"));
  LogError(QStringLiteral("sub_Main"));
  exitCode = 1;
  return false;
}

bool PassRightsCheck(QWidget* window) {
  QString msg;
  if (SetRight(App().ProgName, msg, window)) return true;
  MsgBox(msg + QStringLiteral("\r\n") + LocalMsg(QStringLiteral("ProgStopRun")), MsgIcon::Critical);
  return false;
}

int sub_Main(int argc, char** argv) {
  QElapsedTimer started;
  started.start();
  const CommandLine cl = ParseCommandLine(Arguments(argc, argv));
  if (!cl.error.isEmpty()) {
    PrintLine(stderr, cl.error + QStringLiteral("\n\n") + CommandLineHelp());
    return 2;
  }
  if (cl.help) {
    PrintLine(stdout, CommandLineHelp());
    return 0;
  }
  if (cl.version) {
    PrintLine(stdout, QStringLiteral("zrx0103 ") + VersionText());
    return 0;
  }
  if (!cl.sqlScript.isEmpty()) return PrintSqlScript(cl.sqlScript);
  if (!cl.makeDemoDir.isEmpty()) return MakeDemo(argc, argv, cl.makeDemoDir);
  if (cl.exportKind != BatchExport::None) return RunBatchProcess(argc, argv, cl);

  QApplication app(argc, argv);
  App().DevRun = cl.dev;
  int rc = 1;
  try {
    rc = RunProgram(app, cl, started);
  } catch (const std::exception& e) {
    SetErr(-1, QString::fromLocal8Bit(e.what()));
    LogError(QStringLiteral("sub_Main"));
  }
  CloseStoreConnection();
  SetHQConnection(nullptr);
  CloseMsgDB();
  return rc;
}
