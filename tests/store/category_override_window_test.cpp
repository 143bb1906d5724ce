// fmSpecialType: the category overrides of one category for every store, played offscreen.
#include <QLabel>
#include <QPushButton>

#include "common/flexgrid.h"
#include "common/status_line.h"
#include "db/adodb.h"
#include "override_window_fixture.h"
#include "store/category_override_window.h"
#include "store/store_override_grid.h"

using namespace override_window;

namespace {

using Play = PlayOverrideWindow<fmSpecialType>;
// Colours are compared as the long values the grid reports; in the checks below, -1 marks a cell
// left unpainted.
constexpr long kRed = 0xFF;
constexpr long kWhite = 0xFFFFFF;

// fg is initialised from w.fgList, which works only because w is declared first and so is
// constructed first.
class CategoryOverrideTest : public OverrideWindowTest {
 protected:
  fmSpecialType w;
  FlexGrid* fg = w.fgList;
};

TEST_P(CategoryOverrideTest, GridShowsEveryStoreWithItsRowOrTheCategoryRemark) {
  // Play takes one callback per window shown, run in the order of the ShowForm calls; play.shown()
  // counts them.
  Play play({[&](fmSpecialType& win) {
               EXPECT_EQ(win.windowTitle(), QStringLiteral("分店MENU類別設定"));
               EXPECT_EQ(win.lblTypeName->text(), QStringLiteral("麵食"));
               ASSERT_EQ(fg->cols(), 4);
               EXPECT_EQ(RowCells(fg, 0), QStringLiteral("分店|不出售|備註|RNO"));
               EXPECT_EQ(fg->fixedRows(), 2);
               EXPECT_EQ(fg->fixedCols(), 1);
               EXPECT_TRUE(fg->colHidden(fmSpecialType::colRNo));
               EXPECT_EQ(fg->colAlignment(1) & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
               EXPECT_EQ(fg->colAlignment(3) & Qt::AlignHorizontal_Mask, Qt::AlignRight);
               for (int c = 0; c < fg->cols(); ++c)
                 EXPECT_EQ(fg->headerAlignment(c) & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
               // Row 0 is the header. Row 1, also fixed, is 共同 with the category's own values, and
               // rows 2 to 4 are the stores B01, A01 and A02 in that order.
               ASSERT_EQ(fg->rows(), 5);
               EXPECT_EQ(RowCells(fg, 1), QStringLiteral("共同|||"));
               EXPECT_EQ(RowCells(fg, 2), QStringLiteral("B01|||0"));
               // A01 has a stored row for category 1. Its stored NoSale "v" is shown as "V", and
               // its RNo fills the hidden column; stores without a row show 0.
               EXPECT_EQ(RowCells(fg, 3),
                         QStringLiteral("A01|V|&HFF|") + OverrideRNo("A01", "1", ""))
                   << "NoSale is shown in upper case";
               EXPECT_EQ(RowCells(fg, 4), QStringLiteral("A02|||0"));
               // Only the remark "&HFF" paints the cell; B01's empty remark leaves it unpainted.
               EXPECT_EQ(fg->cellBackColor(3, fmSpecialType::colRemark), kRed);
               EXPECT_EQ(fg->cellBackColor(2, fmSpecialType::colRemark), -1);
               EXPECT_EQ(win.cmdNoSale->text(), QStringLiteral("不出售"));
               EXPECT_EQ(OverrideGrid::NoSaleState(win.cmdNoSale), QStringLiteral("NOSALE"));
               // 結束 closes the window, so ShowForm answers false.
               win.cmdExit->click();
             },
             [&](fmSpecialType&) {
               // Category 2 is coloured; the row "共同" shows its colour as text only.
               EXPECT_EQ(RowCells(fg, 1), QStringLiteral("共同||&H00FF00|"));
               EXPECT_EQ(fg->cellBackColor(1, fmSpecialType::colRemark), -1);
               // B01's remark "ff" has no &H prefix and is not painted. Stores without a row take
               // the category's colour text and are painted with it.
               EXPECT_EQ(RowCells(fg, 2), QStringLiteral("B01||ff|") + OverrideRNo("B01", "2", ""));
               EXPECT_EQ(fg->cellBackColor(2, fmSpecialType::colRemark), -1);
               for (int r : {3, 4}) {
                 EXPECT_EQ(fg->textMatrix(r, fmSpecialType::colRemark), QStringLiteral("&H00FF00"));
                 EXPECT_EQ(fg->cellBackColor(r, fmSpecialType::colRemark), 0x00FF00);
                 EXPECT_EQ(fg->textMatrix(r, fmSpecialType::colRNo), QStringLiteral("0"));
               }
             }});
  EXPECT_FALSE(w.ShowForm(kStores, "1", "麵食"));
  EXPECT_FALSE(w.ShowForm(kStores, "2", "飲料"));
  EXPECT_EQ(play.shown(), 2);
}

TEST_P(CategoryOverrideTest, OkWritesEveryStoreRowAndTheNewRecordNumbersIntoTheGrid) {
  const QString b01 = OverrideRNo("B01", "2", "");
  Play play({[&](fmSpecialType& win) {
    EXPECT_TRUE(fg->commitEdit(StoreRow(fg, "A01"), fmSpecialType::colRemark, "&HFF"));
    // A click on A02's NoSale cell marks it V before OK.
    emit fg->cellClicked(StoreRow(fg, "A02"), fmSpecialType::colNoSale);
    win.cmdOK->click();
    EXPECT_FALSE(win.isVisible());
    EXPECT_TRUE(win.isEnabled());
    EXPECT_EQ(win.elaMsg->text(), QStringLiteral("設定完成"));
  }});
  // OK makes ShowForm answer true.
  EXPECT_TRUE(w.ShowForm(kStores, "2", "飲料"));

  // B01 is updated and so keeps its RNo. A01 and A02 get new rows, and A02's row takes the
  // category colour it was shown with.
  EXPECT_EQ(Overrides("B01", "2", ""), QStringList{"|0|0|0|0|||||ff||"});
  EXPECT_EQ(OverrideRNo("B01", "2", ""), b01) << "a store with a row is updated";
  EXPECT_EQ(Overrides("A01", "2", ""), QStringList{"|0|0|0|0|||||&HFF||"});
  EXPECT_EQ(Overrides("A02", "2", ""), QStringList{"V|0|0|0|0|||||&H00FF00||"})
      << "a store without a row keeps the values shown";
  // After OK, the hidden RNo column holds each store's stored record number.
  for (const QString& store : {"B01", "A01", "A02"})
    EXPECT_EQ(fg->textMatrix(StoreRow(fg, store), fmSpecialType::colRNo),
              OverrideRNo(store, "2", ""));
}

TEST_P(CategoryOverrideTest, ExitAndTheCloseBoxWriteNothing) {
  const int before = OverrideCount();
  Play play({[&](fmSpecialType& win) {
               fg->commitEdit(StoreRow(fg, "B01"), fmSpecialType::colRemark, "changed");
               win.cmdNoSale->click();
               win.cmdExit->click();
               EXPECT_FALSE(win.isVisible());
             },
             [&](fmSpecialType& win) { win.reject(); }});
  EXPECT_FALSE(w.ShowForm(kStores, "2", "飲料"));
  EXPECT_FALSE(w.ShowForm(kStores, "2", "飲料"));
  // Neither the grid edit nor the NoSale click reaches the database.
  EXPECT_EQ(OverrideCount(), before);
  EXPECT_EQ(Overrides("B01", "2", ""), QStringList{"|0|0|0|0|||||ff||"});
}

TEST_P(CategoryOverrideTest, MissingArgumentsShowNothing) {
  Play play;
  // An empty store list or an empty category opens no window and asks nothing.
  EXPECT_FALSE(w.ShowForm("", "1", "麵食"));
  EXPECT_FALSE(w.ShowForm(kStores, "", "麵食"));
  EXPECT_EQ(play.shown(), 0);
  EXPECT_TRUE(prompts->asked.isEmpty());
}

TEST_P(CategoryOverrideTest, NoSaleButtonMarksAndClearsEveryStoreAndStartsOverOnEachShow) {
  Play play({[&](fmSpecialType& win) {
               // The button marks every store row V but leaves row 1 alone, and its text and state
               // flip to 出售 and SALE.
               win.cmdNoSale->click();
               EXPECT_EQ(RowCells(fg, 1), QStringLiteral("共同|||")) << "the row 共同 stays";
               for (int r = 2; r < fg->rows(); ++r) EXPECT_EQ(fg->textMatrix(r, 1), "V");
               EXPECT_EQ(win.cmdNoSale->text(), QStringLiteral("出售"));
               EXPECT_EQ(OverrideGrid::NoSaleState(win.cmdNoSale), QStringLiteral("SALE"));
               win.cmdNoSale->click();
               for (int r = 2; r < fg->rows(); ++r) EXPECT_EQ(fg->textMatrix(r, 1), "");
               EXPECT_EQ(win.cmdNoSale->text(), QStringLiteral("不出售"));
               // A third click marks the stores V again; exiting then discards that.
               win.cmdNoSale->click();
               win.cmdExit->click();
             },
             [&](fmSpecialType& win) {
               // Each show starts with the button back at NOSALE and the grid reloaded from the
               // database.
               EXPECT_EQ(OverrideGrid::NoSaleState(win.cmdNoSale), QStringLiteral("NOSALE"));
               EXPECT_EQ(win.cmdNoSale->text(), QStringLiteral("不出售"));
               EXPECT_EQ(fg->textMatrix(StoreRow(fg, "A01"), 1), "V") << "grid reloaded";
               EXPECT_EQ(fg->textMatrix(StoreRow(fg, "B01"), 1), "");
             }});
  w.ShowForm(kStores, "1", "麵食");
  w.ShowForm(kStores, "1", "麵食");
}

TEST_P(CategoryOverrideTest, NoSaleCellTogglesOnClickAndCannotBeTyped) {
  Play play({[&](fmSpecialType& win) {
    const int a01 = StoreRow(fg, "A01");
    // A01 starts as V, so the first click clears it and the second sets it again.
    emit fg->cellClicked(a01, 1);
    EXPECT_EQ(fg->textMatrix(a01, 1), "");
    emit fg->cellClicked(a01, 1);
    EXPECT_EQ(fg->textMatrix(a01, 1), "V");
    // Clicks on another column, on the category row 1 and outside the grid change nothing.
    emit fg->cellClicked(a01, 2);
    emit fg->cellClicked(1, 1);
    emit fg->cellClicked(-1, -1);
    EXPECT_EQ(fg->textMatrix(a01, 1), "V");
    EXPECT_EQ(fg->textMatrix(1, 1), "");

    // The NoSale cell refuses both starting and committing an edit, and the status line says so.
    EXPECT_FALSE(fg->startEdit(a01, 1));
    EXPECT_FALSE(fg->commitEdit(a01, 1, "X"));
    EXPECT_EQ(fg->textMatrix(a01, 1), "V");
    EXPECT_EQ(win.elaMsg->text(), QStringLiteral("此欄位不可編輯"));
  }});
  w.ShowForm(kStores, "1", "麵食");
}

TEST_P(CategoryOverrideTest, RemarkCellIsPaintedByItsColourText) {
  struct Case {
    const char* text;
    long back;
  };
  // Only an upper-case "&H" prefix is read as a colour; "ff" and "&hFF" are not. After an edit,
  // such cells are painted white rather than left unpainted.
  const Case cases[] = {{"&HFF", kRed}, {"ff", kWhite}, {"&HFF0000", 0xFF0000},
                        {"&hFF", kWhite}, {"", kWhite}};
  Play play({[&](fmSpecialType&) {
    const int r = StoreRow(fg, "B01");
    for (const Case& c : cases) {
      EXPECT_TRUE(fg->commitEdit(r, fmSpecialType::colRemark, c.text));
      EXPECT_EQ(fg->cellBackColor(r, fmSpecialType::colRemark), c.back) << c.text;
    }
  }});
  w.ShowForm(kStores, "1", "麵食");
}

TEST_P(CategoryOverrideTest, SetColourWritesTheChosenColourTextOnStoreRowsOnly) {
  Play play({[&](fmSpecialType& win) {
    const int a01 = StoreRow(fg, "A01");
    // With no current row the button does nothing; it does not even open the colour dialog.
    fg->setRow(-1);
    win.cmdSetColor->click();
    EXPECT_TRUE(prompts->asked.isEmpty()) << "no store row, no colour dialog";

    fg->setCurrent(a01, fmSpecialType::colRemark);
    prompts->answer(false);
    win.cmdSetColor->click();
    ASSERT_EQ(prompts->asked.size(), 1);
    EXPECT_EQ(prompts->asked[0].kind, PromptKind::Colour);
    // The dialog starts from the cell's current text, here A01's stored "&HFF".
    EXPECT_EQ(prompts->asked[0].defaultText, QStringLiteral("&HFF"));
    EXPECT_EQ(fg->textMatrix(a01, fmSpecialType::colRemark), "&HFF") << "cancel changes nothing";

    // The chosen value 0xC0FFFF is written as "&HC0FFFF", and the cell is painted with it.
    prompts->answer(true, {}, QVariant::fromValue<qlonglong>(0xC0FFFF));
    win.cmdSetColor->click();
    EXPECT_EQ(fg->textMatrix(a01, fmSpecialType::colRemark), "&HC0FFFF");
    EXPECT_EQ(fg->cellBackColor(a01, fmSpecialType::colRemark), 0xC0FFFF);
  }});
  w.ShowForm(kStores, "1", "麵食");
}

TEST_P(CategoryOverrideTest, CopyDownFillsTheColumnBelowTheCurrentStoreRow) {
  Play play({[&](fmSpecialType& win) {
    const int b01 = StoreRow(fg, "B01");
    fg->setRow(-1);
    win.cmdCopy->click();
    fg->setCurrent(b01, fmSpecialType::colRNo);
    win.cmdCopy->click();
    // Both refusals are self-closing messages: one for no current row, and one for the RNo column,
    // which is never copied.
    EXPECT_EQ(SelfClosingTexts(), (QStringList{"請選擇一列", "此欄位不可複製"}));

    fg->commitEdit(b01, fmSpecialType::colRemark, "&HFF");
    fg->setCurrent(b01, fmSpecialType::colRemark);
    win.cmdCopy->click();
    // Copying fills only the rows below B01, and the RNo column keeps each store's number.
    EXPECT_EQ(fg->textMatrix(1, 2), "") << "rows above stay";
    for (int r = b01 + 1; r < fg->rows(); ++r) {
      EXPECT_EQ(fg->textMatrix(r, 2), "&HFF");
      EXPECT_EQ(fg->textMatrix(r, 3), r == StoreRow(fg, "A01") ? OverrideRNo("A01", "1", "")
                                                                : QStringLiteral("0"));
    }
    // A02 gets the text "&HFF" but no back colour, since copying sets texts only.
    EXPECT_EQ(fg->cellBackColor(StoreRow(fg, "A02"), 2), -1) << "colours are not copied";

    fg->setCurrent(b01, fmSpecialType::colNoSale);
    win.cmdCopy->click();
    // Copying B01's empty NoSale clears A01's V.
    EXPECT_EQ(fg->textMatrix(StoreRow(fg, "A01"), 1), "");
    EXPECT_EQ(SelfClosingTexts().size(), 2);
  }});
  w.ShowForm(kStores, "1", "麵食");
  EXPECT_EQ(OverrideCount(), 5) << "copying changes only the grid";
}

TEST_P(CategoryOverrideTest, DeleteSettingRemovesTheStoreRowAtOnce) {
  const QString a01 = OverrideRNo("A01", "1", "");
  Play play({[&](fmSpecialType& win) {
    fg->setCurrent(StoreRow(fg, "A01"), 2);
    // Answering no leaves the grid at five rows; the prompt also offers cancel.
    prompts->no();
    win.cmdDeleteItem->click();
    EXPECT_EQ(fg->rows(), 5) << "not confirmed";
    EXPECT_EQ(SureTexts(), QStringList{"訊息視窗:確定要刪除此筆設定嗎?"});
    EXPECT_TRUE(prompts->asked.back().askCancel);

    prompts->yes();
    win.cmdDeleteItem->click();
    // A confirmed delete removes the grid row and the stored row at once.
    EXPECT_EQ(fg->findRow("A01", 2, 0), -1);
    EXPECT_EQ(OverrideRNo("A01", "1", ""), "");

    // A store without a row leaves the grid only.
    fg->setCurrent(StoreRow(fg, "A02"), 2);
    prompts->yes();
    win.cmdDeleteItem->click();
    // A02 had no stored row, so only its grid row goes, leaving the header, 共同 and B01.
    EXPECT_EQ(fg->rows(), 3);
    EXPECT_EQ(RowCells(fg, 2), QStringLiteral("B01|||0"));
    win.cmdExit->click();
  }});
  ASSERT_FALSE(a01.isEmpty());
  EXPECT_FALSE(w.ShowForm(kStores, "1", "麵食"));
  EXPECT_EQ(OverrideCount(), 4) << "結束 does not undo a deletion";
  EXPECT_EQ(ErrorBoxes(), 0);
}

TEST_P(CategoryOverrideTest, GridThatCannotLoadIsNotShown) {
  // Without MenuSS the grid cannot load, so the window is not shown and a single error box
  // appears.
  db->exec("DROP TABLE MenuSS");
  Play play;
  EXPECT_FALSE(w.ShowForm(kStores, "1", "麵食"));
  EXPECT_EQ(play.shown(), 0);
  EXPECT_EQ(ErrorBoxes(), 1);
  EXPECT_TRUE(dir->readErr().contains("fmSpecialType_InitForm"));
}

INSTANTIATE_TEST_SUITE_P(Db, CategoryOverrideTest, BothBackends, BackendParamName);

// Writes that fail: PostgreSQL refuses texts longer than their columns.
class CategoryOverrideSaveFailureTest : public CategoryOverrideTest {};

TEST_P(CategoryOverrideSaveFailureTest, FailedWritesAreLoggedAndTheOtherStoresSaved) {
  const QString longStore = QStringLiteral("STORE-ID-TOO-LONG");
  Play play({[&](fmSpecialType& win) {
    // A 41-character remark overflows A01's column on PostgreSQL, so its update fails.
    fg->commitEdit(StoreRow(fg, "A01"), 2, QString(41, QLatin1Char('x')));
    win.cmdOK->click();
  }});
  // The store list includes an ID too long for its column, so that store's insert fails. B01 and
  // A02 are still saved, and ShowForm still answers true.
  EXPECT_TRUE(w.ShowForm("B01," + longStore + ",A01,A02", "1", "麵食"));

  const QStringList failures{
      QStringLiteral("類別新增失敗，店代號：") + longStore + QStringLiteral(" 類別：1-"),
      QStringLiteral("類別更新失敗，店代號：A01 類別：1-")};
  // Both failures go to xxAPLOG and to the log file in store order, with a single error box in
  // all.
  EXPECT_EQ(ApLogMessages(), failures);
  const QString log = dir->readLog();
  for (const QString& f : failures) EXPECT_TRUE(log.contains(f)) << f.toStdString();
  // The failed insert leaves the long store's RNo at 0.
  EXPECT_EQ(fg->textMatrix(StoreRow(fg, longStore), 3), "0");
  EXPECT_EQ(Overrides("B01", "1", ""), QStringList{"|0|0|0|0|||||||"});
  EXPECT_EQ(Overrides("A02", "1", ""), QStringList{"|0|0|0|0|||||||"});
  EXPECT_EQ(Overrides("A01", "1", ""), QStringList{"v|0|0|0|0|||||&HFF||"}) << "left as it was";
  EXPECT_EQ(ErrorBoxes(), 1);
}

// PostgreSQL only, since SQLite does not enforce varchar lengths.
INSTANTIATE_TEST_SUITE_P(Db, CategoryOverrideSaveFailureTest, ::testing::Values(Backend::PG),
                         BackendParamName);

}  // namespace
