#pragma once
// The files the menu check compares with the database: the menu text files ("MenuType.txt",
// "MenuItem.txt", "MenuNote.txt": a header line of column names, then one line of SQL literals
// per row, fields separated by ",") and the section files ("DDMENU...": the rows of the
// section TABLECSV_MENUITEM). Only the category number and the name (or note) are read. Lines
// are split at the commas outside quoted texts, as the merge splits them.
#include <QList>
#include <QString>

enum class MenuFileKind { None, Type, Item, Note, Section };

// The kind of a file by its name (folder ignored): "MENUTYPE", "MENUITEM", "MENUNOTE" (first
// 8 characters) or "DDMENU" (first 6), any case; None for any other name.
MenuFileKind MenuCheckFileKind(const QString& path);

// A value of a menu file as the merge reads it (db/file_literal: 'text' or "text" with inner
// quotes undoubled, a bare value, a date); a value the merge cannot read loses its surrounding
// quotes. Blanks around the value removed.
QString MenuFileValue(const QString& field);

struct MenuFileRow {
  QString typeNo;  // the category number as a number ("3"; not a number gives "0")
  QString name;    // the category name, item name or note
};

// The rows of a menu or section file of that kind, in file order. Blank lines and lines
// without the needed fields are passed over. False with *error (a message for the user) when
// the file cannot be read, is not in code page 950, has no item section (section files) or
// its header lacks TYPENO or the name column (TYPENAME, ITEMNAME or ITEMNOTE).
bool ReadMenuCheckRows(const QString& path, MenuFileKind kind, QList<MenuFileRow>& rows,
                       QString* error);
