// fmPromo: the checks and pick lists of the form fields.
#include <QLineEdit>
#include <QStringList>

#include "common/app_settings.h"
#include "common/err.h"
#include "common/errlog.h"
#include "common/prompts.h"
#include "common/status_line.h"
#include "db/adodb.h"
#include "db/connection.h"
#include "db/recordset.h"
#include "dialogs/dialog_errors.h"
#include "dialogs/pickers.h"
#include "promo/fm_promo.h"

namespace {

// Keeps the focus in the refused field with its text selected. When the field is being left
// with the mouse, its own focus-out handling clears the selection afterwards, so the selection
// is made once more when that is done.
void Refuse(QLineEdit* box) {
  box->setFocus();
  box->selectAll();
  QMetaObject::invokeMethod(box, &QLineEdit::selectAll, Qt::QueuedConnection);
}

}  // namespace

bool fmPromo::CheckDateField(QLineEdit* box) {
  if (box->isReadOnly() || box->text().trimmed().isEmpty()) return true;
  QString text = box->text();
  if (NormalisePromoDate(text)) {
    box->setText(text);
    return true;
  }
  Tell(QStringLiteral("日期格式錯誤"));
  Refuse(box);
  return false;
}

bool fmPromo::txtPDateB_Validate() {
  return RunLogged(QStringLiteral("txtPDateB_Validate"), true, [&] { return CheckDateField(txtPDateB); });
}

bool fmPromo::txtPDateE_Validate() {
  return RunLogged(QStringLiteral("txtPDateE_Validate"), true, [&] { return CheckDateField(txtPDateE); });
}

bool fmPromo::txtPromoType_Validate() {
  return RunLogged(QStringLiteral("txtPromoType_Validate"), true, [&] {
    if (txtPromoType->isReadOnly() || txtPromoType->text().trimmed().isEmpty()) return true;
    if (IsPromoType(txtPromoType->text())) return true;
    Tell(QStringLiteral("促銷類型錯誤"));
    Refuse(txtPromoType);
    return false;
  });
}

void fmPromo::PickDateInto(QLineEdit* box) {
  if (box->isReadOnly()) return;
  PromptRequest r;
  r.kind = PromptKind::PickDate;
  r.defaultText = box->text();
  const PromptAnswer a = prompts().ask(r);
  if (!a.ok || a.text.isEmpty()) return;
  // The picker answers in the display date format; the box holds YYYY/MM/DD.
  QString text;
  if (!PromoDateFromPicker(a.text, text)) {
    Tell(QStringLiteral("日期格式錯誤"));
    return;
  }
  box->setText(text);
}

void fmPromo::txtPDateB_DblClick() { PickDateInto(txtPDateB); }

void fmPromo::txtPDateE_DblClick() { PickDateInto(txtPDateE); }

void fmPromo::txtPromoType_DblClick() {
  RunLoggedVoid(QStringLiteral("fmPromo_txtPromoType_DblClick"), [&] {
    if (txtPromoType->isReadOnly()) return;
    QStringList rows;
    for (const auto& [code, dscp] : PromoTypes()) rows << code + QLatin1Char('\t') + dscp;
    QString code, dscp;
    if (PickCodeDscpFromList(rows, code, dscp, QStringLiteral("類型"), QStringLiteral("說明")))
      txtPromoType->setText(code);
  });
}

void fmPromo::txtStoreID_DblClick() {
  RunLoggedVoid(QStringLiteral("fmPromo_txtStoreID_DblClick"), [&] {
    if (App().APID != QLatin1String("ZRX")) return;
    const QString sql = QStringLiteral("select storeid from store order by zoneno , listno ");
    Connection* c = HQConnection();
    RecordSet rs = c ? c->query(sql) : RecordSet();
    if (rs.failed()) {
      if (!c) SetErr(kDbErrorNumber, QStringLiteral("總部資料庫未連線"));
      LogError(QStringLiteral("fmPromo_txtStoreID_DblClick"));
      return;
    }
    if (rs.eof()) {
      Tell(QStringLiteral("未建立分店資料"));
      return;
    }
    QString store;
    if (PickCodeFromSql(sql, store)) txtStoreID->setText(store);
  });
}
