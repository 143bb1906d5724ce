// The single-row tools of the item page: item classes, departments with their guards, market
// price, sea-food items and hiding.
#include "item_row_tools_fixture.h"

namespace {

// One click on a single row: the button, the item, the grid column that shows the written value,
// the MenuItem column written, the value expected and the item current afterwards. Read against
// the fixture comment below, most tools act as toggles. cmdSetS1 turns 牛肉麵's "-" into S1 and 陽春麵's
// S1 back into "-", and cmdKPtype0 swaps K and -K.
struct ToggleCase {
  const char* button;
  const char* item;
  int col;
  const char* column;
  const char* expected;
  const char* currentAfter;  // the item whose row is current afterwards
};

// Category 1 in item order: 牛肉麵 "-" K N, 陽春麵 S1 -K Y, 炸醬麵 S2 "" N, 海鮮粥 SN DO,
// 滷蛋 a1 k "", 支出雜費 -100, 支出退款 -30 DO, 支出文具 100, 訂金抵扣 -50 NI, 小菜 12,
// 停售湯品 912 (the last row).
const ToggleCase kToggles[] = {
    {"cmdSetS1", "牛肉麵", 9, "ItemType", "S1", "陽春麵"},
    {"cmdSetS1", "陽春麵", 9, "ItemType", "-", "炸醬麵"},
    {"cmdSetS1", "炸醬麵", 9, "ItemType", "S1", "海鮮粥"},
    {"cmdSetS2", "炸醬麵", 9, "ItemType", "-", "海鮮粥"},
    {"cmdSetA1", "滷蛋", 9, "ItemType", "-", "支出雜費"},
    {"cmdSetA1", "牛肉麵", 9, "ItemType", "A1", "陽春麵"},
    {"cmdSetNS", "海鮮粥", 9, "ItemType", "NS", "滷蛋"},
    {"cmdSetNS", "停售湯品", 9, "ItemType", "NS", "停售湯品"},
    {"cmdOpenCode", "牛肉麵", 8, "OpenCode", "Y", "陽春麵"},
    {"cmdOpenCode", "陽春麵", 8, "OpenCode", "N", "炸醬麵"},
    {"cmdOpenCode", "滷蛋", 8, "OpenCode", "Y", "支出雜費"},
    {"cmdKPtype0", "牛肉麵", 7, "KPtype", "-K", "陽春麵"},
    {"cmdKPtype0", "陽春麵", 7, "KPtype", "K", "炸醬麵"},
    {"cmdKPtype0", "炸醬麵", 7, "KPtype", "-", "海鮮粥"},
    {"cmdKPtype0", "滷蛋", 7, "KPtype", "-K", "支出雜費"},
    {"cmdKPtype1", "炸醬麵", 7, "KPtype", "K", "海鮮粥"},
    {"cmdKPtype2", "牛肉麵", 7, "KPtype", "B", "陽春麵"},
    {"cmdKPtype3", "牛肉麵", 7, "KPtype", "", "陽春麵"},
    {"cmdKPtype3", "停售湯品", 7, "KPtype", "", "停售湯品"},
    {"cmdKPtype6", "牛肉麵", 7, "KPtype", "P", "牛肉麵"},
    {"cmdSetDO", "牛肉麵", 7, "KPtype", "DO", "牛肉麵"},
    {"cmdSetDO", "海鮮粥", 7, "KPtype", "", "海鮮粥"},
    {"cmdSetDO", "支出文具", 7, "KPtype", "DO", "支出文具"},
    {"cmdSetNI", "牛肉麵", 7, "KPtype", "NI", "牛肉麵"},
    {"cmdSetNI", "訂金抵扣", 7, "KPtype", "", "訂金抵扣"},
};

}  // namespace

class ItemRowToggleTest : public ItemRowToolsTest {};

