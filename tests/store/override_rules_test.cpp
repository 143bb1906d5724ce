// The store override rules of categories, items, flavour notes and materials, applied in
// memory to one store's rows.
#include <gtest/gtest.h>

#include <optional>

#include "store/material_override_rules.h"
#include "store/override_rules.h"

namespace {

// Builds a category row of store A01: ItemNo "0", an empty ItemName and zero prices. The case
// ItemRowIsNoCategoryRow expects a row that names an item not to act on the category, even with
// the same TypeNo and NoSale "V". The RNo defaults to "1"; cases that test which of two rows wins
// give it explicitly.
MenuSSRow CategoryRow(const QString& typeNo, const QString& noSale, const QString& remark,
                      const QString& rno = "1") {
  MenuSSRow row;
  row.RNo = rno;
  row.StoreID = "A01";
  row.TypeNo = typeNo;
  row.ItemNo = "0";
  row.NoSale = noSale;
  row.Price1 = row.Price2 = row.Price3 = "0";
  row.Remark = remark;
  return row;
}

// An item override holding the store's own values of every column.
MenuSSRow ItemRow(const QString& typeNo, const QString& itemName, const QString& rno = "1") {
  // Each value differs from the head-office values of Item(), so any replaced column shows up in
  // the checks. Opt1 and NoSale are left empty and ItemNo is "0"; the cases change them with
  // With().
  MenuSSRow row;
  row.RNo = rno;
  row.StoreID = "A01";
  row.TypeNo = typeNo;
  row.ItemNo = "0";
  row.ItemName = itemName;
  row.Price1 = "150";
  row.Price2 = "180";
  row.Price3 = "210";
  row.KPtype = "B";
  row.ImgFile = "&HFF";
  row.CtrlFlag = "C";
  row.AvailTime = "11:00-14:00";
  row.Remark = "店備註";
  return row;
}

// ItemCode is "HQ" followed by the item number, so Item("3", "4", ...) has the code "HQ4". For
// side items (type S2) the remark argument names the item the side item belongs to.
HQItem Item(const QString& typeNo, const QString& itemNo, const QString& name,
            const QString& itemType = "-", const QString& remark = "總部備註") {
  HQItem item;
  item.TypeNo = typeNo;
  item.ItemNo = itemNo;
  item.ItemName = name;
  item.ItemCode = "HQ" + itemNo;
  item.ItemType = itemType;
  item.Price1 = "100";
  item.Price2 = "120";
  item.Price3 = "140";
  item.KPtype = "K";
  item.OpenCode = "N";
  item.ImgFile = "&HFFFFFF";
  item.Remark = remark;
  item.AvailTime = "";
  item.CtrlFlag = "";
  item.AvailQty = "5";
  return item;
}

// The remark default "&HFF0000" is the value that cases expecting "remark kept" compare against.
HQCategory Category(const QString& typeNo, const QString& remark = "&HFF0000") {
  HQCategory c;
  c.TypeNo = typeNo;
  c.TypeName = "類別" + typeNo;
  c.Discount = "1";
  c.Remark = remark;
  return c;
}

HQNote Note(const QString& typeNo, const QString& listNo, const QString& text) {
  return HQNote{typeNo, listNo, text, ""};
}

// Joins TypeNo and ItemName as "3/布丁", so a whole menu can be compared, order included, as one
// list.
QStringList Names(const std::vector<HQItem>& items) {
  QStringList names;
  for (const HQItem& i : items) names << i.TypeNo + "/" + i.ItemName;
  return names;
}

// ---------------------------------------------------------------- item overrides

struct ItemCase {
  const char* name;
  // std::nullopt means the store has no override row at all.
  std::optional<MenuSSRow> row;
  // The value ApplyItemOverride should return: whether the store still sells the item.
  bool sold;
  // Expected values after the rules.
  QString ItemNo, ItemCode, Price1, Price2, Price3, KPtype, ImgFile, Remark, AvailTime, CtrlFlag;
};

// Takes the row by value and returns the changed copy, so a case stays one expression. The
// captureless lambdas in the cases turn into the function pointer.
MenuSSRow With(MenuSSRow row, void (*change)(MenuSSRow&)) {
  change(row);
  return row;
}

class ItemOverrideRules : public ::testing::TestWithParam<ItemCase> {};

// Applies at most one row to a copy of Item("3", "4", "牛肉麵"). It checks every column an override
// may set, and then that the other columns keep their head-office values.
TEST_P(ItemOverrideRules, ReplaceTheListedColumns) {
  const ItemCase& c = GetParam();
  std::vector<MenuSSRow> rows;
  if (c.row) rows.push_back(*c.row);
  const StoreMenuOverrides overrides(rows);

  HQItem item = Item("3", "4", "牛肉麵");
  const HQItem before = item;
  // The item is changed in place; the return value says whether it stays on the menu.
  EXPECT_EQ(ApplyItemOverride(item, overrides), c.sold);
  EXPECT_EQ(item.ItemNo, c.ItemNo);
  EXPECT_EQ(item.ItemCode, c.ItemCode);
  EXPECT_EQ(item.Price1, c.Price1);
  EXPECT_EQ(item.Price2, c.Price2);
  EXPECT_EQ(item.Price3, c.Price3);
  EXPECT_EQ(item.KPtype, c.KPtype);
  EXPECT_EQ(item.ImgFile, c.ImgFile);
  EXPECT_EQ(item.Remark, c.Remark);
  EXPECT_EQ(item.AvailTime, c.AvailTime);
  EXPECT_EQ(item.CtrlFlag, c.CtrlFlag);
  // Never changed by an override.
  EXPECT_EQ(item.TypeNo, before.TypeNo);
  EXPECT_EQ(item.ItemName, before.ItemName);
  EXPECT_EQ(item.ItemType, before.ItemType);
  EXPECT_EQ(item.OpenCode, before.OpenCode);
  EXPECT_EQ(item.AvailQty, before.AvailQty);
}

// Head-office values of Item("3", "4", "牛肉麵") and the store values of ItemRow("3", "牛肉麵").
#define HQ_VALUES "4", "HQ4", "100", "120", "140", "K", "&HFFFFFF", "總部備註", "", ""
// The store's values, with the item number "4" and the code "HQ4" left at head office: ItemRow has
// ItemNo "0" and an empty Opt1, and neither replaces them.
#define STORE_VALUES_KEEP_NO_CODE \
  "4", "HQ4", "150", "180", "210", "B", "&HFF", "店備註", "11:00-14:00", "C"

// The lambda at the end names each case after its name field. Worked examples: ItemNo "27"
// replaces the number "4", while "-3" and "0" keep it. Opt1 "S-77" replaces the code "HQ4", while
// the blank "  " keeps it. NoSale "V" makes the function return false and leaves every column at
// head office (HQ_VALUES). The name " 牛肉麵 " still matches 牛肉麵 and brings Price1 "99.5".
INSTANTIATE_TEST_SUITE_P(
    Cases, ItemOverrideRules,
    ::testing::Values(
        ItemCase{"NoRowKeepsHeadOffice", std::nullopt, true, HQ_VALUES},
        ItemCase{"RowOfAnotherItemIsNotApplied", ItemRow("3", "陽春麵"), true, HQ_VALUES},
        ItemCase{"RowOfAnotherCategoryIsNotApplied", ItemRow("30", "牛肉麵"), true, HQ_VALUES},
        ItemCase{"NoSaleTakesTheItemOff",
                 With(ItemRow("3", "牛肉麵"), [](MenuSSRow& r) { r.NoSale = "V"; }), false,
                 HQ_VALUES},
        ItemCase{"ItemNoZeroAndEmptyOpt1KeepNumberAndCode", ItemRow("3", "牛肉麵"), true,
                 STORE_VALUES_KEEP_NO_CODE},
        ItemCase{"ItemNoAboveZeroReplacesTheNumber",
                 With(ItemRow("3", "牛肉麵"), [](MenuSSRow& r) { r.ItemNo = "27"; }), true,
                 "27", "HQ4", "150", "180", "210", "B", "&HFF", "店備註", "11:00-14:00", "C"},
        ItemCase{"NegativeItemNoKeepsTheNumber",
                 With(ItemRow("3", "牛肉麵"), [](MenuSSRow& r) { r.ItemNo = "-3"; }), true,
                 STORE_VALUES_KEEP_NO_CODE},
        ItemCase{"Opt1ReplacesTheItemCode",
                 With(ItemRow("3", "牛肉麵"), [](MenuSSRow& r) { r.Opt1 = "S-77"; }), true,
                 "4", "S-77", "150", "180", "210", "B", "&HFF", "店備註", "11:00-14:00", "C"},
        ItemCase{"BlankOpt1KeepsTheItemCode",
                 With(ItemRow("3", "牛肉麵"), [](MenuSSRow& r) { r.Opt1 = "  "; }), true,
                 STORE_VALUES_KEEP_NO_CODE},
        ItemCase{"PriceZeroSellsAtZeroAndEmptyPriceIsZero",
                 With(ItemRow("3", "牛肉麵"),
                      [](MenuSSRow& r) {
                        // A price of "0" stays "0", and the empty Price3 is expected to come out
                        // as "0" as well.
                        r.Price2 = "0";
                        r.Price3 = "";
                      }),
                 true, "4", "HQ4", "150", "0", "0", "B", "&HFF", "店備註", "11:00-14:00", "C"},
        ItemCase{"EmptyTextsReplaceAsTheyStand",
                 With(ItemRow("3", "牛肉麵"),
                      [](MenuSSRow& r) {
                        // Clears all five text columns; they are expected empty, not refilled from
                        // head office.
                        r.KPtype = r.ImgFile = r.Remark = r.AvailTime = r.CtrlFlag = "";
                      }),
                 true, "4", "HQ4", "150", "180", "210", "", "", "", "", ""},
        ItemCase{"NameWithSurroundingBlanksMatches",
                 With(ItemRow("3", " 牛肉麵 "), [](MenuSSRow& r) { r.Price1 = "99.5"; }),
                 true, "4", "HQ4", "99.5", "180", "210", "B", "&HFF", "店備註", "11:00-14:00",
                 "C"}),
    [](const ::testing::TestParamInfo<ItemCase>& info) { return info.param.name; });

#undef HQ_VALUES
#undef STORE_VALUES_KEEP_NO_CODE

// ---------------------------------------------------------------- category overrides

struct CategoryCase {
  const char* name;
  // The store's rows in the order the overrides are built from.
  std::vector<MenuSSRow> rows;
  bool sold;
  QString remark;
};

class CategoryOverrideRules : public ::testing::TestWithParam<CategoryCase> {};

// Works on category 5. TypeName is never touched, whatever the rows say.
TEST_P(CategoryOverrideRules, HideOrRecolour) {
  const CategoryCase& c = GetParam();
  HQCategory category = Category("5");
  EXPECT_EQ(ApplyCategoryOverride(category, StoreMenuOverrides(c.rows)), c.sold);
  EXPECT_EQ(category.Remark, c.remark);
  EXPECT_EQ(category.TypeName, "類別5");
}

// In the two FirstRowWins cases the row listed first decides on its own. With RNo 3 (sold, "&HFF")
// first, the later NoSale is ignored. With RNo 3 (NoSale) first, the category is hidden and keeps
// the head-office remark, because a hidden category is not recoloured.
INSTANTIATE_TEST_SUITE_P(
    Cases, CategoryOverrideRules,
    ::testing::Values(
        CategoryCase{"NoRowKeepsRemark", {}, true, "&HFF0000"},
        CategoryCase{"RemarkReplaced", {CategoryRow("5", "", "&HFF")}, true, "&HFF"},
        CategoryCase{"EmptyRemarkReplacesToo", {CategoryRow("5", "", "")}, true, ""},
        CategoryCase{"NoSaleHides", {CategoryRow("5", "V", "&HFF")}, false, "&HFF0000"},
        CategoryCase{"OtherCategoryIgnored", {CategoryRow("6", "V", "&HFF")}, true, "&HFF0000"},
        CategoryCase{"ItemRowIsNoCategoryRow",
                     {With(ItemRow("5", "牛肉麵"), [](MenuSSRow& r) { r.NoSale = "V"; })},
                     true,
                     "&HFF0000"},
        CategoryCase{"FirstRowWinsOverLaterNoSale",
                     {CategoryRow("5", "", "&HFF", "3"), CategoryRow("5", "V", "", "8")},
                     true,
                     "&HFF"},
        CategoryCase{"FirstRowWinsWithNoSale",
                     {CategoryRow("5", "V", "", "3"), CategoryRow("5", "", "&HFF", "8")},
                     false,
                     "&HFF0000"}),
    [](const ::testing::TestParamInfo<CategoryCase>& info) { return info.param.name; });

// The row that comes first in the vector wins, whatever its RNo. In {second, first} the row with
// RNo 9 and NoSale "V" is first, so the item is taken off although RNo 2 would sell it.
TEST(ItemOverrideRules, FirstOfSeveralRowsWins) {
  MenuSSRow first = ItemRow("3", "牛肉麵", "2");
  MenuSSRow second = ItemRow("3", "牛肉麵", "9");
  second.NoSale = "V";
  // Price1 "1" would show if the second row were applied in the first call; the expected "150"
  // comes from the first row.
  second.Price1 = "1";

  HQItem item = Item("3", "4", "牛肉麵");
  ASSERT_TRUE(ApplyItemOverride(item, StoreMenuOverrides({first, second})));
  EXPECT_EQ(item.Price1, "150");

  HQItem other = Item("3", "4", "牛肉麵");
  EXPECT_FALSE(ApplyItemOverride(other, StoreMenuOverrides({second, first})));
}

// ---------------------------------------------------------------- one store's menu

TEST(StoreMenuRules, CategoryNoSaleHidesItsItemsAndNotesWhateverItemRowsSay) {
  // Category 2 is not sold, category 3 is recoloured, and 牛排 of category 2 has its own sold item
  // row.
  const std::vector<HQCategory> categories = {Category("1"), Category("2"), Category("3")};
  const std::vector<HQItem> items = {Item("1", "1", "紅茶"), Item("2", "1", "牛排"),
                                     Item("2", "2", "豬排"), Item("3", "1", "布丁")};
  const std::vector<HQNote> notes = {Note("1", "1", "少冰"), Note("2", "1", "五分熟"),
                                     Note("3", "1", "加奶")};
  MenuSSRow steakSold = ItemRow("2", "牛排");  // NoSale empty, yet the category is not sold
  const std::vector<MenuSSRow> rows = {steakSold, CategoryRow("2", "V", ""),
                                       CategoryRow("3", "", "&HFF")};

  // Result holds the kept categories, items and notes in head-office order, plus the excluded
  // categories and the side-item log.
  const StoreMenu menu = ApplyStoreMenu(categories, items, notes, rows);

  ASSERT_EQ(menu.categories.size(), 2u);
  EXPECT_EQ(menu.categories[0].TypeNo, "1");
  EXPECT_EQ(menu.categories[1].TypeNo, "3");
  EXPECT_EQ(menu.categories[1].Remark, "&HFF");
  EXPECT_EQ(Names(menu.items), QStringList({"1/紅茶", "3/布丁"}));
  ASSERT_EQ(menu.notes.size(), 2u);
  EXPECT_EQ(menu.notes[0].ItemNote, "少冰");
  EXPECT_EQ(menu.notes[1].ItemNote, "加奶");
  // Only the category with NoSale is listed, not category 3, which only changes its remark.
  EXPECT_EQ(menu.excludedTypeNos, QStringList({"2"}));
  // The clause keeps the double blank after "where" and writes each number unquoted after "typeno
  // <>".
  EXPECT_EQ(CategoryExclusionClause(menu.excludedTypeNos), " where  1 = 1 and typeno <> 2");
  // No item has a side-item type ("-" by default), so nothing is logged.
  EXPECT_TRUE(menu.sideItemLog.isEmpty());
}

TEST(StoreMenuRules, StoreWithoutRowsKeepsTheHeadOfficeMenu) {
  const std::vector<HQCategory> categories = {Category("1"), Category("2")};
  const std::vector<HQItem> items = {Item("1", "1", "紅茶"), Item("2", "1", "牛排")};
  const std::vector<HQNote> notes = {Note("1", "1", "少冰")};

  // An empty row list leaves every category, item and note as head office has it.
  const StoreMenu menu = ApplyStoreMenu(categories, items, notes, {});

  ASSERT_EQ(menu.categories.size(), 2u);
  EXPECT_EQ(menu.categories[0].Remark, categories[0].Remark);
  ASSERT_EQ(menu.items.size(), 2u);
  EXPECT_EQ(menu.items[1].Price1, "100");
  EXPECT_EQ(menu.items[1].ItemCode, "HQ1");
  EXPECT_EQ(menu.notes.size(), 1u);
  EXPECT_TRUE(menu.excludedTypeNos.isEmpty());
  // With nothing excluded, only " where  1 = 1" remains.
  EXPECT_EQ(CategoryExclusionClause(menu.excludedTypeNos), " where  1 = 1");
}

TEST(StoreMenuRules, ExclusionClauseListsCategoriesInOrderFound) {
  // Numbers appear in the order given: 7 before 3, not sorted.
  EXPECT_EQ(CategoryExclusionClause({"7", "3"}), " where  1 = 1 and typeno <> 7 and typeno <> 3");
}

// Set items in category 1, their side items in group 20001 (Remark = the set item's name).
class SideItemRules : public ::testing::Test {
 protected:
  // Category 1 holds the set items and 20001 the side items. C餐 sits in 10000, which the tests
  // treat as no set-item category.
  std::vector<HQCategory> categories = {Category("1"), Category("10000"), Category("20001")};
  std::vector<HQItem> items = {
      Item("1", "1", "A餐", "S1"),          Item("1", "2", "B餐", "SN"),
      Item("1", "3", "紅茶"),               Item("10000", "1", "C餐", "S1"),
      Item("20001", "1", "沙拉", "S2", "A餐"), Item("20001", "2", "濃湯", "S2", "B餐"),
      Item("20001", "3", "甜點", "S2", "C餐")};

