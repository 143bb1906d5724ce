#pragma once
// The small chain of tests/fixtures/ss_chain.sql as the SS export tests use it: a temporary
// program folder and FTP root, scripted prompts, the head-office database with the menu
// tables created and the chain loaded, and store A01's own database with its tables
// (ss_store_db.sql). A02 names a store database that does not exist.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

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
