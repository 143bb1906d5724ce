#pragma once
// The main window over the small menu of app_menu.sql, opened once per test, and its tab
// "轉出分店SS檔".
#include <QDate>
#include <QDir>
#include <QLineEdit>
#include <QStringList>
#include <memory>

#include "common/dates.h"
#include "common/flexgrid.h"

#include "distribution/ss_export_page.h"
#include "support/window_fixture.h"

class SSTabTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    w = OpenWindow();
    page = w->ssExportPage;
  }
  void TearDown() override {
    w.reset();
    WindowTest::TearDown();
  }

  std::unique_ptr<fmZRX0103> w;
  SSExportPage* page = nullptr;
};

// The tab ready for a run: an empty FTP root below the test folder and tomorrow as the
// effective date; Select chooses the stores of the run.
class SSRunTabTest : public SSTabTest {
 protected:
  void SetUp() override {
    SSTabTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    ftpRoot = dir->root() + "/ftp";
    ASSERT_TRUE(QDir().mkpath(ftpRoot));
    page->txtFTPRoot->setText(ftpRoot);
    page->txtUseDate->setText(DBDateDisp(QDate::currentDate().addDays(1)));
  }
  void Select(const QStringList& stores) {
    FlexGrid* fg = page->fgStore;
    for (int r = fg->fixedRows(); r < fg->rows(); ++r)
      fg->setSelected(r, stores.contains(fg->textMatrix(r, 0)));
  }

  QString ftpRoot;
};
