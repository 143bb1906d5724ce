/*
 * Fills the store menu window's grids from a store's selection. Setup gives each grid its section
 * captions plus a reason column. FillRows writes the rows the store gets first, with overridden
 * cells coloured and given tooltips, then the head-office rows it does not get, greyed and tagged.
 * FillStoreMenuGrids splits items into main and side grids, turns note indexes into unchanged
 * rows, and shows materials only when they were selected. SetupStoreMenuGrids should use the same
 * withAvailQty as the fill, so that captions and values line up.
 */
#include "distribution/store_menu_grids.h"

#include <QStringList>
#include <functional>

#include "common/flexgrid.h"
#include "distribution/ss_file_sections.h"
#include "distribution/tablecsv.h"

// Set as the row data of every left-out row; the rows the store gets are given no row data here.
const QString kStoreMenuLeftOutTag = QStringLiteral("X");

namespace {

const QString kMenuSS = QStringLiteral("MenuSS");

// Turns each SQL literal of a value line into the text a grid cell shows.
QStringList Texts(const QStringList& literals) {
  QStringList texts;
  texts.reserve(literals.size());
  for (const QString& literal : literals) texts << CsvLiteralText(literal);
  return texts;
}

// A grid's captions: the section's columns, then the reason a row is left out.
void Setup(FlexGrid* fg, const QStringList& captions, const QString& reasonCaption) {
  // A grid that is absent is skipped, as it also is in FillRows.
  if (!fg) return;
  // The reason caption is an extra last column after the section's own columns.
  fg->setFormatString((captions + QStringList{reasonCaption}).join(QLatin1Char('|')));
  fg->setFixedCols(0);
  fg->setSelectionMode(FlexGrid::SelectionMode::ByRow);
  fg->setEditable(false);
  fg->clearData();
}

// One row the store gets: its values, the ones an override row set painted and named.
void AddSoldRow(FlexGrid* fg, const QStringList& hqValues, const QStringList& storeValues,
                const QString& table, const QString& rno, ColumnMask overridden) {
  // Rows the store gets have no reason cell, so their last column stays empty.
  fg->addRow(Texts(storeValues));
  const int r = fg->rows() - 1;
  // A mask of 0 means no override row touched the row, so it gets no colour and no tooltip.
  if (!overridden) return;
  for (int c = 0; c < storeValues.size(); ++c) {
    // Bit c of the mask stands for column c of the values.
    if (!(overridden & ColumnBit(c))) continue;
    fg->setCellBackColor(r, c, kStoreMenuOverrideColour);
    // A column beyond the head-office values reads as empty through value(c).
    fg->setCellToolTip(r, c,
                       StoreMenuOverrideTip(table, rno, CsvLiteralText(storeValues[c]),
                                            CsvLiteralText(hqValues.value(c))));
  }
}

// One head-office row the store does not get: greyed, with the reason in the last column.
void AddLeftOutRow(FlexGrid* fg, const QStringList& hqValues, const QString& reason) {
  // The reason becomes the last cell, under the caption Setup appended.
  fg->addRow(Texts(hqValues) << reason);
  const int r = fg->rows() - 1;
  fg->setRowData(r, kStoreMenuLeftOutTag);
  // Every column, the reason included, takes the left-out colour.
  for (int c = 0; c < fg->cols(); ++c) fg->setCellForeColor(r, c, kStoreMenuLeftOutColour);
}

// The rows of one section taken from head-office rows: first those the store gets, then those it
// does not get; `wanted` picks the head-office rows that belong to this grid.
template <class Row>
void FillRows(FlexGrid* fg, const std::vector<Row>& hq, const std::vector<StoreRow<Row>>& sold,
              const std::vector<LeftOutRow>& leftOut, const QString& table,
              const std::function<QStringList(const Row&)>& values,
              const std::function<bool(const Row&)>& wanted,
              const std::function<QString(const LeftOutRow&, const Row&)>& reason) {
  if (!fg) return;
  fg->setRedraw(false);
  fg->clearData();
  for (const StoreRow<Row>& row : sold) {
    // row.index is an index into hq, so both vectors must come from the same source.
    const Row& head = hq[row.index];
    if (!wanted(head)) continue;
    const QStringList hqValues = values(head);
    // changed points to the row as overridden, and its values are shown against the head-office
    // ones. Rows without an override show head-office values with an empty RNo and mask 0.
    if (row.changed)
      AddSoldRow(fg, hqValues, values(*row.changed), table, row.overrideRNo, row.overridden);
    else
      AddSoldRow(fg, hqValues, hqValues, table, QString(), 0);
  }
  for (const LeftOutRow& row : leftOut) {
    const Row& head = hq[row.index];
    if (wanted(head)) AddLeftOutRow(fg, values(head), reason(row, head));
  }
  // Redraw is off during the fill so the grid is not repainted once per row; sizing is done once
  // at the end.
  fg->setRedraw(true);
  fg->autoSizeAll();
}

// Accepts every row, for sections that use a single grid.
template <class Row>
bool Any(const Row&) {
  return true;
}

}  // namespace

// For table MenuSS, RNo 12, store value 95 and head-office value 90 this gives "MenuSS RNo 12, 總部:
// 90". When the two values are equal only the table and RNo are shown.
QString StoreMenuOverrideTip(const QString& table, const QString& rno, const QString& storeValue,
                             const QString& hqValue) {
  QString tip = table + QStringLiteral(" RNo ") + rno;
  if (storeValue != hqValue) tip += QStringLiteral(", 總部: ") + hqValue;
  return tip;
}

