/*
 * Builds pick questions and unpacks their answers for the pick functions that pages call. Each
 * public function makes a PickRequest naming the window and method, adds the sql, rows, record set
 * or headings that method needs, and sends it through prompts().ask. It then turns the answer into
 * codes, descriptions or rows. TakeCode and PickedRows do the shared unpacking: the code comes
 * from the answer's text when that is non-empty, otherwise from column 0 of the first row.
 */
#include "dialogs/pickers.h"

#include <QLineEdit>

#include "db/recordset.h"

namespace {

// The request is taken by value, so adding the sql does not change the caller's request.
PromptAnswer AskWithSql(PromptRequest r, const QString& sql) {
  r.extra[QStringLiteral("sql")] = sql;
  return prompts().ask(r);
}

void SetHeads(PromptRequest& r, const QString& head1, const QString& head2) {
  if (!head1.isEmpty()) r.extra[QStringLiteral("head1")] = head1;
  if (!head2.isEmpty()) r.extra[QStringLiteral("head2")] = head2;
}

QString Cell(const QList<QStringList>& rows, int c) {
  // No rows, or a row shorter than c + 1 cells, gives an empty cell, because value(c) past the end
  // is empty.
  return rows.isEmpty() ? QString() : rows.first().value(c);
}

// Code and description of a single pick: the answer's code, and column 1 of its row.
bool TakeCode(const PromptAnswer& a, QString& code, QString* dscp) {
  if (!a.ok) return false;
  const QList<QStringList> rows = PickedRows(a);
  // An answer with rows but no text still yields a code. For example, rows {{"A1","Beef"}} with
  // empty text give code A1 and description Beef.
  code = a.text.isEmpty() ? Cell(rows, 0) : a.text;
  if (dscp) *dscp = Cell(rows, 1);
  return true;
}

bool AskSelect(const QString& sql, const QString& head, const QString& title, bool singleButton,
               bool multi, QList<QStringList>& rows) {
  PromptRequest r = PickRequest(PickWindow::Select, QStringLiteral("PickRST"));
  r.title = title;
  if (!head.isEmpty()) r.extra[QStringLiteral("head")] = head;
  r.extra[QStringLiteral("singleButton")] = singleButton;
  r.extra[QStringLiteral("multi")] = multi;
  const PromptAnswer a = AskWithSql(r, sql);
  // rows is written only on a choice, so a pick closed without one leaves the caller's list as it
  // was.
  if (!a.ok) return false;
  rows = PickedRows(a);
  return true;
}

}  // namespace

PromptRequest PickRequest(const QString& window, const QString& method) {
  PromptRequest r;
  r.kind = PromptKind::Pick;
  r.extra[QStringLiteral("window")] = window;
  r.extra[QStringLiteral("method")] = method;
  return r;
}

QList<QStringList> PickedRows(const PromptAnswer& answer) {
  QList<QStringList> rows;
  // A plain QStringList is taken as one row, the form a script may answer with.
  if (answer.value.typeId() == QMetaType::QStringList) {
    rows << answer.value.toStringList();
    return rows;
  }
  if (answer.value.typeId() == QMetaType::QVariantList) {
    // Each element converted with toStringList gives one row. A value of any other type yields no
    // rows.
    for (const QVariant& v : answer.value.toList()) rows << v.toStringList();
  }
  return rows;
}

bool ShowPickInto(const QString& sql, QLineEdit* box1, QLineEdit* box2, const QString& label1,
                  const QString& label2) {
  PromptRequest r = PickRequest(PickWindow::Combo, QStringLiteral("ShowPick"));
  SetHeads(r, label1, label2);
  const PromptAnswer a = AskWithSql(r, sql);
  QString code;
  QString dscp;
  if (!TakeCode(a, code, &dscp)) return false;
  // The boxes are written only on a choice, and a null box is skipped.
  if (box1) box1->setText(code);
  if (box2) box2->setText(dscp);
  return true;
}

bool PickCodeFromSql(const QString& sql, QString& code, QString* dscp) {
  return TakeCode(AskWithSql(PickRequest(PickWindow::Combo, QStringLiteral("PickItem")), sql),
                  code, dscp);
}

