// The old price of an item added to a batch, taken from the earlier batches of that item.
#include <gtest/gtest.h>

#include <QLineEdit>

#include "price_change_page_fixture.h"
#include "pricechange/old_price_search.h"
#include "pricechange/price_change_grid.h"

namespace {

// Builds an earlier change in which only the first old and new prices are set and the other two
// are "0".
EarlierPriceChange Change(const QDate& b, const QDate& e, const QString& oldPrice,
                          const QString& newPrice) {
  return {b, e, {oldPrice, "0", "0"}, {newPrice, "0", "0"}};
}

}  // namespace

// FindOldPrice lists the begin date and new price of each earlier row, adding the end date and old
// price when the end falls before the new begin. The price on the last line wins. Example: a
// 100→120 change for April, with a new begin of May 1, lists 4/1 at 120 and 4/30 at 100, so 100 is
// taken. With a new begin of April 15 the end is not reached, so 120 is taken. A row beginning on
// the new begin date counts. Dates are written without zero padding.
TEST(OldPriceSearch, KeepsThePricesOfTheLatestEventBeforeTheNewBegin) {
  struct Case {
    const char* what;
    QList<EarlierPriceChange> rows;
    QDate begin;
    QString lines;
    QString price1;
  };
  const QDate apr1(2024, 4, 1), apr30(2024, 4, 30), may1(2024, 5, 1), apr15(2024, 4, 15);
  const Case cases[] = {
      {"ended before the batch: its old price again",
       {Change(apr1, apr30, "100", "120")}, may1,
       "2024/4/1 單價為120\r\n2024/4/30 單價為100", "100"},
      {"still running at the batch's begin: its new price",
       {Change(apr1, apr30, "100", "120")}, apr15, "2024/4/1 單價為120", "120"},
      {"begins on the batch's begin date", {Change(apr15, apr30, "100", "130")}, apr15,
       "2024/4/15 單價為130", "130"},
      {"a later change wins, an earlier one after it adds nothing",
       {Change(apr15, QDate(2024, 12, 31), "120", "140"), Change(apr1, QDate(2024, 12, 31), "100", "120")},
       may1, "2024/4/15 單價為140", "140"},
      {"rows of two batches: lines of each row", 
       {Change(apr1, apr15, "100", "110"), Change(QDate(2024, 4, 20), QDate(2024, 12, 31), "100", "125")},
       may1, "2024/4/1 單價為110\r\n2024/4/15 單價為100\r\n2024/4/20 單價為125", "125"},
      {"nothing before the begin date", {Change(may1, QDate(2024, 5, 31), "100", "120")}, apr15,
       "", ""},
  };
  for (const Case& k : cases) {
    const OldPriceFinding f = FindOldPrice(k.rows, k.begin);
    EXPECT_EQ(f.lines, k.lines) << k.what;
    EXPECT_EQ(f.prices.value(0), k.price1) << k.what;
    // found() is true exactly when some line was produced.
    EXPECT_EQ(f.found(), !k.lines.isEmpty()) << k.what;
  }
}

// The message adds a last line naming the date of the final listed line, here 2024/4/30.
TEST(OldPriceSearch, MessageNamesTheDateWhosePricesAreTaken) {
  const OldPriceFinding f =
      FindOldPrice({Change(QDate(2024, 4, 1), QDate(2024, 4, 30), "100", "120")}, QDate(2024, 5, 1));
  EXPECT_EQ(OldPriceMessage(f),
            "2024/4/1 單價為120\r\n2024/4/30 單價為100\r\n將使用2024/4/30的單價作為原價");
}

