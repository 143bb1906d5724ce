// The two check reports of the category tab: the department pick, the material list of the
// current category with the item tab reloaded, the receipt printer setting, and the cases that
// show no report.
#include <QPushButton>

#include "common/settings_store.h"
#include "common/status_line.h"
#include "dialogs/picker_modal.h"
#include "menu/category/category_page.h"
#include "menu/item/item_page.h"
#include "report/frm_vsp_blank.h"
#include "window_fixture.h"

namespace {

// Produces one line per grid row, with cells joined by "|"; trailing empty cells are dropped but
// inner ones are kept, so "品名||小|中|大" keeps its empty unit heading.
QStringList GridLines(const FlexGrid& grid) {
  QStringList lines;
  for (int r = 0; r < grid.rows(); ++r) {
    QStringList cells;
    for (int c = 0; c < grid.cols(); ++c) cells << grid.textMatrix(r, c);
    while (!cells.isEmpty() && cells.back().isEmpty()) cells.removeLast();
    lines << cells.join(QLatin1Char('|'));
  }
  return lines;
}

// What the preview showed: the file grid's lines of every preview the report opened.
class PreviewRecorder {
 public:
  // Replaces the picker player so each preview dialog is recorded instead of run; the destructor
  // puts the previous player back, so recording lasts only for the recorder's scope. A failed
  // ASSERT_NE leaves only the lambda.
  PreviewRecorder() {
    previous_ = SetPickerPlayer([this](QDialog* d) {
      auto* preview = dynamic_cast<frmVSPBlank*>(d);
      ASSERT_NE(preview, nullptr);
      shown.push_back(GridLines(preview->fileGrid()));
      pages.push_back(preview->pageCount());
      windows.push_back(preview);
    });
  }
  ~PreviewRecorder() { SetPickerPlayer(previous_); }

  // shown, pages and windows each get one entry per preview, in the same order.
  std::vector<QStringList> shown;
  std::vector<int> pages;
  std::vector<frmVSPBlank*> windows;

 private:
  PickerPlayer previous_;
};

}  // namespace

class CheckReportsTest : public WindowTest {};

// The pick is answered "K". The offered list has one "code<tab>name" row per code, the empty code
// included, and the report lists only the items of K.
TEST_P(CheckReportsTest, DepartmentCheckOfThePickedCode) {
  auto w = OpenWindow();
  PreviewRecorder recorder;
  prompts->answer(true, QStringLiteral("K"));
  w->categoryPage->cmdCheckKPType->click();

  ASSERT_FALSE(prompts->asked.isEmpty());
  const QStringList offered = prompts->asked.front().extra.value(QStringLiteral("rows")).toStringList();
  EXPECT_EQ(offered, (QStringList{"\t未設定", "B\t未設定", "K\t熱炒區"}));
  ASSERT_EQ(recorder.shown.size(), 1u);
  EXPECT_EQ(recorder.pages.front(), 1);
  const QStringList lines = recorder.shown.front();
  ASSERT_GE(lines.size(), 4);
  EXPECT_EQ(lines[0], QStringLiteral("品項部門檢查 (K)"));
  EXPECT_EQ(lines[1], QStringLiteral("類別|項次|名稱"));
  EXPECT_EQ(lines[2], QStringLiteral("1|1|牛肉麵"));
  EXPECT_TRUE(lines.contains(QStringLiteral("3|1|商業午餐")));
  EXPECT_FALSE(lines.contains(QStringLiteral("2|1|紅茶")));
  EXPECT_EQ(ErrorBoxes(), 0);
}

// The first click is cancelled at the pick. After every item is deleted, the second click has no
// codes to offer, so no second prompt appears.
TEST_P(CheckReportsTest, DepartmentCheckWithoutCodesOrPickShowsNothing) {
  auto w = OpenWindow();
  PreviewRecorder recorder;
  prompts->no();  // the pick is cancelled
  w->categoryPage->cmdCheckKPType->click();
  EXPECT_EQ(prompts->asked.size(), 1);
  db->exec("DELETE FROM MenuItem");
  w->categoryPage->cmdCheckKPType->click();
  EXPECT_EQ(prompts->asked.size(), 1);  // no codes: no pick list either
  EXPECT_TRUE(recorder.shown.empty());
}

