#pragma once
// The main window over app_menu.sql with the additions of menu_category.sql and the store
// overrides of menu_category_store.sql, shown offscreen, with scripted prompts that also note
// whether the window was enabled when each question came: what the tests of the category,
// flavour-note and clean-up code share.
#include <QList>
#include <QStringList>
#include <memory>

#include "menu/category/category_page.h"
#include "support/window_fixture.h"

class WatchingPrompts : public ScriptedPrompts {
 public:
  PromptAnswer ask(const PromptRequest& request) override;
  QWidget* window = nullptr;
  QList<bool> enabledAtQuestion;
};

class CategoryPageTest : public WindowTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The grid row of a category shown in fg0; fails the test when it is missing.
  int Row(const QString& typeNo) const;
  // Edits a cell as the user does (the cell becomes current, the editor opens and is
  // committed with the text); true when the edit was accepted.
  static bool Edit(FlexGrid* fg, int row, int col, const QString& text);
  // A category's column as stored, found by its RNo.
  QString StoredCategory(const QString& rno, const QString& column);
  // The LogMsg texts of the application-log rows with that action, in order.
  QStringList AppLog(const QString& action);
  // The routines named by the error boxes shown so far.
  QStringList ErrorRoutines() const { return prompts->errorRoutines(); }
  // Takes a table away under another name, and brings it back.
  void HideTable(const QString& table);
  void RestoreTable(const QString& table);

  std::unique_ptr<fmZRX0103> w;
  CategoryPage* page = nullptr;
  FlexGrid* fg0 = nullptr;
  WatchingPrompts* watch = nullptr;
};
