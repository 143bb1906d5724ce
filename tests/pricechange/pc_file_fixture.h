#pragma once
// The menu of pc_files.sql (PriceChange created first) in a temporary program folder with
// scripted prompts, a folder for the files, and what the PC and TC file tests read back: file
// bytes, the menu's rows, the application-log rows of the loads.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

#include "support/scripted_prompts.h"
#include "support/test_env.h"

class PCFileTest : public ::testing::TestWithParam<Backend> {
 protected:
  void SetUp() override;
  void TearDown() override;

  QString Path(const QString& name) const { return files.filePath(name); }
  static QByteArray Bytes(const QString& path);
  // The Big5 bytes of the lines, each followed by CR LF.
  static QByteArray Big5Lines(const QStringList& lines);
  // Writes the lines as a Big5 file in the files folder and returns its path.
  QString WriteFile(const QString& name, const QStringList& lines) const;
  // Every row of MenuType, MenuItem and MenuNote (without record numbers and times), ordered.
  QStringList MenuRows();
  // One item's columns ("TypeNo|ItemNo|Price1|ImgFile"), "" when missing.
  QString Item(const QString& typeNo, const QString& name);
  // The application-log messages of the loads, in order.
  QStringList LoadLog();
  // From now on the database refuses to store an item of that name.
  void RefuseItem(const QString& name);
  // The column line as the database reports the names (PostgreSQL in lower case).
  QString Columns(const QString& line) const;

  std::unique_ptr<TempProgramDir> dir;
  std::unique_ptr<ScriptedPrompts> prompts;
  std::unique_ptr<TestDb> db;
  QTemporaryDir files;
};

// A PC file line: header first, values as given.
QString PCHeader();
QString PCHeader13();
