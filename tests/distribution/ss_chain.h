#pragma once
// The small chain of tests/fixtures/ss_chain.sql as the SS export tests use it: a temporary
// program folder and FTP root, scripted prompts, the head-office database with the menu
// tables created and the chain loaded, and store A01's own database with its tables
// (ss_store_db.sql). A02 names a store database that does not exist.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

#include "support/batch_line.h"
#include "support/scripted_prompts.h"
#include "support/test_env.h"

class FlexGrid;

class SSChain {
 public:
  explicit SSChain(Backend backend);
  ~SSChain();

  bool ok() const { return ok_; }
  QString error() const { return error_; }

  QString ftpRoot() const;  // an existing empty folder
  QString folder() const;   // ftpRoot + "/StoreSS/"
  // The bytes of a file of the StoreSS folder; empty when it does not exist.
  QByteArray fileBytes(const QString& name) const;
  // The lines of an SS file read back from Big5 (CR LF removed).
  QStringList fileLines(const QString& name) const;
  // The lines of one section (section line, column line, value lines) of an SS file.
  QStringList section(const QString& name, const QString& sectionLine) const;

  std::unique_ptr<TempProgramDir> dir;
  std::unique_ptr<ScriptedPrompts> prompts;
  std::unique_ptr<TestDb> db;

 private:
  bool createStoreDatabase();

  Backend backend_;
  bool ok_ = false;
  QString error_;
  QString storeCatalog_;
};

// The expected bytes of a fixture file. On PostgreSQL the column lines that carry the names as
// the database reports them (MENUNOTE and the store-database sections) are in lower case.
QByteArray ExpectedSSFile(const QString& fixture, Backend backend);

// The values of a TABLECSV value line: quoted texts without their apostrophes (doubled ones
// made single), NULL as "", numbers as they stand.
QStringList FileValues(const QString& line);
// The rows of a store menu window's grid the store gets (cells without the reason column), in
// grid order.
QList<QStringList> SoldRows(const FlexGrid* fg);
// Every file below folder (hidden ones too, in every subfolder), sorted.
QStringList FilesBelow(const QString& folder);

// The command line on the small chain: a folder for the files it writes, its stdout and
// stderr lines.
class SSChainCommandLine : public ::testing::TestWithParam<Backend> {
 protected:
  void SetUp() override {
    REQUIRE_BACKEND(GetParam());
    chain = std::make_unique<SSChain>(GetParam());
    ASSERT_TRUE(chain->ok()) << chain->error().toStdString();
    ASSERT_TRUE(out.isValid());
  }
  void TearDown() override { chain.reset(); }

  int Run(const QStringList& args) { return RunBatchLine(args, stdoutLines, stderrLines); }
  // The lines of a CSV file written as UTF-8 with a byte order mark and CR LF.
  static QStringList CsvLines(const QString& path);

  std::unique_ptr<SSChain> chain;
  QTemporaryDir out;
  QStringList stdoutLines, stderrLines;
};
