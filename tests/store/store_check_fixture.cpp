#include "store_check_fixture.h"

#include "common/grid_loaders.h"
#include "db/menu_schema.h"
#include "distribution/store_list_query.h"

void StoreChainTest::SetUp() {
  REQUIRE_BACKEND(GetParam());
  qputenv("ZRX_NO_PAUSE", "1");
  dir = std::make_unique<TempProgramDir>();
  prompts = std::make_unique<ScriptedPrompts>();
  db = std::make_unique<TestDb>(GetParam());
  ASSERT_TRUE(db->ok()) << db->error().toStdString();
  UpgradeMenuTables(&db->conn(), true, false);
  ASSERT_TRUE(db->runFixture(QStringLiteral("store_check.sql"))) << db->error().toStdString();
  elaMsg = std::make_unique<StatusLine>();
  fgStore = std::make_unique<FlexGrid>();
  fgStore->setFormatString(QStringLiteral("分店別"));
  fgStore->setSelectionMode(FlexGrid::SelectionMode::ListBox);
  ASSERT_TRUE(LoadFG(fgStore.get(), StoreListQuery()));
}

void StoreChainTest::TearDown() {
  fgStore.reset();
  elaMsg.reset();
  db.reset();
  prompts.reset();
  dir.reset();
}

QStringList StoreChainTest::APLog(const QString& actionId) {
  QStringList messages;
  RecordSet rs = db->conn().query("SELECT LogMsg FROM xxAPLOG WHERE ActionID = '" + actionId +
                                  "' ORDER BY RNo");
  for (; !rs.eof(); rs.moveNext()) messages << rs.text(0);
  return messages;
}

QStringList StoreChainTest::OverrideRows(const QString& storeID) {
  QStringList rows;
  RecordSet rs = db->conn().query(
      "SELECT TypeNo, ItemName, NoSale, Price1, Remark FROM MenuSS WHERE StoreID = '" + storeID +
      "' ORDER BY RNo");
  for (; !rs.eof(); rs.moveNext()) {
    rows << QStringList{rs.text(0), rs.text(1), rs.text(2), rs.text(3), rs.text(4)}.join('|');
  }
  return rows;
}
