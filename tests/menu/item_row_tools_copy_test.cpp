// Copying a column down and copying items into another category.
#include "item_row_tools_fixture.h"

namespace {

// Category 1 in item order: 牛肉麵, 陽春麵, 炸醬麵, 海鮮粥, 滷蛋, 支出雜費, 支出退款, 支出文具,
// 訂金抵扣, 小菜, 停售湯品.
const char kCaptions[] = "辣度/加料/份量";

}  // namespace

class ItemCopyTest : public ItemRowToolsTest {
 protected:
  // Name and ItemNo of the items of a category added after the item with RNo `lastRNo`
  // ("name:number"), in item order.
  QStringList NewItems(const QString& typeNo, int lastRNo) {
    QStringList items;
    // An RNo above lastRNo selects only the rows the copy inserted. They are sorted by ItemNo and
    // formatted as name:number.
    RecordSet rs = db->conn().query(QStringLiteral("select ItemName, ItemNo from MenuItem where TypeNo = ") +
                                    typeNo + QStringLiteral(" and RNo > ") + QString::number(lastRNo) +
                                    QStringLiteral(" order by ItemNo"));
    for (; !rs.eof(); rs.moveNext()) items << rs.text(0) + QStringLiteral(":") + rs.text(1);
    return items;
  }
  // Read before each copy so that NewItems can tell the new rows apart.
  int LastRNo() { return db->count(QStringLiteral("select max(RNo) from MenuItem")); }
};

TEST_P(ItemCopyTest, ACellIsCopiedIntoEveryRowBelow) {
  const struct {
    const char* name;
    const char* from;
    int col;
    bool captions;
    const char* check;   // a row below
    const char* column;  // its MenuItem column
    const char* stored;
  } cases[] = {
      {"price as a number", "陽春麵", 4, false, "滷蛋", "Price1", "60"},
      {"market-price flag", "陽春麵", 8, false, "停售湯品", "OpenCode", "Y"},
      {"department", "海鮮粥", 7, false, "小菜", "KPtype", "DO"},
      {"quantity", "牛肉麵", 14, false, "停售湯品", "AvailQty", "5"},
      {"colour", "牛肉麵", 15, false, "滷蛋", "ImgFile", "&HFF"},
      {"whole remark", "炸醬麵", 10, false, "海鮮粥", "Remark", "不辣"},
      {"remark with its parts", "牛肉麵", 10, true, "炸醬麵", "Remark", "少鹽///"},
      {"one remark part", "牛肉麵", 16, true, "炸醬麵", "Remark", "不辣/微辣//"},
      {"last remark part", "牛肉麵", 18, true, "炸醬麵", "Remark", "不辣///大碗"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The menu is restored for each case, because the copy rewrites every row below the source.
    RestoreMenu();
    ShowCategory(QStringLiteral("1"), c.captions ? QString::fromUtf8(kCaptions) : QString());
    const int from = Row(QString::fromUtf8(c.from));
    const QString v = fg1()->textMatrix(from, c.col);
    const QString fromBefore = Stored(QString::fromUtf8(c.from), QString::fromLatin1(c.column));
    // The current cell chooses both the source row and the column that cmdCopyAll copies.
    fg1()->setCurrent(from, c.col);
    Click(QStringLiteral("cmdCopyAll"));

    // With the 11 items of category 1 in rows 1 to 11 and 陽春麵 in row 2, nine rows are written.
    const int check = Row(QString::fromUtf8(c.check));
    EXPECT_EQ(Stored(QString::fromUtf8(c.check), QString::fromLatin1(c.column)),
              QString::fromUtf8(c.stored));
    EXPECT_EQ(fg1()->textMatrix(check, c.col), v);
    EXPECT_FALSE(fg1()->textMatrix(check, 20).isEmpty());
    // Only the rows below are written; the row copied from stays as it was.
    EXPECT_EQ(ItemsWritten(), fg1()->rows() - 1 - from);
    EXPECT_EQ(Stored(QString::fromUtf8(c.from), QString::fromLatin1(c.column)), fromBefore);
    EXPECT_TRUE(prompts->asked.isEmpty());
  }
}

TEST_P(ItemCopyTest, CopyDownRefusesColumnsAndAMissingRow) {
  const struct {
    int row;  // -1: no current row
    int col;
    const char* message;
  } cases[] = {
      {-1, 4, "請選擇一個品項"},
      {2, 3, "此欄位不可複製"},
      {2, 2, "此欄位不可複製"},
      {2, 19, "此欄位不可複製"},
      {2, 20, "此欄位不可複製"},
  };
  ShowCategory(QStringLiteral("1"));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.col);
    prompts->asked.clear();
    fg1()->setCurrent(c.row, c.col);
    Click(QStringLiteral("cmdCopyAll"));
    ASSERT_EQ(prompts->asked.size(), 1);
    EXPECT_EQ(prompts->asked[0].kind, PromptKind::SelfClosing);
    EXPECT_EQ(prompts->asked[0].text, QString::fromUtf8(c.message));
  }
  // None of the refused attempts writes an item.
  EXPECT_EQ(ItemsWritten(), 0);
}

