// The category tab: editing fg0 in place, renumbering, adding, deleting, colouring a category,
// deriving medium and large prices, and opening a category's items.
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>

#include "category_page_fixture.h"
#include "common/status_line.h"
#include "menu/item/item_page.h"

namespace {

// Column 9 of fg0 shows UpdDate; after an accepted edit it must show the newly stored value.
constexpr int kUpdDateCol = 9;
// Set before each edit so that a refusal leaving the status line alone can be told apart from an
// accepted edit, which clears it.
const QString kOldMessage = QStringLiteral("舊訊息");

}  // namespace

TEST_P(CategoryPageTest, EachColumnWritesOrRefusesItsEdit) {
  struct Case {
    int col;
    QString text;
    bool accepted;
    QString column;   // MenuType column
    QString stored;   // when accepted: the stored value and, below, the cell's text
    QString cell;
    QString message;  // status line afterwards
  };
  // TypeNo refuses text, an empty value, decimals and 3, a number already in use; a name keeps
  // only its first line unless it starts with a line break; an empty discount is stored as 0 but
  // shown empty, and a discount must be at least 0 and below 100; the date columns refuse edits
  // without a message.
  const Case cases[] = {
      {1, "abc", false, "TypeNo", "", "", "要輸入數字"},
      {1, "", false, "TypeNo", "", "", "要輸入數字"},
      {1, "1.5", false, "TypeNo", "", "", "要輸入數字"},
      {1, "3", false, "TypeNo", "", "", "類別編號不能重覆"},
      {2, "阿婆's茶", true, "TypeName", "阿婆's茶", "阿婆's茶", ""},
      {2, "果汁\r\n第二行", true, "TypeName", "果汁", "果汁", ""},
      {2, "冰品\n第二行", true, "TypeName", "冰品", "冰品", ""},
      {2, "\r\n開頭", true, "TypeName", "\r\n開頭", "\r\n開頭", ""},
      {3, "小杯", true, "Price1Cap", "小杯", "小杯", ""},
      {4, "中'杯", true, "Price2Cap", "中'杯", "中'杯", ""},
      {5, "大杯", true, "Price3Cap", "大杯", "大杯", ""},
      {6, "", true, "Discount", "0", "", ""},
      {6, "99.5", true, "Discount", "99.5", "99.5", ""},
      {6, "100", false, "Discount", "", "", "折扣數需小於100"},
      {6, "-1", false, "Discount", "", "", "折扣數需大於0"},
      {6, "九折", false, "Discount", "", "", "必須輸入數字"},
      {6, "0", true, "Discount", "0", "0", ""},
      {7, "不打'折", true, "Remark", "不打'折", "不打'折", ""},
      {8, "2020/01/01", false, "FileDate", "", "", kOldMessage},
      {9, "2020/01/01", false, "UpdDate", "", "", kOldMessage},
  };
  // Category 2 is edited in every case; its RNo in column 0 is the key that stored values are read
  // by.
  const int r = Row("2");
  const QString key = fg0->textMatrix(r, 0);
  for (const Case& k : cases) {
    const std::string what = (QString::number(k.col) + " <" + k.text + ">").toStdString();
    const QString storedBefore = StoredCategory(key, k.column);
    const QString cellBefore = fg0->textMatrix(r, k.col);
    // Taken before the edit: a refused edit must leave UpdDate unchanged.
    const QString updBefore = StoredCategory(key, "UpdDate");
    w->elaMsg->setText(kOldMessage);

    EXPECT_EQ(Edit(fg0, r, k.col, k.text), k.accepted) << what;
    EXPECT_EQ(w->elaMsg->text(), k.message) << what;
    if (k.accepted) {
      EXPECT_EQ(StoredCategory(key, k.column), k.stored) << what;
      EXPECT_EQ(fg0->textMatrix(r, k.col), k.cell) << what;
      // Any accepted edit stamps UpdDate, and the grid shows the same text as the database.
      EXPECT_FALSE(StoredCategory(key, "UpdDate").isEmpty()) << what;
      EXPECT_EQ(fg0->textMatrix(r, kUpdDateCol), StoredCategory(key, "UpdDate")) << what;
    } else {
      EXPECT_EQ(StoredCategory(key, k.column), storedBefore) << what;
      EXPECT_EQ(fg0->textMatrix(r, k.col), cellBefore) << what;
      EXPECT_EQ(StoredCategory(key, "UpdDate"), updBefore) << what;
    }
  }
  // Refusals are shown as status-line messages, never as error boxes.
  EXPECT_TRUE(ErrorRoutines().isEmpty());
}

