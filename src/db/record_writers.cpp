/*
 * Builds the INSERT and UPDATE texts of the head-office menu tables from row structs whose fields
 * are all texts, and runs them on a given connection. Numbers enter the SQL through Val and
 * NumText, texts through QuoteStr. An insert sets FileDate to App().NowSQL; an update keeps
 * FileDate and sets UpdDate. After each insert, App().IdentitySQL on the same connection reads the
 * new RNo back into the row. The _Bound variants send the values as query parameters instead of
 * SQL text.
 */
#include "db/record_writers.h"

#include <QList>
#include <QPair>

#include "common/app_settings.h"
#include "common/dates.h"
#include "common/err.h"
#include "common/errlog.h"
#include "common/quote.h"
#include "db/connection.h"
#include "db/recordset.h"

namespace {

using Columns = QList<QPair<QString, QString>>;  // column name, SQL value

// num turns a grid text into a numeric literal through Val and NumText. txt quotes a text through
// QuoteStr.
QString num(const QString& text) { return NumText(Val(text)); }
QString txt(const QString& text) { return QuoteStr(text); }

// "INSERT INTO table ( c1, c2, ..., FileDate ) VALUES ( v1, v2, ..., now()) "
QString insertSql(const QString& table, Columns cols) {
  // cols is taken by value, so FileDate is appended to a copy as the last column, and the caller's
  // list is unchanged.
  cols.append({QStringLiteral("FileDate"), App().NowSQL});
  QStringList names, values;
  for (const auto& [name, value] : cols) {
    names << name;
    values << value;
  }
  return QStringLiteral("INSERT INTO ") + table + QStringLiteral(" ( ") +
         names.join(QStringLiteral(", ")) + QStringLiteral(" ) VALUES ( ") +
         values.join(QStringLiteral(", ")) + QStringLiteral(") ");
}

// "UPDATE table SET  c1 = v1,  c2 = v2, ...,  FileDate =  FileDate ,  UpdDate =  now() WHERE RNo = n"
QString updateSql(const QString& table, const Columns& cols, const QString& rno) {
  // Each pair ends with ", ", and the FileDate item after the loop closes the list. With cols
  // {TypeNo = 5} the text reads "UPDATE t SET  TypeNo = 5,  FileDate =  FileDate ,  UpdDate =
  // <NowSQL> WHERE RNo = <n>".
  QString sql = QStringLiteral("UPDATE ") + table + QStringLiteral(" SET ");
  for (const auto& [name, value] : cols)
    sql += QStringLiteral(" ") + name + QStringLiteral(" = ") + value + QStringLiteral(", ");
  return sql + QStringLiteral(" FileDate =  FileDate ") + QStringLiteral(", ") +
         QStringLiteral(" UpdDate =  ") + App().NowSQL + QStringLiteral(" WHERE RNo = ") + num(rno);
}

// shown chooses between the visible log (LogError) and the quiet log (LogErrorQuiet).
void logFailure(const QString& routine, bool shown) {
  if (shown)
    LogError(routine);
  else
    LogErrorQuiet(routine);
}

// Sets Err() on a missing or closed connection, so the caller logs it like any failed statement.
bool connectionReady(Connection* c) {
  if (c && c->isOpen()) return true;
  SetErr(kDbErrorNumber, QStringLiteral("Connection is not open"));
  return false;
}

// Runs the insert and reads the new record number on the same connection.
bool insertRow(Connection* c, const QString& sql, QString& rno, const QString& routine,
               bool shown) {
  // The || short-circuits, so exec never runs on a connection that is not ready.
  if (!connectionReady(c) || c->exec(sql) < 0) {
    logFailure(routine, shown);
    return false;
  }
  // The identity query runs right after the insert on the same connection, so it reads the number
  // this insert produced.
  RecordSet rs = c->query(App().IdentitySQL);
  if (!rs.isOpen()) {
    logFailure(routine, shown);
    return false;
  }
  // An open but empty result has set no error, so one is set here before logging.
  if (rs.eof()) {
    SetErr(kDbErrorNumber, QStringLiteral("No record number after insert"));
    logFailure(routine, shown);
    return false;
  }
  // rno is written only on success. Every failure leaves the caller's RNo unchanged.
  rno = NumText(rs.number(0));
  return true;
}

// Update failures are always logged visibly. An UPDATE that matches no RNo returns 0, not a
// negative count, so it counts as success.
bool updateRow(Connection* c, const QString& sql, const QString& routine) {
  if (!connectionReady(c) || c->exec(sql) < 0) {
    LogError(routine);
    return false;
  }
  return true;
}

// This list order becomes both the INSERT column order and the UPDATE SET order.
Columns menuItemColumns(const MenuItemRow& r) {
  return {{QStringLiteral("TypeNo"), num(r.TypeNo)},     {QStringLiteral("ItemNo"), num(r.ItemNo)},
          {QStringLiteral("ItemName"), txt(r.ItemName)}, {QStringLiteral("ItemType"), txt(r.ItemType)},
          {QStringLiteral("Price1"), num(r.Price1)},     {QStringLiteral("Price2"), num(r.Price2)},
          {QStringLiteral("Price3"), num(r.Price3)},     {QStringLiteral("KPtype"), txt(r.KPtype)},
          {QStringLiteral("OpenCode"), txt(r.OpenCode)}, {QStringLiteral("ItemCode"), txt(r.ItemCode)},
          {QStringLiteral("ImgFile"), txt(r.ImgFile)},   {QStringLiteral("Remark"), txt(r.Remark)},
          {QStringLiteral("CtrlFlag"), txt(r.CtrlFlag)}, {QStringLiteral("AvailTime"), txt(r.AvailTime)}};
}

// Includes ItemNo, a column that MenuSS gets only from the ALTER in menu_schema.cpp.
Columns menuSSColumns(const MenuSSRow& r) {
  return {{QStringLiteral("StoreID"), txt(r.StoreID)},   {QStringLiteral("TypeNo"), num(r.TypeNo)},
          {QStringLiteral("ItemNo"), num(r.ItemNo)},     {QStringLiteral("ItemName"), txt(r.ItemName)},
          {QStringLiteral("NoSale"), txt(r.NoSale)},     {QStringLiteral("Price1"), num(r.Price1)},
          {QStringLiteral("Price2"), num(r.Price2)},     {QStringLiteral("Price3"), num(r.Price3)},
          {QStringLiteral("KPtype"), txt(r.KPtype)},     {QStringLiteral("ImgFile"), txt(r.ImgFile)},
          {QStringLiteral("CtrlFlag"), txt(r.CtrlFlag)}, {QStringLiteral("AvailTime"), txt(r.AvailTime)},
          {QStringLiteral("Opt1"), txt(r.Opt1)},         {QStringLiteral("Opt2"), txt(r.Opt2)},
          {QStringLiteral("Remark"), txt(r.Remark)}};
}

using BoundColumns = QList<QPair<QString, QVariant>>;  // column name, bound value

// Bound values carry no quotes, because the driver passes them as parameters. Texts are only
// trimmed, and numbers are the same NumText strings used in the literal form.
QVariant boundNum(const QString& text) { return NumText(Val(text)); }
QVariant boundTxt(const QString& text) { return TrimBlanks(text); }

BoundColumns menuItemBoundColumns(const MenuItemRow& r) {
  return {{QStringLiteral("TypeNo"), boundNum(r.TypeNo)},     {QStringLiteral("ItemNo"), boundNum(r.ItemNo)},
          {QStringLiteral("ItemName"), boundTxt(r.ItemName)}, {QStringLiteral("ItemType"), boundTxt(r.ItemType)},
          {QStringLiteral("Price1"), boundNum(r.Price1)},     {QStringLiteral("Price2"), boundNum(r.Price2)},
          {QStringLiteral("Price3"), boundNum(r.Price3)},     {QStringLiteral("KPtype"), boundTxt(r.KPtype)},
          {QStringLiteral("OpenCode"), boundTxt(r.OpenCode)}, {QStringLiteral("ItemCode"), boundTxt(r.ItemCode)},
          {QStringLiteral("ImgFile"), boundTxt(r.ImgFile)},   {QStringLiteral("Remark"), boundTxt(r.Remark)},
          {QStringLiteral("CtrlFlag"), boundTxt(r.CtrlFlag)}, {QStringLiteral("AvailTime"), boundTxt(r.AvailTime)}};
}

}  // namespace

