#pragma once
// The main window over the small menu of app_menu.sql, opened once per test, and its tab
// "轉出分店SS檔".
#include <memory>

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
