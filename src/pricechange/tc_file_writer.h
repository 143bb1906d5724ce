#pragma once
// TC files: whole menu categories (the category row, its items, the side items of its set items
// and its flavour notes), or their deletion, in TABLECSV sections (MENUTYPE, MENUITEM,
// MENUNOTE). Code page 950, CR LF.
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

// "TC" + the batch begin date as YYYYMMDD + ".txt".
QString TCFileName(const QDate& begin);

// A category chosen for the file.
struct TCCategory {
  QString TypeNo, TypeName;
  // A category named "*DELETE*" (any case) travels as its MENUTYPE row only: loading it
  // deletes the category.
  bool deleted() const;
};

// The categories the button 類別更新 lets the user choose from ("編號|類別名稱"), in number order.
QString TCCategoryListSql();
// The categories of those numbers as the button lists them (in its order); numbers the menu
// lacks go to unknown. False with Err() set after a database error.
bool ReadTCCategories(const QStringList& numbers, QList<TCCategory>& chosen, QStringList& unknown);

// The lines of the TC file of the chosen categories. False with Err() set after a database
// error, or when a text holds a line break.
bool TCFileLines(const QList<TCCategory>& chosen, QStringList& lines);

// Writes the TC file to path (replacing it). False on failure with *error set.
bool WriteTCFile(const QString& path, const QList<TCCategory>& chosen, QString* error);
