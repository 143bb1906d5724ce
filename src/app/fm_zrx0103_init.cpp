// fmZRX0103: set-up of the tabs when the window loads.
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/app_settings.h"
#include "app/fm_zrx0103.h"
#include "app/tab_control.h"
#include "common/dates.h"
#include "common/err.h"
#include "common/errlog.h"
#include "common/logs.h"
#include "common/settings_store.h"
#include "db/adodb.h"
#include "db/menu_schema.h"
#include "db/record_writers.h"
#include "distribution/shared_export_page.h"
#include "distribution/ss_export_page.h"
#include "distribution/xx_export_page.h"
#include "distribution/xx_files.h"
#include "menu/category/category_page.h"
#include "menu/item/item_page.h"
#include "menu/note/note_page.h"
#include "menu/set_item/set_item_page.h"
#include "menu/usage/usage_page.h"
#include "pricechange/price_change_page.h"
#include "store/store_check_page.h"

namespace {

// A parameter that is missing or cannot be read gives an empty string, so callers test isEmpty
// instead of a success flag.
QString Param(const QString& id) {
  QString value;
  if (!getParamValue(id, value)) value.clear();
  return value;
}

void ReportTableNotCreated(const QString& table) {
  // The start goes on without the table; the failure is written to the program log and, under
  // "ZRX", to the application log.
  const QString msg = QStringLiteral("無法新增Table-") + table;
  WriteLog(msg);
  WriteAPLog(QStringLiteral("ZRX"), QStringLiteral("修改資料庫"), msg);
}

// The description of a department code, or the default caption when there is none.
QString DepartmentCaption(const QString& code, const QString& defaultCaption) {
  QString dscp;
  // An empty description also falls back to the default caption, so a code that exists but has no
  // text does not blank the button.
  if (getCodeDscp(QStringLiteral("KPTYPE"), code, dscp) && !dscp.isEmpty()) return dscp;
  return defaultCaption;
}

}  // namespace

// The schema steps run before any page loads data. A missing head-office connection or an unopened
// KDSPage query ends the set-up early. The price-change, store-check, set-item and export pages
// are then left without their grids, and ReadStartValues and ClearNullCtrlFlag do not run.
void fmZRX0103::InitForm() {
  tabPage->setCurrentIndex(TabCategory);

  if (!AddTable_MenuSS()) ReportTableNotCreated(QStringLiteral("MenuSS"));
  if (!AddTable_MatSS()) ReportTableNotCreated(QStringLiteral("MatSS"));
  AddField_MenuSS();
  AddTable_MatListSS();

  notePage->SetupGrid();
  categoryPage->lblMsg->setText(QStringLiteral("編號100以上的菜式為不能折扣") + QStringLiteral("\n") +
                                QStringLiteral("設定類別編號時請注意"));
  categoryPage->SetupGrid();
  categoryPage->LoadCategories();

  // The item grid's layout depends on CustApp and on the trimmed CustItemRemark parameter.
  itemPage->SetupGrid(App().CustApp, Param(QStringLiteral("CustItemRemark")).trimmed());
  usagePage->SetupGrid();

  Connection* db = HQConnection();
  if (!db) {
    SetErr(kDbErrorNumber, QStringLiteral("Connection is not open"));
    LogError(QStringLiteral("InitForm"));
    return;
  }
  RecordSet kdsPages = db->query(QStringLiteral("select * from xxCODE Where CodeType = 'KDSPage'"));
  if (!kdsPages.isOpen()) {
    LogError(QStringLiteral("InitForm"));
    return;
  }
  // The query is only opened to see whether any KDSPage code exists: eof right after opening means
  // there are none, and the button stays hidden.
  itemPage->cmdSetKDS->setVisible(!kdsPages.eof());

  priceChangePage->txtDateB->clear();
  priceChangePage->txtDateE->clear();
  priceChangePage->SetupGrid();
  storeCheckPage->SetupGrid();

  // Buttons 1 and 2 take the KPTYPE descriptions of codes K and B, or these fixed captions.
  itemPage->cmdKPtype[1]->setText(DepartmentCaption(QStringLiteral("K"), QStringLiteral("廚房部門")));
  itemPage->cmdKPtype[2]->setText(DepartmentCaption(QStringLiteral("B"), QStringLiteral("吧檯部門")));

  setItemPage->SetupAutoNoteGrid();
  setItemPage->SetupSetItemGrid(App().CustApp);

  ssExportPage->SetupStoreGrid();
  xxExportPage->SetupStoreGrid();
  xxExportPage->SetupParamGrids();
  xxExportPage->ReadXXFile2FG(XXWorkFilePath());

  // CheckTable is told whether the price-change tab is shown.
  CheckTable(tabPage->isTabVisible(TabPriceChange));
  ReadStartValues();
  ClearNullCtrlFlag();
}

// The FTP root from the settings goes to both export pages. A non-empty UpdateDir parameter sets
// both the price-change folder and the shared export folder. Otherwise the price-change folder
// comes from the QJVA SaveDir setting, and the export folder is ftpRoot/Update.
void fmZRX0103::ReadStartValues() {
  const AppSettings& a = App();
  if (!a.CustApp.isEmpty()) lblMode->setText(a.CustApp);

  const QString ftpRoot = ReadSetting(QStringLiteral("ZRX"), QStringLiteral("ZRX"), QStringLiteral("FTPRoot"));
  ssExportPage->txtFTPRoot->setText(ftpRoot);
  xxExportPage->txtFTPRootXX->setText(ftpRoot);

  const QString updateDir = Param(QStringLiteral("UpdateDir"));
  if (!updateDir.isEmpty()) {
    priceChangePage->txtDir->setText(updateDir);
    sharedExportPage->txtUpdateDir->setText(updateDir);
  } else {
    priceChangePage->txtDir->setText(
        ReadSetting(QStringLiteral("QJVA"), a.ProgName, QStringLiteral("SaveDir")));
    // Without an FTP root there is no export folder (rather than one at the file-system root).
    sharedExportPage->txtUpdateDir->setText(
        ftpRoot.isEmpty() ? QString() : ftpRoot + QStringLiteral("/Update"));
  }

  // The use date is always the day after today, in the display format of DBDateDisp.
  const QString useDate = DBDateDisp(QDate::currentDate().addDays(1));
  ssExportPage->txtUseDate->setText(useDate);
  xxExportPage->txtUseDateXX->setText(useDate);

  // ItemPromo is compared upper-cased: "y" or any other non-empty value but "N" shows the
  // promotion button. "n", "N" or an empty value hide it, unless CustApp is "CQB".
  const QString itemPromo = Param(QStringLiteral("ItemPromo")).toUpper();
  const bool promotions = (!itemPromo.isEmpty() && itemPromo != QLatin1String("N")) ||
                          a.CustApp == QLatin1String("CQB");
  categoryPage->cmdPromo->setVisible(promotions);
}