TEST_P(CategoryPageTest, NameAndNumberChangesGoToTheEditLog) {
  const int r = Row("2");
  ASSERT_TRUE(Edit(fg0, r, 2, "果汁"));
  ASSERT_TRUE(Edit(fg0, r, 3, "小杯"));   // captions are not logged
  ASSERT_TRUE(Edit(fg0, r, 1, "12"));
  // Each entry names the category by the number it had before the change, here 2, followed by the
  // field's old and new values; the caption edit adds no entry.
  EXPECT_EQ(AppLog("修改"), QStringList({"類別:2. 類別名稱飲料->果汁", "類別:2. 類別編號2->12"}));
  // The same entry also goes to the program directory's log, prefixed with the action.
  EXPECT_TRUE(dir->readLog().contains("修改. 類別:2. 類別編號2->12"));
}

TEST_P(CategoryPageTest, TypingTheSameNumberWritesNothing) {
  const int r = Row("1");
  const QString key = fg0->textMatrix(r, 0);
  // Typing the current number is accepted, but nothing is stored, stamped, logged or asked.
  EXPECT_TRUE(Edit(fg0, r, 1, "1"));
  EXPECT_EQ(StoredCategory(key, "UpdDate"), "");
  EXPECT_EQ(db->count("select count(*) from MenuItem where TypeNo = 1 and UpdDate is not null"), 0);
  EXPECT_TRUE(AppLog("修改").isEmpty());
  EXPECT_EQ(prompts->countKind(PromptKind::Sure), 0);
}

TEST_P(CategoryPageTest, RenumberingMovesItemsNotesAndStoreOverrides) {
  struct Case {
    QString from, to;
    int items, notes, overrides, orders;
    bool moveOrders;
  };
  // Items, notes and store overrides always move to the new number; the order details in OrderI
  // move only when the question is answered yes.
  const Case cases[] = {
      {"1", "9", 4, 2, 2, 3, false},
      {"2", "12", 1, 3, 1, 1, true},
      {"4", "14", 5, 1, 0, 0, false},  // no order details: no question
  };
  const auto count = [this](const QString& table, const QString& typeNo) {
    return db->count("select count(*) from " + table + " where TypeNo = " + typeNo);
  };
  for (const Case& k : cases) {
    const std::string what = (k.from + "->" + k.to).toStdString();
    const int questionsBefore = prompts->countKind(PromptKind::Sure);
    // An answer is queued only when there are order details, since only then is the question
    // asked.
    if (k.orders > 0) prompts->answer(k.moveOrders);
    const int r = Row(k.from);
    const QString key = fg0->textMatrix(r, 0);

    ASSERT_TRUE(Edit(fg0, r, 1, k.to)) << what;
    EXPECT_EQ(fg0->textMatrix(r, 1), k.to) << what;
    EXPECT_EQ(StoredCategory(key, "TypeNo"), k.to) << what;
    EXPECT_EQ(count("MenuItem", k.from), 0) << what;
    EXPECT_EQ(count("MenuItem", k.to), k.items) << what;
    // Every item that moved is stamped with UpdDate.
    EXPECT_EQ(db->count("select count(*) from MenuItem where TypeNo = " + k.to +
                        " and UpdDate is not null"),
              k.items)
        << what;
    EXPECT_EQ(count("MenuNote", k.from), 0) << what;
    EXPECT_EQ(count("MenuNote", k.to), k.notes) << what;
    EXPECT_EQ(count("MenuSS", k.from), 0) << what;
    EXPECT_EQ(count("MenuSS", k.to), k.overrides) << what;
    EXPECT_EQ(count("OrderI", k.to), k.moveOrders ? k.orders : 0) << what;
    EXPECT_EQ(count("OrderI", k.from), k.moveOrders ? 0 : k.orders) << what;
    if (k.orders > 0) {
      ASSERT_EQ(prompts->countKind(PromptKind::Sure), questionsBefore + 1) << what;
      // The question gives the number of order details and also offers Cancel.
      const PromptRequest& q = prompts->asked.back();
      EXPECT_EQ(q.text, "是否要將點單記錄檔中的" + QString::number(k.orders) +
                            "筆點單明細一併修改?");
      EXPECT_EQ(q.title, "訊息視窗");
      EXPECT_TRUE(q.askCancel);
    } else {
      EXPECT_EQ(prompts->countKind(PromptKind::Sure), questionsBefore) << what;
    }
  }
  // Side items and automatic notes keep their own numbers.
  EXPECT_EQ(db->count("select count(*) from MenuItem where TypeNo >= 10001"), 6);
  EXPECT_EQ(count("MenuNote", "1001"), 2);
  EXPECT_TRUE(ErrorRoutines().isEmpty());
}

