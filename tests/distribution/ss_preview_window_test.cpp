// The preview window 預覽異動 on the small chain: one row per store with its counts, the lines
// of a double-clicked store, a store without an earlier file, and cancelling a run.
#include <gtest/gtest.h>

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include "common/flexgrid.h"
#include "common/status_line.h"
#include "distribution/fm_ss_preview.h"
#include "distribution/ss_chain.h"

namespace {

const QDate kUseDate = QDate::currentDate().addDays(1);

class SSPreviewWindowTest : public ::testing::TestWithParam<Backend> {
 protected:
  void SetUp() override {
    REQUIRE_BACKEND(GetParam());
    chain = std::make_unique<SSChain>(GetParam());
    ASSERT_TRUE(chain->ok()) << chain->error().toStdString();
    const SSExportResult r = RunSSExport(chain->ftpRoot(), kUseDate, {"A01", "B01"}, SSExportOptions());
    ASSERT_EQ(r.written.size(), 2);
    chain->db->exec("UPDATE MenuItem SET Price1 = 35 WHERE ItemName = '紅茶'");
    window = std::make_unique<fmSSPreview>(chain->ftpRoot(), kUseDate,
                                           QStringList{"A01", "B01", "A02"}, SSExportOptions());
  }
  void TearDown() override {
    window.reset();
    chain.reset();
  }
  // The cells of a row of fgPreview: store, state, then the counts and the time.
  QStringList Row(int r) const {
    QStringList cells;
    for (int c = 0; c < window->fgPreview->cols(); ++c) cells << window->fgPreview->textMatrix(r, c);
    return cells;
  }

  std::unique_ptr<SSChain> chain;
  std::unique_ptr<fmSSPreview> window;
};

}  // namespace

TEST_P(SSPreviewWindowTest, ListsEachStoreAndTheLinesOfTheOneDoubleClicked) {
  EXPECT_TRUE(window->Run());
  FlexGrid* fg = window->fgPreview;
  ASSERT_EQ(fg->rows(), fg->fixedRows() + 3);
  EXPECT_EQ(fg->colCaption(2), "類別新增");
  EXPECT_EQ(fg->colCaption(7), "單品修改");
  EXPECT_EQ(fg->colCaption(18), "價格異動");
  // A01 and B01: 紅茶 costs more; A02 was never sent a file.
  const QStringList a01 = Row(1);
  EXPECT_EQ(a01.mid(0, 2), (QStringList{"A01", "有異動"}));
  EXPECT_EQ(a01.mid(2, 17), (QStringList{"0", "0", "0", "0", "0", "1", "0", "0", "0", "0", "0", "0",
                                         "0", "0", "0", "0", "1"}));
  EXPECT_FALSE(a01.last().isEmpty());  // when the file compared with was written
  EXPECT_EQ(Row(2).mid(0, 2), (QStringList{"B01", "有異動"}));
  EXPECT_EQ(Row(3).mid(0, 2), (QStringList{"A02", "無上次轉出檔案"}));
  EXPECT_TRUE(Row(3).mid(2).join("").isEmpty());
  EXPECT_EQ(window->prgPreview->value(), 3);
  EXPECT_FALSE(window->cmdCancel->isEnabled());
  EXPECT_EQ(window->elaMsg->text(), "預覽完成: 3 家分店; 有異動 2, 未異動 0, 無上次轉出檔案 1, 失敗 0");

  emit fg->cellDoubleClicked(1, 0);
  FlexGrid* detail = window->fgDetail;
  ASSERT_EQ(detail->rows(), detail->fixedRows() + 1);
  QStringList cells;
  for (int c = 0; c < detail->cols(); ++c) cells << detail->textMatrix(1, c);
  EXPECT_EQ(cells, (QStringList{"MENUITEM", "單品", "修改", "2", "1", "紅茶", "Price1", "30", "35"}));
  EXPECT_TRUE(window->lblDetail->text().startsWith("A01 的異動: 1 筆")) << window->lblDetail->text().toStdString();

  emit fg->cellDoubleClicked(3, 1);
  EXPECT_EQ(detail->rows(), detail->fixedRows());
  EXPECT_EQ(window->lblDetail->text(),
            "A02: 沒有上次轉出的SS檔, " + SSFileName(kUseDate, "A02") + " 的內容全部為新增");
}

TEST_P(SSPreviewWindowTest, CancelStopsAfterTheStoreUnderWay) {
  QList<int> seen;
  QObject::connect(window.get(), &fmSSPreview::storePreviewed, window.get(), [&](int done, int total) {
    seen << done;
    EXPECT_EQ(total, 3);
    EXPECT_TRUE(window->cmdCancel->isEnabled());
    EXPECT_FALSE(window->cmdExit->isEnabled());
    window->cmdCancel->click();
  });
  EXPECT_TRUE(window->Run());
  EXPECT_EQ(seen, QList<int>{1});
  EXPECT_TRUE(window->cancelled());
  EXPECT_EQ(window->fgPreview->rows(), window->fgPreview->fixedRows() + 1);
  EXPECT_EQ(window->elaMsg->text(), "預覽已取消: 完成 1 / 3 家分店; 有異動 1, 未異動 0, 無上次轉出檔案 0, 失敗 0");
  EXPECT_TRUE(window->cmdExit->isEnabled());

  // Closing the window while a run is under way stops the run first.
  QObject::disconnect(window.get(), &fmSSPreview::storePreviewed, nullptr, nullptr);
  window->show();
  QObject::connect(window.get(), &fmSSPreview::storePreviewed, window.get(), [&](int, int) {
    EXPECT_FALSE(window->close());
  });
  window->Run();
  EXPECT_EQ(window->previews().size(), 1u);
  EXPECT_FALSE(window->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Db, SSPreviewWindowTest, BothBackends, BackendParamName);