// An unknown receipt printer makes the department check ask nothing beyond the pick, unlike the
// material list below.
TEST_P(CheckReportsTest, DepartmentCheckTakesAMissingReceiptPrinterSilently) {
  WriteSetting("QJV", "KP", "CPrinter", "NoSuchPrinter");
  auto w = OpenWindow();
  PreviewRecorder recorder;
  prompts->answer(true, QStringLiteral("B"));
  w->categoryPage->cmdCheckKPType->click();
  EXPECT_EQ(prompts->asked.size(), 1);  // the pick only
  ASSERT_EQ(recorder.shown.size(), 1u);
  EXPECT_EQ(recorder.shown.front().value(2), QStringLiteral("2|1|紅茶"));
}

TEST_P(CheckReportsTest, MaterialListOfTheCurrentCategoryReloadsTheItemTab) {
  // Adds two usage rows for 陽春麵, the second without a material number or name; the expected lines
  // show only the first.
  db->exec("INSERT INTO MatUsage (ItemName, STKNo, MatName, UUnit, UQty1, UQty2, UQty3, UQty4, "
           "UQty5, Remark) VALUES ('陽春麵', 'M009', '鹽', '', 0.01, 0, 0, 0, 0, '')");
  db->exec("INSERT INTO MatUsage (ItemName, STKNo, MatName, UUnit, UQty1, UQty2, UQty3, UQty4, "
           "UQty5, Remark) VALUES ('陽春麵', '', '', '', 5, 5, 5, 0, 0, '')");
  auto w = OpenItems(QStringLiteral("2"));  // the item tab shows another category first
  SwitchTo(*w, fmZRX0103::TabCategory);
  ChooseCategory(*w, QStringLiteral("1"));
  PreviewRecorder recorder;
  w->categoryPage->cmdPrintBOM->click();

  ASSERT_EQ(recorder.shown.size(), 1u);
  EXPECT_EQ(recorder.shown.front(),
            (QStringList{"類別物料檢查表", "品名||小|中|大", "牛肉麵", "  麵條|份|1|1.5|2",
                         "  牛肉|斤|0.2|0.3|0.4", "陽春麵", "  鹽||0.01|0|0", "炸醬麵"}));
  // The item tab was reloaded with category 1's items and renamed after it, although it was opened
  // on category 2.
  EXPECT_EQ(Column(w->itemPage->fg1, 3), (QStringList{"牛肉麵", "陽春麵", "炸醬麵"}));
  EXPECT_EQ(w->tabPage->tabText(fmZRX0103::TabItem), QStringLiteral("麵食"));
  EXPECT_TRUE(w->tabPage->isEnabled());
  EXPECT_EQ(prompts->asked.size(), 0);

  // The default preview is used again.
  ChooseCategory(*w, QStringLiteral("2"));
  w->categoryPage->cmdPrintBOM->click();
  ASSERT_EQ(recorder.shown.size(), 2u);
  // The second report opens in the same preview window as the first.
  EXPECT_EQ(recorder.windows[0], recorder.windows[1]);
  EXPECT_EQ(recorder.shown[1], (QStringList{"類別物料檢查表", "品名||用量", "紅茶"}));
}

// The missing printer is named in one message box, and the report is still shown.
TEST_P(CheckReportsTest, MaterialListNamesAMissingReceiptPrinter) {
  WriteSetting("QJV", "KP", "CPrinter", "NoSuchPrinter");
  auto w = OpenWindow();
  ChooseCategory(*w, QStringLiteral("1"));
  PreviewRecorder recorder;
  w->categoryPage->cmdPrintBOM->click();
  ASSERT_EQ(prompts->asked.size(), 1);
  EXPECT_EQ(prompts->asked.front().kind, PromptKind::MessageBox);
  EXPECT_EQ(prompts->asked.front().text, QStringLiteral("帳單印表機未安裝:NoSuchPrinter"));
  EXPECT_EQ(recorder.shown.size(), 1u);  // printed on the default printer
}

// Category 4 is added without items: no preview opens, the status line shows its message instead,
// and the item grid is left empty.
TEST_P(CheckReportsTest, MaterialListOfACategoryWithoutItems) {
  db->exec("INSERT INTO MenuType (TypeNo, TypeName, Price1Cap, Price2Cap, Price3Cap, Discount, "
           "Remark) VALUES (4, '空', '', '', '', 0, '')");
  auto w = OpenWindow();
  ChooseCategory(*w, QStringLiteral("4"));
  PreviewRecorder recorder;
  w->categoryPage->cmdPrintBOM->click();
  EXPECT_TRUE(recorder.shown.empty());
  EXPECT_EQ(w->elaMsg->text(), QStringLiteral("請先設定品項"));
  EXPECT_TRUE(Column(w->itemPage->fg1, 3).isEmpty());
  EXPECT_TRUE(w->tabPage->isEnabled());
}