  // Reads the members at call time, so a test may replace categories or items before calling it.
  StoreMenu Run(const std::vector<MenuSSRow>& rows) {
    return ApplyStoreMenu(categories, items, {}, rows);
  }
};

// The side item's override is found by its Remark. The salad row's Remark "A餐" equals the item's,
// so Price1 becomes 30. The soup row says "B餐(舊)" while the item says "B餐", so 濃湯 keeps the price
// 100.
TEST_F(SideItemRules, OverrideMatchedByRemarkAndStaleRemarkNotApplied) {
  MenuSSRow salad = ItemRow("20001", "沙拉");
  salad.Remark = "A餐";
  salad.Price1 = "30";
  MenuSSRow soup = ItemRow("20001", "濃湯");
  soup.Remark = "B餐(舊)";  // changed in the item window: no longer the side item's Remark
  soup.Price1 = "40";

  const StoreMenu menu = Run({salad, soup});

  // 甜點 belongs to C餐 of category 10000, which is no set-item category.
  EXPECT_EQ(Names(menu.items),
            QStringList({"1/A餐", "1/B餐", "1/紅茶", "10000/C餐", "20001/沙拉", "20001/濃湯"}));
  // A餐 (type S1) and B餐 (type SN) of category 1 are listed; 紅茶 ("-") and C餐 of category 10000 are
  // not.
  EXPECT_EQ(menu.setItemNames, QStringList({"A餐", "B餐"}));
  EXPECT_EQ(menu.items[4].Price1, "30");
  EXPECT_EQ(menu.items[4].Remark, "A餐");
  EXPECT_EQ(menu.items[5].Price1, "100");  // head-office price: the row did not match
  // Each entry has the form "S1:<item belonged to>=><TypeNo>/<side item>". 甜點 is dropped because
  // C餐 is not among the set items.
  EXPECT_EQ(menu.sideItemLog, QStringList({"S1:C餐=>20001/甜點"}));
}

// The set item A餐 is taken off by its own row, so its side item goes too. 濃湯 is found by its
// Remark "B餐" and is not sold.
TEST_F(SideItemRules, SideItemsOfASetItemNotSoldAreLeftOut) {
  MenuSSRow setItemOff = ItemRow("1", "A餐");
  setItemOff.NoSale = "V";
  MenuSSRow soupOff = ItemRow("20001", "濃湯");
  soupOff.Remark = "B餐";
  soupOff.NoSale = "V";

  const StoreMenu menu = Run({setItemOff, soupOff});

  EXPECT_EQ(Names(menu.items), QStringList({"1/B餐", "1/紅茶", "10000/C餐"}));
  // 濃湯 is logged under B餐, the item it belongs to, although B餐 itself stays on the menu.
  EXPECT_EQ(menu.sideItemLog,
            QStringList({"S1:A餐=>20001/沙拉", "S1:B餐=>20001/濃湯", "S1:C餐=>20001/甜點"}));
}

TEST_F(SideItemRules, WithoutAnySetItemOnlySideItemsOfSetItemsNotSoldAreLeftOut) {
  // No set item is sold: 沙拉 and 濃湯 belong to A餐 and B餐, which the store does not sell;
  // 甜點 belongs to C餐 of category 10000 (no set-item category) and is not checked.
  const StoreMenu menu = Run({CategoryRow("1", "V", "")});

  // Category 1 is not sold, so none of its items, set items included, counts.
  EXPECT_TRUE(menu.setItemNames.isEmpty());
  // 甜點 now stays, unlike in the first test where set items existed.
  EXPECT_EQ(Names(menu.items), QStringList({"10000/C餐", "20001/甜點"}));
  EXPECT_EQ(menu.sideItemLog, QStringList({"S1:A餐=>20001/沙拉", "S1:B餐=>20001/濃湯"}));
}

// The members are replaced before Run, which reads them when called.
TEST_F(SideItemRules, WithoutAnySetItemSideItemsFollowTheItemTheyBelongTo) {
  // A chain that gives side items to plain items: no set item anywhere.
  categories = {Category("1"), Category("2"), Category("20001")};
  items = {Item("1", "1", "紅茶"), Item("1", "2", "綠茶"), Item("2", "1", "綠茶"),
           Item("20001", "1", "蛋糕", "S2", "紅茶"), Item("20001", "2", "餅乾", "S2", "綠茶"),
           Item("20001", "3", "糖", "S2", "已刪品項")};
  MenuSSRow blackOff = ItemRow("1", "紅茶");
  blackOff.NoSale = "V";

  // The category row gets RNo "2" so that it differs from blackOff, whose RNo is "1".
  const StoreMenu menu = Run({blackOff, CategoryRow("2", "V", "", "2")});

  // 餅乾: one of the two 綠茶 is sold; 糖 names no item of the menu and is not checked.
  EXPECT_EQ(Names(menu.items), QStringList({"1/綠茶", "20001/餅乾", "20001/糖"}));
  // Only 蛋糕 is logged: 紅茶 is not sold. 餅乾 stays because 綠茶 of category 1 is still sold.
  EXPECT_EQ(menu.sideItemLog, QStringList({"S1:紅茶=>20001/蛋糕"}));
}

// Items of a missing category go when their TypeNo is below 9999 (7 and 9998). 9999 and above
// stay, whether or not the category exists (9999 and 20001 do not). Notes of a missing category go
// below 999 (7 and 998); 999 and 1001 stay.
TEST(LeaveOutClearedRows, ItemsAndNotesOfMissingCategoriesGoAsTheCleanUpDeletesThem) {
  const std::vector<HQCategory> categories = {Category("1"), Category("10001")};
  std::vector<HQItem> items = {Item("1", "1", "麵"),        Item("7", "1", "孤兒"),
                               Item("9998", "1", "邊界內"),  Item("9999", "1", "邊界"),
                               Item("10001", "1", "附餐"),   Item("20001", "1", "無類別附餐")};
  std::vector<HQNote> notes = {{"1", "1", "少辣", ""},   {"7", "1", "孤兒口味", ""},
                               {"998", "1", "邊界內", ""}, {"999", "1", "邊界", ""},
                               {"1001", "1", "自動", "麵"}};
  // Items and notes are filtered in place through the pointers; the order of what is left is kept.
  LeaveOutClearedRows(categories, &items, &notes);
  EXPECT_EQ(Names(items), QStringList({"1/麵", "9999/邊界", "10001/附餐", "20001/無類別附餐"}));
  QStringList kept;
  for (const HQNote& n : notes) kept << n.TypeNo + "/" + n.ItemNote;
  EXPECT_EQ(kept, QStringList({"1/少辣", "999/邊界", "1001/自動"}));
}

// ---------------------------------------------------------------- materials

MatListSSOverride ListRow(const QString& matName, const QString& noSend,
                          const QString& price, const QString& remark) {
  // A material-list override of store A01 with RNo "1". noSend "V" drops the material; otherwise
  // price and remark replace the head-office ones.
  return MatListSSOverride{"1", "A01", matName, "", noSend, price, remark};
}

MatSSOverride SubRow(const QString& itemName, const QString& matName, const QString& sub,
                     const QString& q1, const QString& q2, const QString& q3,
                     const QString& remark) {
  // A substitute row of store A01 with stock number "STK-9", and UQty4 and UQty5 set to "0".
  return MatSSOverride{"1", "A01", itemName, matName, sub, "STK-9", q1, q2, q3, "0", "0", remark};
}

struct MaterialCase {
  const char* name;
  std::vector<MatListSSOverride> rows;
  bool sent;
  QString price, remark;
};

class MaterialListRules : public ::testing::TestWithParam<MaterialCase> {};

// Only list rows are given, with no substitute rows. MatNo and MatName never change.
TEST_P(MaterialListRules, DropOrReprice) {
  const MaterialCase& c = GetParam();
  HQMaterial material{"M01", "1", "牛肉", "kg", "300", "總部"};
  EXPECT_EQ(ApplyMaterialOverride(material, StoreMaterialOverrides(c.rows, {})), c.sent);
  EXPECT_EQ(material.MatPrice, c.price);
  EXPECT_EQ(material.Remark, c.remark);
  EXPECT_EQ(material.MatNo, "M01");
  EXPECT_EQ(material.MatName, "牛肉");
}

// NoSend "V" drops the material and leaves price and remark as they were. An empty NoSend replaces
// both, and an empty price becomes "0". Of two rows for one material, the first listed decides.
INSTANTIATE_TEST_SUITE_P(
    Cases, MaterialListRules,
    ::testing::Values(
        MaterialCase{"NoRowKeepsPrice", {}, true, "300", "總部"},
        MaterialCase{"NoSendDrops", {ListRow("牛肉", "V", "280", "店")}, false, "300", "總部"},
        MaterialCase{"EmptyNoSendReprices", {ListRow("牛肉", "", "280", "店")}, true, "280", "店"},
        MaterialCase{"EmptyPriceIsZero", {ListRow("牛肉", "", "", "")}, true, "0", ""},
        MaterialCase{"OtherMaterialIgnored", {ListRow("豬肉", "V", "1", "")}, true, "300", "總部"},
        MaterialCase{"FirstRowWins",
                     {ListRow("牛肉", "", "280", "店"), ListRow("牛肉", "V", "1", "")},
                     true,
                     "280",
                     "店"}),
    [](const ::testing::TestParamInfo<MaterialCase>& info) { return info.param.name; });

// The result keeps head-office order and only drops 豬肉; the empty price of its row plays no part.
TEST(MaterialListRules, StoreListKeepsOrderAndDropsNotSent) {
  const std::vector<HQMaterial> materials = {{"M01", "1", "牛肉", "kg", "300", ""},
                                             {"M02", "1", "豬肉", "kg", "200", ""},
                                             {"M03", "1", "雞肉", "kg", "150", ""}};
  const std::vector<HQMaterial> sent = ApplyStoreMaterials(
      materials, StoreMaterialOverrides({ListRow("豬肉", "V", "", "")}, {}));
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].MatName, "牛肉");
  EXPECT_EQ(sent[1].MatName, "雞肉");
}

