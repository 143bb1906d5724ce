// Saved reports and spreadsheets take the place of an existing file in one step: a link under
// the name is replaced, never written through, and a failed replacement leaves the old file.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>

#include "common/temp_beside.h"
#include "common/xlsx_file.h"
#include "report/report_document.h"
#include "report/report_template_xlsx.h"
#include "report/report_painter.h"

namespace {

QByteArray ReadBytes(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// ASSERT_TRUE in a void helper returns only from this helper, so a failed open ends the write here
// and the calling test goes on.
void WriteBytes(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(bytes);
}

// One writer under test: what labels the traces, name is the file name inside the fixture's
// folder, starts is matched with startsWith against the saved bytes, and write returns success and
// fills the error text on failure.
struct Writer {
  const char* what;
  const char* name;
  const char* starts;  // the first bytes of a written file
  std::function<bool(const QString& path, QString* error)> write;
};

class ReplaceSavedFile : public ::testing::Test {
 protected:
  // The paragraph gives the PDF writer something to lay out; the template written here is what the
  // template writer fills, and Names() leaves it out.
  void SetUp() override {
    doc.paragraph(QStringLiteral("品項部門檢查 (K)"));
    ASSERT_TRUE(WriteXlsxSheet(Path("Report.xlsx"), {{"標題"}}, {}, nullptr, "REPORT"));
  }
  QString Path(const QString& name) const { return QDir(dir.path()).filePath(name); }
  // The pdf and template lambdas capture this, so the list is only usable while the fixture lives.
  // "%PDF" and "PK" are the leading bytes of a PDF file and of a zip archive.
  std::vector<Writer> Writers() {
    return {
        {"pdf", "out.pdf", "%PDF", [this](const QString& p, QString* e) { return WriteReportPdf(doc, p, e); }},
        {"xlsx", "out.xlsx", "PK",
         [](const QString& p, QString* e) { return WriteXlsxSheet(p, {{"1", "牛肉麵"}}, {}, e); }},
        {"template", "filled.xlsx", "PK",
         [this](const QString& p, QString* e) {
           // Reads the template written in SetUp and saves to p in the same folder.
           return FillXlsxTemplate(Path("Report.xlsx"), p, "REPORT", {{"1", "牛肉麵"}}, e);
         }},
    };
  }
  // The names in the folder but the template.
  QStringList Names() const {
    // Hidden and System widen the listing beyond ordinary files, so a leftover hidden temporary
    // file is counted too.
    QStringList names = QDir(dir.path()).entryList(QDir::Files | QDir::System | QDir::Hidden, QDir::Name);
    names.removeAll("Report.xlsx");
    return names;
  }

  // dir holds the template and the saved files; outside holds the link target, so the target never
  // appears in Names().
  QTemporaryDir dir, outside;
  ReportDocument doc;
};

// Runs each writer twice: once with the link pointing at an existing file and once with the link
// dangling.
TEST_F(ReplaceSavedFile, ALinkUnderTheNameIsReplacedNeverWrittenThrough) {
  const QString target = QDir(outside.path()).filePath("victim");
  for (const Writer& w : Writers()) {
    for (const bool targetExists : {false, true}) {
      SCOPED_TRACE(std::string(w.what) + (targetExists ? ": link to a file" : ": dangling link"));
      const QString path = Path(w.name);
      // QFile::link does not overwrite an existing entry, so any leftovers of the previous round
      // are removed first.
      QFile::remove(path);
      QFile::remove(target);
      if (targetExists) WriteBytes(target, "keep");
      // With targetExists false the link points at nothing.
      ASSERT_TRUE(QFile::link(target, path));
      QString error;
      ASSERT_TRUE(w.write(path, &error)) << error.toStdString();
      EXPECT_FALSE(QFileInfo(path).isSymLink());
      EXPECT_TRUE(ReadBytes(path).startsWith(w.starts));
      // The target must be untouched: a dangling link's target stays missing, and an existing one
      // keeps "keep".
      EXPECT_EQ(QFileInfo::exists(target), targetExists);
      if (targetExists) EXPECT_EQ(ReadBytes(target), QByteArray("keep"));
      EXPECT_EQ(Names(), QStringList{QString::fromLatin1(w.name)});
      // Clears the name so the next round can create its link there.
      QFile::remove(path);
    }
  }
}

TEST_F(ReplaceSavedFile, AFailedReplacementLeavesTheOldFile) {
  for (const Writer& w : Writers()) {
    SCOPED_TRACE(w.what);
    const QString path = Path(w.name);
    WriteBytes(path, "old");
    // The hook makes only the rename onto path fail; path is captured by reference and the hook is
    // cleared right after the write, so it never reaches the folder case or later tests.
    SetRenameOverFailure([&](const QString&, const QString& to) { return to == path; });
    QString error;
    const bool ok = w.write(path, &error);
    SetRenameOverFailure(nullptr);
    EXPECT_FALSE(ok);
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(ReadBytes(path), QByteArray("old"));
    EXPECT_EQ(Names(), QStringList{QString::fromLatin1(w.name)});  // no temporary file left
    QFile::remove(path);

    // A folder under the name fails for real the same way.
    ASSERT_TRUE(QDir().mkpath(path + "/inside"));
    // A folder with content under the name cannot be renamed over, so the write must fail.
    EXPECT_FALSE(w.write(path, &error));
    EXPECT_TRUE(QFileInfo::exists(path + "/inside"));
    // Names() lists files only, so the folder itself is left out; an empty list means no temporary
    // file either.
    EXPECT_TRUE(Names().isEmpty());
    // Removes the folder so the next writer's WriteBytes can create a file under its name.
    QDir(path).removeRecursively();
  }
}

}  // namespace
