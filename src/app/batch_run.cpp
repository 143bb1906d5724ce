#include "app/batch_run.h"

#include <QDir>

#include "common/app_settings.h"
#include "app/console_prompts.h"
#include "app/init_global.h"
#include "app/init_qjv.h"
#include "app/single_instance.h"
#include "app/startup.h"
#include "common/messages.h"
#include "db/menu_schema.h"
#include "db/adodb.h"

int RunBatch(const CommandLine& cl, const BatchConsole& io) {
  AppSettings& a = App();
  a.DevRun = cl.dev;
  ConsolePrompts console(io.err);

  // Like the window, one run at a time; a scheduled run that meets another instance says so.
  SingleInstance instance(QDir::cleanPath(a.ProgDir + QStringLiteral("/../DAT")));
  if (!instance.acquire()) {
    io.err(QStringLiteral("another zrx0103 is running (lock ") +
           QDir::toNativeSeparators(instance.lockPath()) + QStringLiteral("); nothing exported"));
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
  if (!PassRightsCheck(nullptr)) {
    io.err(QStringLiteral("the user may not run ") + a.ProgName + QStringLiteral("; nothing exported"));
    return kBatchFailed;
  }
  // The window creates the per-store override tables as it initialises; the exports read them.
  RunMenuSchemaUpgrade(false);
  return RunBatchExport(cl, io);
}
