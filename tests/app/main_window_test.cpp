// The main window after loading: tabs, grid column sets, start values from settings and
// parameters.
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

#include "app/startup.h"
#include "common/app_settings.h"
#include "common/dates.h"
#include "common/settings_store.h"
#include "common/status_line.h"
#include "common/version.h"
#include "db/adodb.h"
#include "distribution/shared_export_page.h"
#include "distribution/ss_export_page.h"
#include "distribution/xx_export_page.h"
#include "menu/category/category_page.h"
#include "menu/item/item_page.h"
#include "menu/note/note_page.h"
#include "menu/set_item/set_item_page.h"
#include "menu/usage/usage_page.h"
#include "pricechange/price_change_page.h"
#include "store/store_check_page.h"
#include "window_fixture.h"

namespace {

// Looks the grid up by object name among all the window's descendants. A missing grid is recorded
// as a non-fatal failure that carries its name, and null is still returned so the caller's
// ASSERT_NE can stop that test.
FlexGrid* Grid(fmZRX0103& w, const char* name) {
  auto* g = w.findChild<FlexGrid*>(QString::fromLatin1(name));
  EXPECT_NE(g, nullptr) << name;
  return g;
}

// Joins every column caption with '|' so a whole header line, alignment included, is compared in
// one check. A right-aligned caption gets a leading '>' and a centred one a leading '^'; for
// example, captions "A" and "B" with B right-aligned give "A|>B".
QString Header(const FlexGrid* fg) {
  QStringList caps;
  for (int c = 0; c < fg->cols(); ++c) {
    QString cap = fg->colCaption(c);
    // The horizontal mask drops vertical flags, so a column that is right- and vertically centred
    // still counts as right-aligned. Left or justified columns get no mark at all.
    const Qt::Alignment a = fg->colAlignment(c) & Qt::AlignHorizontal_Mask;
    if (a == Qt::AlignRight) cap.prepend(QLatin1Char('>'));
    else if (a == Qt::AlignHCenter) cap.prepend(QLatin1Char('^'));
    caps << cap;
  }
  return caps.join(QLatin1Char('|'));
}

}  // namespace

// The fixture adds nothing to WindowTest and only gives the suite its own name for the
// parameterised instantiation at the end of the file.
class MainWindowTest : public WindowTest {};

// Captions are checked by position, so inserting or moving a tab fails here. The item tab's
// caption is the one it has right after loading; the tab-switch tests show it changes later.
TEST_P(MainWindowTest, TabsInOrderWithTheirCaptions) {
  auto w = OpenWindow();
  const QStringList expected{"類別",   "單品",         "用料",         "口味設定",     "變價檔",
                             "附餐設定/AN", "分店設定檢查", "轉出分店SS檔", "轉出共用資料", "轉出分店XX檔"};
  // Asserting the count first keeps the loop below from asking for a tab index past the end.
  ASSERT_EQ(w->tabPage->count(), expected.size());
  for (int i = 0; i < expected.size(); ++i) EXPECT_EQ(w->tabPage->tabText(i), expected[i]) << i;
  EXPECT_EQ(w->tabPage->currentIndex(), fmZRX0103::TabCategory);
  EXPECT_EQ(w->windowTitle(), "fmZRX0103");
  EXPECT_EQ(w->cmdExit->text(), "&Z結束");
  EXPECT_EQ(ErrorBoxes(), 0);
}