TEST_P(CategoryPageTest, OrderQuestionWarnsWhenManyDetailsWouldMove) {
  struct Case {
    int add;  // order details added at the current number first
    QString from, to;
    int total;
    bool warned;
  };
  // 10000 details give no warning, and one more, 10001 in all, adds the waiting note, so the
  // warning starts above 10000.
  const Case cases[] = {{10000, "3", "13", 10000, false}, {1, "13", "23", 10001, true}};
  for (const Case& k : cases) {
    // The details are made with a recursive CTE, which both backends run.
    db->exec("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
             QString::number(k.add) + ") INSERT INTO OrderI (TypeNo, ItemName) SELECT " + k.from +
             ", '商業午餐' FROM n");
    prompts->yes();
    ASSERT_TRUE(Edit(fg0, Row(k.from), 1, k.to));
    QString expected = "是否要將點單記錄檔中的" + QString::number(k.total) + "筆點單明細一併修改?";
    if (k.warned) expected += "\r\n  (會等很久喔..)";
    EXPECT_EQ(prompts->lastText(), expected);
    EXPECT_EQ(db->count("select count(*) from OrderI where TypeNo = " + k.to), k.total);
  }
}

TEST_P(CategoryPageTest, RenumberingIsUndoneWhenAStatementFails) {
  HideTable("MenuSS");  // the last statement of the renumbering fails
  const int r = Row("1");
  const QString key = fg0->textMatrix(r, 0);
  // The edit is refused and everything before the failing statement is rolled back: the number,
  // the moved items and notes, and all UpdDate stamps.
  EXPECT_FALSE(Edit(fg0, r, 1, "9"));
  EXPECT_EQ(fg0->textMatrix(r, 1), "1");
  EXPECT_EQ(StoredCategory(key, "TypeNo"), "1");
  EXPECT_EQ(StoredCategory(key, "UpdDate"), "");
  EXPECT_EQ(db->count("select count(*) from MenuItem where TypeNo = 1"), 4);
  EXPECT_EQ(db->count("select count(*) from MenuItem where UpdDate is not null"), 0);
  EXPECT_EQ(db->count("select count(*) from MenuNote where TypeNo = 1"), 2);
  EXPECT_EQ(ErrorRoutines(), QStringList({"fg0_ValidateEdit"}));
  EXPECT_TRUE(dir->readErr().contains("處理程序: (fg0_ValidateEdit)"));
  // Although category 1 has order details, no question is asked when the statement fails.
  EXPECT_EQ(prompts->countKind(PromptKind::Sure), 0);
  EXPECT_TRUE(AppLog("修改").isEmpty());

  // The connection is usable again afterwards.
  RestoreTable("MenuSS");
  // With no as the answer, the order details stay where they are while the two store overrides
  // move to 9.
  prompts->no();
  EXPECT_TRUE(Edit(fg0, r, 1, "9"));
  EXPECT_EQ(db->count("select count(*) from MenuSS where TypeNo = 9"), 2);
}

// Return on a cell that is not being edited moves one column right in the same row and opens no
// editor.
TEST_P(CategoryPageTest, EnterMovesToTheNextCell) {
  const int r = Row("2");
  fg0->setCurrent(r, 2);
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QApplication::sendEvent(fg0, &enter);
  EXPECT_EQ(fg0->row(), r);
  EXPECT_EQ(fg0->col(), 3);
  EXPECT_FALSE(fg0->isEditing());
}

