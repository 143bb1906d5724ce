// fmSpecialItem: the item overrides of one menu item for every store, played offscreen.
#include <QApplication>
#include <QLabel>
#include <QPushButton>

#include "common/flexgrid.h"
#include "common/status_line.h"
#include "override_window_fixture.h"
#include "store/item_override_window.h"
#include "store/store_override_grid.h"

using namespace override_window;

namespace {

using Play = PlayOverrideWindow<fmSpecialItem>;
using Col = fmSpecialItem::Col;

// The head-office values of 牛肉麵 in columns 2 to 10.
const QString kBeefOffice = QStringLiteral("1|120|150|180|K|0900-2100|D|&HC0FFFF|AN");

// One window is reused by every ShowForm call of a test. fg is declared after w, so it is
// initialised from an already constructed window; putting it first would read fgList from an
// object not yet built.
class ItemOverrideTest : public OverrideWindowTest {
 protected:
  // The last argument is the s1TypeNo of the case table in PriceHeadersFollowTheCaptionCategory,
  // here the same as the category.
  bool ShowBeef() { return w.ShowForm(kStores, "1", "麵食", "牛肉麵", "1"); }
  fmSpecialItem w;
  FlexGrid* fg = w.fgList;
};

// Uses the fixture rows for 牛肉麵. Row 0 holds the captions and row 1 (共同) the head-office values,
// so the store rows start at row 2. In kBeefOffice, the fields 項次 to 備註 fill columns 2 to 10. Row
// 1 adds the head-office 店內代碼 N01 and leaves RNO empty.
TEST_P(ItemOverrideTest, GridShowsTheHeadOfficeItemAndEveryStoresRow) {
  Play play({[&](fmSpecialItem& win) {
    EXPECT_EQ(win.windowTitle(), QStringLiteral("分店MENU單品設定"));
    EXPECT_EQ(win.lblTypeName->text(), QStringLiteral("麵食"));
    EXPECT_EQ(win.lblItemName->text(), QStringLiteral("牛肉麵"));
    EXPECT_EQ(RowCells(fg, 0), QStringLiteral("分店|不出售|項次|小|中|大|送廚別|可售時間|控制碼|顏色|"
                                              "備註|店內代碼|RNO"));
    // Two fixed rows keep the 共同 row in place while the store rows scroll; one fixed column keeps
    // the store name in view.
    EXPECT_EQ(fg->fixedRows(), 2);
    EXPECT_EQ(fg->fixedCols(), 1);
    EXPECT_TRUE(fg->colHidden(Col::colRNo));
    EXPECT_EQ(fg->colAlignment(Col::colPrice2) & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    EXPECT_EQ(fg->colAlignment(Col::colKPtype) & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
    // Two fixed rows plus one row for each of the three stores in kStores.
    ASSERT_EQ(fg->rows(), 5);
    EXPECT_EQ(RowCells(fg, 1), "共同||" + kBeefOffice + "|N01|");
    // A cell colour of -1 means the cell is not painted. Row 1 keeps &HC0FFFF as plain text.
    EXPECT_EQ(fg->cellBackColor(1, Col::colImgFile), -1) << "the row 共同 shows colour text only";
    // B01 and A01 have no stored row for this item. Their RNO is 0 and their 店內代碼 is empty.
    for (const char* store : {"B01", "A01"}) {
      const int r = StoreRow(fg, store);
      EXPECT_EQ(RowCells(fg, r), QString(store) + "||" + kBeefOffice + "||0")
          << "a store without a row shows the head-office item, not another category's row";
      // The &H prefix marks hexadecimal, so &HC0FFFF paints 0xC0FFFF.
      EXPECT_EQ(fg->cellBackColor(r, Col::colImgFile), 0xC0FFFF);
    }
    const int a02 = StoreRow(fg, "A02");
    EXPECT_EQ(RowCells(fg, a02), "A02||5|130|160.5|190|K2|1100-1400|AN|&HFF0000|店內|S-77|" +
                                     OverrideRNo("A02", "1", "牛肉麵"));
    EXPECT_EQ(fg->cellBackColor(a02, Col::colImgFile), 0xFF0000);
    EXPECT_EQ(win.cmdNoSale->text(), QStringLiteral("全不出售"));
    // The button state NOSALE goes with the caption 全不出售. One click flips both, as
    // NoSaleClicksAreWrittenToTheRunLog shows.
    EXPECT_EQ(OverrideGrid::NoSaleState(win.cmdNoSale), QStringLiteral("NOSALE"));
  }});
  // The step never clicks 確定, so ShowForm is expected to return false.
  EXPECT_FALSE(ShowBeef());
}

// In 陽春麵, B01 has a stored row, shown by its RNO, with 0 as its item number and V in 不出售. A01 has
// no row and shows the head-office values with RNO 0.
TEST_P(ItemOverrideTest, StoreRowWithoutItemNumberShowsZeroAndUpperCaseMark) {
  Play play({[&](fmSpecialItem&) {
    EXPECT_EQ(RowCells(fg, StoreRow(fg, "B01")),
              "B01|V|0|60|70|80|K||||||" + OverrideRNo("B01", "1", "陽春麵"));
    EXPECT_EQ(RowCells(fg, StoreRow(fg, "A01")), "A01||2|60|70|80|K||||少鹽/微辣/加蛋||0");
  }});
  w.ShowForm(kStores, "1", "麵食", "陽春麵", "1");
}

TEST_P(ItemOverrideTest, PriceHeadersFollowTheCaptionCategory) {
  struct Case {
    const char* typeNo;
    const char* s1TypeNo;
    const char* item;
    const char* prices;  // visible price captions
  };
  // Side item 10001 is shown with s1TypeNo 3. All cases share one window, so the second 牛肉麵 case
  // checks that columns hidden by 紅茶 or 商業午餐 come back.
  const Case cases[] = {
      {"1", "1", "牛肉麵", "小|中|大"},
      {"2", "2", "紅茶", "價格"},               // no captions: one price
      {"3", "3", "商業午餐", "單點|套餐"},       // no third caption
      {"10001", "3", "沙拉", "價格|原價"},       // side item: fixed captions
      {"1", "1", "牛肉麵", "小|中|大"},          // hidden columns shown again
      {"7", "7", "孤兒甲", "價格"},              // no category row
      {"1500", "1", "無此品", "價格|原價"},      // above 1000 without being a side item
  };
  for (const Case& c : cases) {
    // A new Play is built on each pass, so each step checks only the ShowForm call of its own
    // case.
    Play play({[&](fmSpecialItem&) {
      QStringList prices;
      for (int col : {Col::colPrice1, Col::colPrice2, Col::colPrice3})
        if (!fg->colHidden(col)) prices << fg->colCaption(col);
      EXPECT_EQ(prices.join('|'), QString(c.prices)) << c.typeNo << " " << c.item;
      // The colour column stays visible whatever the number of price captions.
      EXPECT_FALSE(fg->colHidden(Col::colImgFile));
    }});
    w.ShowForm(kStores, c.typeNo, "", c.item, c.s1TypeNo);
  }
}

// When the head office has no such item, every store falls back to zero prices and empty texts,
// and the miss is logged with its category and item.
TEST_P(ItemOverrideTest, MissingHeadOfficeItemShowsZerosAndIsLogged) {
  Play play({[&](fmSpecialItem& win) {
    EXPECT_EQ(RowCells(fg, 1), "共同||0|0|0|0|||||||");
    EXPECT_EQ(RowCells(fg, StoreRow(fg, "B01")), "B01||0|0|0|0|||||||0");
    win.cmdOK->click();
  }});
  EXPECT_TRUE(w.ShowForm(kStores, "1", "麵食", "無此品", "1"));
  EXPECT_TRUE(dir->readLog().contains("NoMatch01. Typeno=1:無此品"));
  // Only A02's stored row is checked; in the 12 fields, the 0s stand for the item number and the
  // three prices.
  EXPECT_EQ(Overrides("A02", "1", "無此品"), QStringList{"|0|0|0|0|||||||"})
      << "確定 stores the zeros shown";
}

// The category name and s1TypeNo are not among the arguments checked here. An empty store list,
// category or item alone stops the window before it shows.
TEST_P(ItemOverrideTest, MissingArgumentsShowNothing) {
  Play play;
  EXPECT_FALSE(w.ShowForm("", "1", "麵食", "牛肉麵", "1"));
  EXPECT_FALSE(w.ShowForm(kStores, "", "麵食", "牛肉麵", "1"));
  EXPECT_FALSE(w.ShowForm(kStores, "1", "麵食", "", "1"));
  EXPECT_EQ(play.shown(), 0);
}

TEST_P(ItemOverrideTest, OkWritesEveryStoreRowAsShown) {
  const QString a02 = OverrideRNo("A02", "1", "牛肉麵");
  const int before = OverrideCount();
  Play play({[&](fmSpecialItem& win) {
    const int a02Row = StoreRow(fg, "A02");
    EXPECT_TRUE(fg->commitEdit(a02Row, Col::colItemNo, "12abc"));
    EXPECT_TRUE(fg->commitEdit(a02Row, Col::colPrice2, " 0 "));
    EXPECT_TRUE(fg->commitEdit(a02Row, Col::colOpt1, ""));
    emit fg->cellClicked(StoreRow(fg, "A01"), Col::colNoSale);
    win.cmdOK->click();
    EXPECT_FALSE(win.isVisible());
    // Saving leaves the window enabled again, even though it has closed.
    EXPECT_TRUE(win.isEnabled());
    EXPECT_EQ(win.elaMsg->text(), QStringLiteral("設定完成"));
  }});
  EXPECT_TRUE(ShowBeef());

  EXPECT_EQ(Overrides("B01", "1", "牛肉麵"), QStringList{"|" + kBeefOffice + "||"})
      << "a store without a row gets the head-office values shown";
  EXPECT_EQ(Overrides("A01", "1", "牛肉麵"), QStringList{"V|" + kBeefOffice + "||"});
  // The row is read as 不出售 first, then 項次, the three prices, 送廚別, 可售時間, 控制碼, 顏色, 備註 and 店內代碼.
  // Price2 " 0 " is stored as 0 and the emptied store code as empty.
  EXPECT_EQ(Overrides("A02", "1", "牛肉麵"),
            QStringList{"|12|130|0|190|K2|1100-1400|AN|&HFF0000|店內||"})
      << "the leading number of the item number; an empty store code";
  EXPECT_EQ(OverrideRNo("A02", "1", "牛肉麵"), a02);
  EXPECT_EQ(OverrideCount(), before + 2);
  // After saving, each RNO cell holds the key now stored, including the keys of the two new rows.
  for (const char* store : {"B01", "A01", "A02"})
    EXPECT_EQ(fg->textMatrix(StoreRow(fg, store), Col::colRNo), OverrideRNo(store, "1", "牛肉麵"));
  EXPECT_TRUE(dir->readLog().contains("單品設定完成: 牛肉麵"));
  // A save with no failure adds nothing to the ApLog messages.
  EXPECT_TRUE(ApLogMessages().isEmpty());
}

TEST_P(ItemOverrideTest, PriceCellsTakeNumbersOnly) {
  struct Case {
    const char* text;
    bool accepted;
  };
  // A price must be a whole number, once its spaces are trimmed. For example, "12abc" and blank
  // texts are refused, while " 12.5 " and "-3" are kept exactly as typed.
  const Case cases[] = {{"12abc", false}, {"", false}, {"  ", false}, {"abc", false},
                        {"99", true},     {" 12.5 ", true}, {"-3", true}};
  Play play({[&](fmSpecialItem& win) {
    const int r = StoreRow(fg, "B01");
    for (int col : {Col::colPrice1, Col::colPrice2, Col::colPrice3}) {
      for (const Case& c : cases) {
        // The message is cleared first, so an accepted case that leaves it empty is not hidden by
        // the message of the case before.
        win.elaMsg->clear();
        const QString before = fg->textMatrix(r, col);
        EXPECT_EQ(fg->commitEdit(r, col, c.text), c.accepted) << col << " '" << c.text << "'";
        if (c.accepted) {
          EXPECT_EQ(fg->textMatrix(r, col), QString(c.text));
          EXPECT_TRUE(win.elaMsg->text().isEmpty());
        } else {
          EXPECT_EQ(fg->textMatrix(r, col), before);
          EXPECT_EQ(win.elaMsg->text(), QStringLiteral("單價欄位必需為數字"));
        }
      }
    }
    // Only the three price columns check for numbers.
    EXPECT_TRUE(fg->commitEdit(r, Col::colItemNo, "abc")) << "other cells take any text";
    EXPECT_TRUE(fg->commitEdit(r, Col::colAvailTime, "abc"));
  }});
  ShowBeef();
}

TEST_P(ItemOverrideTest, NoSaleClicksAreWrittenToTheRunLog) {
  Play play({[&](fmSpecialItem& win) {
    win.cmdNoSale->click();
    // Row 2 is the first store row. The 共同 row is never marked.
    for (int r = 2; r < fg->rows(); ++r) EXPECT_EQ(fg->textMatrix(r, 1), "V");
    EXPECT_EQ(win.cmdNoSale->text(), QStringLiteral("全出售"));
    EXPECT_EQ(OverrideGrid::NoSaleState(win.cmdNoSale), QStringLiteral("SALE"));
    win.cmdNoSale->click();
    for (int r = 2; r < fg->rows(); ++r) EXPECT_EQ(fg->textMatrix(r, 1), "");
    EXPECT_EQ(win.cmdNoSale->text(), QStringLiteral("全不出售"));

    const int a02 = StoreRow(fg, "A02");
    emit fg->cellClicked(a02, Col::colNoSale);
    EXPECT_EQ(fg->textMatrix(a02, 1), "V");
    emit fg->cellClicked(a02, Col::colNoSale);
    EXPECT_EQ(fg->textMatrix(a02, 1), "");
    emit fg->cellClicked(1, Col::colNoSale);
    emit fg->cellClicked(a02, Col::colItemNo);
    // The no-sale column changes only by clicks, never by typing.
    EXPECT_FALSE(fg->startEdit(a02, Col::colNoSale));
    EXPECT_EQ(win.elaMsg->text(), QStringLiteral("此欄位不可編輯"));
  }});
  ShowBeef();
  const QString log = dir->readLog();
  const QStringList lines{"牛肉麵設定=>全不出售", "牛肉麵設定=>全出售", "牛肉麵=>設定不出售",
                          "牛肉麵=>設定出售"};
  // Each search starts one character past the previous find, so the four lines must appear in this
  // order.
  qsizetype at = 0;
  for (const QString& line : lines) {
    const qsizetype found = log.indexOf(line, at);
    EXPECT_GE(found, 0) << line.toStdString() << " in order";
    at = found + 1;
  }
  EXPECT_EQ(log.count("=>設定"), 2) << "only store-row clicks on the no-sale column";
}

TEST_P(ItemOverrideTest, ColourColumnPaintingAndChooser) {
  Play play({[&](fmSpecialItem& win) {
    const int b01 = StoreRow(fg, "B01");
    // "&HFF" is hexadecimal, so the cell is painted 0xFF.
    EXPECT_TRUE(fg->commitEdit(b01, Col::colImgFile, "&HFF"));
    EXPECT_EQ(fg->cellBackColor(b01, Col::colImgFile), 0xFF);
    // Without the &H prefix the text is not read as hexadecimal, and the cell is painted white,
    // 0xFFFFFF.
    EXPECT_TRUE(fg->commitEdit(b01, Col::colImgFile, "ff"));
    EXPECT_EQ(fg->cellBackColor(b01, Col::colImgFile), 0xFFFFFF);
    EXPECT_TRUE(fg->commitEdit(b01, Col::colRemark, "&HFF"));
    EXPECT_EQ(fg->cellBackColor(b01, Col::colRemark), -1) << "only the colour column";

    // The current column is a price column, yet the chooser writes to the colour cell of the
    // current row and leaves Price1 at 120.
    fg->setCurrent(b01, Col::colPrice1);
    prompts->answer(true, {}, QVariant::fromValue<qlonglong>(0x00FF00));
    win.cmdSetColor->click();
    // The chooser opens with the colour cell's current text.
    EXPECT_EQ(prompts->asked.back().defaultText, QStringLiteral("ff"));
    EXPECT_EQ(fg->textMatrix(b01, Col::colImgFile), "&HFF00");
    EXPECT_EQ(fg->cellBackColor(b01, Col::colImgFile), 0x00FF00);
    EXPECT_EQ(fg->textMatrix(b01, Col::colPrice1), "120");
  }});
  ShowBeef();
}

TEST_P(ItemOverrideTest, CopyDownAllowsEveryColumnButTheStore) {
  Play play({[&](fmSpecialItem& win) {
    const int b01 = StoreRow(fg, "B01");
    fg->commitEdit(b01, Col::colOpt1, "X1");
    fg->commitEdit(b01, Col::colPrice1, "99");
    for (int col : {Col::colOpt1, Col::colPrice1}) {
      fg->setCurrent(b01, col);
      // A copy takes the current cell down to every row from the current row to the last one.
      win.cmdCopy->click();
    }
    for (int r = b01; r < fg->rows(); ++r) {
      EXPECT_EQ(fg->textMatrix(r, Col::colOpt1), "X1");
      EXPECT_EQ(fg->textMatrix(r, Col::colPrice1), "99");
    }
    // Row 1 is above B01, so it keeps its own store code.
    EXPECT_EQ(fg->textMatrix(1, Col::colOpt1), "N01");
    EXPECT_NE(fg->textMatrix(StoreRow(fg, "A02"), Col::colRNo), "0") << "RNO is never copied";
    fg->setCurrent(b01, Col::colRNo);
    win.cmdCopy->click();
    EXPECT_EQ(fg->textMatrix(StoreRow(fg, "A01"), Col::colRNo), "0");
    // Row -1 means no row is current. The two refusals show self-closing texts, not questions.
    fg->setRow(-1);
    win.cmdCopy->click();
    EXPECT_EQ(SelfClosingTexts(), (QStringList{"此欄位不可複製", "請選擇一列"}));
  }});
  ShowBeef();
}

TEST_P(ItemOverrideTest, DeleteSettingAndDeleteAll) {
  const int before = OverrideCount();
  Play play({[&](fmSpecialItem& win) {
               // Deletes A02's stored 牛肉麵 row after a yes. Its grid row goes too, which is why the
               // grid drops from 5 rows to 4.
               fg->setCurrent(StoreRow(fg, "A02"), Col::colPrice1);
               prompts->yes();
               win.cmdDeleteItem->click();
               EXPECT_EQ(fg->rows(), 4);
               EXPECT_EQ(OverrideRNo("A02", "1", "牛肉麵"), "");
               win.cmdExit->click();
             },
             [&](fmSpecialItem& win) {
               prompts->no();
               win.cmdDeleteALL->click();
               EXPECT_EQ(fg->rows(), 5) << "not confirmed";
               prompts->yes();
               win.cmdDeleteALL->click();
               EXPECT_EQ(fg->rows(), 2) << "only the fixed rows stay";
               const int asked = prompts->asked.size();
               // With only the fixed rows left, 刪除全部 returns without asking.
               win.cmdDeleteALL->click();
               EXPECT_EQ(prompts->asked.size(), asked) << "no store rows: nothing asked";
               win.cmdOK->click();
             }});
  EXPECT_FALSE(ShowBeef());
  EXPECT_TRUE(w.ShowForm(kStores, "1", "麵食", "陽春麵", "1"));
  EXPECT_EQ(SureTexts(), (QStringList{"訊息視窗:確定要刪除此筆設定嗎?", "訊息視窗:確定要刪除全部的設定嗎?",
                                      "訊息視窗:確定要刪除全部的設定嗎?"}));
  EXPECT_EQ(Overrides("B01", "1", "陽春麵"), QStringList{});
  // The count drops only by the stored rows these deletions removed.
  EXPECT_EQ(OverrideCount(), before - 2) << "other items' and categories' rows stay";
  EXPECT_EQ(ErrorBoxes(), 0);
}

// Without MenuSS the grid cannot load. The error box and the err log entry replace the window.
TEST_P(ItemOverrideTest, GridThatCannotLoadIsNotShown) {
  db->exec("DROP TABLE MenuSS");
  Play play;
  EXPECT_FALSE(ShowBeef());
  EXPECT_EQ(play.shown(), 0);
  EXPECT_EQ(ErrorBoxes(), 1);
  EXPECT_TRUE(dir->readErr().contains("fmSpecialItem_InitForm"));
}

// Every test above runs once on each backend.
INSTANTIATE_TEST_SUITE_P(Db, ItemOverrideTest, BothBackends, BackendParamName);

// Writes that fail on PostgreSQL: texts longer than their columns, a trigger refusing deletions.
class ItemOverrideWriteFailureTest : public ItemOverrideTest {};

// Notes whether the window was enabled when each question came.
class WatchEnabled : public ScriptedPrompts {
 public:
  // The window is kept only to read its enabled state when a question comes.
  explicit WatchEnabled(const QWidget* window) : window_(window) {}
  // Records the state first, then answers from the script as ScriptedPrompts would.
  PromptAnswer ask(const PromptRequest& request) override {
    enabled << window_->isEnabled();
    return ScriptedPrompts::ask(request);
  }
  QList<bool> enabled;

 private:
  const QWidget* window_;
};

TEST_P(ItemOverrideWriteFailureTest, FailedWritesAreLoggedAndTheOtherStoresSaved) {
  // Longer than the store column allows, so its insert fails on PostgreSQL.
  const QString longStore = QStringLiteral("STORE-ID-TOO-LONG");
  prompts.reset();
  auto watch = std::make_unique<WatchEnabled>(&w);
  WatchEnabled* watching = watch.get();
  prompts = std::move(watch);
  Play play({[&](fmSpecialItem& win) {
    // 41 characters is more than the remark column allows, so A02's update fails.
    fg->commitEdit(StoreRow(fg, "A02"), Col::colRemark, QString(41, QLatin1Char('x')));
    win.cmdOK->click();
  }});
  // The long store comes first in the list. B01 and A01, saved after its failure, show that a
  // failed insert does not stop the loop.
  EXPECT_TRUE(w.ShowForm(longStore + ",B01,A02,A01", "1", "麵食", "牛肉麵", "1"));
  // Exactly one question is asked during the save, and the window is disabled when it comes.
  EXPECT_EQ(watching->enabled, QList<bool>{false}) << "the window is disabled while it saves";
  EXPECT_TRUE(w.isEnabled());
  // The busy cursor set for the save is removed again.
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);

  const QStringList failures{
      QStringLiteral("單品新增失敗，店代號：") + longStore + QStringLiteral(" 類別：1--牛肉麵"),
      QStringLiteral("單品更新失敗，店代號：A02 類別：1--牛肉麵")};
  EXPECT_EQ(ApLogMessages(), failures);
  const QString log = dir->readLog();
  for (const QString& f : failures) EXPECT_TRUE(log.contains(f)) << f.toStdString();
  // The failed insert leaves the long store's RNO at 0.
  EXPECT_EQ(fg->textMatrix(StoreRow(fg, longStore), Col::colRNo), "0");
  EXPECT_EQ(Overrides("B01", "1", "牛肉麵").size(), 1);
  EXPECT_EQ(Overrides("A01", "1", "牛肉麵").size(), 1) << "the stores after a failure are saved";
  EXPECT_EQ(Overrides("A02", "1", "牛肉麵").value(0).section('|', 9, 9), "店內");
  EXPECT_EQ(ErrorBoxes(), 1) << "the update writer's error box";
}

TEST_P(ItemOverrideWriteFailureTest, DeleteAllStopsAtAFailedDeletionAndListsWhatRemains) {
  // An A02 row for 陽春麵, so that the trigger below has a deletion to refuse.
  db->exec("INSERT INTO MenuSS (StoreID, TypeNo, ItemNo, ItemName, NoSale, Remark) "
           "VALUES ('A02', 1, 0, '陽春麵', '', 'kept')");
  db->exec("CREATE FUNCTION refuse_a02() RETURNS trigger AS $$ BEGIN "
           "IF OLD.StoreID = 'A02' THEN RAISE EXCEPTION 'refused'; END IF; RETURN OLD; "
           "END $$ LANGUAGE plpgsql");
  db->exec("CREATE TRIGGER menuss_refuse_a02 BEFORE DELETE ON MenuSS FOR EACH ROW "
           "EXECUTE FUNCTION refuse_a02()");
  Play play({[&](fmSpecialItem& win) {
    prompts->yes();
    win.cmdDeleteALL->click();
    // Rows 0 and 1 are fixed. Row 2, A02, is the only store row left, since its deletion was
    // refused.
    ASSERT_EQ(fg->rows(), 3) << "the deleted stores left the grid";
    EXPECT_EQ(fg->textMatrix(2, Col::colStoreID), "A02");
    win.cmdOK->click();
  }});
  EXPECT_TRUE(w.ShowForm(kStores, "1", "麵食", "陽春麵", "1"));
  EXPECT_EQ(ErrorBoxes(), 1);
  EXPECT_TRUE(dir->readErr().contains("fmSpecialItem_cmdDeleteALL_Click"));
  // Clicking 確定 after the failure does not write back the rows already deleted.
  EXPECT_TRUE(Overrides("B01", "1", "陽春麵").isEmpty()) << "a deleted row is not written again";
  EXPECT_TRUE(Overrides("A01", "1", "陽春麵").isEmpty());
  EXPECT_EQ(Overrides("A02", "1", "陽春麵").value(0).section('|', 9, 9), "kept");
}

// Only PostgreSQL runs these tests; see the class comment.
INSTANTIATE_TEST_SUITE_P(Db, ItemOverrideWriteFailureTest, ::testing::Values(Backend::PG),
                         BackendParamName);

}  // namespace
