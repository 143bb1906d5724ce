// Cell colours in the &H00BBGGRR form and the comma-separated save.
#include <gtest/gtest.h>

#include <QBrush>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPalette>
#include <QTemporaryDir>

#include "common/big5.h"
#include "common/flexgrid.h"

// The low byte is red and the high byte blue. For example, 0xFFFF80 gives red 0x80=128, green 255
// and blue 255.
TEST(FlexGridColour, BgrValuesConvertBothWays) {
  struct Case {
    long bgr;
    QColor colour;
  };
  const Case cases[] = {
      {0x0000FF, QColor(255, 0, 0)},       {0xFF0000, QColor(0, 0, 255)},
      {0xFFFF80, QColor(128, 255, 255)},   {0xC0FFFF, QColor(255, 255, 192)},
      {0x000000, QColor(0, 0, 0)},         {0xFFFFFF, QColor(255, 255, 255)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bgr);
    EXPECT_EQ(FlexGrid::colorFromBGR(c.bgr), c.colour);
    EXPECT_EQ(FlexGrid::bgrFromColor(c.colour), c.bgr);
  }
  // -1 stands for no colour: it gives an invalid QColor, and an invalid QColor maps back to -1.
  EXPECT_FALSE(FlexGrid::colorFromBGR(-1).isValid());
  EXPECT_EQ(FlexGrid::bgrFromColor(QColor()), -1);
  // System colours (&H8000000F: button face) come from the palette.
  EXPECT_EQ(FlexGrid::colorFromBGR(0x8000000FL), QGuiApplication::palette().color(QPalette::Button));
}

TEST(FlexGridColour, CellColoursAreShownAndResetWithMinusOne) {
  FlexGrid fg;
  // addItem splits its text on tabs, one field per column; "&HFF" is only cell text and not a
  // colour.
  fg.setFormatString("分店|不出售|備註");
  fg.addItem("A01\t\t&HFF");
  fg.addItem("A02\t\t");
  // Grid rows count from the heading, so grid row r is model row r-1.
  auto back = [&](int r, int c) {
    return fg.model()->index(r - 1, c).data(Qt::BackgroundRole).value<QBrush>().color();
  };
  fg.setCellBackColor(1, 2, 0x0000FF);
  fg.setCellForeColor(1, 2, 0xFFFFFF);
  EXPECT_EQ(fg.cellBackColor(1, 2), 0x0000FF);
  EXPECT_EQ(fg.cellForeColor(1, 2), 0xFFFFFF);
  EXPECT_EQ(back(1, 2), QColor(255, 0, 0));
  EXPECT_EQ(fg.model()->index(0, 2).data(Qt::ForegroundRole).value<QBrush>().color(), QColor(255, 255, 255));
  EXPECT_EQ(fg.cellBackColor(2, 2), -1);
  // A cell with no colour set has no background data at all, not a default colour.
  EXPECT_FALSE(fg.model()->index(1, 2).data(Qt::BackgroundRole).isValid());

  // A row colour goes to every column of the row, and -1 clears it again.
  fg.setRowBackColor(2, 0xFFFF80);
  for (int c = 0; c < 3; ++c) EXPECT_EQ(fg.cellBackColor(2, c), 0xFFFF80);
  fg.setRowBackColor(2, -1);
  EXPECT_EQ(fg.cellBackColor(2, 1), -1);

  fg.setCellBackColor(1, 2, -1);
  EXPECT_EQ(fg.cellBackColor(1, 2), -1);
  EXPECT_EQ(fg.cellForeColor(1, 2), 0xFFFFFF);  // the fore colour stays
  EXPECT_EQ(fg.cellBackColor(7, 7), -1);        // outside the grid
}

TEST(FlexGridCsv, SavesEveryRowAndColumnQuotedWhereNeeded) {
  QTemporaryDir dir;
  FlexGrid fg;
  // The '>' before 價格 does not appear in the saved heading, and the hidden column 2 is still
  // saved.
  fg.setFormatString("名稱|>價格|備註");
  fg.setColHidden(2, true);
  fg.addRow({"炒飯", "120", ""});
  fg.addRow({"a,b", "say \"hi\"", "x"});
  fg.addRow({"line1\nline2", "", "tab\tin"});
  const QString path = dir.filePath("ZRX_MENU.CSV");
  QString error;
  ASSERT_TRUE(fg.saveCSV(path, &error)) << error.toStdString();
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  QByteArray expected;
  // The file is Big5 with CRLF after each row. Fields holding a comma, a quote or a newline are
  // quoted, with inner quotes doubled; a tab alone is not quoted.
  ASSERT_TRUE(ToBig5(QStringLiteral("名稱,價格,備註\r\n"
                                    "炒飯,120,\r\n"
                                    "\"a,b\",\"say \"\"hi\"\"\",x\r\n"
                                    "\"line1\nline2\",,tab\tin\r\n"),
                     expected));
  EXPECT_EQ(f.readAll(), expected);
}

// The target file is a symlink into another folder. Saving must replace the link with a regular
// file and leave the target as it was: unchanged if it exists, absent if the link dangles.
TEST(FlexGridCsv, ALinkUnderTheNameIsReplacedNeverWrittenThrough) {
  QTemporaryDir dir, outside;
  const QString path = dir.filePath("PromoLog_01.txt");
  const QString target = outside.filePath("victim.txt");
  FlexGrid fg;
  fg.setFormatString("名稱");
  fg.addItem("炒飯");
  for (const bool targetExists : {false, true}) {
    SCOPED_TRACE(targetExists ? "link to a file" : "dangling link");
    // Both files are removed first, so each pass starts without a leftover link or target.
    QFile::remove(path);
    QFile::remove(target);
    if (targetExists) {
      QFile t(target);
      ASSERT_TRUE(t.open(QIODevice::WriteOnly));
      t.write("keep");
    }
    ASSERT_TRUE(QFile::link(target, path));
    QString error;
    ASSERT_TRUE(fg.saveCSV(path, &error)) << error.toStdString();
    EXPECT_FALSE(QFileInfo(path).isSymLink());
    EXPECT_EQ(QFileInfo::exists(target), targetExists);
    if (targetExists) {
      QFile t(target);
      ASSERT_TRUE(t.open(QIODevice::ReadOnly));
      EXPECT_EQ(t.readAll(), QByteArray("keep"));
    }
  }
}

TEST(FlexGridCsv, TextBig5CannotHoldFailsAndKeepsTheOldFile) {
  QTemporaryDir dir;
  const QString path = dir.filePath("old.csv");
  {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("old\r\n");
  }
  FlexGrid fg;
  fg.setFormatString("名稱");
  fg.addItem("炒饭");  // simplified form, not in code page 950
  QString error;
  // Saving fails, the error names the character, and the old file keeps its bytes, so conversion
  // happens before anything is written.
  EXPECT_FALSE(fg.saveCSV(path, &error));
  EXPECT_TRUE(error.contains("饭")) << error.toStdString();
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), QByteArray("old\r\n"));
  // A path inside a missing folder also makes saving fail.
  EXPECT_FALSE(fg.saveCSV(dir.filePath("no/such/folder/x.csv"), &error));
}