TEST_P(CategoryPageTest, AddingACategoryTakesTheNextNumber) {
  struct Case {
    bool emptyTable;
    QString number;
  };
  // With categories 1 to 4 present the new one gets 5; on an empty table it gets 0; either way it
  // is named from its number.
  for (const Case& k : {Case{false, "5"}, Case{true, "0"}}) {
    if (k.emptyTable) {
      db->exec("delete from MenuType");
      // The grid is reloaded so that it matches the emptied table.
      page->LoadCategories();
    }
    const int rowsBefore = fg0->rows();
    page->cmdAddMenuType->click();

    const std::string what = k.number.toStdString();
    ASSERT_EQ(fg0->rows(), rowsBefore + 1) << what;
    const int r = fg0->rows() - 1;
    EXPECT_EQ(fg0->row(), r) << what;
    EXPECT_EQ(fg0->textMatrix(r, 1), k.number) << what;
    EXPECT_EQ(fg0->textMatrix(r, 2), "第" + k.number + "類") << what;
    const QString key = fg0->textMatrix(r, 0);
    EXPECT_EQ(StoredCategory(key, "TypeNo"), k.number) << what;
    EXPECT_EQ(StoredCategory(key, "TypeName"), "第" + k.number + "類") << what;
    EXPECT_EQ(StoredCategory(key, "Discount"), "0") << what;
    EXPECT_FALSE(StoredCategory(key, "FileDate").isEmpty()) << what;
    // The new row shows the FileDate that was stored in column 8.
    EXPECT_EQ(fg0->textMatrix(r, 8), StoredCategory(key, "FileDate")) << what;
    EXPECT_EQ(AppLog("新增").last(), "類別:" + k.number + ". 第" + k.number + "類") << what;
    // The window is enabled again once the handler ends.
    EXPECT_TRUE(w->isEnabled()) << what;
  }
  EXPECT_TRUE(ErrorRoutines().isEmpty());
}

TEST_P(CategoryPageTest, DeletingAsksFirst) {
  const int r = Row("1");
  const QString key = fg0->textMatrix(r, 0);
  const int rows = fg0->rows();
  // Answering no leaves the grid, the database and the log untouched.
  prompts->no();
  page->cmdDelMenuType->click();
  ASSERT_EQ(prompts->countKind(PromptKind::YesNo), 1);
  // The question gives the key, the number and the name on lines joined by CRLF.
  EXPECT_EQ(prompts->lastText(), "RNo:" + key + "\r\nTypeNo:1\r\nTypeName:麵食\r\n確定要刪除嗎?");
  EXPECT_EQ(fg0->rows(), rows);
  EXPECT_EQ(StoredCategory(key, "TypeName"), "麵食");
  EXPECT_EQ(db->count("select count(*) from MenuItem where TypeNo = 1"), 4);
  EXPECT_TRUE(AppLog("刪除").isEmpty());
}

TEST_P(CategoryPageTest, DeletingRemovesTheCategoryAndWhatHangsOnIt) {
  const int r = Row("1");
  const QString key = fg0->textMatrix(r, 0);
  prompts->yes();
  page->cmdDelMenuType->click();

  // -1: no grid row shows number 1 any more.
  EXPECT_EQ(fg0->findRow("1", 1, 1), -1);
  // Passing count(*) as the column counts MenuType rows with that RNo.
  EXPECT_EQ(StoredCategory(key, "count(*)"), "0");
  EXPECT_EQ(db->count("select count(*) from MenuItem where TypeNo = 1"), 0);
  // The side items of 炸醬麵 (an ordinary item) go; those of other items and rows below
  // 10000 that merely name it stay.
  EXPECT_EQ(db->count("select count(*) from MenuItem where TypeNo = 10002"), 0);
  EXPECT_EQ(db->count("select count(*) from MenuItem where TypeNo = 10001"), 2);
  EXPECT_EQ(db->count("select count(*) from MenuItem where ItemName = '同名備註'"), 1);
  EXPECT_EQ(db->count("select count(*) from MenuNote where TypeNo = 1"), 0);
  EXPECT_EQ(db->count("select count(*) from MenuSS where TypeNo = 1"), 0);
  EXPECT_EQ(db->count("select count(*) from MenuSS where TypeNo = 2"), 1);
  // Material usage and automatic notes of the deleted items are not touched.
  EXPECT_EQ(db->count("select count(*) from MatUsage where ItemName = '牛肉麵'"), 2);
  EXPECT_EQ(db->count("select count(*) from MenuNote where TypeNo = 1001 and Remark = '牛肉麵'"), 1);
  EXPECT_EQ(AppLog("刪除"), QStringList({"類別:1. 類別刪除 類別名:麵食"}));
  // Some data row is still current after the delete.
  EXPECT_GT(fg0->row(), 0);
  EXPECT_TRUE(ErrorRoutines().isEmpty());
}