// Captions must match character for character. This includes the spaces padded inside fg2's third
// caption and the empty captions that begin and end fgStoreItem's line.
TEST_P(MainWindowTest, EveryGridHasItsHeaderLine) {
  auto w = OpenWindow();
  const std::pair<const char*, const char*> grids[] = {
      {"fg0", "序號|編號|類別|價格標示|價格標示2|價格標示3|折扣|備註說明|建檔日期|修改日期"},
      {"fg1", "序號|類別|項次|項目名稱|>價格1|>價格2|>價格3|送廚別|時價|類別|備註說明|代碼|控制碼|"
              "可點時間|可售數量|顏色代碼|R1|R2|R3|建檔日期|修改日期"},
      {"fg2", "序號|品項名|    主料       |>用量-1|>用量-2|>用量-3|備註說明|編號|單價|建檔日期|修改日期"},
      {"fgMenuNote", "序號|類別編號|項次|口味附註|備註(加價)|建檔日期|修改日期"},
      {"fg3", "Key|類別編號|項次|項目名稱|>原價1|>原價2|>原價3|>新價1|>新價2|>新價3|送廚類別|時價碼|"
              "類別|備註說明|代碼|控制碼|可點時間|rno|顏色代碼"},
      {"fgAutoNote", "序號|類別|項次|口味附註|備註|建檔日期|修改日期"},
      {"fgSetitems", "序號|類別|項次|項目名稱|>價格1|>原價|>權價|部門|時價|類別|備註說明|代碼|控制碼|"
                     "可點時間|可售數量|顏色代碼|建檔日期|修改日期"},
      {"fgStoreItem", "| 品 名||"},
      {"fgStore", "分店別"},
      {"fgStoreXX", "分店別"},
      {"fgXXParam", "參數代號|參數設定值"},
      {"fgXXCode", "代碼類別|代  碼|說  明|備  註"},
  };
  // The ASSERT_NE inside the loop ends the whole test at the first missing grid, so the grids
  // after it go unchecked.
  for (const auto& [name, header] : grids) {
    const FlexGrid* fg = Grid(*w, name);
    ASSERT_NE(fg, nullptr);
    // The literals are UTF-8 source text, so they are decoded with fromUtf8 before being compared
    // with the grid's QString.
    EXPECT_EQ(Header(fg), QString::fromUtf8(header)) << name;
  }
}

// Widths in twips survive the conversion to pixels within one pixel.
TEST_P(MainWindowTest, GridColumnsWidthsHiddenFixedAndSelection) {
  auto w = OpenWindow();
  using Sel = FlexGrid::SelectionMode;
  // Each case lists only the widths worth checking, but hidden must name every hidden column: any
  // column not listed there is expected to be visible.
  struct Case {
    const char* grid;
    std::vector<std::pair<int, int>> widths;  // column, twips
    std::vector<int> hidden;
    int fixedCols;
    Sel selection;
    bool editable;
  };
  const Case cases[] = {
      {"fg0", {}, {}, 1, Sel::Free, true},
      {"fg1", {}, {16, 17, 18}, 1, Sel::ListBox, true},
      {"fg2", {{0, 600}, {1, 2000}, {2, 3000}, {3, 700}, {4, 700}, {5, 700}}, {}, 1, Sel::Free, true},
      {"fgMenuNote", {}, {}, 1, Sel::ListBox, true},
      {"fg3", {}, {0, 17}, 1, Sel::ByRow, true},
      {"fgAutoNote", {{1, 900}, {2, 800}, {3, 2000}}, {0, 4, 5, 6}, 2, Sel::ListBox, true},
      {"fgSetitems", {{1, 800}, {2, 700}, {3, 2000}, {11, 600}}, {0, 6, 8, 10, 13, 14, 16}, 2,
       Sel::ListBox, true},
      {"fgStoreItem", {{0, 700}, {1, 2400}, {2, 900}, {3, 1200}}, {}, 1, Sel::Free, false},
      {"fgStore", {}, {}, 0, Sel::ListBox, false},
      {"fgStoreXX", {}, {}, 0, Sel::ListBox, false},
      {"fgXXParam", {{0, 2500}, {1, 2000}}, {}, 0, Sel::ListBox, true},
      {"fgXXCode", {{0, 1200}, {1, 1200}, {2, 1500}, {3, 1500}}, {}, 0, Sel::ListBox, true},
  };
  for (const Case& k : cases) {
    const FlexGrid* fg = Grid(*w, k.grid);
    ASSERT_NE(fg, nullptr);
    for (const auto& [c, twips] : k.widths)
      EXPECT_NEAR(fg->colWidth(c), twips, 15) << k.grid << " column " << c;
    // The loop walks every column the grid has, so a column hidden without appearing in k.hidden
    // fails as well. For example, fg1 must hide exactly columns 16, 17 and 18.
    for (int c = 0; c < fg->cols(); ++c) {
      const bool hidden = std::find(k.hidden.begin(), k.hidden.end(), c) != k.hidden.end();
      EXPECT_EQ(fg->colHidden(c), hidden) << k.grid << " column " << c;
    }
    EXPECT_EQ(fg->fixedCols(), k.fixedCols) << k.grid;
    EXPECT_EQ(fg->selectionMode(), k.selection) << k.grid;
    EXPECT_EQ(fg->editable(), k.editable) << k.grid;
  }
  // Grids that only fill when their tab is entered start without data rows.
  for (const char* name : {"fg1", "fg2", "fg3", "fgStoreItem", "fgXXParam", "fgXXCode"})
    EXPECT_EQ(Grid(*w, name)->rows(), 1) << name;
}

