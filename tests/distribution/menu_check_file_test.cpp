// The menu check's file reader on its own: the kind by file name, values without their
// quotes, the rows of menu and section files, and the files it cannot compare.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "common/text_file.h"
#include "distribution/menu_check_file.h"

namespace {

// Writes the lines with WriteStoreFile and hands back the path; a failed write is reported with
// EXPECT, so the caller still gets a path and its read reports as well.
QString Write(const QTemporaryDir& dir, const QString& name, const QStringList& lines) {
  const QString path = dir.filePath(name);
  QString error;
  EXPECT_TRUE(WriteStoreFile(path, lines, &error)) << error.toStdString();
  return path;
}

// Flattens the rows to "typeNo|name", the two fields these tests compare.
QStringList Rows(const QList<MenuFileRow>& rows) {
  QStringList out;
  for (const MenuFileRow& r : rows) out << r.typeNo + "|" + r.name;
  return out;
}

}  // namespace

TEST(MenuCheckFile, KindByFileName) {
  const std::pair<QString, MenuFileKind> cases[] = {
      {"MenuType.txt", MenuFileKind::Type},        {"C:/x/menutype2.txt", MenuFileKind::Type},
      {"MENUITEM.TXT", MenuFileKind::Item},        {"/tmp/a/MenuItem_old.txt", MenuFileKind::Item},
      {"MenuNote.txt", MenuFileKind::Note},        {"DDMENU20240305.txt", MenuFileKind::Section},
      {"ddmenu.txt", MenuFileKind::Section},       {"Menu.txt", MenuFileKind::None},
      {"MenuTyp.txt", MenuFileKind::None},         {"SS20240305_A01.txt", MenuFileKind::None},
      {"/tmp/MenuType/other.txt", MenuFileKind::None}, {"", MenuFileKind::None},
  };
  for (const auto& [path, kind] : cases)
    EXPECT_EQ(MenuCheckFileKind(path), kind) << path.toStdString();
}

// Single or double quotes and the spaces around them go, a doubled quote inside stands for one,
// and an unclosed opening quote is dropped with the rest kept, so 'a, gives a,.
TEST(MenuCheckFile, ValuesWithoutQuotes) {
  const std::pair<QString, QString> cases[] = {
      {"'牛肉麵'", "牛肉麵"}, {"'Joe''s'", "Joe's"}, {"\"紅茶\"", "紅茶"}, {" '少冰' ", "少冰"},
      {"3", "3"},             {"''", ""},            {"", ""},             {"'a,", "a,"},
  };
  for (const auto& [field, value] : cases)
    EXPECT_EQ(MenuFileValue(field), value) << field.toStdString();
}

TEST(MenuCheckFile, RowsOfMenuAndSectionFiles) {
  QTemporaryDir dir;
  struct Case {
    const char* name;
    MenuFileKind kind;
    QStringList lines;
    QStringList expected;
  };
  // First case: header names match in any case and even when quoted, the empty line and the
  // two-value row 7,1 are passed over, spaces around a value go, and the non-numeric type x reads
  // as 0. The section file yields only its TABLECSV_MENUITEM rows; a header with no rows gives an
  // empty list.
  const Case cases[] = {
      {"MenuItem.txt",
       MenuFileKind::Item,
       {"TypeNo,ITEMNO,'ItemName',Price1", "3,1,'牛肉麵',120", "", "5, 2 ,'Joe''s',0",
        "7,1",  // too few values: passed over
        "x,3,'無類別',0"},
       {"3|牛肉麵", "5|Joe's", "0|無類別"}},
      {"MenuType.txt", MenuFileKind::Type, {"TYPENO,TYPENAME", "1,'麵食'", "2,\"飲料\""},
       {"1|麵食", "2|飲料"}},
      {"MenuNote.txt", MenuFileKind::Note, {"LISTNO,ITEMNOTE,TYPENO", "1,'少冰',2"}, {"2|少冰"}},
      {"DDMENU20240305.txt",
       MenuFileKind::Section,
       {"TABLECSV_MENUTYPE", "TYPENO,TYPENAME", "1,'麵食'", "TABLECSV_MENUITEM",
        "TYPENO,ITEMNO,ITEMNAME,PRICE1", "1,1,'牛肉麵',120", "1,2,'陽春麵',60", "TABLECSV_MENUNOTE",
        "TYPENO,LISTNO,ITEMNOTE", "1,1,'加辣'"},
       {"1|牛肉麵", "1|陽春麵"}},
      {"MenuItem2.txt", MenuFileKind::Item, {"TYPENO,ITEMNAME"}, {}},
      // Split as the merge splits: a comma inside a quoted text belongs to the text.
      {"MenuItem3.txt",
       MenuFileKind::Item,
       {"TypeNo,ItemNo,ItemName,Price1", "3,1,'麵,大碗',120", "4,2,\"Joe\"\"s, 湯\",0"},
       {"3|麵,大碗", "4|Joe\"s, 湯"}},
      {"DDMENU2.txt",
       MenuFileKind::Section,
       {"TABLECSV_MENUITEM", "TYPENO,ITEMNAME,PRICE1", "1,'飯,加大',120"},
       {"1|飯,加大"}},
  };
  for (const Case& k : cases) {
    const QString path = Write(dir, k.name, k.lines);
    QList<MenuFileRow> rows;
    QString error;
    // Every case must read without error, even the one with no data rows.
    EXPECT_TRUE(ReadMenuCheckRows(path, k.kind, rows, &error)) << k.name << error.toStdString();
    EXPECT_EQ(Rows(rows), k.expected) << k.name;
  }
}