// The usage fields are material, item, three quantities and remark. A material dropped from the
// list still has its usage rows substituted. Only the first of the two substitute rows for 牛肉麵/牛肉
// is applied.
TEST(MaterialUsageRules, SubstituteReplacesMaterialQuantitiesAndRemarkOfThatItemOnly) {
  const std::vector<HQUsage> usage = {{"牛肉", "牛肉麵", "0.2", "0.3", "0.4", "總部"},
                                      {"牛肉", "牛排", "0.5", "0", "0", ""},
                                      {"麵條", "牛肉麵", "1", "1", "1", ""}};
  const StoreMaterialOverrides overrides(
      {ListRow("牛肉", "V", "", "")},  // a material left out of the list keeps its usage rows
      {SubRow("牛肉麵", "牛肉", "澳洲牛肉", "0.25", "", "0.45", "店"),
       SubRow("牛肉麵", "牛肉", "美國牛肉", "9", "9", "9", "second row")});

  const std::vector<HQUsage> result = ApplyStoreUsage(usage, overrides);

  ASSERT_EQ(result.size(), 3u);
  EXPECT_EQ(result[0].MatName, "澳洲牛肉");
  EXPECT_EQ(result[0].ItemName, "牛肉麵");
  EXPECT_EQ(result[0].UQty1, "0.25");
  // The empty UQty2 of the row becomes "0" rather than keeping the head-office "0.3".
  EXPECT_EQ(result[0].UQty2, "0");
  EXPECT_EQ(result[0].UQty3, "0.45");
  EXPECT_EQ(result[0].Remark, "店");
  // The substitute is keyed by item and material, so 牛排's 牛肉 keeps its head-office row.
  EXPECT_EQ(result[1].MatName, "牛肉");  // another item with the same material
  EXPECT_EQ(result[1].UQty1, "0.5");
  EXPECT_EQ(result[2].MatName, "麵條");
}

