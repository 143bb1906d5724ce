// The report's file grid and its saved forms: CSV bytes and the .xlsx sheet REPORT read back.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "common/flexgrid.h"
#include "report/report_file_grid.h"

namespace {

// The department check's lines as the report adds them.
void FillCheckLines(FlexGrid& grid) {
  // Checks how report lines become rows of the file grid and how that grid is saved.
  // FillCheckLines builds the fixture that every test starts from: four columns and five lines,
  // namely a title, a header, a row whose text has a comma and quotes, an empty line, and a row
  // with one field too many. The CSV test compares the exact bytes. The .xlsx tests unpack the
  // file with the unzip program through SheetXml and WorkbookXml and search the XML text. Saving
  // into a folder that does not exist must fail with a reason.
  ResetFileGrid(grid, 4);
  // A line without '|' goes whole into column 0.
  AddFileGridLine(grid, QStringLiteral("品項部門檢查 (K1)"));
  AddFileGridLine(grid, QStringLiteral("類別|項次|名稱;"));
  AddFileGridLine(grid, QStringLiteral("1|2|Joe's, \"big\" bowl;"));
  AddFileGridLine(grid, QString());
  // Five fields into four columns: "3" is dropped, so row 4 holds "  鹽", "克", "1.5", "2".
  AddFileGridLine(grid, QStringLiteral("  鹽|克|1.5|2|3;"));  // a cell beyond the columns
}

// Returns empty when unzip is not installed, so the checks then fail instead of running a missing
// program; -p writes the member's bytes to standard output.
QByteArray SheetXml(const QString& xlsx) {
  const QString unzip = QStandardPaths::findExecutable(QStringLiteral("unzip"));
  if (unzip.isEmpty()) return QByteArray();
  QProcess p;
  p.start(unzip, {QStringLiteral("-p"), xlsx, QStringLiteral("xl/worksheets/sheet1.xml")});
  p.waitForFinished(60000);
  return p.readAllStandardOutput();
}

// Has no unzip check of its own; the test that calls it asserts earlier that unzip is installed.
QByteArray WorkbookXml(const QString& xlsx) {
  QProcess p;
  p.start(QStandardPaths::findExecutable(QStringLiteral("unzip")),
          {QStringLiteral("-p"), xlsx, QStringLiteral("xl/workbook.xml")});
  p.waitForFinished(60000);
  return p.readAllStandardOutput();
}

TEST(ReportFileGridTest, LinesBecomeRowsCellByCell) {
  FlexGrid grid;
  FillCheckLines(grid);
  // The empty line still counts as a row, and the column count stays at the 4 given to
  // ResetFileGrid.
  ASSERT_EQ(grid.rows(), 5);
  EXPECT_EQ(grid.cols(), 4);
  EXPECT_EQ(grid.textMatrix(0, 0), QStringLiteral("品項部門檢查 (K1)"));
  // The ';' that ends the line is not part of the last cell.
  EXPECT_EQ(grid.textMatrix(1, 2), QStringLiteral("名稱"));
  EXPECT_EQ(grid.textMatrix(1, 3), QString());
  for (int c = 0; c < 4; ++c) EXPECT_EQ(grid.textMatrix(3, c), QString());
  // Leading blanks are kept in the grid.
  EXPECT_EQ(grid.textMatrix(4, 0), QStringLiteral("  鹽"));
  EXPECT_EQ(grid.textMatrix(4, 3), QStringLiteral("2"));

  // A column count of 0 leaves the grid with no rows and 100 columns.
  ResetFileGrid(grid, 0);
  EXPECT_EQ(grid.rows(), 0);
  EXPECT_EQ(grid.cols(), 100);
}

// The expected bytes are a UTF-8 byte order mark, then CRLF-ended rows of all four columns each.
// The cell with a comma and quotes is wrapped in quotes with its inner quotes doubled; the
// apostrophe needs no quoting.
TEST(ReportFileGridTest, CsvIsUtf8WithBomAndRfc4180Quoting) {
  FlexGrid grid;
  FillCheckLines(grid);
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("report.csv"));
  QString error;
  ASSERT_TRUE(SaveFileGridCsv(grid, path, &error)) << error.toStdString();
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray expected =
      QByteArray("\xEF\xBB\xBF") +
      QStringLiteral("品項部門檢查 (K1),,,\r\n"
                     "類別,項次,名稱,\r\n"
                     "1,2,\"Joe's, \"\"big\"\" bowl\",\r\n"
                     ",,,\r\n"
                     "  鹽,克,1.5,2\r\n")
          .toUtf8();
  EXPECT_EQ(f.readAll(), expected);
}

