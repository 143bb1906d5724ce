/*
 * Routes the command line to one of three runs: writing the demo chain, a batch export without a
 * window, or the interactive program. The interactive run first claims the single instance. It
 * then runs InitGlobal, the message database, the head-office connection and fdQJV_InitQJV, and
 * finally the rights check and the main window. The batch and interactive runs close the store
 * connection, the head-office connection and the message database on the way out, also after an
 * exception.
 */
#include "app/startup.h"

#include <QApplication>
#include <QDir>
#include <cstdio>
#include <exception>

#include "app/batch_run.h"
#include "app/command_line.h"
#include "app/fm_zrx0103.h"
#include "app/init_global.h"
#include "app/init_qjv.h"
#include "app/program_font.h"
#include "app/qt_translation.h"
#include "app/single_instance.h"
#include "common/app_settings.h"
#include "common/err.h"
#include "common/errlog.h"
#include "common/prompts.h"
#include "common/window_helpers.h"
#include "db/adodb.h"
#include "db/demo_chain.h"
#include "db/messages.h"
#include "db/rights.h"
#include "dialogs/real_prompts.h"

namespace {

QStringList Arguments(int argc, char** argv) {
  QStringList args;
  // argv[0], the program itself, is skipped.
  for (int i = 1; i < argc; ++i) args << QString::fromLocal8Bit(argv[i]);
  return args;
}

void PrintLine(std::FILE* to, const QString& text) {
  std::fputs(text.toLocal8Bit().constData(), to);
  // A newline is added only when the text does not already end with one.
  if (!text.endsWith(QLatin1Char('\n'))) std::fputc('\n', to);
}

int MakeDemo(int argc, char** argv, const QString& folder) {
  // A core application without widgets is enough to write the demo files; the result is exit code
  // 0, or 1 with the error on stderr.
  QCoreApplication app(argc, argv);
  App().ProgDir = QCoreApplication::applicationDirPath();
  QString error;
  if (MakeDemoChain(QDir(folder).absolutePath(), &error)) return 0;
  PrintLine(stderr, error.isEmpty() ? QStringLiteral("the demo chain could not be written") : error);
  return 1;
}

// An export without a window: no display is needed, and none is ever opened.
int RunBatchProcess(int argc, char** argv, const CommandLine& cl) {
  // The platform must be set before QApplication is built, because it is chosen during
  // construction.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  App().ProgDir = QCoreApplication::applicationDirPath();
  const BatchConsole io = StdConsole();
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

// Steps of the start after the command line; the exit code.
int RunProgram(QApplication& app) {
  AppSettings& a = App();
  a.ProgDir = QCoreApplication::applicationDirPath();

  // The real windows first: a lock file that cannot be made is told in a box.
  app.setFont(ProgramFont());
  // The font, translation and real prompts come before the lock claim, so a failure box already
  // uses them.
  InstallQtTranslation(QtTranslationFolders(a.ProgDir));
  InstallRealPrompts();
  SingleInstance instance(QDir::cleanPath(a.ProgDir + QStringLiteral("/../DAT")));
  int rc = 0;
  // rc is 0 when another instance runs and 1 when the lock file cannot be made.
  if (!ClaimSingleInstance(instance, rc)) return rc;
  QDir::setCurrent(a.ProgDir);

  InitGlobal(QStringLiteral("IDPARAM.INI"));
  InitMsgDB();
  // Without a head-office connection the start ends with code 1 before fdQJV_InitQJV, which needs
  // that connection.
  if (!basADODB_InitGCNT()) return 1;
  fdQJV_InitQJV();

  fmZRX0103 window;
  // The queued connection lets quit run after the handler that emitted exited has returned.
  QObject::connect(&window, &fmZRX0103::exited, &app, &QCoreApplication::quit,
                   Qt::QueuedConnection);
  if (!PassRightsCheck(&window)) return 1;
  window.Form_Load();
  PlaceFormBottomRight(&window);
  setPromptOwner(&window);
  window.showMaximized();
  rc = app.exec();
  // The prompt owner is reset before the window it points to is destroyed at the end of this
  // function.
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
  const CommandLine cl = ParseCommandLine(Arguments(argc, argv));
  if (!cl.error.isEmpty()) {
    PrintLine(stderr, cl.error + QStringLiteral("\n\n") + CommandLineHelp());
    // A command-line error gives exit code 2 and prints the help after the message.
    return 2;
  }
  if (cl.help) {
    PrintLine(stdout, CommandLineHelp());
    return 0;
  }
  if (!cl.makeDemoDir.isEmpty()) return MakeDemo(argc, argv, cl.makeDemoDir);
  if (cl.exportKind != BatchExport::None) return RunBatchProcess(argc, argv, cl);

  QApplication app(argc, argv);
  App().DevRun = cl.dev;
  // rc stays 1 when RunProgram throws before returning a code.
  int rc = 1;
  try {
    rc = RunProgram(app);
  } catch (const std::exception& e) {
    SetErr(-1, QString::fromLocal8Bit(e.what()));
    LogError(QStringLiteral("sub_Main"));
  }
  CloseStoreConnection();
  SetHQConnection(nullptr);
  CloseMsgDB();
  return rc;
}