TEST_P(ItemCopyTest, ItemsAreCopiedWithTheTextAndTheirNumbers) {
  const struct {
    const char* name;
    const char* target;
    const char* text;
    bool keepNumbers;
    QStringList expected;
  } cases[] = {
      {"text after the name, numbers after the highest shown item", "5", ">(外帶)", false,
       {"牛肉麵(外帶):8", "炸醬麵(外帶):9", "支出雜費(外帶):10"}},
      {"text before the name, numbers kept", "2", "新", true,
       {"新牛肉麵:1", "新炸醬麵:3", "新支出雜費:6"}},
      {"no text", "5", "", false, {"牛肉麵:8", "炸醬麵:9", "支出雜費:10"}},
      {"category without items", "9", ">", false, {"牛肉麵:1", "炸醬麵:2", "支出雜費:3"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RestoreMenu();
    ShowCategory(QStringLiteral("1"));
    Mark({QStringLiteral("牛肉麵"), QStringLiteral("炸醬麵"), QStringLiteral("支出雜費")});
    const int lastRNo = LastRNo();
    prompts->asked.clear();
    // The answers are queued in the order the prompts come: category pick, text, then the
    // keep-numbers question.
    prompts->answer(true, QString::fromLatin1(c.target))
        .answer(true, QString::fromUtf8(c.text))
        .answer(c.keepNumbers);
    Click(QStringLiteral("cmdFastAdd"));

    ASSERT_EQ(prompts->asked.size(), 3);
    EXPECT_EQ(prompts->asked[0].extra.value("window").toString(), "frmCombo");
    EXPECT_EQ(prompts->asked[0].extra.value("method").toString(), "PickItem");
    EXPECT_EQ(prompts->asked[0].extra.value("sql").toString(),
              "Select TypeNo, TypeName From MENUTYPE Order By TypeNo");
    EXPECT_EQ(prompts->asked[1].kind, PromptKind::InputBox);
    EXPECT_EQ(prompts->asked[1].text,
              "請輸入\n附加在項目名稱前的文字\n(如果第一碼是>, 就附加在項目名稱後)");
    EXPECT_EQ(prompts->asked[2].kind, PromptKind::Sure);
    EXPECT_EQ(prompts->asked[2].text, "是否要使用原項次?");
    EXPECT_EQ(prompts->asked[2].title, "訊息視窗");
    EXPECT_TRUE(prompts->asked[2].askCancel);
    EXPECT_EQ(NewItems(QString::fromLatin1(c.target), lastRNo), c.expected);
    EXPECT_EQ(ItemsWritten(), 0);  // the originals stay
    EXPECT_EQ(fg1()->rows() - 1, 11);  // another category: the page keeps its list
  }
}

TEST_P(ItemCopyTest, ACopyTakesTheRowsValuesButNotItsQuantity) {
  ShowCategory(QStringLiteral("1"));
  Mark({QStringLiteral("牛肉麵")});
  // ">2" appends 2 to the name, and no() declines the original numbers.
  prompts->answer(true, QStringLiteral("5")).answer(true, QStringLiteral(">2")).no();
  Click(QStringLiteral("cmdFastAdd"));
  const QString copy = QStringLiteral("牛肉麵2");
  const std::pair<const char*, const char*> expected[] = {
      {"TypeNo", "5"},       {"ItemType", "-"},    {"Price1", "120"},   {"Price2", "150"},
      {"Price3", "180"},     {"KPtype", "K"},      {"OpenCode", "N"},   {"ItemCode", "N01"},
      {"CtrlFlag", "C1"},    {"AvailTime", "1100-1400"}, {"ImgFile", "&HFF"},
      {"Remark", "少鹽/微辣/加蛋/大碗"}, {"AvailQty", ""},
  };
  // Every listed column comes from the source row, but AvailQty is left empty while FileDate is
  // filled in.
  for (const auto& [column, value] : expected)
    EXPECT_EQ(Stored(copy, QString::fromLatin1(column)), QString::fromUtf8(value)) << column;
  EXPECT_FALSE(Stored(copy, QStringLiteral("FileDate")).isEmpty());
}

TEST_P(ItemCopyTest, ACopyJoinsTheRemarkPartsAgain) {
  ShowCategory(QStringLiteral("1"), QString::fromUtf8(kCaptions));
  // With captions the grid shows only 少鹽 in column 10, yet the copy stores all four joined parts.
  ASSERT_EQ(fg1()->textMatrix(Row(QStringLiteral("牛肉麵")), 10), "少鹽");
  Mark({QStringLiteral("牛肉麵"), QStringLiteral("炸醬麵")});
  prompts->answer(true, QStringLiteral("2")).answer(true, QStringLiteral(">2")).no();
  Click(QStringLiteral("cmdFastAdd"));
  EXPECT_EQ(Stored(QStringLiteral("牛肉麵2"), QStringLiteral("Remark")), "少鹽/微辣/加蛋/大碗");
  EXPECT_EQ(Stored(QStringLiteral("炸醬麵2"), QStringLiteral("Remark")), "不辣///");
}

TEST_P(ItemCopyTest, CopiesIntoTheShownCategoryAreListedAtOnce) {
  ShowCategory(QStringLiteral("1"), QString::fromUtf8(kCaptions));
  Mark({QStringLiteral("牛肉麵")});
  prompts->answer(true, QStringLiteral("1")).answer(true, QStringLiteral(">2")).no();
  Click(QStringLiteral("cmdFastAdd"));
  // A copy into the shown category gets the next number, 13 here, and its row appears at once with
  // the remark split into the part columns.
  EXPECT_EQ(Stored(QStringLiteral("牛肉麵2"), QStringLiteral("ItemNo")), "13");
  const int r = Row(QStringLiteral("牛肉麵2"));
  ASSERT_GT(r, 0);
  EXPECT_EQ(fg1()->textMatrix(r, 2), "13");
  EXPECT_EQ(fg1()->textMatrix(r, 10), "少鹽");  // split as after every load
  EXPECT_EQ(fg1()->textMatrix(r, 18), "大碗");
}

TEST_P(ItemCopyTest, CancellingThePickOrTheTextCopiesNothing) {
  ShowCategory(QStringLiteral("1"));
  Mark({QStringLiteral("牛肉麵")});
  // The pick list cancelled: nothing more is asked.
  prompts->no();
  Click(QStringLiteral("cmdFastAdd"));
  EXPECT_EQ(prompts->asked.size(), 1);
  // The text cancelled: no copy either, and no question about the numbers.
  prompts->asked.clear();
  prompts->answer(true, QStringLiteral("5")).no();
  Click(QStringLiteral("cmdFastAdd"));
  EXPECT_EQ(prompts->asked.size(), 2);
  EXPECT_EQ(prompts->countKind(PromptKind::Sure), 0);
  // A MenuItem count of 16 shows that neither cancelled attempt inserted a row.
  EXPECT_EQ(db->count("select count(*) from MenuItem"), 16);
}

INSTANTIATE_TEST_SUITE_P(Db, ItemCopyTest, BothBackends, BackendParamName);
