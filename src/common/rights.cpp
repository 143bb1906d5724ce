#include "common/rights.h"

#include <QWidget>

#include "common/app_settings.h"
#include "common/errlog.h"
#include "common/messages.h"
#include "common/prompts.h"
#include "common/quote.h"
#include "common/settings_store.h"
#include "db/adodb.h"

namespace {

const QString kSys = QStringLiteral("SYS");
const QString kId = QStringLiteral("ID");

// Hides every child widget of that name unless the flag allows it; a window without such a
// button is left alone.
void hideUnlessAllowed(QWidget* window, const char* name, const QString& flag) {
  if (flag == QLatin1String("Y")) return;
  for (QWidget* w : window->findChildren<QWidget*>(QString::fromLatin1(name))) w->hide();
}

}  // namespace

QString DefaultDevRightsCnt() {
  return QStringLiteral(
      "PROVIDER=SQLOLEDB;DATA SOURCE=(local);INITIAL CATALOG=REREZODE;USER ID=SA;Password=;");
}

bool SetRight(const QString& progName, QString& msg, QWidget* window) {
  AppSettings& a = App();
  msg.clear();
  a.DAZAZOCNTSTR = ReadSetting(kSys, kId, QStringLiteral("DAZAZOCNTSTR"));

  if (IsDevelopmentRun()) {
    a.GrpID = QStringLiteral("DEV");
    a.UserID = QStringLiteral("DEVELOPER");
    // The development rights database is a local setting, not a text built into the program.
    a.DAZAZOCNTSTR = ReadIni(a.IniFile, QStringLiteral("PARAM"), QString::fromLatin1(kDevRightsCntKey));
    if (a.DAZAZOCNTSTR.isEmpty()) a.DAZAZOCNTSTR = DefaultDevRightsCnt();
    a.AFlag = a.UFlag = a.DFlag = a.PFlag = QStringLiteral("Y");
    return true;
  }

  // Each start consumes one hand-over of the menu program.
  a.GrpID = ReadSetting(kSys, kId, QStringLiteral("GrpID"));
  a.UserID = ReadSetting(kSys, kId, QStringLiteral("UserID"));
  WriteSetting(kSys, kId, QStringLiteral("DAZAZOCNTSTR"), QString());
  WriteSetting(kSys, kId, QStringLiteral("GrpID"), QString());
  WriteSetting(kSys, kId, QStringLiteral("UserID"), QString());

  auto rights = ConnectADO(a.DAZAZOCNTSTR);
  if (!rights) {
    // The box names the rights database, never its password.
    msg = IDMSG(QStringLiteral("Connect_DAZAZO_Fail")) + QStringLiteral("\r\n") +
          MaskPassword(a.DAZAZOCNTSTR);
    MsgBox(msg, MsgIcon::Critical);
    return false;
  }

  RecordSet user =
      rights->query(QStringLiteral("Select * from ID_User  Where UserID = ") + QuoteStr(a.UserID));
  if (!user.isOpen()) {
    LogError(QStringLiteral("SetRight"));
    return false;
  }
  if (user.eof()) {
    msg = LocalMsg(QStringLiteral("ErrorNoUserRec"));
    return false;
  }

  RecordSet right = rights->query(
      QStringLiteral("Select * from ID_Right  Where GrpID = ") + QuoteStr(a.GrpID) +
      QStringLiteral(" And APID = ") + QuoteStr(a.APID) + QStringLiteral(" And ProgID = ") +
      QuoteStr(progName).toUpper());
  if (!right.isOpen()) {
    LogError(QStringLiteral("SetRight"));
    return false;
  }
  if (right.eof()) {
    msg = LocalMsg(QStringLiteral("ErrorNoRightRec"));
    return false;
  }
  // Flags are one letter; a padded column value still reads as its letter.
  const auto flag = [&](const char* name) { return right.text(QString::fromLatin1(name)).trimmed(); };
  if (flag("RFlag") == QLatin1String("N")) {
    msg = LocalMsg(QStringLiteral("ErrorNoRunRight"));
    return false;
  }
  a.AFlag = flag("AFlag");
  a.DFlag = flag("DFlag");
  a.UFlag = flag("UFlag");
  a.QFlag = flag("QFlag");
  a.PFlag = flag("PFlag");

  if (window) {
    hideUnlessAllowed(window, "cmdAddnew", a.AFlag);
    hideUnlessAllowed(window, "cmdQuery", a.QFlag);
    hideUnlessAllowed(window, "cmdBrowse", a.QFlag);
    hideUnlessAllowed(window, "cmdUpdate", a.UFlag);
    hideUnlessAllowed(window, "cmdDelete", a.DFlag);
    hideUnlessAllowed(window, "cmdPrint", a.PFlag);
  }
  return true;
}
