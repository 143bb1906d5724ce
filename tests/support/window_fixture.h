#pragma once
// A main window over the small menu of app_menu.sql, in a temporary program folder, with
// scripted prompts.
#include <gtest/gtest.h>

#include <memory>

#include "app/fm_zrx0103.h"
#include "app/tab_control.h"
#include "common/flexgrid.h"
#include "support/scripted_prompts.h"
#include "support/test_env.h"

class WindowTest : public ::testing::TestWithParam<Backend> {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Writes a parameter of xxPARAM.
  void WriteParam(const QString& id, const QString& value);
  // A main window after Form_Load.
  std::unique_ptr<fmZRX0103> OpenWindow();
  // Changes the tab as a click on its caption would; the tab that is current afterwards.
  int SwitchTo(fmZRX0103& w, int tab);
  // Makes the category with that number the current row of fg0.
  void ChooseCategory(fmZRX0103& w, const QString& typeNo);
  // Makes the item with that name the current row of fg1.
  void ChooseItem(fmZRX0103& w, const QString& itemName);
  // Opens the window and shows the items of a category on tab 1.
  std::unique_ptr<fmZRX0103> OpenItems(const QString& typeNo);
  // The texts of one column of a grid's data rows.
  static QStringList Column(const FlexGrid* fg, int c);
  // The error boxes of the error logger shown so far.
  int ErrorBoxes() const;

  std::unique_ptr<TempProgramDir> dir;
  std::unique_ptr<TestDb> db;
  std::unique_ptr<ScriptedPrompts> prompts;
};
