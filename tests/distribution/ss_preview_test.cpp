// The preview of an SS export on the small chain: the copy the export keeps of each store's
// last file (it outlives the removal of outdated files), each kind of change since that file,
// a store without an earlier file, a store that fails, and that the preview writes nothing.
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDate>
#include <QDir>
#include <QDirIterator>
#include <QFile>

#include "distribution/ss_chain.h"
#include "distribution/ss_export.h"
#include "distribution/ss_preview.h"
#include "distribution/ss_sent_files.h"
#include "common/temp_beside.h"

namespace {

const QDate kUseDate = QDate::currentDate().addDays(1);

SSExportOptions WithMaterials() {
  SSExportOptions o;
  o.exportMat = true;
  return o;
}

// A changed line, found by section, kind, name and field (field compared without case: the
// database may report column names in lower case).
const SSChangeLine* Find(const std::vector<SSChangeLine>& lines, const QString& section,
                         SSChangeKind kind, const QString& name, const QString& field = {}) {
  for (const SSChangeLine& l : lines)
    if (l.section == section && l.kind == kind && l.name == name &&
        l.field.compare(field, Qt::CaseInsensitive) == 0)
      return &l;
  return nullptr;
}

class SSPreviewTest : public ::testing::TestWithParam<Backend> {
 protected:
  void SetUp() override {
    REQUIRE_BACKEND(GetParam());
    chain = std::make_unique<SSChain>(GetParam());
    ASSERT_TRUE(chain->ok()) << chain->error().toStdString();
  }
  void TearDown() override { chain.reset(); }

