#pragma once
// The item page on the small menu of menu_row_tools.sql, offscreen, with scripted prompts:
// what the tests of the row tools share.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QStringList>
#include <memory>

#include "common/flexgrid.h"
#include "common/status_line.h"
#include "menu/item/item_page.h"
#include "support/scripted_prompts.h"
#include "support/test_env.h"

class ItemRowToolsTest : public ::testing::TestWithParam<Backend> {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Puts the menu of the fixture back as it was before any tool wrote to it.
  void RestoreMenu();
  // Shows the items of a category, with the remark parts split when captions are given.
  void ShowCategory(const QString& typeNo, const QString& custItemRemark = QString());
  // The grid row of an item shown; fails the test when it is missing.
  int Row(const QString& itemName) const;
  // Makes a cell of an item's row current.
  void Choose(const QString& itemName, int col);
  // Marks the rows of these items (and only these) as selected.
  void Mark(const QStringList& itemNames);
  // Clicks a row-tool button by its control name ("cmdSetS1", "cmdKPtype0", ...).
  void Click(const QString& button);
  // A column of an item as stored (by its unique name).
  QString Stored(const QString& itemName, const QString& column);
  // Items whose UpdDate is set, i.e. items some tool wrote to.
  int ItemsWritten();
  // The texts of one column of fg1's data rows.
  QStringList Column(int col) const;
  // The self-closing messages and error boxes shown so far.
  QStringList Messages() const;
  QStringList ErrorBoxes() const;

  FlexGrid* fg1() const { return page->fg1; }

  std::unique_ptr<TempProgramDir> dir;
  std::unique_ptr<ScriptedPrompts> prompts;
  std::unique_ptr<TestDb> db;
  std::unique_ptr<StatusLine> status;
  std::unique_ptr<ItemPage> page;
};