TEST_P(CategoryPageTest, DeletingTheLastRowMakesTheNewLastRowCurrent) {
  const int last = fg0->rows() - 1;
  ASSERT_EQ(fg0->textMatrix(last, 1), "4");
  // The last row is made current, so when it goes the row above must take its place.
  fg0->setRow(last);
  prompts->yes();
  page->cmdDelMenuType->click();
  EXPECT_EQ(fg0->rows(), last);
  EXPECT_EQ(fg0->row(), last - 1);
  // The side items of 老闆's湯 go with it.
  EXPECT_EQ(db->count("select count(*) from MenuItem where TypeNo = 10004"), 0);
  EXPECT_EQ(db->count("select count(*) from MenuItem where TypeNo = 10003"), 1);
}

TEST_P(CategoryPageTest, DeletingIsUndoneWhenAStatementFails) {
  const int r = Row("1");
  const QString key = fg0->textMatrix(r, 0);
  // Items, side items at 10002 and notes of category 1, the rows removed before MenuSS.
  const auto counts = [this] {
    return QList<int>{db->count("select count(*) from MenuItem where TypeNo = 1"),
                      db->count("select count(*) from MenuItem where TypeNo = 10002"),
                      db->count("select count(*) from MenuNote where TypeNo = 1")};
  };
  const QList<int> before = counts();
  ASSERT_EQ(before, (QList<int>{4, 2, 2}));
  HideTable("MenuSS");  // items, side items and notes are deleted before the store overrides
  prompts->yes();
  // MenuSS is restored right after the click so the counts below read normal tables.
  page->cmdDelMenuType->click();
  RestoreTable("MenuSS");
  EXPECT_EQ(ErrorRoutines(), QStringList({"cmdDelMenuType_Click"}));
  // Every delete done before the failing statement is rolled back.
  EXPECT_EQ(counts(), before);
  EXPECT_EQ(db->count("select count(*) from MenuSS where TypeNo = 1"), 2);
  EXPECT_EQ(StoredCategory(key, "TypeName"), "麵食");
  EXPECT_EQ(fg0->findRow("1", 1, 1), r);

  // The connection is usable again afterwards.
  prompts->yes();
  page->cmdDelMenuType->click();
  EXPECT_EQ(db->count("select count(*) from MenuItem where TypeNo = 1"), 0);
  EXPECT_EQ(StoredCategory(key, "count(*)"), "0");
}

