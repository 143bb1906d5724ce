#include "app/batch_run.h"

#include <QDir>

#include "app/console_prompts.h"
#include "app/init_global.h"
#include "app/init_qjv.h"
#include "app/single_instance.h"
#include "app/startup.h"
#include "common/app_settings.h"
#include "common/prompts.h"
#include "common/settings_store.h"
#include "db/adodb.h"
#include "db/menu_schema.h"
#include "db/messages.h"
#include "db/rights.h"

namespace {

// Where a scheduled run names its user, as the messages spell it.
QString ScheduledUserPlace() {
  return QStringLiteral("application ") + App().ProgName + QStringLiteral(", section ") +
         QString::fromLatin1(kScheduledSection) + QStringLiteral(" of the settings store ") +
         QDir::toNativeSeparators(SettingsStoreFile());
}

// The user's right to run the program. A development run is granted; a run whose user is named
// in the settings store (a scheduler's run) is checked for that user; otherwise the suite's menu
// program must have handed a user over, as for a windowed start. False, with the reason on
// io.err, when the run may not go on.
bool PassBatchRightsCheck(const BatchConsole& io) {
  AppSettings& a = App();
  if (!IsDevelopmentRun() && ScheduledUserNamed(a.ProgName)) {
    QString msg;
    if (SetRightScheduled(a.ProgName, msg)) return true;
    MsgBox(msg + QStringLiteral("\r\n") + LocalMsg(QStringLiteral("ProgStopRun")), MsgIcon::Critical);
    io.err(QStringLiteral("the user ") + a.UserID + QStringLiteral(" named in ") +
           ScheduledUserPlace() + QStringLiteral(" may not run ") + a.ProgName +
           QStringLiteral("; nothing exported"));
    return false;
  }
  if (!IsDevelopmentRun() &&
      ReadSetting(QStringLiteral("SYS"), QStringLiteral("ID"), QStringLiteral("UserID")).trimmed().isEmpty()) {
    io.err(QStringLiteral("no user for a run without a window: name one with the keys UserID, GrpID "
                          "and DAZAZOCNTSTR of ") +
           ScheduledUserPlace() + QStringLiteral("; nothing exported"));
    return false;
  }
  if (PassRightsCheck(nullptr)) return true;
  io.err(QStringLiteral("the user may not run ") + a.ProgName + QStringLiteral("; nothing exported"));
  return false;
}

}  // namespace

int RunBatch(const CommandLine& cl, const BatchConsole& io) {
  AppSettings& a = App();
  a.DevRun = cl.dev;
  ConsolePrompts console(io.err);

  // Like the window, one run at a time; a scheduled run that meets another instance says so.
  SingleInstance instance(QDir::cleanPath(a.ProgDir + QStringLiteral("/../DAT")));
  int rc = 0;
  if (!ClaimSingleInstance(instance, rc)) {
    io.err(rc == 0 ? QStringLiteral("another zrx0103 is running (lock ") +
                         QDir::toNativeSeparators(instance.lockPath()) +
                         QStringLiteral("); nothing exported")
                   : QStringLiteral("the lock file ") +
                         QDir::toNativeSeparators(instance.lockPath()) +
                         QStringLiteral(" cannot be made; nothing exported"));
    return kBatchFailed;
  }
  QDir::setCurrent(a.ProgDir);

  InitGlobal(QStringLiteral("IDPARAM.INI"));
  InitMsgDB();
  if (!basADODB_InitGCNT()) {
    io.err(QStringLiteral("no connection to the head-office database; nothing exported"));
    return kBatchFailed;
  }
  fdQJV_InitQJV();
  if (!PassBatchRightsCheck(io)) return kBatchFailed;
  // The window creates the per-store override tables as it initialises; the exports read them.
  RunMenuSchemaUpgrade(false);
  return RunBatchExport(cl, io);
}