  void Export(const QStringList& stores, const SSExportOptions& options = WithMaterials()) {
    const SSExportResult r = RunSSExport(chain->ftpRoot(), kUseDate, stores, options);
    ASSERT_EQ(r.written.size(), stores.size()) << r.failed.join(',').toStdString();
  }
  SSStorePreview Preview(const QString& store, std::vector<SSChangeLine>* lines = nullptr,
                         const SSExportOptions& options = WithMaterials()) {
    SSPreview preview;
    EXPECT_TRUE(preview.Read(chain->ftpRoot(), kUseDate, options));
    return preview.Store(store, lines);
  }
  QString CopyOf(const QString& store) const {
    return SSSentFolder(chain->folder()) + store + QStringLiteral(".txt");
  }
  QByteArray Bytes(const QString& path) const {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  // Every file below the FTP root with its size, time and content hash.
  QStringList Snapshot() const {
    QStringList files;
    QDirIterator it(chain->ftpRoot(), QDir::Files | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
      const QString path = it.next();
      files << path + QStringLiteral(" %1 ").arg(it.fileInfo().size()) +
                   it.fileInfo().lastModified().toString(Qt::ISODateWithMs) + QLatin1Char(' ') +
                   QCryptographicHash::hash(Bytes(path), QCryptographicHash::Sha1).toHex();
    }
    files.sort();
    return files;
  }

  std::unique_ptr<SSChain> chain;
};

}  // namespace

TEST_P(SSPreviewTest, ExportKeepsEachStoresLastFileBeyondTheRemovalOfOutdatedFiles) {
  Export({"A01", "B01"});
  const QByteArray a01 = chain->fileBytes(SSFileName(kUseDate, "A01"));
  ASSERT_FALSE(a01.isEmpty());
  EXPECT_EQ(Bytes(CopyOf("A01")), a01);
  EXPECT_EQ(Bytes(CopyOf("B01")), chain->fileBytes(SSFileName(kUseDate, "B01")));

  // A01's file becomes outdated and the next run removes it; its copy stays.
  const QString outdated = chain->folder() + "SS20000101_A01.txt";
  ASSERT_TRUE(QFile::rename(chain->folder() + SSFileName(kUseDate, "A01"), outdated));
  Export({"B01"});
  EXPECT_FALSE(QFile::exists(outdated));
  EXPECT_EQ(Bytes(CopyOf("A01")), a01);
  const SSSentFile sent = FindSentSSFile(chain->folder(), "A01");
  EXPECT_TRUE(sent.exists());
  EXPECT_EQ(Preview("A01").status, SSPreviewStatus::Unchanged);

  // The next file written for the store replaces its copy; the single-store export keeps one
  // as well.
  chain->db->exec("UPDATE MenuItem SET Price1 = 31 WHERE ItemName = '紅茶'");
  QString fileName;
  ASSERT_TRUE(ExportSSMenuFile(chain->folder(), kUseDate.addDays(1), "A01", WithMaterials(), fileName));
  EXPECT_EQ(Bytes(CopyOf("A01")), chain->fileBytes(fileName));
  EXPECT_NE(Bytes(CopyOf("A01")), a01);
}

TEST_P(SSPreviewTest, ListsEachKindOfChangeSinceTheLastFile) {
  Export({"A01"});
  EXPECT_EQ(Preview("A01").status, SSPreviewStatus::Unchanged);

  auto& db = *chain->db;
  db.exec("INSERT INTO MenuItem (TypeNo, ItemNo, ItemName, ItemType, Price1, Price2, Price3, KPtype, "
          "OpenCode, ItemCode, ImgFile, Remark, CtrlFlag, AvailTime, AvailQty) VALUES "
          "(2, 2, '綠茶', 'N', 35, 0, 0, 'B', 'N', 'D002', '', '', '', '', 0)");
  db.exec("DELETE FROM MenuItem WHERE ItemName = '布丁'");
  db.exec("UPDATE MenuItem SET Price1 = 35, ItemCode = 'D009' WHERE ItemName = '紅茶'");
  db.exec("UPDATE MenuType SET TypeName = '飲品' WHERE TypeNo = 2");
  db.exec("INSERT INTO MenuItem (TypeNo, ItemNo, ItemName, ItemType, Price1, Price2, Price3, KPtype, "
          "OpenCode, ItemCode, ImgFile, Remark, CtrlFlag, AvailTime, AvailQty) VALUES "
          "(10001, 4, '玉米', 'N', 0, 0, 0, 'K', 'N', '', '', '商業午餐', '', '', 0)");
  db.exec("UPDATE MenuNote SET ItemNote = '多辣' WHERE TypeNo = 1 AND ListNo = 1");
  db.exec("UPDATE MatList SET MatPrice = 6 WHERE MatName = '雞蛋'");

  std::vector<SSChangeLine> lines;
  const SSStorePreview p = Preview("A01", &lines);
  ASSERT_EQ(p.status, SSPreviewStatus::Changed) << p.failure.toStdString();
  EXPECT_EQ(p.fileName, SSFileName(kUseDate, "A01"));
  const SSChangeCounts& c = p.counts;
  EXPECT_EQ(c[SSChangePart::Category].changed, 1);
  EXPECT_EQ(c[SSChangePart::Item].added, 1);
  EXPECT_EQ(c[SSChangePart::Item].removed, 1);
  EXPECT_EQ(c[SSChangePart::Item].changed, 1);
  EXPECT_EQ(c[SSChangePart::SideItem].added, 1);
  EXPECT_EQ(c[SSChangePart::Note].changed, 1);
  EXPECT_EQ(c[SSChangePart::Material].changed, 1);
  EXPECT_EQ(c[SSChangePart::Other].total(), 0);
  EXPECT_EQ(c.prices, 2);  // 紅茶 and 雞蛋

  EXPECT_TRUE(Find(lines, "MENUITEM", SSChangeKind::Added, "綠茶"));
  EXPECT_TRUE(Find(lines, "MENUITEM", SSChangeKind::Removed, "布丁"));
  const SSChangeLine* price = Find(lines, "MENUITEM", SSChangeKind::Changed, "紅茶", "Price1");
  ASSERT_TRUE(price);
  EXPECT_EQ(price->typeNo, "2");
  EXPECT_EQ(price->number, "1");
  EXPECT_EQ(price->oldValue, "30");
  EXPECT_EQ(price->newValue, "35");
  const SSChangeLine* code = Find(lines, "MENUITEM", SSChangeKind::Changed, "紅茶", "ItemCode");
  ASSERT_TRUE(code);
  EXPECT_EQ(code->oldValue + ">" + code->newValue, "D001>D009");
  const SSChangeLine* name = Find(lines, "MENUTYPE", SSChangeKind::Changed, "飲品", "TypeName");
  ASSERT_TRUE(name);
  EXPECT_EQ(name->oldValue, "飲料");
  const SSChangeLine* side = Find(lines, "MENUITEM", SSChangeKind::Added, "玉米");
  ASSERT_TRUE(side);
  EXPECT_EQ(side->part, SSChangePart::SideItem);
  EXPECT_TRUE(Find(lines, "MENUNOTE", SSChangeKind::Changed, "多辣", "ItemNote"));
  const SSChangeLine* mat = Find(lines, "MATLIST", SSChangeKind::Changed, "雞蛋", "MatPrice");
  ASSERT_TRUE(mat);
  EXPECT_EQ(mat->oldValue + ">" + mat->newValue, "5>6");
  EXPECT_EQ(lines.size(), 8u);

  const QString summary = SSPreviewSummary(p);
  EXPECT_TRUE(summary.startsWith("A01: 有異動, 類別 +0 -0 ~1, 單品 +1 -1 ~1, 配菜 +1 -0 ~0")) << summary.toStdString();
  EXPECT_TRUE(summary.contains("價格異動 2")) << summary.toStdString();
}

TEST_P(SSPreviewTest, StoreWithoutAnEarlierFileSaysSo) {
  Export({"A01"});
  const SSStorePreview p = Preview("B01");
  EXPECT_EQ(p.status, SSPreviewStatus::NoEarlierFile);
  EXPECT_FALSE(p.counts.any());
  EXPECT_EQ(SSPreviewSummary(p), "B01: 無上次轉出檔案, " + SSFileName(kUseDate, "B01") + " 的內容全部為新增");
}

TEST_P(SSPreviewTest, WritesNothingAndLeavesOrphansToTheExport) {
  Export({"A01"});
  // An item whose category is gone: the export removes it from the menu before it reads.
  chain->db->exec("INSERT INTO MenuItem (TypeNo, ItemNo, ItemName, ItemType, Price1, Price2, Price3, "
                  "KPtype, OpenCode, ItemCode, ImgFile, Remark, CtrlFlag, AvailTime, AvailQty) VALUES "
                  "(7, 1, '孤兒', 'N', 1, 0, 0, 'K', 'N', '', '', '', '', '', 0)");
  const QStringList before = Snapshot();
  const int logRows = chain->db->count("SELECT count(*) FROM xxAPLOG");
  const QString runLog = chain->dir->readLog();

  SSPreview preview;
  ASSERT_TRUE(preview.Read(chain->ftpRoot(), kUseDate, WithMaterials()));
  EXPECT_EQ(preview.Store("A01").status, SSPreviewStatus::Unchanged);
  EXPECT_EQ(preview.Store("B01").status, SSPreviewStatus::NoEarlierFile);
  EXPECT_EQ(preview.Store("A02").status, SSPreviewStatus::NoEarlierFile);

  EXPECT_EQ(Snapshot(), before);
  EXPECT_EQ(chain->db->count("SELECT count(*) FROM xxAPLOG"), logRows);
  EXPECT_EQ(chain->dir->readLog(), runLog);  // not even the side items left out
  EXPECT_EQ(chain->db->count("SELECT count(*) FROM MenuItem WHERE ItemName = '孤兒'"), 1);
}

TEST_P(SSPreviewTest, StoreThatCannotBeComposedFailsAsInTheExport) {
  SSExportOptions options = WithMaterials();
  options.exportCode = true;  // A02's database does not exist
  const SSStorePreview p = Preview("A02", nullptr, options);
  EXPECT_EQ(p.status, SSPreviewStatus::Failed);
  EXPECT_FALSE(p.failure.isEmpty());
  EXPECT_TRUE(chain->prompts->lastText().startsWith("分店資料庫無法連線:A02"))
      << chain->prompts->lastText().toStdString();
  EXPECT_TRUE(SSPreviewSummary(p).startsWith("A02: 失敗: ")) << SSPreviewSummary(p).toStdString();

  // A store ID that cannot be part of a file name is refused as the export refuses it.
  const SSStorePreview bad = Preview("A/1");
  EXPECT_EQ(bad.status, SSPreviewStatus::Failed);
  EXPECT_TRUE(bad.failure.contains("不能用在檔名")) << bad.failure.toStdString();
}

TEST_P(SSPreviewTest, ACopyThatCannotBeWrittenLeavesNoOlderCopyBehind) {
  Export({"A01"});
  ASSERT_TRUE(FindSentSSFile(chain->folder(), "A01").exists());
  // The copy cannot take its name; the SS file itself is written.
  const QString copy = CopyOf("A01");
  SetRenameOverFailure([copy](const QString&, const QString& to) { return to == copy; });
  chain->db->exec("UPDATE MenuItem SET Price1 = 35 WHERE ItemName = '紅茶'");
  Export({"A01"});
  SetRenameOverFailure(nullptr);
  EXPECT_TRUE(chain->fileLines(SSFileName(kUseDate, "A01")).join('\n').contains("2,1,'紅茶','D001','N',35,"));
  EXPECT_FALSE(QFile::exists(copy));
  EXPECT_TRUE(chain->dir->readLog().contains("SS檔備份失敗,分店:A01")) << chain->dir->readLog().toStdString();
  // The preview does not compare with the file sent before the last one.
  EXPECT_EQ(Preview("A01").status, SSPreviewStatus::NoEarlierFile);
  EXPECT_TRUE(QDir(SSSentFolder(chain->folder())).entryList({"*.tmp"}, QDir::Files).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Db, SSPreviewTest, BothBackends, BackendParamName);