QString MenuTypeInsertSql(const MenuTypeRow& r) {
  return insertSql(QStringLiteral("MENUTYPE"),
                   {{QStringLiteral("TypeNo"), num(r.TypeNo)},
                    {QStringLiteral("TypeName"), txt(r.TypeName)},
                    {QStringLiteral("Price1Cap"), txt(r.Price1Cap)},
                    {QStringLiteral("Price2Cap"), txt(r.Price2Cap)},
                    {QStringLiteral("Price3Cap"), txt(r.Price3Cap)},
                    {QStringLiteral("Discount"), num(r.Discount)},
                    {QStringLiteral("Remark"), txt(r.Remark)}});
}

QString MenuItemInsertSql(const MenuItemRow& r) {
  return insertSql(QStringLiteral("MENUITEM"), menuItemColumns(r));
}

QString MenuNoteInsertSql(const MenuNoteRow& r) {
  return insertSql(QStringLiteral("MENUNOTE"), {{QStringLiteral("TypeNo"), num(r.TypeNo)},
                                                {QStringLiteral("ListNo"), num(r.ListNo)},
                                                {QStringLiteral("ItemNote"), txt(r.ItemNote)},
                                                {QStringLiteral("Remark"), txt(r.Remark)}});
}

QString MatUsageInsertSql(const MatUsageRow& r) {
  return insertSql(QStringLiteral("MATUSAGE"), {{QStringLiteral("ItemName"), txt(r.ItemName)},
                                                {QStringLiteral("STKNo"), txt(r.STKNo)},
                                                {QStringLiteral("MatName"), txt(r.MatName)},
                                                {QStringLiteral("UUnit"), txt(r.UUnit)},
                                                {QStringLiteral("UQty1"), num(r.UQty1)},
                                                {QStringLiteral("UQty2"), num(r.UQty2)},
                                                {QStringLiteral("UQty3"), num(r.UQty3)},
                                                {QStringLiteral("Remark"), txt(r.Remark)},
                                                {QStringLiteral("UQty4"), num(r.UQty4)},
                                                {QStringLiteral("UQty5"), num(r.UQty5)}});
}