TEST_P(MainWindowTest, LoadsCategoriesAndStoresAtStart) {
  auto w = OpenWindow();
  const FlexGrid* fg0 = w->categoryPage->fg0;
  EXPECT_EQ(Column(fg0, 1), QStringList({"1", "2", "3"}));
  EXPECT_EQ(Column(fg0, 2), QStringList({"麵食", "飲料", "套餐"}));
  // Column 7 of fg0 is 備註說明 in the header checked above. The second data row's value must come
  // through exactly as stored text, with no conversion.
  EXPECT_EQ(fg0->textMatrix(2, 7), "&H00FF00");
  // Column 0 is left out, and every other column of fg0 must end up with a positive width after
  // the data load.
  for (int c = 1; c < fg0->cols(); ++c) EXPECT_GT(fg0->colWidth(c), 0) << c;
  // Zone XXX is left out; zone, list number, store ID order.
  EXPECT_EQ(Column(w->ssExportPage->fgStore, 0), QStringList({"B01", "A01", "A02"}));
  // The XX export page's store list must apply the same exclusion and order as the SS page above.
  EXPECT_EQ(Column(w->xxExportPage->fgStoreXX, 0), QStringList({"B01", "A01", "A02"}));
  // The expected label text contains a line break, and the comparison is exact, including that
  // break.
  EXPECT_EQ(w->categoryPage->lblMsg->text(), "編號100以上的菜式為不能折扣\n設定類別編號時請注意");
}

TEST_P(MainWindowTest, HeadingAndStatusBarAfterLoading) {
  // The user ID is set before the window opens because the status label is filled while loading.
  App().UserID = QStringLiteral("王小明");
  auto w = OpenWindow();
  EXPECT_EQ(w->lblHead[0]->text(), "ZRX0103");
  EXPECT_EQ(w->lblHead[1]->text(), "餐飲MENU設定");
  // Only the prefix is checked, since the date that follows it varies.
  EXPECT_TRUE(w->lblHead[0]->toolTip().startsWith("檔案日期:"));
  // The expected text is built from the three version macros, so it follows a version change
  // without edits here.
  EXPECT_EQ(w->lblHead[1]->toolTip(), QStringLiteral("V%1.%2.%3")
                                          .arg(ZRX_VERSION_MAJOR)
                                          .arg(ZRX_VERSION_MINOR)
                                          .arg(ZRX_VERSION_PATCH));
  EXPECT_EQ(w->lblHead[2]->text(), DBDateDisp(QDate::currentDate()));
  EXPECT_EQ(w->lblStatus->text(), "王小明");
  EXPECT_EQ(w->lblStatus->toolTip(), HQConnection()->dataSource());
  // After loading, the message area repeats the file-date tooltip of the first heading label.
  EXPECT_EQ(w->elaMsg->text(), w->lblHead[0]->toolTip());
  EXPECT_EQ(w->lblMode->text(), "");
}