TEST_P(CategoryPageTest, ColourIsChosenOrRemoved) {
  struct Case {
    QString typeNo;
    bool chosen;
    qlonglong colour;
    QString remark;    // stored and shown afterwards
    long cellColour;   // background of the remark cell afterwards
    bool buttonColoured;
  };
  // Colours are passed as numbers read by FlexGrid::colorFromBGR; the remark stores "&H" plus the
  // hex value without leading zeros, so 0x0000FF gives "&HFF". Removing a colour leaves the cell
  // white, 0xFFFFFF, while a cell never coloured reports -1.
  const Case cases[] = {
      {"1", false, 0, "", -1, false},                 // no colour: cancelling changes nothing
      {"1", true, 0xC0FFFF, "&HC0FFFF", 0xC0FFFF, true},
      {"2", true, 0x0000FF, "&HFF", 0x0000FF, true},  // a colour replaces another
      {"2", false, 0, "", 0xFFFFFF, false},           // cancelling removes a colour
      {"4", false, 0, "特價", -1, false},              // a remark that is no colour stays
  };
  const QColor plainButton = page->cmdSetTypeColor->palette().color(QPalette::Button);
  for (const Case& k : cases) {
    const std::string what = (k.typeNo + (k.chosen ? " chosen" : " cancelled")).toStdString();
    const int r = Row(k.typeNo);
    const QString key = fg0->textMatrix(r, 0);
    fg0->setRow(r);
    // A choice carries its colour in the QVariant; a cancel carries none.
    prompts->answer(k.chosen, QString(), k.chosen ? QVariant(k.colour) : QVariant());
    page->cmdSetTypeColor->click();

    ASSERT_EQ(prompts->asked.back().kind, PromptKind::Colour) << what;
    EXPECT_EQ(StoredCategory(key, "Remark"), k.remark) << what;
    EXPECT_EQ(fg0->textMatrix(r, 7), k.remark) << what;
    EXPECT_EQ(fg0->cellBackColor(r, 7), k.cellColour) << what;
    // Setting or removing a colour never stamps UpdDate.
    EXPECT_EQ(StoredCategory(key, "UpdDate"), "") << what;
    const QColor button = page->cmdSetTypeColor->palette().color(QPalette::Button);
    // The button takes the chosen colour; after a cancel it is compared with the plain colour only
    // for category 2, whose colour was removed.
    if (k.buttonColoured)
      EXPECT_EQ(button, FlexGrid::colorFromBGR(long(k.colour))) << what;
    else if (k.typeNo == "2")
      EXPECT_EQ(button, plainButton) << what;
  }
  EXPECT_TRUE(ErrorRoutines().isEmpty());
}

TEST_P(CategoryPageTest, MediumAndLargePricesFollowTheCaptions) {
  struct Item {
    QString name, price2, price3;
  };
  struct Case {
    QString typeNo, message;
    std::vector<Item> items;
  };
  // Category 1's captions give medium and large prices, category 4's only a medium one and
  // category 3's neither; items with brackets in their name keep their prices, and a negative
  // price such as 退湯's is derived like any other.
  const Case cases[] = {
      {"1", "麵食: 中/大份價格設定完成, 項目名稱中有()符號的除外.",
       {{"陽春麵", "90", "120"}, {"牛肉麵", "180", "240"}, {"炸醬麵", "135", "180"},
        {"什錦麵(特)", "111", "122"}}},
      {"4", "湯品: 中/大份價格設定完成, 項目名稱中有()符號的除外.",  // 中 and 小
       {{"酸辣湯", "67", "0"}, {"蛤蜊湯", "45", "0"}, {"退湯", "-23", "0"},
        {"玉米湯(大)", "95", "110"}}},
      {"3", "套餐: 中/大份價格設定完成, 項目名稱中有()符號的除外.",  // neither: untouched
       {{"商業午餐", "180", "0"}}},
  };
  for (const Case& k : cases) {
    fg0->setRow(Row(k.typeNo));
    page->cmdAutoSetPrice23->click();
    EXPECT_EQ(w->elaMsg->text(), k.message);
    // The button is enabled again once it has finished.
    EXPECT_TRUE(page->cmdAutoSetPrice23->isEnabled());
    for (const Item& i : k.items) {
      const QString where = " from MenuItem where ItemName = '" + i.name + "'";
      EXPECT_EQ(db->scalar("select Price2" + where), i.price2) << i.name.toStdString();
      EXPECT_EQ(db->scalar("select Price3" + where), i.price3) << i.name.toStdString();
      // Items that were left alone have no UpdDate; every changed item is stamped.
      const bool kept = i.name.endsWith(')') || k.typeNo == "3";
      EXPECT_EQ(db->scalar("select UpdDate" + where).isEmpty(), kept) << i.name.toStdString();
    }
  }
  EXPECT_TRUE(ErrorRoutines().isEmpty());
}