TEST(MaterialUsageRules, RowWithoutSubstituteKeepsTheHeadOfficeUsage) {
  HQUsage usage{"牛肉", "牛肉麵", "0.2", "0.3", "0.4", "總部"};
  // A blank SubMatName makes the row count as no substitute. The call returns false and the
  // quantities and remark of that row are not used either.
  EXPECT_FALSE(ApplyUsageOverride(
      usage, StoreMaterialOverrides({}, {SubRow("牛肉麵", "牛肉", " ", "1", "1", "1", "x")})));
  EXPECT_EQ(usage.MatName, "牛肉");
  EXPECT_EQ(usage.UQty1, "0.2");
  EXPECT_EQ(usage.Remark, "總部");
}

// ---------------------------------------------------------------- selections over many stores

// Where each kept row comes from ("index" or "index*" when the store's override changed it).
template <class Row>
QStringList Positions(const std::vector<StoreRow<Row>>& rows) {
  QStringList out;
  // changed is tested as a pointer-like value and dereferenced in the tests; it holds the row as
  // the override left it.
  for (const StoreRow<Row>& r : rows) out << QString::number(r.index) + (r.changed ? "*" : "");
  return out;
}

// index refers to the position in the head-office list. Category 2 and its 牛排 and 五分熟 are left
// out. 果凍 is dropped by its own NoSale. Only the rows a store row actually changed carry a changed
// value.
TEST(StoreMenuSelectionRules, OnlyOverriddenRowsAreChangedAndTheRestPointAtTheHeadOffice) {
  const std::vector<HQCategory> categories = {Category("1"), Category("2"), Category("3")};
  const std::vector<HQItem> items = {Item("1", "1", "紅茶"), Item("1", "2", "綠茶"),
                                     Item("2", "1", "牛排"), Item("3", "1", "布丁"),
                                     Item("3", "2", "果凍")};
  const std::vector<HQNote> notes = {Note("1", "1", "少冰"), Note("2", "1", "五分熟"),
                                     Note("3", "1", "加奶")};
  MenuSSRow greenTea = ItemRow("1", "綠茶");
  MenuSSRow jelly = ItemRow("3", "果凍");
  jelly.NoSale = "V";
  const std::vector<MenuSSRow> rows = {greenTea, jelly, CategoryRow("2", "V", ""),
                                       CategoryRow("3", "", "&HFF")};

  const StoreMenuSelection selection = SelectStoreMenu(categories, items, notes, rows);

  // Category 3 (index 2) is changed by its remark; category 1 (index 0) is unchanged.
  EXPECT_EQ(Positions(selection.categories), QStringList({"0", "2*"}));
  EXPECT_EQ(selection.categories[1].changed->Remark, "&HFF");
  EXPECT_EQ(Positions(selection.items), QStringList({"0", "1*", "3"}));
  EXPECT_EQ(selection.items[1].changed->Price1, "150");
  EXPECT_EQ(selection.items[1].changed->ItemName, "綠茶");
  // Notes keep only their positions, with no changed copy.
  EXPECT_EQ(selection.notes, (std::vector<std::size_t>{0, 2}));
  EXPECT_EQ(selection.excludedTypeNos, QStringList({"2"}));

  // The applied menu is the selection filled in.
  const StoreMenu menu = ApplyStoreMenu(categories, items, notes, rows);
  EXPECT_EQ(Names(menu.items), QStringList({"1/紅茶", "1/綠茶", "3/布丁"}));
  EXPECT_EQ(menu.items[0].Price1, "100");
  EXPECT_EQ(menu.items[1].Price1, "150");
}

