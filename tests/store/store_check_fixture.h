#pragma once
// The chain of tests/fixtures/store_check.sql on one back end: a temporary program folder,
// scripted prompts, the head-office database with the store tables, and the store list fgStore
// as the tab "轉出分店SS檔" fills it.
#include <gtest/gtest.h>

#include <memory>

#include "common/flexgrid.h"
#include "common/status_line.h"
#include "support/scripted_prompts.h"
#include "support/test_env.h"

class StoreChainTest : public ::testing::TestWithParam<Backend> {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The application-log messages of an action, oldest first.
  QStringList APLog(const QString& actionId);
  // The MenuSS rows of a store as "TypeNo|ItemName|NoSale|Price1|Remark", by RNo.
  QStringList OverrideRows(const QString& storeID);

  std::unique_ptr<TempProgramDir> dir;
  std::unique_ptr<ScriptedPrompts> prompts;
  std::unique_ptr<TestDb> db;
  std::unique_ptr<StatusLine> elaMsg;
  std::unique_ptr<FlexGrid> fgStore;
};