QString MenuSSInsertSql(const MenuSSRow& r) {
  return insertSql(QStringLiteral("MENUSS"), menuSSColumns(r));
}

// The MatSS insert keeps its own spacing: "INSERT INTO MATSS (  StoreID,  ItemName, ...
// FileDate  ) VALUES ( v1, v2, ..., now()) ".
QString MatSSInsertSql(const MatSSRow& r) {
  const QStringList values = {txt(r.StoreID),    txt(r.ItemName), txt(r.MatName),
                              txt(r.SubMatName), txt(r.SubStkNo), num(r.UQty1),
                              num(r.UQty2),      num(r.UQty3),    txt(r.Remark),
                              num(r.UQty4),      num(r.UQty5)};
  QString sql = QStringLiteral("INSERT INTO MATSS ( ") + QStringLiteral(" StoreID, ") +
                QStringLiteral(" ItemName, ") + QStringLiteral(" MatName, ") +
                QStringLiteral(" SubMatName, ") + QStringLiteral(" SubSTKNo, ") +
                QStringLiteral(" UQty1, ") + QStringLiteral(" UQty2, ") +
                QStringLiteral(" UQty3, ") + QStringLiteral(" Remark, ") +
                QStringLiteral(" UQty4, ") + QStringLiteral(" UQty5, ") +
                QStringLiteral(" FileDate ") + QStringLiteral(" ) VALUES ( ");
  for (const QString& v : values) sql += v + QStringLiteral(", ");
  return sql + App().NowSQL + QStringLiteral(") ");
}