// Each case restores the fixture and reloads category 1, so exactly one item is written per case.
TEST_P(ItemRowToggleTest, EachToggleWritesItsColumnAndMovesTheCursor) {
  for (const ToggleCase& t : kToggles) {
    SCOPED_TRACE(std::string(t.button) + " on " + t.item);
    RestoreMenu();
    ShowCategory(QStringLiteral("1"));
    // Column 2 is chosen so the test can see the cursor move to the column the tool wrote.
    Choose(QString::fromUtf8(t.item), 2);
    Click(QString::fromLatin1(t.button));

    const QString item = QString::fromUtf8(t.item);
    EXPECT_EQ(Stored(item, QString::fromLatin1(t.column)), QString::fromUtf8(t.expected));
    EXPECT_EQ(fg1()->textMatrix(Row(item), t.col), QString::fromUtf8(t.expected));
    EXPECT_FALSE(Stored(item, QStringLiteral("UpdDate")).isEmpty());
    EXPECT_EQ(ItemsWritten(), 1);
    // Most tools move to the next row. The cursor stays on 停售湯品 because it is the last row, and it
    // stays on the same row for cmdKPtype6, cmdSetDO and cmdSetNI.
    EXPECT_EQ(fg1()->row(), Row(QString::fromUtf8(t.currentAfter)));
    EXPECT_EQ(fg1()->col(), t.col);
    EXPECT_TRUE(prompts->asked.isEmpty());
  }
}

// The guards apply whether the click would set DO or clear it. Neither the stored KPtype nor the
// cell changes, but the cursor still moves to column 7 of the same row, and each message is shown
// for 20 seconds.
TEST_P(ItemRowToggleTest, ExpenseAndDeductionLinesRefuseTheReservedDepartments) {
  const struct {
    const char* button;
    const char* item;
    const char* message;
  } cases[] = {
      {"cmdSetDO", "支出雜費", "支出項不能設為折價"},   // switching on
      {"cmdSetDO", "支出退款", "支出項不能設為折價"},   // switching off
      {"cmdSetNI", "支出雜費", "抵扣項不能設為NI(預收代收)"},
  };
  // Loaded once: nothing is written, so the cases need no restore, which the final zero count
  // confirms.
  ShowCategory(QStringLiteral("1"));
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.button) + " on " + c.item);
    const QString item = QString::fromUtf8(c.item);
    const QString before = Stored(item, QStringLiteral("KPtype"));
    prompts->asked.clear();
    Choose(item, 3);
    Click(QString::fromLatin1(c.button));

    ASSERT_EQ(prompts->asked.size(), 1);
    EXPECT_EQ(prompts->asked[0].kind, PromptKind::SelfClosing);
    EXPECT_EQ(prompts->asked[0].text, QString::fromUtf8(c.message));
    EXPECT_EQ(prompts->asked[0].seconds, 20);
    EXPECT_EQ(Stored(item, QStringLiteral("KPtype")), before);
    EXPECT_EQ(fg1()->textMatrix(Row(item), 7), before);
    EXPECT_EQ(fg1()->row(), Row(item));
    EXPECT_EQ(fg1()->col(), 7);
  }
  EXPECT_EQ(ItemsWritten(), 0);
}

// Set-item marking keeps 海鮮粥's SN and turns the other classes tested into S1, including 牛肉麵's "-"
// and 炸醬麵's S2. Remark becomes "++", and the cursor moves to the next row in column 9.
TEST_P(ItemRowToggleTest, SeaFoodItemIsASetItemMarkedWithTwoPluses) {
  const struct {
    const char* item;
    const char* type;
    const char* next;
  } cases[] = {
      {"牛肉麵", "S1", "陽春麵"},
      {"陽春麵", "S1", "炸醬麵"},
      {"炸醬麵", "S1", "海鮮粥"},
      {"海鮮粥", "SN", "滷蛋"},
  };
  ShowCategory(QStringLiteral("1"));
  // No restore between cases; each touches a different item, so earlier writes do not change later
  // expectations.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.item);
    const QString item = QString::fromUtf8(c.item);
    Choose(item, 3);
    Click(QStringLiteral("cmdSetSeaFood"));
    EXPECT_EQ(Stored(item, QStringLiteral("ItemType")), QString::fromLatin1(c.type));
    EXPECT_EQ(Stored(item, QStringLiteral("Remark")), "++");
    EXPECT_EQ(fg1()->textMatrix(Row(item), 9), QString::fromLatin1(c.type));
    EXPECT_EQ(fg1()->textMatrix(Row(item), 10), "++");
    EXPECT_EQ(fg1()->row(), Row(QString::fromUtf8(c.next)));
    EXPECT_EQ(fg1()->col(), 9);
  }
}