TEST(StoreMenuSelectionRules, SideItemRulesHoldAcrossCategoriesOfEqualNumberWrittenDifferently) {
  // "01" and "1" are the same category: its facts must not be mixed up with another's.
  const std::vector<HQCategory> categories = {Category("1"), Category("20001")};
  // A餐 is filed under "01" and category 1 under "1". A餐 is kept and counted as a set item, so the
  // two are taken as one category.
  const std::vector<HQItem> items = {Item("01", "1", "A餐", "S1"), Item("1", "2", "B餐", "SN"),
                                     Item("20001", "1", "沙拉", "S2", "A餐"),
                                     Item("20001", "2", "濃湯", "S2", "X餐")};
  MenuSSRow setB = ItemRow("1", "B餐");
  setB.NoSale = "V";
  const StoreMenuSelection selection = SelectStoreMenu(categories, items, {}, {setB});
  // B餐 (index 1) is not sold. 濃湯 (index 3) names X餐, no sold set item, so it goes while set items
  // exist.
  EXPECT_EQ(Positions(selection.items), QStringList({"0", "2"}));
  EXPECT_EQ(selection.setItemNames, QStringList({"A餐"}));
  EXPECT_EQ(selection.sideItemLog, QStringList({"S1:X餐=>20001/濃湯"}));
}

