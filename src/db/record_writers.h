#pragma once
// Row records of the menu tables and the writers that insert one row and hand back its new
// RNo. Every field is text as read from a grid or a record set: numeric columns enter SQL as
// the numeric value of their text (a text that is not a number counts as 0), text columns
// quoted, FileDate as the database's current time, dates as date literals.
#include <QString>

#include "db/adodb.h"

class Connection;

struct MenuTypeRow {
  QString RNo, TypeNo, TypeName, Price1Cap, Price2Cap, Price3Cap, Discount, Remark, FileDate,
      UpdDate;
};

struct MenuItemRow {
  QString RNo, TypeNo, ItemNo, ItemName, ItemType, Price1, Price2, Price3, KPtype, OpenCode,
      ItemCode, ImgFile, Remark, CtrlFlag, AvailTime, FileDate, UpdDate;
};

struct MenuNoteRow {
  QString RNo, TypeNo, ListNo, ItemNote, Remark, FileDate, UpdDate;
};

struct MatUsageRow {
  QString RNo, ItemName, STKNo, MatName, UUnit, UQty1, UQty2, UQty3, UQty4, UQty5, Remark,
      FileDate, UpdDate;
};

struct MenuSSRow {
  QString RNo, StoreID, TypeNo, ItemNo, ItemName, NoSale, Price1, Price2, Price3, KPtype,
      ImgFile, CtrlFlag, AvailTime, Opt1, Opt2, Remark, FileDate, UpdDate;
};

// A store's substitute for one standard material of one item (MatSS). UQty4 and UQty5 are
// written as given (the windows pass 0) and not used.
struct MatSSRow {
  QString RNo, StoreID, ItemName, MatName, SubMatName, SubStkNo, UQty1, UQty2, UQty3, UQty4,
      UQty5, Remark, FileDate, UpdDate;
};

struct PriceChangeRow {
  QString RNo, DateB, DateE, TypeNo, ItemNo, ItemName, ItemType, Price1, Price2, Price3, Price4,
      Price5, NewPrice1, NewPrice2, NewPrice3, NewPrice4, NewPrice5, KPtype, OpenCode, ItemCode,
      Remark, CtrlFlag, AvailTime, ImgFile, FileDate, UpdDate;
};

struct CodeRow {
  QString RNo, CodeType, Code, Dscp, ProgCode, DscpE, Remark;
};

// Insert one row on c and store the new record number in row.RNo. False after an error, which
// is logged under the writer's name: silently for ADD_MENUITEM and ADD_MENUSS, with the warning
// box for the others (ADD_MATSS included) (ADD_PRICECHANGE logs as "ADD_MENUITEM"). A row inserted before a failed
// record-number query stays inserted.
bool ADD_MENUTYPE(MenuTypeRow& row, Connection* c = HQConnection());
bool ADD_MENUITEM(MenuItemRow& row, Connection* c = HQConnection());
bool ADD_MENUNOTE(MenuNoteRow& row, Connection* c = HQConnection());
bool ADD_MATUSAGE(MatUsageRow& row, Connection* c = HQConnection());
bool ADD_MENUSS(MenuSSRow& row, Connection* c = HQConnection());
bool ADD_MATSS(MatSSRow& row, Connection* c = HQConnection());
bool ADD_PRICECHANGE(PriceChangeRow& row, Connection* c = HQConnection());
bool ADD_xxCODE(CodeRow& row, Connection* c = HQConnection());

// Update every column of the row with RNo = row.RNo; FileDate stays, UpdDate becomes the
// current time. True when the statement ran; errors logged and shown as "UPD_MENUSS" /
// "UPD_MENUITEM".
bool UPD_MENUSS(const MenuSSRow& row, Connection* c = HQConnection());
bool UPD_MENUITEM(const MenuItemRow& row, Connection* c = HQConnection());

// ADD_MENUITEM and UPD_MENUITEM for rows read from files: the same statements (same columns,
// same logging) with every value of the row bound as a parameter instead of written into the
// statement text. Numbers bind as the numeric value of their text, texts trimmed of blanks.
bool ADD_MENUITEM_Bound(MenuItemRow& row, Connection* c = HQConnection());
bool UPD_MENUITEM_Bound(const MenuItemRow& row, Connection* c = HQConnection());

// The description (and, when asked, the remark) of a code of xxCODE on HQConnection().
// PostgreSQL text compares the code type upper-cased. False for a missing row and after an
// error (logged and shown as "getCodeDscp"); the outputs then keep their values.
bool getCodeDscp(const QString& type, const QString& code, QString& dscp,
                 QString* remark = nullptr);

// The insert statements as the writers send them (the new RNo is read afterwards).
QString MenuTypeInsertSql(const MenuTypeRow& row);
QString MenuItemInsertSql(const MenuItemRow& row);
QString MenuNoteInsertSql(const MenuNoteRow& row);
QString MatUsageInsertSql(const MatUsageRow& row);
QString MenuSSInsertSql(const MenuSSRow& row);
QString MatSSInsertSql(const MatSSRow& row);
QString PriceChangeInsertSql(const PriceChangeRow& row);
QString CodeInsertSql(const CodeRow& row);
QString MenuSSUpdateSql(const MenuSSRow& row);
QString MenuItemUpdateSql(const MenuItemRow& row);