TEST_P(MainWindowTest, ClickOnTheTitleShowsTheAboutBoxWithTheVersion) {
  auto w = OpenWindow();
  // Boxes raised while the window was opening are cleared, so that only the click's own box is
  // counted.
  prompts->asked.clear();
  // Only a left-button release at (5, 5) is sent, with no press before it; the title label answers
  // that release alone.
  QMouseEvent click(QEvent::MouseButtonRelease, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton,
                    Qt::NoButton, Qt::NoModifier);
  // sendEvent delivers the event synchronously, so the box request is already recorded when the
  // assertion below runs.
  QCoreApplication::sendEvent(w->lblHead[1], &click);
  ASSERT_EQ(prompts->asked.size(), 1);
  const PromptRequest& box = prompts->asked[0];
  EXPECT_EQ(box.kind, PromptKind::MessageBox);
  EXPECT_EQ(box.icon, MsgIcon::Information);
  EXPECT_EQ(box.title, "關於 餐飲MENU設定");
  // The folder paths are looked for in native-separator form, and the box's text is checked only
  // with contains, not matched exactly.
  EXPECT_TRUE(box.text.contains("版本 " + VersionText())) << box.text.toStdString();
  EXPECT_TRUE(box.text.contains(QDir::toNativeSeparators(App().DatDir))) << box.text.toStdString();
  EXPECT_TRUE(box.text.contains(QDir::toNativeSeparators(App().LogDir))) << box.text.toStdString();
}

TEST_P(MainWindowTest, UpgradesTablesAndClearsNullControlCodes) {
  auto w = OpenWindow();
  // The "1 <> 1" condition returns no rows, so the query opens only when the table, or for the
  // second query the ItemNo column, exists after loading.
  EXPECT_TRUE(HQConnection()->query("Select * from MenuSS Where 1 <> 1 ").isOpen());
  EXPECT_TRUE(HQConnection()->query("Select ItemNo from MenuSS Where 1 <> 1 ").isOpen());
  EXPECT_TRUE(HQConnection()->query("Select * from MatSS Where 1 <> 1 ").isOpen());
  EXPECT_TRUE(HQConnection()->query("Select * from PriceChange Where 1 <> 1 ").isOpen());
  // After loading, no MenuItem row may keep a NULL CtrlFlag; 炸醬麵's control code reads back as an
  // empty string.
  EXPECT_EQ(db->count("Select count(*) from MenuItem Where CtrlFlag is NULL"), 0);
  EXPECT_EQ(db->scalar("Select CtrlFlag from MenuItem Where ItemName = '炸醬麵'"), "");
  EXPECT_EQ(ErrorBoxes(), 0);
}

TEST_P(MainWindowTest, DepartmentCaptionsAndKitchenDisplayButton) {
  {
    // This window lives in its own scope, so it is destroyed before the code table is changed and
    // the second window is opened.
    auto w = OpenWindow();
    EXPECT_EQ(w->itemPage->cmdKPtype[1]->text(), "熱炒區");
    EXPECT_EQ(w->itemPage->cmdKPtype[2]->text(), "吧檯部門");  // code "B" without a description
    EXPECT_TRUE(w->itemPage->cmdSetKDS->isHidden());
  }
  // With no KPTYPE codes left, departments 1 and 2 fall back to the captions 廚房部門 and 吧檯部門.
  db->exec("DELETE FROM xxCODE WHERE CodeType = 'KPTYPE'");
  // A KDSPage code is what makes the KDS button visible in the second window.
  db->exec("INSERT INTO xxCODE (CodeType, Code, Dscp) VALUES ('KDSPage', 'A', '熱食')");
  auto w = OpenWindow();
  EXPECT_EQ(w->itemPage->cmdKPtype[1]->text(), "廚房部門");
  EXPECT_EQ(w->itemPage->cmdKPtype[2]->text(), "吧檯部門");
  EXPECT_FALSE(w->itemPage->cmdSetKDS->isHidden());
}

TEST_P(MainWindowTest, CustomerProfileCaptionsAndColumns) {
  struct Case {
    QString custApp;
    QString col13, col14;
    bool weightedPriceShown;
  };
  const Case cases[] = {
      {"", "可點時間", "可售數量", false},
      {"CXA", "停止生產日", "生產所需日", false},
      {"VX", "可點時間", "可售數量", true},
  };
  // Captions are set while the window loads, so each profile assigns CustApp and then opens a
  // fresh window.
  for (const Case& k : cases) {
    App().CustApp = k.custApp;
    auto w = OpenWindow();
    EXPECT_EQ(w->itemPage->fg1->colCaption(13), k.col13) << k.custApp.toStdString();
    EXPECT_EQ(w->itemPage->fg1->colCaption(14), k.col14) << k.custApp.toStdString();
    // Column 6 of fgSetitems is the >權價 column, hidden in the widths test. Of these cases, only
    // the "VX" profile shows it.
    EXPECT_EQ(!w->setItemPage->fgSetitems->colHidden(6), k.weightedPriceShown) << k.custApp.toStdString();
    EXPECT_EQ(w->lblMode->text(), k.custApp);
  }
}