// 豬肉 is not sent and 雞肉 is repriced, so the materials give 0 and 2*. Its usage row for 排骨飯 (index
// 1) is kept unchanged. A default-built StoreMaterialOverrides changes nothing.
TEST(MaterialSelectionRules, KeptMaterialsAndSubstitutesAreMarkedChanged) {
  const std::vector<HQMaterial> materials = {{"M01", "1", "牛肉", "kg", "300", ""},
                                             {"M02", "1", "豬肉", "kg", "200", ""},
                                             {"M03", "1", "雞肉", "kg", "150", ""}};
  const std::vector<HQUsage> usage = {{"牛肉", "牛肉麵", "0.2", "0.3", "0.4", ""},
                                      {"豬肉", "排骨飯", "0.5", "0", "0", ""},
                                      {"雞肉", "雞腿飯", "1", "1", "1", ""}};
  const StoreMaterialOverrides overrides(
      {ListRow("豬肉", "V", "", ""), ListRow("雞肉", "", "99", "店")},
      {SubRow("雞腿飯", "雞肉", "土雞", "2", "2", "2", "店")});

  const auto sent = SelectStoreMaterials(materials, overrides);
  EXPECT_EQ(Positions(sent), QStringList({"0", "2*"}));
  EXPECT_EQ(sent[1].changed->MatPrice, "99");

  const auto rows = SelectStoreUsage(usage, overrides);
  EXPECT_EQ(Positions(rows), QStringList({"0", "1", "2*"}));
  EXPECT_EQ(rows[2].changed->MatName, "土雞");

  EXPECT_EQ(Positions(SelectStoreUsage(usage, StoreMaterialOverrides())),
            QStringList({"0", "1", "2"}));
}

