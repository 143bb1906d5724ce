#pragma once
// One promotion of PROMOL2 and the rules of the promotion window's record: the promotion
// types, the date fields, the record check before a save, and the writers.
#include <QList>
#include <QPair>
#include <QString>

#include "db/adodb.h"

class Connection;
class RecordSet;

// Every field as text, as typed in the form or read from the list.
struct PromoL2Row {
  QString RNo, PromoName, MatchItem, MatchGroup, MatchItem2, MatchGroup2, PDateB, PDateE,
      PromoType, CheckItem, CheckGroup, PriceCode, MatchQty, Remark, StoreID, UserID;
  // The record's version when it was read: the exact text of its update time (the list's
  // column UpdStamp, PromoListQuery); empty for a record never updated. Not a column.
  QString UpdStamp;
};

// Stored for a promotion without a first or a last day; the list shows both as empty.
inline const QString kPromoOpenStart = QStringLiteral("0000/00/00");
inline const QString kPromoOpenEnd = QStringLiteral("9999/99/99");

// The six promotion types with their descriptions, in the order of the pick list.
const QList<QPair<QString, QString>>& PromoTypes();
// True for an empty type (after trimming) or one of the six codes.
bool IsPromoType(const QString& type);

// The check of a date field when it is left, and again before a save: the text must be a
// valid date written YYYYMMDD or with the separator "/" or the display date separator
// (DateSep), and is then rewritten as YYYY/MM/DD ("20240501" -> "2024/05/01", "2024-5-1" ->
// "2024/05/01" with DateSep "-"). An empty text passes unchanged. False (text unchanged) for
// an invalid date.
bool NormalisePromoDate(QString& text);
// The date picker's answer (in the display date format of the setting Calendar, a
// Republic-of-China year too) as a date field takes it, YYYY/MM/DD. False when it is no date.
bool PromoDateFromPicker(const QString& picked, QString& text);
// True for an empty text or a plain decimal number (the check quantity and the discount code).
bool IsPromoNumber(const QString& text);
// The form label of the first text of the row holding ",", which the stores' reading of the
// PP file (values split at every comma) would take as the end of the value; "" when none.
QString PromoTextWithComma(const PromoL2Row& row);

// The record check before a save, on the fields as typed. Returns "" when the record may be
// saved, otherwise the message of the first rule it breaks. Every field is checked again: the
// dates as when their field is left (rewritten as YYYY/MM/DD), the type, the numbers, and no
// text may hold ",". On the way an empty check quantity or 0 becomes 1, and empty discounted
// item and group take the triggering ones.
QString CheckPromoRecord(PromoL2Row& row);

// The fields of the current record of a set over PROMOL2 (missing columns read as "").
PromoL2Row PromoRowFromRecord(const RecordSet& rs);

// The open-date markers for empty dates (start "0000/00/00", end "9999/99/99").
void FillOpenDates(PromoL2Row& row);
// A date as the list shows it: the open-date markers are shown empty.
QString PromoDateShown(const QString& stored);

// The statements of the writers.
QString PromoL2InsertSql(const PromoL2Row& row);
QString PromoL2UpdateSql(const PromoL2Row& row);

// Inserts the row (FileDate the database's current time) and reads its new record number into
// row.RNo. False after an error, logged and shown as "ADD_PromoL2".
bool ADD_PromoL2(PromoL2Row& row, Connection* c = HQConnection());
// Updates every column of the row RNo (FileDate kept, UpdDate the current time), only while
// the record still has the version row.UpdStamp: it writes over nothing another user saved
// since the record was read. False after an error, logged and shown as "UPD_PROMOL2"; when no
// row was changed (another user saved or deleted the record first) false with *stale set
// when stale is given, otherwise logged and shown as an error.
bool UPD_PROMOL2(const PromoL2Row& row, Connection* c = HQConnection(), bool* stale = nullptr);