// The parameter is trimmed and split at '/', giving one shown R column per name. For example, "
// 甜度/冰塊 " shows R1 and R2 captioned 甜度 and 冰塊 and hides R3. An empty parameter hides all three
// columns and leaves the whole remark in column 10.
TEST_P(MainWindowTest, RemarkColumnsFollowCustItemRemark) {
  struct Case {
    QString param;
    QStringList captions;  // of R1 to R3 that are shown
    QStringList remark;    // columns 10, 16, 17, 18 of 陽春麵
  };
  const Case cases[] = {
      {"", {}, {"少鹽/微辣/加蛋", "", "", ""}},
      {"甜度", {"甜度"}, {"少鹽", "微辣", "加蛋", ""}},
      {" 甜度/冰塊 ", {"甜度", "冰塊"}, {"少鹽", "微辣", "加蛋", ""}},
      {"甜度/冰塊/溫度", {"甜度", "冰塊", "溫度"}, {"少鹽", "微辣", "加蛋", ""}},
  };
  for (const Case& k : cases) {
    WriteParam("CustItemRemark", k.param);
    auto w = OpenItems("1");
    const FlexGrid* fg1 = w->itemPage->fg1;
    for (int i = 0; i < 3; ++i) {
      const bool shown = i < k.captions.size();
      EXPECT_EQ(fg1->colHidden(16 + i), !shown) << k.param.toStdString() << " R" << i + 1;
      if (shown) EXPECT_EQ(fg1->colCaption(16 + i), k.captions[i]);
    }
    // r must be a data row, because row 0 of the grid holds the captions.
    const int r = fg1->findRow("陽春麵", 1, 3);
    ASSERT_GT(r, 0);
    // Whenever any name is set, the remark 少鹽/微辣/加蛋 is split the same way: the first part stays in
    // column 10 and the next two go to columns 16 and 17, however many R columns are shown.
    EXPECT_EQ((QStringList{fg1->textMatrix(r, 10), fg1->textMatrix(r, 16), fg1->textMatrix(r, 17),
                           fg1->textMatrix(r, 18)}),
              k.remark)
        << k.param.toStdString();
  }
}

// The cases show the button hidden for an absent, empty, "n" or "N" ItemPromo and shown for any
// other value. The CQB profile shows the button even when the parameter is absent or "N".
TEST_P(MainWindowTest, PromotionButtonFollowsItemPromo) {
  struct Case {
    QString itemPromo;  // "-" leaves the parameter out
    QString custApp;
    bool shown;
  };
  const Case cases[] = {
      {"-", "", false}, {"", "", false},  {"n", "", false},  {"N", "", false},
      {"Y", "", true},  {"x", "", true},  {"-", "CQB", true}, {"N", "CQB", true},
  };
  for (const Case& k : cases) {
    // The parameter is deleted on every round, so a value written by the previous case cannot
    // carry over.
    db->exec("DELETE FROM xxPARAM WHERE ParamID = 'ItemPromo'");
    if (k.itemPromo != "-") WriteParam("ItemPromo", k.itemPromo);
    App().CustApp = k.custApp;
    auto w = OpenWindow();
    EXPECT_EQ(!w->categoryPage->cmdPromo->isHidden(), k.shown)
        << k.itemPromo.toStdString() << "/" << k.custApp.toStdString();
  }
}

