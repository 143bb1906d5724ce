/*
 * Runs the shared start-up steps against the head-office parameters. These are the
 * electronic-invoice switch, the COM port reset, the business-date repair, the store and
 * workstation ids, the logo path and ProdAPP, then the pay-type check, CustApp and the schema
 * adjustments. StoreID falls back to CustName, which InitGlobal reads, so that routine must run
 * first. A failed pay-type look-up is logged and ends the routine before CustApp is read and
 * before AdjustSchema runs.
 */
#include "app/init_qjv.h"

#include <QDate>
#include <QDir>

#include "common/app_settings.h"
#include "app/cd_port.h"
#include "common/dates.h"
#include "common/err.h"
#include "common/errlog.h"
#include "common/prompts.h"
#include "common/settings_store.h"
#include "db/adodb.h"

namespace {

// The parameter's value; "" when it is missing.
QString Param(const QString& id) {
  QString value;
  if (!getParamValue(id, value)) value.clear();
  return value;
}

void SwitchElectronicInvoice() {
  const QString invE =
      ReadSetting(QStringLiteral("QJV"), QStringLiteral("SYS"), QStringLiteral("InvE")).toUpper();
  // Only InvE "Y" or "DT" (any case) switches UseInvE on; UseInvE is written only when it is not
  // already "Y".
  if (invE != QLatin1String("Y") && invE != QLatin1String("DT")) return;
  if (Param(QStringLiteral("UseInvE")) != QLatin1String("Y"))
    SetParamValue(QStringLiteral("UseInvE"), QStringLiteral("Y"));
}

void RepairBusinessDate() {
  // A missing OPDATE, or one ParseDate cannot read, is replaced with today's date in yyyy/MM/dd
  // form. That date is written back and shown in a warning.
  const QDate opDate = ParseDate(Param(QStringLiteral("OPDATE")));
  if (opDate.isValid()) {
    App().OPDATE = opDate.toString(QStringLiteral("yyyy/MM/dd"));
    return;
  }
  App().OPDATE = QDate::currentDate().toString(QStringLiteral("yyyy/MM/dd"));
  SetParamValue(QStringLiteral("OPDATE"), App().OPDATE);
  MsgBox(QStringLiteral("營業日期設定錯誤") + QStringLiteral("\r\n") + QStringLiteral("重設為: ") +
             App().OPDATE,
         MsgIcon::Warning);
}

void ReadWorkstationId() {
  App().POSID = ReadSetting(QStringLiteral("QJV"), QStringLiteral("SYS"), QStringLiteral("POSID"));
  if (!App().POSID.isEmpty()) return;
  App().POSID = QStringLiteral("WS01");
  // The default holds for this run; that it could not be kept is recorded.
  if (!WriteSetting(QStringLiteral("QJV"), QStringLiteral("SYS"), QStringLiteral("POSID"), App().POSID))
    LogErrorQuiet(QStringLiteral("ReadWorkstationId"));
}

// False when the look-up itself failed (Err() holds the reason).
bool CheckPayType() {
  Connection* c = HQConnection();
  if (!c) {
    SetErr(kDbErrorNumber, QStringLiteral("Connection is not open"));
    return false;
  }
  // The PostgreSQL-text branch compares an upper-cased CodeType with "PAYTYPE"; the other branch
  // compares CodeType with the literal "PayType".
  const QString where = UsesPgText() ? QStringLiteral(" WHERE upper(CodeType) = 'PAYTYPE' ")
                                     : QStringLiteral(" WHERE CodeType = 'PayType' ");
  RecordSet rs = c->query(QStringLiteral(" Select * From xxCode ") + where +
                          QStringLiteral(" And Dscp = '悠遊卡' "));
  if (!rs.isOpen()) return false;
  // Only the first matching row is checked, and no row means nothing to check. A code of "5"
  // brings the warning; " 2 " passes once trimmed.
  if (!rs.eof() && !IsMainPayTypeCode(rs.text(QStringLiteral("Code"))))
    SureMsg(QStringLiteral("悠遊卡付款別設定錯誤!") + QStringLiteral("\r\n") +
                QStringLiteral("需設為1/2/3/4(主要付款別)"),
            QStringLiteral("N"));
  // A wrong code still gives true: only a failed look-up counts as failure.
  return true;
}

// Each statement may fail on a database that already has the change; that is ignored.
void AdjustSchema() {
  Connection* c = HQConnection();
  if (!c) return;
  const bool pg = UsesPgText();
  c->exec(pg ? QStringLiteral("Alter Table MATLIST Alter Column MatType TYPE Varchar(20) ")
             : QStringLiteral("Alter Table MATLIST Alter Column MatType NVarchar(20) NULL "));
  // "Where 1 <> 1" returns no rows, so isOpen only tells whether the table, and below the column,
  // exists.
  const bool hasTable = c->query(QStringLiteral("Select * from vippointi  Where 1 <> 1 ")).isOpen();
  if (hasTable &&
      !c->query(QStringLiteral("Select oldvipno from vippointi  Where 1 <> 1 ")).isOpen()) {
    c->exec(pg ? QStringLiteral("ALTER TABLE vippointi ADD COLUMN oldvipno varchar(15) NULL")
               : QStringLiteral("ALTER TABLE VIPPointI ADD OldVIPNo nvarChar(15) NULL "));
  }
  // Errors left by the ignored statements are cleared so they are not reported later as errors of
  // other work.
  ClearErr();
}

}  // namespace

bool IsMainPayTypeCode(const QString& code) {
  // An empty code also counts as a main pay type.
  const QString c = code.trimmed();
  return c.isEmpty() || c == QLatin1String("1") || c == QLatin1String("2") ||
         c == QLatin1String("3") || c == QLatin1String("4");
}

void fdQJV_InitQJV() {
  AppSettings& a = App();
  SwitchElectronicInvoice();
  ResetComPort();
  RepairBusinessDate();

  a.StoreID = Param(QStringLiteral("StoreID"));
  if (a.StoreID.isEmpty()) a.StoreID = a.CustName;
  ReadWorkstationId();
  const QString logo = Param(QStringLiteral("LogoFile"));
  // A LogoFile parameter replaces the path read from the settings file. It is taken from the DAT
  // folder beside the program folder, not from DatDir.
  if (!logo.isEmpty()) a.LogoFile = QDir::cleanPath(a.ProgDir + QStringLiteral("/../DAT/") + logo);
  a.ProdAPP = Param(QStringLiteral("ProdAPP")).toUpper();
  if (a.ProdAPP.isEmpty()) a.ProdAPP = QStringLiteral("N");

  if (!CheckPayType()) {
    LogError(QStringLiteral("fdQJV_InitQJV"));
    return;
  }
  if (Param(QStringLiteral("UseNatecCard")).toUpper() == QLatin1String("FLM"))
    SureMsg(QStringLiteral("UseNatecCard參數已不再支援!"), QStringLiteral("N"));
  a.CustApp = Param(QStringLiteral("CustApp")).toUpper();

  AdjustSchema();
}