TEST_P(CheckReportsTest, DepartmentCheckThatCannotReadTheMenuSaysSoAndShowsNothing) {
  auto w = OpenWindow();
  PreviewRecorder recorder;
  // The codes are read; the items of the picked code cannot be.
  db->exec("ALTER TABLE MenuItem RENAME COLUMN ItemName TO ItemName2");
  prompts->answer(true, QStringLiteral("K"));
  w->categoryPage->cmdCheckKPType->click();
  EXPECT_TRUE(recorder.shown.empty());
  EXPECT_EQ(prompts->errorRoutines(), QStringList{"fmZRX0103_cmdCheckKPType_Click"});

  // The codes cannot be read: no pick list offered as if there were none.
  db->exec("DROP TABLE MenuItem");
  // asked grows while the pick count stays at 1, so the added prompt is the error.
  const int asked = int(prompts->asked.size());
  w->categoryPage->cmdCheckKPType->click();
  EXPECT_TRUE(recorder.shown.empty());
  EXPECT_EQ(prompts->countKind(PromptKind::Pick), 1);
  EXPECT_EQ(prompts->errorRoutines(),
            (QStringList{"fmZRX0103_cmdCheckKPType_Click", "fmZRX0103_cmdCheckKPType_Click"}));
  EXPECT_GT(int(prompts->asked.size()), asked);
  // The error is also written to the error file of the program directory.
  EXPECT_TRUE(dir->readErr().contains(QStringLiteral("fmZRX0103_cmdCheckKPType_Click")));
}

TEST_P(CheckReportsTest, MaterialListThatCannotReadTheMenuSaysSoAndShowsNothing) {
  auto w = OpenWindow();
  ChooseCategory(*w, QStringLiteral("1"));
  PreviewRecorder recorder;
  int boxes = 0;
  // Each table is renamed away for one click and restored right after it, so the last click finds
  // both tables again.
  for (const QString table : {QStringLiteral("MatUsage"), QStringLiteral("MatList")}) {
    SCOPED_TRACE(table.toStdString());
    db->exec("ALTER TABLE " + table + " RENAME TO Gone");
    w->categoryPage->cmdPrintBOM->click();
    db->exec("ALTER TABLE Gone RENAME TO " + table);
    EXPECT_TRUE(recorder.shown.empty());
    ++boxes;
    // boxes counts the failed clicks; each click adds exactly one error routine.
    EXPECT_EQ(prompts->errorRoutines().size(), boxes);
    EXPECT_EQ(prompts->errorRoutines().value(boxes - 1), QStringLiteral("fmZRX0103_cmdPrintBOM_Click"));
    // A read failure must not be shown as a category without items.
    EXPECT_NE(w->elaMsg->text(), QStringLiteral("請先設定品項"));
    EXPECT_TRUE(w->tabPage->isEnabled());
  }
  w->categoryPage->cmdPrintBOM->click();  // readable again: the list is shown
  EXPECT_EQ(recorder.shown.size(), 1u);
}

// With MenuItem gone, the click records its error routine rather than the no-items message, and it
// leaves the tabs enabled.
TEST_P(CheckReportsTest, MaterialListWhoseItemsCannotBeReadIsNoCategoryWithoutItems) {
  auto w = OpenItems(QStringLiteral("2"));  // the item grid holds another category's items
  SwitchTo(*w, fmZRX0103::TabCategory);
  ChooseCategory(*w, QStringLiteral("1"));
  db->exec("ALTER TABLE MenuItem RENAME TO MenuItemGone");
  PreviewRecorder recorder;
  w->categoryPage->cmdPrintBOM->click();
  EXPECT_TRUE(recorder.shown.empty());
  EXPECT_TRUE(prompts->errorRoutines().contains(QStringLiteral("fmZRX0103_cmdPrintBOM_Click")))
      << prompts->errorRoutines().join(u' ').toStdString();
  EXPECT_NE(w->elaMsg->text(), QStringLiteral("請先設定品項"));
  EXPECT_TRUE(w->tabPage->isEnabled());
}

// Every test runs once for each backend.
INSTANTIATE_TEST_SUITE_P(Db, CheckReportsTest, BothBackends, BackendParamName);
