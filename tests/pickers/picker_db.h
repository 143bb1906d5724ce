#pragma once
// The database the pick windows read: the head-office tables with the stores, store rights,
// categories and items of tests/fixtures/pickers.sql, the user in group MENU of application
// ZRX, and scripted prompts that record error boxes.
#include <gtest/gtest.h>

#include <memory>

#include "support/scripted_prompts.h"
#include "support/test_env.h"

class PickerDbTest : public ::testing::Test {
 protected:
  void SetUp() override {
    REQUIRE_PG();
    db = std::make_unique<TestDb>(Backend::PG, QStringLiteral("pickers.sql"));
    ASSERT_TRUE(db->ok()) << db->error().toStdString();
    App().APID = QStringLiteral("ZRX");
    App().GrpID = QStringLiteral("MENU");
  }

  // Error boxes shown so far (LogError goes through the prompts).
  int errorBoxes() const {
    int n = 0;
    for (const PromptRequest& r : prompts.asked)
      if (r.kind == PromptKind::MessageBox && r.icon == MsgIcon::Warning) ++n;
    return n;
  }

  TempProgramDir dir;
  ScriptedPrompts prompts;
  std::unique_ptr<TestDb> db;
};