// ------------------------------------------------ which override row set which column, and why rows are left out

TEST(OverrideSources, ItemRowSetsItsColumnsAndNumberAndCodeOnlyWhenGiven) {
  // Any applied item row sets these eight columns.
  const ColumnMask always = ColumnBit(HQItem::kPrice1) | ColumnBit(HQItem::kPrice2) |
                            ColumnBit(HQItem::kPrice3) | ColumnBit(HQItem::kKPtype) |
                            ColumnBit(HQItem::kImgFile) | ColumnBit(HQItem::kRemark) |
                            ColumnBit(HQItem::kAvailTime) | ColumnBit(HQItem::kCtrlFlag);
  // ItemNo "0" or "" leaves the number unset and "7" sets it. Opt1 " " leaves the code unset and
  // "Y007" sets it.
  const struct {
    QString itemNo, opt1;
    ColumnMask expected;
  } cases[] = {
      {"0", "", always},
      {"7", "", always | ColumnBit(HQItem::kItemNo)},
      {"", " ", always},
      {"0", "Y007", always | ColumnBit(HQItem::kItemCode)},
      {"3", "Y003", always | ColumnBit(HQItem::kItemNo) | ColumnBit(HQItem::kItemCode)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE((c.itemNo + "/" + c.opt1).toStdString());
    MenuSSRow row = ItemRow("1", "紅茶");
    row.ItemNo = c.itemNo;
    row.Opt1 = c.opt1;
    HQItem item = Item("1", "1", "紅茶");
    // ApplyItemRow returns the mask of columns the row wrote into the item.
    EXPECT_EQ(ApplyItemRow(item, row), c.expected);
  }
}

// Each kept row records the RNo of the override that changed it and a mask of the columns changed.
// Each left-out row records its input index, a reason and the RNo that caused it, if any.
TEST(OverrideSources, SelectionNamesTheRowOfEachChangeAndTheReasonOfEachRowLeftOut) {
  const std::vector<HQCategory> categories = {Category("1"), Category("2"), Category("3")};
  const std::vector<HQItem> items = {Item("1", "1", "A餐", "S1"), Item("1", "2", "B餐", "S1"),
                                     Item("2", "1", "牛排"), Item("3", "1", "布丁"),
                                     Item("20001", "1", "沙拉", "S2", "A餐"),
                                     Item("20001", "2", "濃湯", "S2", "B餐")};
  const std::vector<HQNote> notes = {Note("1", "1", "少冰"), Note("2", "1", "五分熟")};
  MenuSSRow setB = ItemRow("1", "B餐", "11");
  setB.NoSale = "V";
  const std::vector<MenuSSRow> rows = {ItemRow("3", "布丁", "10"), setB,
                                       CategoryRow("2", "V", "", "12"),
                                       CategoryRow("3", "", "&HFF", "13")};
  const StoreMenuSelection s = SelectStoreMenu(categories, items, notes, rows);

  ASSERT_EQ(s.categories.size(), 2u);
  // Index 1 of the selection is category 3, changed by RNo 13 in its remark only. Category 1 has
  // no row, so its mask is 0.
  EXPECT_EQ(s.categories[1].overrideRNo, "13");
  EXPECT_EQ(s.categories[1].overridden, ColumnBit(HQCategory::kRemark));
  EXPECT_EQ(s.categories[0].overridden, 0u);
  ASSERT_EQ(s.items.size(), 3u);  // A餐, 布丁, 沙拉
  EXPECT_EQ(s.items[1].overrideRNo, "10");
  EXPECT_TRUE(s.items[1].overridden & ColumnBit(HQItem::kPrice1));
  // A餐 has no row of its own, so its RNo is empty.
  EXPECT_EQ(s.items[0].overrideRNo, "");

  // Formats each left-out row as "index:reason:RNo", where index is the position in the
  // head-office list.
  const auto text = [](const std::vector<LeftOutRow>& rows) {
    QStringList out;
    for (const LeftOutRow& r : rows)
      out << QString::number(r.index) + ":" + QString::number(int(r.reason)) + ":" + r.overrideRNo;
    return out;
  };
  const QString category = QString::number(int(LeftOutReason::CategoryNoSale));
  const QString item = QString::number(int(LeftOutReason::ItemNoSale));
  const QString setItem = QString::number(int(LeftOutReason::SetItemNotSold));
  EXPECT_EQ(text(s.leftOutCategories), QStringList({"1:" + category + ":12"}));
  // B餐 (index 1) is dropped by its own row 11, and 牛排 (2) by category row 12. 濃湯 (5) goes with no
  // RNo: it has no row, but B餐, the item it belongs to, is not sold.
  EXPECT_EQ(text(s.leftOutItems),
            QStringList({"1:" + item + ":11", "2:" + category + ":12", "5:" + setItem + ":"}));
  // 五分熟 is note index 1, under category 2.
  EXPECT_EQ(text(s.leftOutNotes), QStringList({"1:" + category + ":12"}));

  const StoreMaterialOverrides overrides(
      {ListRow("豬肉", "V", "", ""), ListRow("雞肉", "", "99", "店")}, {});
  std::vector<LeftOutRow> leftOut;
  // The third argument is optional: when given, it receives the materials left out.
  const auto sent = SelectStoreMaterials(
      {{"M01", "1", "豬肉", "kg", "200", ""}, {"M02", "1", "雞肉", "kg", "150", ""}}, overrides,
      &leftOut);
  ASSERT_EQ(sent.size(), 1u);
  // 雞肉's row sets both price and remark, so both bits are on.
  EXPECT_EQ(sent[0].overridden, ColumnBit(HQMaterial::kMatPrice) | ColumnBit(HQMaterial::kRemark));
  ASSERT_EQ(leftOut.size(), 1u);
  EXPECT_EQ(leftOut[0].index, 0u);
  EXPECT_EQ(leftOut[0].reason, LeftOutReason::MaterialNoSend);
}

}  // namespace
