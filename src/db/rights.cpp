#include "db/rights.h"

#include <QTabWidget>
#include <QWidget>

#include "common/app_settings.h"
#include "common/errlog.h"
#include "common/prompts.h"
#include "common/quote.h"
#include "common/settings_store.h"
#include "db/adodb.h"
#include "db/messages.h"

namespace {

const QString kSys = QStringLiteral("SYS");
const QString kId = QStringLiteral("ID");

// True when the widget sits on a page of a tab control of the window. Such a button is the
// page's own, not one of the window's (the price-change tab of the main window has a
// "移除所選的品項" button named cmdDelete), and the rights flags leave it alone.
bool onTabPage(const QWidget* w, const QWidget* window) {
  for (const QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget())
    if (qobject_cast<const QTabWidget*>(p)) return true;
  return false;
}

// Hides every button of the window with that name unless the flag allows it; a window without
// such a button is left alone.
void hideUnlessAllowed(QWidget* window, const char* name, const QString& flag) {
  if (flag == QLatin1String("Y")) return;
  for (QWidget* w : window->findChildren<QWidget*>(QString::fromLatin1(name)))
    if (!onTabPage(w, window)) w->hide();
}

// The rights database's word on the user, group and rights-database string of App(): the user
// in ID_User, the group's ID_Right row for the program and its run flag; keeps the other flags
// and, when a window is given, hides the buttons they do not allow.
bool CheckRight(const QString& progName, QString& msg, QWidget* window) {
  AppSettings& a = App();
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
  // A hand-over that cannot be cleared would let the next start act as this user again.
  QString why;
  for (const QString& key : {QStringLiteral("DAZAZOCNTSTR"), QStringLiteral("GrpID"),
                             QStringLiteral("UserID")}) {
    if (!WriteSetting(kSys, kId, key, QString(), &why)) {
      msg = QStringLiteral("無法清除選單程式交付的使用者資料: ") + why;
      return false;
    }
  }
  return CheckRight(progName, msg, window);
}

bool ScheduledUserNamed(const QString& progName) {
  return !ReadSetting(progName, QString::fromLatin1(kScheduledSection), QStringLiteral("UserID"))
              .trimmed()
              .isEmpty();
}

bool SetRightScheduled(const QString& progName, QString& msg) {
  AppSettings& a = App();
  msg.clear();
  const QString section = QString::fromLatin1(kScheduledSection);
  a.UserID = ReadSetting(progName, section, QStringLiteral("UserID")).trimmed();
  a.GrpID = ReadSetting(progName, section, QStringLiteral("GrpID")).trimmed();
  a.DAZAZOCNTSTR = ReadSetting(progName, section, QStringLiteral("DAZAZOCNTSTR"));
  return CheckRight(progName, msg, nullptr);
}