bool PickCodeFromRows(const QStringList& rows, QString& code, QString* dscp) {
  PromptRequest r = PickRequest(PickWindow::Combo, QStringLiteral("SelectItem"));
  r.extra[QStringLiteral("rows")] = rows;
  return TakeCode(prompts().ask(r), code, dscp);
}

bool PickValue(const QString& sql, QString& value) {
  return TakeCode(AskWithSql(PickRequest(PickWindow::PickF1, QStringLiteral("PickItem")), sql),
                  value, nullptr);
}

bool PickValue(const RecordSet& rs, QString& value) {
  PromptRequest r = PickRequest(PickWindow::PickF1, QStringLiteral("PickItem"));
  // r.list holds the address of the caller's rs, which stays valid for the ask call below.
  r.list = &rs;
  return TakeCode(prompts().ask(r), value, nullptr);
}

bool PickCodeDscp(const QString& sql, QString& code, QString& dscp, const QString& head1,
                  const QString& head2) {
  PromptRequest r = PickRequest(PickWindow::PickF2, QStringLiteral("PickRST"));
  SetHeads(r, head1, head2);
  return TakeCode(AskWithSql(r, sql), code, &dscp);
}

bool PickCodeDscp(const RecordSet& rs, QString& code, QString& dscp, const QString& head1,
                  const QString& head2) {
  PromptRequest r = PickRequest(PickWindow::PickF2, QStringLiteral("PickRST"));
  SetHeads(r, head1, head2);
  r.list = &rs;
  return TakeCode(prompts().ask(r), code, &dscp);
}

bool PickCodeDscpFromList(const QStringList& rows, QString& code, QString& dscp,
                          const QString& head1, const QString& head2) {
  PromptRequest r = PickRequest(PickWindow::PickF2, QStringLiteral("PickList"));
  SetHeads(r, head1, head2);
  r.extra[QStringLiteral("rows")] = rows;
  return TakeCode(prompts().ask(r), code, &dscp);
}

bool SelectRow(const QString& sql, QStringList& row, const QString& head, const QString& title,
               bool singleButton) {
  QList<QStringList> rows;
  if (!AskSelect(sql, head, title, singleButton, false, rows)) return false;
  // value(0) gives an empty row when the ok answer carried no rows.
  row = rows.value(0);
  return true;
}

bool SelectRows(const QString& sql, QList<QStringList>& rows, const QString& head,
                const QString& title) {
  return AskSelect(sql, head, title, false, true, rows);
}

bool SelectOneStore(QString& zoneNo, QString& storeId) {
  const PromptAnswer a =
      prompts().ask(PickRequest(PickWindow::StoreDisp, QStringLiteral("SelectOneStore")));
  if (!a.ok) return false;
  const QList<QStringList> rows = PickedRows(a);
  zoneNo = Cell(rows, 0);
  // The answer's text wins for the store ID. Column 1 of the zone-and-store row is used only when
  // the text is empty.
  storeId = a.text.isEmpty() ? Cell(rows, 1) : a.text;
  return true;
}

bool SelectStores(QStringList& storeIds) {
  const PromptAnswer a =
      prompts().ask(PickRequest(PickWindow::StoreDisp, QStringLiteral("SelectStore")));
  if (!a.ok) return false;
  // The list is cleared only on a choice, so a true answer with no rows leaves it empty.
  storeIds.clear();
  // Column 1 of each zone-and-store row is the store ID.
  for (const QStringList& row : PickedRows(a)) storeIds << row.value(1);
  return true;
}

bool SelectMenuItems(QList<QPair<QString, QString>>& typeNoAndItemName) {
  const PromptAnswer a =
      prompts().ask(PickRequest(PickWindow::MenuDisp, QStringLiteral("SelectItem")));
  if (!a.ok) return false;
  typeNoAndItemName.clear();
  // These are columns 0 and 2 of rows laid out as TypeNo, ItemNo, ItemName, KPtype.
  for (const QStringList& row : PickedRows(a)) typeNoAndItemName.append({row.value(0), row.value(2)});
  return true;
}
