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

// A store's own database made by the store script (sql/postgresql/store.sql): a catalogue on
// the test server (PostgreSQL) or DAT/<name>.db (SQLite), named like a company number and
// dropped at the end. The rights connection string (App().DAZAZOCNTSTR) is pointed at the
// server so that fdZRX_ConnetStoreDB finds it.
class StoreDatabase {
 public:
  StoreDatabase(Backend backend, const QString& datDir);
  ~StoreDatabase();
  bool ok() const { return ok_; }
  QString error() const { return error_; }
  QString name() const { return name_; }
  Connection& conn() { return *conn_; }
  long long exec(const QString& sql);
  // The template of ID_APSYS "QJ" that reaches these databases ("[DBNAME]" = the name).
  static QString Template(Backend backend);

 private:
  Backend backend_;
  QString name_;
  std::unique_ptr<Connection> conn_;
  bool ok_ = false;
  QString error_;
};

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