TEST_P(ItemRowToggleTest, SeaFoodItemLeavesNoRemarkPartsInTheGrid) {
  // With captions the grid splits the remark into columns 16 to 18, here starting with 微辣 for 牛肉麵.
  ShowCategory(QStringLiteral("1"), QStringLiteral("辣度/加料/份量"));
  const int r = Row(QStringLiteral("牛肉麵"));
  ASSERT_EQ(fg1()->textMatrix(r, 16), "微辣");
  Choose(QStringLiteral("牛肉麵"), 3);
  Click(QStringLiteral("cmdSetSeaFood"));
  EXPECT_EQ(Stored(QStringLiteral("牛肉麵"), QStringLiteral("Remark")), "++");
  // What the row shows is what a reload would show.
  const QStringList shown{fg1()->textMatrix(r, 10), fg1()->textMatrix(r, 16),
                          fg1()->textMatrix(r, 17), fg1()->textMatrix(r, 18)};
  // Reloads without SetupGrid, so the same captions apply; the comparison relies on row r still
  // holding 牛肉麵 after the reload.
  page->LoadItems(QStringLiteral("1"));
  const QStringList reloaded{fg1()->textMatrix(r, 10), fg1()->textMatrix(r, 16),
                             fg1()->textMatrix(r, 17), fg1()->textMatrix(r, 18)};
  EXPECT_EQ(shown, reloaded);
  EXPECT_EQ(shown, (QStringList{"++", "", "", ""}));
}

// cmdKPtype5 offers one of two pick windows. When xxCODE holds codes other than K and B, it opens
// PickRST over a query that excludes K and B. When only K and B are left, it opens a fixed
// PickList of kitchens K1 to K4. A cancelled pick keeps 牛肉麵's KPtype K and writes nothing, and
// every case ends in column 7 of the same row.
TEST_P(ItemRowToggleTest, OtherDepartmentIsPickedFromTheOtherCodes) {
  const struct {
    const char* name;
    bool onlyKitchenAndBar;  // the code list holds K and B only
    bool picked;
    const char* code;
    const char* method;
    const char* stored;
  } cases[] = {
      {"other codes listed", false, true, "K5", "PickRST", "K5"},
      {"pick cancelled", false, false, "", "PickRST", "K"},
      {"kitchens K1 to K4 offered", true, true, "K3", "PickList", "K3"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RestoreMenu();
    // Deleting K5 and F leaves K and B as the only codes, as the case field describes.
    if (c.onlyKitchenAndBar) db->exec(QStringLiteral("DELETE FROM xxCODE WHERE Code IN ('K5', 'F')"));
    ShowCategory(QStringLiteral("1"));
    prompts->asked.clear();
    // Scripts the pick: accepted or cancelled, with the code chosen.
    prompts->answer(c.picked, QString::fromLatin1(c.code));
    Choose(QStringLiteral("牛肉麵"), 3);
    Click(QStringLiteral("cmdKPtype5"));

    ASSERT_EQ(prompts->asked.size(), 1);
    const PromptRequest& pick = prompts->asked[0];
    EXPECT_EQ(pick.extra.value("window").toString(), "frmPickF2");
    EXPECT_EQ(pick.extra.value("method").toString(), QString::fromLatin1(c.method));
    if (c.onlyKitchenAndBar) {
      EXPECT_EQ(pick.extra.value("rows").toStringList(),
                (QStringList{"K1\tK1部門", "K2\tK2部門", "K3\tK3部門", "K4\tK4部門"}));
      EXPECT_EQ(pick.extra.value("head1").toString(), "廚房部門");
    } else {
      // The query text is compared exactly, spacing included.
      EXPECT_EQ(pick.extra.value("sql").toString(),
                "Select Code, Dscp FROM xxCODE WHERE CodeType = 'KPTYPE'   AND Code <> 'K' AND "
                "Code <> 'B'");
    }
    EXPECT_EQ(Stored(QStringLiteral("牛肉麵"), QStringLiteral("KPtype")), QString::fromLatin1(c.stored));
    EXPECT_EQ(fg1()->textMatrix(Row(QStringLiteral("牛肉麵")), 7), QString::fromLatin1(c.stored));
    EXPECT_EQ(ItemsWritten(), c.picked ? 1 : 0);
    EXPECT_EQ(fg1()->row(), Row(QStringLiteral("牛肉麵")));
    EXPECT_EQ(fg1()->col(), 7);
  }
}

// With no current row, no single-row tool writes anything or shows a prompt, even when a row is
// marked.
TEST_P(ItemRowToggleTest, WithoutACurrentRowNothingIsWritten) {
  const char* buttons[] = {"cmdSetS1",   "cmdSetS2",   "cmdSetA1",   "cmdSetNS",
                           "cmdSetSeaFood", "cmdOpenCode", "cmdKPtype0", "cmdKPtype1",
                           "cmdKPtype2", "cmdKPtype3", "cmdKPtype5", "cmdKPtype6",
                           "cmdSetDO",   "cmdSetNI",   "cmdHideItem"};
  ShowCategory(QStringLiteral("1"));
  Mark({QStringLiteral("牛肉麵")});  // a marked row is not the current row
  // -1 means no current row; the assert checks that the grid keeps it.
  fg1()->setRow(-1);
  ASSERT_EQ(fg1()->row(), -1);
  for (const char* b : buttons) {
    SCOPED_TRACE(b);
    Click(QString::fromLatin1(b));
  }
  EXPECT_EQ(ItemsWritten(), 0);
  EXPECT_TRUE(prompts->asked.isEmpty());
}

// With MenuItem renamed, every statement fails. Each tool then leaves the cell as it was and shows
// one error box naming its handler. The cursor still moves on to 陽春麵 for the class, department and
// sea-food tools, while cmdHideItem stays on 牛肉麵.
TEST_P(ItemRowToggleTest, AFailedStatementLeavesTheCellAndIsShown) {
  const struct {
    const char* button;
    int col;
    const char* routine;
    const char* currentAfter;
  } cases[] = {
      {"cmdSetS1", 9, "fmZRX0103_cmdSetS1_Click", "陽春麵"},
      {"cmdKPtype1", 7, "fmZRX0103_cmdKPtype_Click", "陽春麵"},
      {"cmdSetSeaFood", 9, "fmZRX0103_cmdSetSeaFood_Click", "陽春麵"},
      {"cmdHideItem", 2, "fmZRX0103_cmdHideItem_Click", "牛肉麵"},
  };
  ShowCategory(QStringLiteral("1"));
  // Renamed after the grid is loaded and left renamed for every case, so each click meets the
  // failure.
  db->exec(QStringLiteral("ALTER TABLE MenuItem RENAME TO MenuItemAway"));
  const int r = Row(QStringLiteral("牛肉麵"));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button);
    const QString before = fg1()->textMatrix(r, c.col);
    // Clearing the recorded prompts also empties ErrorBoxes for this case.
    prompts->asked.clear();
    fg1()->setCurrent(r, c.col);
    Click(QString::fromLatin1(c.button));
    EXPECT_EQ(fg1()->textMatrix(r, c.col), before);
    ASSERT_EQ(ErrorBoxes().size(), 1);
    EXPECT_TRUE(ErrorBoxes()[0].contains(QString::fromLatin1(c.routine))) << ErrorBoxes()[0].toStdString();
    EXPECT_EQ(fg1()->row(), Row(QString::fromUtf8(c.currentAfter)));
  }
}