TEST_P(CategoryPageTest, DoubleClickOpensTheCategorysItems) {
  const int r = Row("4");
  // Grid row r is model row r - fixedRows().
  const QRect cell = fg0->visualRect(fg0->model()->index(r - fg0->fixedRows(), 2));
  ASSERT_TRUE(cell.isValid());
  const QPoint at = cell.center();
  // Press, release and double-click events go to the viewport, where the view receives mouse
  // input.
  QMouseEvent press(QEvent::MouseButtonPress, at, fg0->viewport()->mapToGlobal(at), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QMouseEvent release(QEvent::MouseButtonRelease, at, fg0->viewport()->mapToGlobal(at),
                      Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QMouseEvent dbl(QEvent::MouseButtonDblClick, at, fg0->viewport()->mapToGlobal(at),
                  Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  // Sent directly, so each handler has run before the next line.
  QApplication::sendEvent(fg0->viewport(), &press);
  QApplication::sendEvent(fg0->viewport(), &release);
  QApplication::sendEvent(fg0->viewport(), &dbl);

  // The double click moves to the item tab, names the tab after the category, and lists the
  // category's items in column 3 of fg1.
  EXPECT_EQ(w->tabPage->currentIndex(), fmZRX0103::TabItem);
  EXPECT_EQ(w->tabPage->tabText(fmZRX0103::TabItem), "湯品");
  EXPECT_EQ(Column(w->itemPage->fg1, 3),
            QStringList({"酸辣湯", "蛤蜊湯", "退湯", "玉米湯(大)", "老闆's湯"}));
  // Opening the items does not leave an edit open in fg0.
  EXPECT_FALSE(fg0->isEditing());
}

TEST_P(CategoryPageTest, DatabaseErrorsAreReportedAndTheWindowStaysUsable) {
  struct Case {
    QString table;  // taken away while the action runs
    std::function<void()> act;
    QString routine;
  };
  // Each action hits a table that is taken away just before it runs, and its error box must name
  // the routine.
  const Case cases[] = {
      {"MenuType", [this] { Edit(fg0, Row("2"), 2, "果汁"); }, "fg0_ValidateEdit"},
      {"MenuType", [this] { page->cmdAddMenuType->click(); }, "cmdAddMenuType_Click"},
      {"MenuNote",
       [this] {
         fg0->setRow(Row("2"));
         prompts->yes();
         page->cmdDelMenuType->click();
       },
       "cmdDelMenuType_Click"},
      {"MenuType",
       [this] {
         fg0->setRow(Row("1"));
         prompts->answer(true, QString(), QVariant(qlonglong(0xFF)));
         page->cmdSetTypeColor->click();
       },
       "fmZRX0103_cmdSetTypeColor_Click"},
      {"MenuItem",
       [this] {
         fg0->setRow(Row("1"));
         page->cmdAutoSetPrice23->click();
       },
       "fmZRX0103_cmdAutoSetPrice23_Click"},
  };
  for (const Case& k : cases) {
    const std::string what = k.routine.toStdString();
    const int rows = fg0->rows();
    const int boxes = ErrorRoutines().size();
    // The table is restored before the checks, so the next case starts from a working database.
    HideTable(k.table);
    k.act();
    RestoreTable(k.table);
    ASSERT_EQ(ErrorRoutines().size(), boxes + 1) << what;
    EXPECT_EQ(ErrorRoutines().last(), k.routine);
    EXPECT_TRUE(dir->readErr().contains("處理程序: (" + k.routine + ")")) << what;
    // A failed action neither adds nor removes a grid row.
    EXPECT_EQ(fg0->rows(), rows) << what;
    EXPECT_TRUE(w->isEnabled()) << what;
    EXPECT_TRUE(page->cmdAutoSetPrice23->isEnabled()) << what;
  }
  // The cells kept their texts.
  EXPECT_EQ(fg0->textMatrix(Row("2"), 2), "飲料");
  // The failed colour change left category 1's remark empty.
  EXPECT_EQ(fg0->textMatrix(Row("1"), 7), "");
}

TEST_P(CategoryPageTest, AddingDisablesTheWindowWhileItWorks) {
  HideTable("MenuType");  // the error box comes while the handler works
  page->cmdAddMenuType->click();
  ASSERT_EQ(ErrorRoutines(), QStringList({"cmdAddMenuType_Click"}));
  // The last question is the error box; the window was disabled when it came, but is enabled again
  // once the click returns.
  ASSERT_FALSE(watch->enabledAtQuestion.isEmpty());
  EXPECT_FALSE(watch->enabledAtQuestion.last());
  EXPECT_TRUE(w->isEnabled());
}

// Every test runs once for each backend.
INSTANTIATE_TEST_SUITE_P(Db, CategoryPageTest, BothBackends, BackendParamName);