// The item name has its quote doubled. The begin date is passed already quoted. Today becomes
// 'yyyy/MM/dd 00:00:00', so batches that ended before today are excluded.
TEST(OldPriceSearch, QueryTakesTheItemTheBeginDateAndToday) {
  EXPECT_EQ(OldPriceSql("3", "O'Brien", "'2024/05/01 00:00:00'", QDate(2024, 4, 20)),
            "select * from pricechange  where typeno = 3   and itemname = 'O''Brien'"
            "   and ( dateb <= '2024/05/01 00:00:00'   or datee <= '2024/05/01 00:00:00')"
            "   and datee >= '2024/04/20 00:00:00'");
}

class PriceChangeOldPriceTest : public PriceChangePageTest {};

// Today is pinned to 2024/04/20, so the April batch (100→120, ending 04/30) is still found. A May
// 1 begin takes 100 from its end; an April 15 begin takes 120 from its start. The Sure message
// offers no cancel. Only Price1 changes between the cases: the new prices stay 120/150/180 and
// Price2 stays 0.
TEST_P(PriceChangeOldPriceTest, AddedItemTakesThePriceInForceAtTheBatchBegin) {
  struct Case {
    QString dateB;
    QString message;
    QString price1;
  };
  const Case cases[] = {
      {"2024/05/01",
       "2024/4/1 單價為120\r\n2024/4/30 單價為100\r\n將使用2024/4/30的單價作為原價", "100"},
      {"2024/04/15", "2024/4/1 單價為120\r\n將使用2024/4/1的單價作為原價", "120"},
  };
  // An earlier batch raised 牛肉麵 from 100 to 120 for April.
  AddRow("2024/04/01", "2024/04/30", "1", "1", "牛肉麵", "100", "120");
  // A fixed today keeps the query's "datee >= today" bound the same on every run.
  page->currentDate = [] { return QDate(2024, 4, 20); };
  for (const Case& k : cases) {
    const std::string what = k.dateB.toStdString();
    Open(k.dateB, "");
    prompts->asked.clear();
    PickItems({{"1", "牛肉麵"}});
    page->cmdAddNewItem->click();

    ASSERT_EQ(prompts->countKind(PromptKind::Sure), 1) << what;
    const PromptRequest& sure = prompts->asked.back();
    EXPECT_EQ(sure.kind, PromptKind::Sure) << what;
    EXPECT_EQ(sure.text, k.message) << what;
    EXPECT_EQ(sure.title, "訊息視窗") << what;
    EXPECT_FALSE(sure.askCancel) << what;

    const int r = Row("牛肉麵");
    ASSERT_GT(r, 0) << what;
    const QString rno = fg3->textMatrix(r, Fg3RNo);
    EXPECT_EQ(Stored(rno, "Price1"), k.price1) << what;
    EXPECT_EQ(fg3->textMatrix(r, Fg3Price1), k.price1) << what;
    EXPECT_EQ(Stored(rno, "Price2"), "0") << what;
    EXPECT_EQ(Stored(rno, "NewPrice1"), "120") << what;
    EXPECT_EQ(Stored(rno, "NewPrice2"), "150") << what;
    EXPECT_EQ(fg3->textMatrix(r, Fg3NewPrice3), "180") << what;
  }
}

// With today at 2024/05/02, the April batch ended before today and is not found. No message
// appears, and Price1 is stored as 120 instead of the earlier 100.
TEST_P(PriceChangeOldPriceTest, BatchesEndedBeforeTodayAreNotAsked) {
  AddRow("2024/04/01", "2024/04/30", "1", "1", "牛肉麵", "100", "120");
  page->currentDate = [] { return QDate(2024, 5, 2); };
  Open("2024/05/01", "");
  PickItems({{"1", "牛肉麵"}});
  page->cmdAddNewItem->click();
  EXPECT_EQ(prompts->countKind(PromptKind::Sure), 0);
  const int r = Row("牛肉麵");
  ASSERT_GT(r, 0);
  EXPECT_EQ(Stored(fg3->textMatrix(r, Fg3RNo), "Price1"), "120");
}

INSTANTIATE_TEST_SUITE_P(Db, PriceChangeOldPriceTest, BothBackends, BackendParamName);