TEST(ReportFileGridTest, CsvToAFolderThatCannotBeWrittenFails) {
  FlexGrid grid;
  FillCheckLines(grid);
  QString error;
  // Opening the file fails because the folder does not exist, and the error text must say so.
  EXPECT_FALSE(SaveFileGridCsv(grid, QStringLiteral("/nonexistent-folder/r.csv"), &error));
  EXPECT_FALSE(error.isEmpty());
}

TEST(ReportFileGridTest, XlsxHasSheetReportWithFieldNamesAndTheRows) {
  ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("unzip")).isEmpty())
      << "unzip missing (scripts/install-deps.sh)";
  FlexGrid grid;
  FillCheckLines(grid);
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("report.xlsx"));
  QString error;
  ASSERT_TRUE(SaveFileGridXlsx(grid, path, &error)) << error.toStdString();

  EXPECT_TRUE(WorkbookXml(path).contains("name=\"REPORT\""));
  const QString sheet = QString::fromUtf8(SheetXml(path));
  // Rows 1 to 6: F0..F3, then the five grid rows; cells as inline strings, trimmed.
  EXPECT_TRUE(sheet.contains(QStringLiteral("<row r=\"6\"")));
  // Six rows in all: row 1 holds the field names F0 to F3, and rows 2 to 6 hold the five grid
  // lines.
  EXPECT_FALSE(sheet.contains(QStringLiteral("<row r=\"7\"")));
  // A1 and D1 are field names, A2 is the title, C3 the header "名稱", C4 the quoted cell, and A6 and
  // D6 the ends of the last line.
  for (const QString& cell :
       {QStringLiteral("A1"), QStringLiteral("D1"), QStringLiteral("A2"), QStringLiteral("C3"),
        QStringLiteral("C4"), QStringLiteral("A6"), QStringLiteral("D6")})
    EXPECT_TRUE(sheet.contains(QStringLiteral("r=\"%1\"").arg(cell))) << cell.toStdString();
  // The empty grid line is sheet row 5, so it may have a row element but no cell.
  EXPECT_FALSE(sheet.contains(QStringLiteral("r=\"A5\""))) << "the empty line is an empty row";
  // A quote may be stored raw or escaped as &quot;, so both forms are accepted; "鹽" must appear
  // without its leading blanks.
  for (const QString& text : {QStringLiteral(">F0<"), QStringLiteral(">F3<"),
                              QStringLiteral(">品項部門檢查 (K1)<"), QStringLiteral(">名稱<"),
                              QStringLiteral(">Joe's, &quot;big&quot; bowl<"), QStringLiteral(">鹽<")})
    EXPECT_TRUE(sheet.contains(text) ||
                sheet.contains(QString(text).replace(QStringLiteral("&quot;"), QStringLiteral("\""))))
        << text.toStdString() << "\n" << sheet.toStdString();
}

TEST(ReportFileGridTest, XlsxToAFolderThatCannotBeWrittenFails) {
  FlexGrid grid;
  FillCheckLines(grid);
  QString error;
  EXPECT_FALSE(SaveFileGridXlsx(grid, QStringLiteral("/nonexistent-folder/r.xlsx"), &error));
  EXPECT_FALSE(error.isEmpty());
  // A failed save must not leave a file behind.
  EXPECT_FALSE(QFile::exists(QStringLiteral("/nonexistent-folder/r.xlsx")));
}

}  // namespace