// Dates go through QuotDate. All the other columns use the num and txt rules.
QString PriceChangeInsertSql(const PriceChangeRow& r) {
  return insertSql(QStringLiteral("PRICECHANGE"),
                   {{QStringLiteral("DateB"), QuotDate(r.DateB)},
                    {QStringLiteral("DateE"), QuotDate(r.DateE)},
                    {QStringLiteral("TypeNo"), num(r.TypeNo)},
                    {QStringLiteral("ItemNo"), num(r.ItemNo)},
                    {QStringLiteral("ItemName"), txt(r.ItemName)},
                    {QStringLiteral("ItemType"), txt(r.ItemType)},
                    {QStringLiteral("Price1"), num(r.Price1)},
                    {QStringLiteral("Price2"), num(r.Price2)},
                    {QStringLiteral("Price3"), num(r.Price3)},
                    {QStringLiteral("Price4"), num(r.Price4)},
                    {QStringLiteral("Price5"), num(r.Price5)},
                    {QStringLiteral("NewPrice1"), num(r.NewPrice1)},
                    {QStringLiteral("NewPrice2"), num(r.NewPrice2)},
                    {QStringLiteral("NewPrice3"), num(r.NewPrice3)},
                    {QStringLiteral("NewPrice4"), num(r.NewPrice4)},
                    {QStringLiteral("NewPrice5"), num(r.NewPrice5)},
                    {QStringLiteral("KPtype"), txt(r.KPtype)},
                    {QStringLiteral("OpenCode"), txt(r.OpenCode)},
                    {QStringLiteral("ItemCode"), txt(r.ItemCode)},
                    {QStringLiteral("Remark"), txt(r.Remark)},
                    {QStringLiteral("CtrlFlag"), txt(r.CtrlFlag)},
                    {QStringLiteral("AvailTime"), txt(r.AvailTime)},
                    {QStringLiteral("ImgFile"), txt(r.ImgFile)}});
}

QString CodeInsertSql(const CodeRow& r) {
  return insertSql(QStringLiteral("xxCODE"), {{QStringLiteral("CodeType"), txt(r.CodeType)},
                                              {QStringLiteral("Code"), txt(r.Code)},
                                              {QStringLiteral("Dscp"), txt(r.Dscp)},
                                              {QStringLiteral("ProgCode"), txt(r.ProgCode)},
                                              {QStringLiteral("DscpE"), txt(r.DscpE)},
                                              {QStringLiteral("Remark"), txt(r.Remark)}});
}

QString MenuSSUpdateSql(const MenuSSRow& r) {
  return updateSql(QStringLiteral("MENUSS"), menuSSColumns(r), r.RNo);
}

QString MenuItemUpdateSql(const MenuItemRow& r) {
  return updateSql(QStringLiteral("MENUITEM"), menuItemColumns(r), r.RNo);
}

// Every ADD_ function takes the row by reference so that insertRow can store the new RNo in it.
// MENUITEM and MENUSS log their failures quietly; the others log them visibly.
bool ADD_MENUTYPE(MenuTypeRow& row, Connection* c) {
  return insertRow(c, MenuTypeInsertSql(row), row.RNo, QStringLiteral("ADD_MENUTYPE"), true);
}

bool ADD_MENUITEM(MenuItemRow& row, Connection* c) {
  return insertRow(c, MenuItemInsertSql(row), row.RNo, QStringLiteral("ADD_MENUITEM"), false);
}

bool ADD_MENUNOTE(MenuNoteRow& row, Connection* c) {
  return insertRow(c, MenuNoteInsertSql(row), row.RNo, QStringLiteral("ADD_MENUNOTE"), true);
}

bool ADD_MATUSAGE(MatUsageRow& row, Connection* c) {
  return insertRow(c, MatUsageInsertSql(row), row.RNo, QStringLiteral("ADD_MATUSAGE"), true);
}

bool ADD_MENUSS(MenuSSRow& row, Connection* c) {
  return insertRow(c, MenuSSInsertSql(row), row.RNo, QStringLiteral("ADD_MENUSS"), false);
}

bool ADD_MATSS(MatSSRow& row, Connection* c) {
  return insertRow(c, MatSSInsertSql(row), row.RNo, QStringLiteral("ADD_MATSS"), true);
}

bool ADD_PRICECHANGE(PriceChangeRow& row, Connection* c) {
  return insertRow(c, PriceChangeInsertSql(row), row.RNo, QStringLiteral("ADD_MENUITEM"), true);
}

