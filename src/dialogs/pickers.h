#pragma once
// The pick windows as pages use them: every pick goes through the Prompts seam as a question
// of kind PromptKind::Pick, so that the program shows the real window and tests answer from a
// script. The functions below build the question and unpack the answer.
//
// The question (PromptRequest):
//   kind                 PromptKind::Pick
//   extra["window"]      "frmCombo", "frmPickF1", "frmPickF2", "frmSelect", "fmStoreDisp",
//                        "fmMenuDisp"
//   extra["method"]      the window's opening method: frmCombo "ShowPick", "PickItem",
//                        "SelectItem"; frmPickF1 "PickItem"; frmPickF2 "PickList", "PickRST";
//                        frmSelect "PickRST"; fmStoreDisp "SelectOneStore", "SelectStore";
//                        fmMenuDisp "SelectItem"
//   extra["sql"]         the query whose rows are listed (on the head-office connection); the
//                        methods that take a record set use `list` instead when it is set
//   extra["rows"]        QStringList, one row per line, cells separated by tabs: the rows of
//                        frmPickF2.PickList, and of frmCombo.SelectItem (which without them
//                        shows the list as it was last filled)
//   extra["head1"], extra["head2"]   column captions (frmCombo labels, frmPickF2 headings)
//   extra["head"]        frmSelect's header line ("編號|類別名稱")
//   title                frmSelect's caption
//   extra["singleButton"]  frmSelect without "確定"
//   extra["multi"]       frmSelect with multi-row selection
//
// The answer (PromptAnswer):
//   ok     the window's result: true when the user made a choice
//   text   the picked code: column 0 of the picked row (frmCombo, frmPickF1), PickCode
//          (frmPickF2, frmSelect; frmSelect leaves it empty when closed with Enter or Space),
//          StoreID (fmStoreDisp), ItemName (fmMenuDisp: the last clicked or confirmed item)
//   value  the chosen rows: a QVariantList with one QStringList per row, holding the row's
//          cells in column order. Single-pick windows give the picked row (frmSelect: the
//          current row when it closed with a choice; SelectOneStore: zone and store). The
//          multi-selection windows give every marked row in list order (SelectStore: zone and
//          store; fmMenuDisp: TypeNo, ItemNo, ItemName, KPtype; frmSelect with "multi").
//          A script may give a single row as a plain QStringList.
//   A true answer may come with no rows: SelectStore and fmMenuDisp count a store or item
//   clicked twice (marked, then unmarked again) as a choice.
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include "common/prompts.h"

class QLineEdit;
class RecordSet;

// Window and method names of the questions.
namespace PickWindow {
inline const QString Combo = QStringLiteral("frmCombo");
inline const QString PickF1 = QStringLiteral("frmPickF1");
inline const QString PickF2 = QStringLiteral("frmPickF2");
inline const QString Select = QStringLiteral("frmSelect");
inline const QString StoreDisp = QStringLiteral("fmStoreDisp");
inline const QString MenuDisp = QStringLiteral("fmMenuDisp");
}  // namespace PickWindow

// A question for a pick window; the caller adds what the method needs.
PromptRequest PickRequest(const QString& window, const QString& method);
// The chosen rows of an answer (see above).
QList<QStringList> PickedRows(const PromptAnswer& answer);

// frmCombo.ShowPick: the list of `sql` (empty: the list of the previous call); on a pick box1
// receives column 0 and box2 (when given) column 1. Labels replace the column captions.
bool ShowPickInto(const QString& sql, QLineEdit* box1, QLineEdit* box2 = nullptr,
                  const QString& label1 = QString(), const QString& label2 = QString());
// frmCombo.PickItem: code = column 0 of the picked row of `sql`, *dscp = column 1.
bool PickCodeFromSql(const QString& sql, QString& code, QString* dscp = nullptr);
// frmCombo.SelectItem over the given rows ("code<TAB>description").
bool PickCodeFromRows(const QStringList& rows, QString& code, QString* dscp = nullptr);

// frmPickF1.PickItem: one value per row of `sql` (its first field); false at once without rows.
bool PickValue(const QString& sql, QString& value);
bool PickValue(const RecordSet& rs, QString& value);

// frmPickF2.PickRST: code and description of the picked row of `sql`.
bool PickCodeDscp(const QString& sql, QString& code, QString& dscp,
                  const QString& head1 = QString(), const QString& head2 = QString());
bool PickCodeDscp(const RecordSet& rs, QString& code, QString& dscp,
                  const QString& head1 = QString(), const QString& head2 = QString());
// frmPickF2.PickList over the given rows ("code<TAB>description").
bool PickCodeDscpFromList(const QStringList& rows, QString& code, QString& dscp,
                          const QString& head1 = QString(), const QString& head2 = QString());

// frmSelect.PickRST, one row: row = the cells of the chosen row.
bool SelectRow(const QString& sql, QStringList& row, const QString& head = QString(),
               const QString& title = QString(), bool singleButton = false);
// frmSelect.PickRST with multi-row selection: rows = the marked rows.
bool SelectRows(const QString& sql, QList<QStringList>& rows, const QString& head = QString(),
                const QString& title = QString());

// fmStoreDisp.SelectOneStore.
bool SelectOneStore(QString& zoneNo, QString& storeId);
// fmStoreDisp.SelectStore: the IDs of the marked stores in list order (may be empty on true).
bool SelectStores(QStringList& storeIds);
// fmMenuDisp.SelectItem: category number and item name of every marked item in list order.
bool SelectMenuItems(QList<QPair<QString, QString>>& typeNoAndItemName);