QString StoreMenuLeftOutText(LeftOutReason reason, const QString& rno, bool categoryRow,
                             const QString& typeNo, const QString& setItem) {
  // Builds the override row suffix, e.g. " (MenuSS RNo 7)".
  const auto row = [&rno](const QString& table) {
    return QStringLiteral(" (") + table + QStringLiteral(" RNo ") + rno + QStringLiteral(")");
  };
  switch (reason) {
    // On the category's own row the text needs no category number. On an item or note row the
    // category number is given through CsvNumber.
    case LeftOutReason::CategoryNoSale:
      if (categoryRow) return QStringLiteral("分店不販售此類別") + row(kMenuSS);
      return QStringLiteral("分店不販售類別") + CsvNumber(typeNo) + row(kMenuSS);
    case LeftOutReason::ItemNoSale:
      return QStringLiteral("分店不販售此品項") + row(kMenuSS);
    // No RNo is shown here, since the text names the set item rather than an override row.
    case LeftOutReason::SetItemNotSold:
      return QStringLiteral("所屬套餐「") + setItem.trimmed() + QStringLiteral("」不在分店菜單");
    case LeftOutReason::MaterialNoSend:
      return QStringLiteral("分店不轉出此物料") + row(QStringLiteral("MatListSS"));
  }
  // Reached only for a reason value outside the listed cases, giving an empty text.
  return {};
}

// withAvailQty adds one caption, so it must match the flag the item values are filled with.
void SetupStoreMenuGrids(const StoreMenuGrids& grids, bool withAvailQty) {
  const QString notSold = QStringLiteral("不販售原因");
  Setup(grids.fgType,
        {"類別編號", "類別名稱", "價格一名稱", "價格二名稱", "價格三名稱", "折扣", "顏色"},
        notSold);
  QStringList itemCaptions{"類別", "編號",  "品名",   "代碼",     "類型",     "價格一",
                           "價格二", "價格三", "出單部門", "開放價格", "圖檔/顏色", "備註",
                           "供應時段", "控制碼"};
  if (withAvailQty) itemCaptions << QStringLiteral("可售數量");
  Setup(grids.fgItem, itemCaptions, notSold);
  // The side item grid shares the item captions, since both grids are filled with the same value
  // function.
  Setup(grids.fgSideItem, itemCaptions, notSold);
  Setup(grids.fgNote, {"類別", "序號", "口味", "備註"}, notSold);
  // Material and usage grids caption their last column differently from the menu grids.
  Setup(grids.fgMat, {"物料編號", "物料類別", "物料名稱", "單位", "單價", "備註"},
        QStringLiteral("不轉出原因"));
  Setup(grids.fgUsage, {"物料名稱", "品名", "用量一", "用量二", "用量三", "備註"},
        QStringLiteral("備考"));
}

void FillStoreMenuGrids(const StoreMenuGrids& grids, const SSMenuSource& source,
                        const SSStoreMenu& store, bool withAvailQty) {
  const StoreMenuSelection& menu = store.menu;
  FillRows<HQCategory>(
      grids.fgType, source.categories, menu.categories, menu.leftOutCategories, kMenuSS,
      MenuTypeValues, Any<HQCategory>, [](const LeftOutRow& row, const HQCategory& c) {
        return StoreMenuLeftOutText(row.reason, row.overrideRNo, true, c.TypeNo, QString());
      });

  const auto itemValues = [withAvailQty](const HQItem& item) {
    return MenuItemValues(item, withAvailQty);
  };
  const auto itemReason = [](const LeftOutRow& row, const HQItem& item) {
    // The item's Remark is what the SetItemNotSold text quotes as the set item.
    return StoreMenuLeftOutText(row.reason, row.overrideRNo, false, item.TypeNo, item.Remark);
  };
  FillRows<HQItem>(
      grids.fgItem, source.items, menu.items, menu.leftOutItems, kMenuSS, itemValues,
      [](const HQItem& item) { return !IsSideItemTypeNo(item.TypeNo); }, itemReason);
  FillRows<HQItem>(
      grids.fgSideItem, source.items, menu.items, menu.leftOutItems, kMenuSS, itemValues,
      [](const HQItem& item) { return IsSideItemTypeNo(item.TypeNo); }, itemReason);

  // Notes are never changed by an override, only left out with their category.
  std::vector<StoreRow<HQNote>> notes;
  notes.reserve(menu.notes.size());
  // Each kept note index becomes a row with no changed copy, an empty RNo and mask 0.
  for (std::size_t i : menu.notes) notes.push_back({i, nullptr, {}, 0});
  FillRows<HQNote>(
      grids.fgNote, source.notes, notes, menu.leftOutNotes, kMenuSS,
      [&source](const HQNote& note) { return MenuNoteValues(note, source.noteKinds); },
      Any<HQNote>, [](const LeftOutRow& row, const HQNote& note) {
        return StoreMenuLeftOutText(row.reason, row.overrideRNo, false, note.TypeNo, QString());
      });

  // When materials were not selected, these empty lists make the grids come out cleared rather
  // than showing rows from an earlier store.
  const std::vector<StoreRow<HQMaterial>> noMaterials;
  const std::vector<StoreRow<HQUsage>> noUsage;
  const std::vector<LeftOutRow> none;
  FillRows<HQMaterial>(
      grids.fgMat, source.materials, store.withMaterials ? store.materials : noMaterials,
      store.withMaterials ? store.leftOutMaterials : none, QStringLiteral("MatListSS"),
      MatListValues, Any<HQMaterial>, [](const LeftOutRow& row, const HQMaterial&) {
        return StoreMenuLeftOutText(row.reason, row.overrideRNo, false, QString(), QString());
      });
  FillRows<HQUsage>(
      grids.fgUsage, source.usage, store.withMaterials ? store.usage : noUsage, none,
      QStringLiteral("MatSS"), MatUsageValues, Any<HQUsage>,
      [](const LeftOutRow&, const HQUsage&) { return QString(); });
}