TEST(MenuCheckFile, FilesThatCannotBeCompared) {
  QTemporaryDir dir;
  struct Case {
    const char* name;
    MenuFileKind kind;
    QStringList lines;
    const char* message;
  };
  // The error names each missing column, both of them for the note file, and a section file
  // without an item section says it has no item data.
  const Case cases[] = {
      {"MenuItemA.txt", MenuFileKind::Item, {"TYPENO,ITEMNO,PRICE1", "1,1,0"}, "缺少欄位 ITEMNAME"},
      {"MenuTypeA.txt", MenuFileKind::Type, {"TYPENAME", "'麵食'"}, "缺少欄位 TYPENO"},
      {"MenuNoteA.txt", MenuFileKind::Note, {"ITEMNAME,NOTE", "x,y"}, "缺少欄位 TYPENO,ITEMNOTE"},
      {"DDMENUA.txt", MenuFileKind::Section, {"TABLECSV_MENUTYPE", "TYPENO,TYPENAME"},
       "沒有菜式資料"},
  };
  for (const Case& k : cases) {
    QList<MenuFileRow> rows;
    QString error;
    EXPECT_FALSE(ReadMenuCheckRows(Write(dir, k.name, k.lines), k.kind, rows, &error)) << k.name;
    EXPECT_TRUE(error.contains(QString::fromUtf8(k.message))) << error.toStdString();
  }
  // A file in UTF-8 (no byte-order mark) is not a Big5 file.
  const QString utf8 = dir.filePath("MenuItemU.txt");
  QFile f(utf8);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(QStringLiteral("TYPENO,ITEMNAME\r\n1,'牛肉麵'\r\n1,'陽春麵'\r\n").toUtf8());
  f.close();
  QList<MenuFileRow> rows;
  QString error;
  EXPECT_FALSE(ReadMenuCheckRows(utf8, MenuFileKind::Item, rows, &error));
  EXPECT_TRUE(error.contains("Big5")) << error.toStdString();
  // Lines ending in CR alone would read as one line: refused, not compared as an empty file.
  const QString crOnly = dir.filePath("MenuItemC.txt");
  QFile c(crOnly);
  ASSERT_TRUE(c.open(QIODevice::WriteOnly));
  c.write("TYPENO,ITEMNAME\r1,'a'\r1,'b'\r");
  c.close();
  EXPECT_FALSE(ReadMenuCheckRows(crOnly, MenuFileKind::Item, rows, &error));
  EXPECT_TRUE(error.contains(QStringLiteral("單獨的 CR"))) << error.toStdString();
  // A missing file.
  EXPECT_FALSE(ReadMenuCheckRows(dir.filePath("MenuItemX.txt"), MenuFileKind::Item, rows, &error));
  // For a missing file only a non-empty error is checked, not its words.
  EXPECT_FALSE(error.isEmpty());
}