// Hiding adds 900 to ItemNo and a second click takes it off: 小菜 goes 12, 912, 12; 停售湯品 goes 912,
// 12, 912; 牛肉麵 goes 1, 901, 1. Column 2 of the same row changes in place, and the cursor stays on
// that row.
TEST_P(ItemRowToggleTest, HidingAddsNineHundredAndShowingTakesItAway) {
  const struct {
    const char* item;
    const char* once;
    const char* twice;
  } cases[] = {
      {"小菜", "912", "12"},
      {"停售湯品", "12", "912"},
      {"牛肉麵", "901", "1"},
  };
  ShowCategory(QStringLiteral("1"));
  // No restore between cases: each case hides and shows its item, so it ends at its starting
  // number.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.item);
    const QString item = QString::fromUtf8(c.item);
    const int r = Row(item);
    fg1()->setCurrent(r, 3);
    Click(QStringLiteral("cmdHideItem"));
    EXPECT_EQ(Stored(item, QStringLiteral("ItemNo")), QString::fromLatin1(c.once));
    EXPECT_EQ(fg1()->textMatrix(r, 2), QString::fromLatin1(c.once));
    Click(QStringLiteral("cmdHideItem"));
    EXPECT_EQ(Stored(item, QStringLiteral("ItemNo")), QString::fromLatin1(c.twice));
    EXPECT_EQ(fg1()->textMatrix(r, 2), QString::fromLatin1(c.twice));
    EXPECT_FALSE(Stored(item, QStringLiteral("UpdDate")).isEmpty());
    EXPECT_EQ(fg1()->row(), r);
  }
  EXPECT_TRUE(prompts->asked.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Db, ItemRowToggleTest, BothBackends, BackendParamName);
