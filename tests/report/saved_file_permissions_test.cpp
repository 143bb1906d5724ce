// Saved reports get the permissions of any new file of the user, not the owner-only ones of
// the temporary name they are written under.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <sys/stat.h>

#include "common/flexgrid.h"
#include "common/temp_beside.h"
#include "common/xlsx_file.h"
#include "report/report_document.h"
#include "report/report_file_grid.h"
#include "report/report_painter.h"

namespace {

// Sets the file-creation mask for the length of a test.
class Umask {
 public:
  // umask returns the mask it replaces, so the constructor keeps that old mask and the destructor
  // puts it back; a later pass or test then runs under the process's own mask again.
  explicit Umask(mode_t mask) : previous_(umask(mask)) {}
  ~Umask() { umask(previous_); }

 private:
  mode_t previous_;
};

bool OthersRead(const QString& path) {
  return QFileInfo(path).permissions().testFlag(QFileDevice::ReadOther);
}

TEST(SavedFilePermissionsTest, ReportsAreReadableAsTheMaskAllows) {
  QTemporaryDir dir;
  ReportDocument doc;
  doc.paragraph(QStringLiteral("品項部門檢查 (K)"));
  FlexGrid grid;
  ResetFileGrid(grid, 2);
  AddFileGridLine(grid, QStringLiteral("1|牛肉麵;"));
  const QString tmpl = dir.filePath(QStringLiteral("Report.xlsx"));
  ASSERT_TRUE(WriteXlsxSheet(tmpl, {{"標題"}}, {}, nullptr, QStringLiteral("REPORT")));

  // Under 022 a file created with mode 0666 ends up 0644, so others can read it; under 077 it ends
  // up 0600, so only the owner can. The octal tag ("22" or "77") gives each pass its own file
  // names.
  for (const mode_t mask : {mode_t(022), mode_t(077)}) {
    const Umask umaskForTest(mask);
    const QString tag = QString::number(mask, 8);
    const QString pdf = dir.filePath(tag + QStringLiteral(".pdf"));
    const QString xlsx = dir.filePath(tag + QStringLiteral(".xlsx"));
    const QString filled = dir.filePath(tag + QStringLiteral("-filled.xlsx"));
    QString error;
    ASSERT_TRUE(WriteReportPdf(doc, pdf, &error)) << error.toStdString();
    ASSERT_TRUE(SaveFileGridXlsx(grid, xlsx, &error)) << error.toStdString();
    ASSERT_TRUE(SaveFileGridToTemplate(grid, tmpl, filled, &error)) << error.toStdString();
    for (const QString& path : {pdf, xlsx, filled}) {
      // Only the others-read bit depends on the mask; under both masks the owner can write and
      // others cannot.
      EXPECT_EQ(OthersRead(path), mask == 022) << path.toStdString();
      EXPECT_TRUE(QFileInfo(path).permissions().testFlag(QFileDevice::WriteOwner));
      EXPECT_FALSE(QFileInfo(path).permissions().testFlag(QFileDevice::WriteOther));
    }
  }
}

// A plain file named "blocker" stands where a folder is expected, so no name can be reserved
// beside "blocker/r.pdf".
TEST(SavedFilePermissionsTest, AFolderThatCannotBeWrittenGivesNoName) {
  QTemporaryDir dir;
  QFile blocker(dir.filePath(QStringLiteral("blocker")));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  QString error;
  // Failure shows as an empty name together with a non-empty error.
  EXPECT_TRUE(ReserveTempBeside(dir.filePath(QStringLiteral("blocker/r.pdf")), &error).isEmpty());
  EXPECT_FALSE(error.isEmpty());
}

}  // namespace
