#pragma once
// The main window on the item tab over app_menu.sql with the item-page additions of
// menu_item.sql and the store overrides of menu_item_ss.sql; edits are typed into fg1 as a
// user would and the database is read back.
#include <QPushButton>
#include <QStringList>

#include "common/flexgrid.h"
#include "common/status_line.h"
#include "grid_typing.h"
#include "menu/item/item_page.h"
#include "support/window_fixture.h"

class ItemPageTest : public WindowTest {
 protected:
  void SetUp() override;

  // The customer profile and station id the page reads when it handles an event.
  static void SetProfile(const QString& custApp, const QString& posId = QStringLiteral("WS01"));
  static FlexGrid* Grid(fmZRX0103& w);
  // The grid row of the item of that name (fails the test when missing).
  static int RowOf(const FlexGrid* fg1, const QString& name);
  // Opens the cell's editor and commits the text; true when the edit was accepted.
  static bool Type(FlexGrid* fg1, int row, int col, const QString& text) {
    return TypeIntoCell(fg1, row, col, text);
  }
  // Sends a key to the grid as the keyboard would.
  static void Press(FlexGrid* fg1, int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    PressOnGrid(fg1, key, mods);
  }

  // A column of the item of that category and name, as stored.
  QString Stored(const QString& typeNo, const QString& name, const QString& column);
  // Every column of an item, in the grid's order (for "nothing was written").
  QStringList StoredRow(const QString& rno);
  // The store overrides' values of one column for an item, ordered by store.
  QStringList StoreValues(const QString& typeNo, const QString& name, const QString& column);
  // The details of the edit-trail rows written so far, oldest first.
  QStringList Trail();
  // The store overrides as in menu_item_ss.sql.
  void ResetStoreOverrides();
  // The questions and boxes asked so far, by kind.
  QStringList Asked(PromptKind kind) const;
};