// The FTP root feeds both export pages, and the shared export folder is the root plus "/Update";
// for example, "/srv/ftp" gives "/srv/ftp/Update".
TEST_P(MainWindowTest, FoldersAndDatesFromSettingsAndParameters) {
  WriteSetting("ZRX", "ZRX", "FTPRoot", "/srv/ftp");
  WriteSetting("QJVA", App().ProgName, "SaveDir", "/home/hq/pc");
  {
    auto w = OpenWindow();
    EXPECT_EQ(w->ssExportPage->txtFTPRoot->text(), "/srv/ftp");
    EXPECT_EQ(w->xxExportPage->txtFTPRootXX->text(), "/srv/ftp");
    EXPECT_EQ(w->priceChangePage->txtDir->text(), "/home/hq/pc");
    EXPECT_EQ(w->sharedExportPage->txtUpdateDir->text(), "/srv/ftp/Update");
    const QString tomorrow = DBDateDisp(QDate::currentDate().addDays(1));
    // The use date on both export pages starts at tomorrow's date, in DBDateDisp form.
    EXPECT_EQ(w->ssExportPage->txtUseDate->text(), tomorrow);
    EXPECT_EQ(w->xxExportPage->txtUseDateXX->text(), tomorrow);
    EXPECT_EQ(w->priceChangePage->txtDateB->text(), "");
    EXPECT_EQ(w->priceChangePage->txtDateE->text(), "");
  }
  // The parameter UpdateDir wins over the user's own folder.
  WriteParam("UpdateDir", "/srv/update");
  {
    auto w = OpenWindow();
    // The one parameter replaces both the price-change folder and the shared export folder.
    EXPECT_EQ(w->priceChangePage->txtDir->text(), "/srv/update");
    EXPECT_EQ(w->sharedExportPage->txtUpdateDir->text(), "/srv/update");
  }
  // Without an FTP root there is no export folder.
  db->exec("DELETE FROM xxPARAM WHERE ParamID = 'UpdateDir'");
  // An empty root leaves the shared export folder empty rather than turning it into "/Update".
  WriteSetting("ZRX", "ZRX", "FTPRoot", "");
  auto w = OpenWindow();
  EXPECT_EQ(w->sharedExportPage->txtUpdateDir->text(), "");
}

TEST_P(MainWindowTest, RightsFlagsLeaveTheButtonsOfTheTabsAlone) {
  // A group that may run the program and nothing more.
  db->exec("INSERT INTO ID_User (UserID, UserPWD, GrpID) VALUES ('clerk', '', 'VIEW')");
  // The rights row allows running (RFlag 'Y') and refuses add, delete, update, query and print.
  db->exec("INSERT INTO ID_Right (GrpID, APID, ProgID, RFlag, AFlag, DFlag, UFlag, QFlag, PFlag) "
           "VALUES ('VIEW', 'ZRX', 'ZRX0103', 'Y', 'N', 'N', 'N', 'N', 'N')");
  App().APID = "ZRX";
  // These settings are the hand-over the rights check reads: the connection string to the rights
  // database, the group and the user.
  WriteSetting("SYS", "ID", "DAZAZOCNTSTR", db->connStr());
  WriteSetting("SYS", "ID", "GrpID", "VIEW");
  WriteSetting("SYS", "ID", "UserID", "clerk");
  auto w = OpenWindow();
  // Each visible push button is recorded as objectName/text, so a snapshot taken before and after
  // the check catches any button the check hides, shows or renames.
  const auto shownButtons = [&] {
    QStringList names;
    for (const QPushButton* b : w->findChildren<QPushButton*>())
      if (!b->isHidden()) names << b->objectName() + "/" + b->text();
    return names;
  };
  const QStringList before = shownButtons();
  ASSERT_TRUE(PassRightsCheck(w.get()));
  // The delete flag comes from the group's rights row.
  EXPECT_EQ(App().DFlag, "N");
  // Tab 4's button named cmdDelete is the page's own, not one the rights flags govern.
  EXPECT_EQ(w->priceChangePage->cmdDelete->text(), "移除所選的品項");
  EXPECT_FALSE(w->priceChangePage->cmdDelete->isHidden());
  // The rights check must leave every visible button exactly as it was.
  EXPECT_EQ(shownButtons(), before);
}

// Every TEST_P above runs once for each backend in BothBackends, and the instances are named by
// BackendParamName.
INSTANTIATE_TEST_SUITE_P(Db, MainWindowTest, BothBackends, BackendParamName);
