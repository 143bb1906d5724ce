#pragma once
// The main window on tab "附餐設定/AN" over app_menu.sql with the additions of set_item.sql:
// set meals 商業午餐 (side items 濃湯 and 沙拉 in category 10001, store overrides of 濃湯)
// and 兒童餐 (no side items, automatic notes on), item 牛肉麵 with automatic notes; the
// store overrides of set_item_ss.sql.
#include <QKeyEvent>
#include <QPushButton>
#include <QStringList>

#include "common/flexgrid.h"
#include "common/status_line.h"
#include "grid_typing.h"
#include "menu/set_item/set_item_page.h"
#include "support/window_fixture.h"

class SetItemTest : public WindowTest {
 protected:
  void SetUp() override;
  // The store overrides as in set_item_ss.sql.
  void ResetStoreOverrides();

  // Opens the window, chooses the item of that category on tab 1 and enters the tab.
  std::unique_ptr<fmZRX0103> OpenSetItem(const QString& typeNo, const QString& itemName);
  // Chooses another category and item and enters the tab again.
  void Enter(fmZRX0103& w, const QString& typeNo, const QString& itemName);
  static SetItemPage* Page(fmZRX0103& w);
  // The grid row holding that text in column `col` (fails the test when missing).
  static int RowOf(const FlexGrid* fg, const QString& text, int col = SetCol::ItemName);
  // Opens the cell's editor and commits the text; true when the edit was accepted.
  static bool Type(FlexGrid* fg, int row, int col, const QString& text) {
    return TypeIntoCell(fg, row, col, text);
  }
  static void Press(FlexGrid* fg, int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    PressOnGrid(fg, key, mods);
  }

  // The side items of a set item as stored: "TypeNo/ItemNo/ItemName" by TypeNo, ItemNo.
  QStringList SideItems(const QString& setItem);
  // One column of a side item of 商業午餐 (category 10001), as stored.
  QString Stored(const QString& name, const QString& column);
  // The automatic notes of an item as stored: "ListNo/ItemNote" by ListNo, ItemNote.
  QStringList AutoNotes(const QString& item);
  // One column of the store overrides of a name in category 10001, ordered by store.
  QStringList StoreValues(const QString& name, const QString& column);
  // The texts asked so far, of one kind.
  QStringList Asked(PromptKind kind) const;
};