bool ADD_xxCODE(CodeRow& row, Connection* c) {
  return insertRow(c, CodeInsertSql(row), row.RNo, QStringLiteral("ADD_xxCODE"), true);
}

// The WHERE clause uses row.RNo, so the row must come from an earlier insert or read.
bool UPD_MENUSS(const MenuSSRow& row, Connection* c) {
  return updateRow(c, MenuSSUpdateSql(row), QStringLiteral("UPD_MENUSS"));
}

bool UPD_MENUITEM(const MenuItemRow& row, Connection* c) {
  return updateRow(c, MenuItemUpdateSql(row), QStringLiteral("UPD_MENUITEM"));
}

// Reads only the first matching row. When nothing is found it returns false without logging and
// leaves dscp and remark untouched. remark is optional.
bool getCodeDscp(const QString& type, const QString& code, QString& dscp, QString* remark) {
  Connection* c = HQConnection();
  if (!connectionReady(c)) {
    LogError(QStringLiteral("getCodeDscp"));
    return false;
  }
  QString sql = QStringLiteral("Select * ") + QStringLiteral(" from xxCODE ");
  // In PostgreSQL both sides are upper-cased, so CodeType matches in any case. The SQL Server text
  // compares as written and leaves case to the column's collation. Code is compared as written in
  // both dialects.
  if (UsesPgText())
    sql += QStringLiteral(" WHERE upper(CodeType) = ") + QuoteStr(type.toUpper());
  else
    sql += QStringLiteral(" WHERE CodeType = ") + QuoteStr(type);
  sql += QStringLiteral("   AND Code = ") + QuoteStr(code);
  RecordSet rs = c->query(sql);
  if (!rs.isOpen()) {
    LogError(QStringLiteral("getCodeDscp"));
    return false;
  }
  if (rs.eof()) return false;
  dscp = rs.text(QStringLiteral("Dscp"));
  if (remark) *remark = rs.text(QStringLiteral("Remark"));
  return true;
}

bool ADD_MENUITEM_Bound(MenuItemRow& row, Connection* c) {
  const QString routine = QStringLiteral("ADD_MENUITEM");
  QStringList names, marks;
  QVariantList values;
  // The names, "?" marks and values are built in step, so the n-th "?" binds the n-th value.
  for (const auto& [name, value] : menuItemBoundColumns(row)) {
    names << name;
    marks << QStringLiteral("?");
    values << value;
  }
  const QString sql = QStringLiteral("INSERT INTO MENUITEM ( ") + names.join(QStringLiteral(", ")) +
                      QStringLiteral(", FileDate ) VALUES ( ") + marks.join(QStringLiteral(", ")) +
                      QStringLiteral(", ") + App().NowSQL + QStringLiteral(") ");
  if (!connectionReady(c) || c->exec(sql, values) < 0) {
    logFailure(routine, false);
    return false;
  }
  RecordSet rs = c->query(App().IdentitySQL);
  // A query that failed has already set Err(), so only an open but empty result sets the message
  // here.
  if (!rs.isOpen() || rs.eof()) {
    if (rs.isOpen()) SetErr(kDbErrorNumber, QStringLiteral("No record number after insert"));
    logFailure(routine, false);
    return false;
  }
  row.RNo = NumText(rs.number(0));
  return true;
}

// The columns are bound as parameters, but RNo is still placed into the text through num. Failures
// are logged visibly under "UPD_MENUITEM".
bool UPD_MENUITEM_Bound(const MenuItemRow& row, Connection* c) {
  QString sql = QStringLiteral("UPDATE MENUITEM SET ");
  QVariantList values;
  for (const auto& [name, value] : menuItemBoundColumns(row)) {
    sql += QStringLiteral(" ") + name + QStringLiteral(" = ?, ");
    values << value;
  }
  sql += QStringLiteral(" FileDate =  FileDate ") + QStringLiteral(", ") + QStringLiteral(" UpdDate =  ") +
         App().NowSQL + QStringLiteral(" WHERE RNo = ") + num(row.RNo);
  if (!connectionReady(c) || c->exec(sql, values) < 0) {
    LogError(QStringLiteral("UPD_MENUITEM"));
    return false;
  }
  return true;
}
