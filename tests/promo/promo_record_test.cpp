// The promotion record: types, date fields, the record check, the writers and the table.
#include <gtest/gtest.h>

#include <functional>

#include "common/app_settings.h"
#include "db/adodb.h"
#include "promo/promo_record.h"
#include "promo/promo_table.h"
#include "support/test_env.h"

namespace {

// CheckPromoRecord accepts this record unchanged, and each case below changes one field of it.
PromoL2Row ValidRow() {
  PromoL2Row r;
  r.PromoName = QStringLiteral("珍奶第二杯半價");
  r.MatchItem = QStringLiteral("珍珠奶茶");
  r.PDateB = QStringLiteral("2024/05/01");
  r.PDateE = QStringLiteral("2024/05/31");
  r.PromoType = QStringLiteral("II");
  r.MatchQty = QStringLiteral("2");
  r.PriceCode = QStringLiteral("50");
  r.UserID = QStringLiteral("ZAVI");
  return r;
}

}  // namespace

// A valid type is empty, blank, or one of the six uppercase codes, with surrounding spaces
// ignored. Lowercase and three-letter codes fail.
TEST(PromoRecord, TypesAreEmptyOrOneOfTheSixCodes) {
  const struct {
    const char* type;
    bool ok;
  } cases[] = {{"", true},   {"  ", true}, {"TA", true}, {"TD", true}, {"II", true},
               {"AB", true}, {"KK", true}, {"GG", true}, {" GG ", true}, {"tx", false},
               {"TX", false}, {"ta", false}, {"TAB", false}};
  for (const auto& c : cases)
    EXPECT_EQ(IsPromoType(QString::fromUtf8(c.type)), c.ok) << c.type;
  // PromoTypes pairs each code with its label, with TA first.
  ASSERT_EQ(PromoTypes().size(), 6);
  EXPECT_EQ(PromoTypes()[0].first, QStringLiteral("TA"));
  EXPECT_EQ(PromoTypes()[5].second, QStringLiteral("自訂群組"));
}

TEST(PromoRecord, DateFieldsGetSeparatorsAndAreRewrittenAsYearMonthDay) {
  TempProgramDir dir;
  // Eight digits get slashes, and one-digit parts are padded, so 2024/5/1 becomes 2024/05/01. An
  // empty date passes. A refused date, such as 2024/02/31 or six digits, is left as typed.
  const struct {
    const char* typed;
    bool ok;
    const char* after;
  } cases[] = {{"20240501", true, "2024/05/01"}, {"2024/05/01", true, "2024/05/01"},
               {"2024/5/1", true, "2024/05/01"}, {"", true, ""},
               {"20240231", false, "20240231"},  {"2024/13/01", false, "2024/13/01"},
               {"abc", false, "abc"},            {"202405", false, "202405"},
               {"2024/05", false, "2024/05"}};
  for (const auto& c : cases) {
    QString text = QString::fromUtf8(c.typed);
    // NormalisePromoDate edits the text in place and returns whether it passed.
    EXPECT_EQ(NormalisePromoDate(text), c.ok) << c.typed;
    EXPECT_EQ(text, QString::fromUtf8(c.after)) << c.typed;
  }
  // With another date separator the stored form stays YYYY/MM/DD, and the stored dates
  // (with "/") are still accepted.
  App().DateSep = "-";
  // With DateSep set to "-", dashes, slashes and no separator are all accepted and surrounding
  // spaces are trimmed, but the stored form keeps slashes.
  for (const char* typed : {"20240501", "2024-05-01", "2024/05/01", "2024-5-1", " 2024/05/01 "}) {
    QString text = QString::fromUtf8(typed);
    EXPECT_TRUE(NormalisePromoDate(text)) << typed;
    EXPECT_EQ(text, QStringLiteral("2024/05/01")) << typed;
  }
  // Dots, impossible days, trailing junk and an inner space all fail, and the text stays exactly
  // as typed.
  for (const char* typed : {"2024.05.01", "2024-02-30", "2024/05-01x", "2024/ 5/01"}) {
    QString text = QString::fromUtf8(typed);
    EXPECT_FALSE(NormalisePromoDate(text)) << typed;
    EXPECT_EQ(text, QString::fromUtf8(typed));
  }
}

TEST(PromoRecord, TheDatePickersAnswerBecomesTheStoredForm) {
  TempProgramDir dir;
  // The picker's text follows App().Calendar in any case. CC years are Republic-of-China years
  // plus 1911, so 113 becomes 2024. CCMMDD 1130305 splits as 113, 03, 05. YY 24 becomes 2024.
  const struct {
    const char* calendar;
    const char* sep;
    const char* picked;
    const char* box;  // "" when the answer is refused
  } cases[] = {
      {"YYYY/MM/DD", "/", "2024/03/05", "2024/03/05"},
      {"YYYY/MM/DD", "-", "2024-03-05", "2024/03/05"},
      {"CC/MM/DD", "/", "113/03/05", "2024/03/05"},  // Republic-of-China year
      {"cc/mm/dd", "-", "113-03-05", "2024/03/05"},
      {"CCMMDD", "/", "1130305", "2024/03/05"},
      {"YY/MM/DD", "/", "24/03/05", "2024/03/05"},
      {"YYYY/MM/DD", "/", "abc", ""},
      {"CC/MM/DD", "/", "113/02/30", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.calendar) + " " + c.picked);
    App().Calendar = QString::fromUtf8(c.calendar);
    App().DateSep = QString::fromUtf8(c.sep);
    QString box;
    // The return is true exactly when a box value is expected, tested through the first character
    // of the C string.
    EXPECT_EQ(PromoDateFromPicker(QString::fromUtf8(c.picked), box), *c.box != 0);
    EXPECT_EQ(box, QString::fromUtf8(c.box));
    // An accepted value goes through the box's own check again to show it is already in stored
    // form.
    if (*c.box) {
      QString again = box;  // the box's own check takes it as it stands
      EXPECT_TRUE(NormalisePromoDate(again));
      EXPECT_EQ(again, box);
    }
  }
}

TEST(PromoRecord, RecordCheckRulesInTheirOrder) {
  // Each case changes ValidRow and expects only the first message the check returns, so the order
  // of the rules is itself under test.
  const struct {
    const char* what;
    std::function<void(PromoL2Row&)> change;
    const char* message;
  } cases[] = {
      {"valid", [](PromoL2Row&) {}, ""},
      {"empty name", [](PromoL2Row& r) { r.PromoName = QStringLiteral("   "); }, "促銷方案名稱一定要輸入"},
      {"no dates",
       [](PromoL2Row& r) {
         r.PDateB.clear();
         r.PDateE.clear();
       },
       "有效日期至少要輸入一個"},
      {"only a start", [](PromoL2Row& r) { r.PDateE.clear(); }, ""},
      {"only an end", [](PromoL2Row& r) { r.PDateB.clear(); }, ""},
      {"start after end", [](PromoL2Row& r) { r.PDateB = QStringLiteral("2024/06/01"); },
       "有效日期起日大於迄日"},
      {"same day", [](PromoL2Row& r) { r.PDateB = r.PDateE; }, ""},
      {"unknown type", [](PromoL2Row& r) { r.PromoType = QStringLiteral("tx"); }, "促銷類型錯誤"},
      {"empty type", [](PromoL2Row& r) { r.PromoType.clear(); }, ""},
      {"no trigger", [](PromoL2Row& r) { r.MatchItem.clear(); }, "促銷商品和促銷群組至少要輸入一個"},
      {"trigger group only",
       [](PromoL2Row& r) {
         // A trigger group alone is enough, as is a trigger item alone.
         r.MatchItem.clear();
         r.MatchGroup = QStringLiteral("G1");
       },
       ""},
      {"invalid start", [](PromoL2Row& r) { r.PDateB = QStringLiteral("2024/02/30"); },
       "有效起日日期格式錯誤"},
      {"letters as start", [](PromoL2Row& r) { r.PDateB = QStringLiteral("abc"); },
       "有效起日日期格式錯誤"},
      {"invalid end alone",
       [](PromoL2Row& r) {
         r.PDateB.clear();
         r.PDateE = QStringLiteral("2024/13/01");
       },
       "有效迄日日期格式錯誤"},
      {"typed start without separators", [](PromoL2Row& r) { r.PDateB = QStringLiteral("20240501"); }, ""},
      {"letters as quantity", [](PromoL2Row& r) { r.MatchQty = QStringLiteral("abc"); },
       "核對數量必須是數字"},
      {"quantity with a unit", [](PromoL2Row& r) { r.MatchQty = QStringLiteral("2個"); },
       "核對數量必須是數字"},
      {"letters as discount code", [](PromoL2Row& r) { r.PriceCode = QStringLiteral("5O"); },
       "折扣代碼必須是數字"},
      {"empty discount code", [](PromoL2Row& r) { r.PriceCode.clear(); }, ""},
      {"comma in the name", [](PromoL2Row& r) { r.PromoName = QStringLiteral("買一,送一"); },
       "促銷名稱不可含有逗號 \",\" (分店讀取促銷檔時會錯位)"},
      {"comma in the remark", [](PromoL2Row& r) { r.Remark = QStringLiteral("限內用,外帶除外"); },
       "備註不可含有逗號 \",\" (分店讀取促銷檔時會錯位)"},
      {"comma in a group", [](PromoL2Row& r) { r.CheckGroup = QStringLiteral("G1,G2"); },
       "折扣群組不可含有逗號 \",\" (分店讀取促銷檔時會錯位)"},
      {"comma in the store", [](PromoL2Row& r) { r.StoreID = QStringLiteral("A01,A02"); },
       "適用分店不可含有逗號 \",\" (分店讀取促銷檔時會錯位)"},
      {"full-width comma is text", [](PromoL2Row& r) { r.Remark = QStringLiteral("內用，外帶"); }, ""},
      {"name checked before dates",
       [](PromoL2Row& r) {
         r.PromoName.clear();
         r.PDateB.clear();
         r.PDateE.clear();
       },
       "促銷方案名稱一定要輸入"},
  };
  // The last case breaks both the name and the dates, and only the name message comes back.
  for (const auto& c : cases) {
    PromoL2Row r = ValidRow();
    c.change(r);
    EXPECT_EQ(CheckPromoRecord(r), QString::fromUtf8(c.message)) << c.what;
  }
  // The dates of a record that passes are in the stored form.
  PromoL2Row typed = ValidRow();
  // A passing record has its dates rewritten in place, as NormalisePromoDate would.
  typed.PDateB = QStringLiteral("20240501");
  typed.PDateE = QStringLiteral("2024/6/1");
  EXPECT_EQ(CheckPromoRecord(typed), QString());
  EXPECT_EQ(typed.PDateB, QStringLiteral("2024/05/01"));
  EXPECT_EQ(typed.PDateE, QStringLiteral("2024/06/01"));
}

TEST(PromoRecord, RecordCheckSetsQuantityAndCopiesTheTriggerIntoEmptyDiscountFields) {
  // A zero, blank or zero-with-decimals quantity becomes 1.
  for (const char* qty : {"0", "", "  ", "0.00"}) {
    PromoL2Row r = ValidRow();
    r.MatchQty = QString::fromUtf8(qty);
    EXPECT_EQ(CheckPromoRecord(r), QString());
    EXPECT_EQ(r.MatchQty, QStringLiteral("1")) << qty;
  }
  PromoL2Row r = ValidRow();
  // With both discount fields empty, the trigger item and group are copied into them, and a
  // quantity of 2 is kept.
  r.MatchGroup = QStringLiteral("G1");
  EXPECT_EQ(CheckPromoRecord(r), QString());
  EXPECT_EQ(r.MatchQty, QStringLiteral("2"));
  EXPECT_EQ(r.CheckItem, QStringLiteral("珍珠奶茶"));
  EXPECT_EQ(r.CheckGroup, QStringLiteral("G1"));

  // A discounted group alone is kept.
  PromoL2Row own = ValidRow();
  // Once a discount field is set, the empty one is not filled from the trigger.
  own.CheckGroup = QStringLiteral("G2");
  EXPECT_EQ(CheckPromoRecord(own), QString());
  EXPECT_EQ(own.CheckItem, QString());
  EXPECT_EQ(own.CheckGroup, QStringLiteral("G2"));
}

TEST(PromoRecord, OpenDatesAreStoredAsMarkersAndShownEmpty) {
  PromoL2Row r;
  // On an empty row FillOpenDates writes both markers. PromoDateShown turns either marker into an
  // empty string and leaves a real date unchanged.
  FillOpenDates(r);
  EXPECT_EQ(r.PDateB, QStringLiteral("0000/00/00"));
  EXPECT_EQ(r.PDateE, QStringLiteral("9999/99/99"));
  EXPECT_EQ(PromoDateShown(QStringLiteral("0000/00/00")), QString());
  EXPECT_EQ(PromoDateShown(QStringLiteral("9999/99/99")), QString());
  EXPECT_EQ(PromoDateShown(QStringLiteral("2024/05/01")), QStringLiteral("2024/05/01"));
}

class PromoRecordDb : public ::testing::TestWithParam<Backend> {
 protected:
  // Skips unless the back end is available, then opens the program folder and the database in that
  // order.
  void SetUp() override {
    REQUIRE_BACKEND(GetParam());
    dir = std::make_unique<TempProgramDir>();
    db = std::make_unique<TestDb>(GetParam());
    ASSERT_TRUE(db->ok()) << db->error().toStdString();
  }
  std::unique_ptr<TempProgramDir> dir;
  std::unique_ptr<TestDb> db;
};

TEST_P(PromoRecordDb, TableIsCreatedWhenMissingAndLeftWhenPresent) {
  // The existing table and its row survive the check.
  db->exec(QStringLiteral("INSERT INTO PROMOL2 (PromoName) VALUES ('kept')"));
  EXPECT_TRUE(CheckTable_PromoL2(HQConnection()));
  EXPECT_EQ(db->count(QStringLiteral("select count(*) from PROMOL2")), 1);
  db->exec(QStringLiteral("DROP TABLE PROMOL2"));
  // After the drop the check recreates the table, and the first insert gets record number 1.
  EXPECT_TRUE(CheckTable_PromoL2(HQConnection()));
  PromoL2Row r = ValidRow();
  ASSERT_TRUE(ADD_PromoL2(r));
  EXPECT_EQ(r.RNo, QStringLiteral("1"));
  // MatchQty reads back as the text 2.
  EXPECT_EQ(db->scalar(QStringLiteral("select MatchQty from PROMOL2")), QStringLiteral("2"));
}

TEST_P(PromoRecordDb, WritersInsertWithRecordNumberAndUpdateEveryColumn) {
  PromoL2Row a = ValidRow();
  a.PromoName = QStringLiteral("Joe's 特價");
  a.PDateE.clear();
  // With only the end cleared, FillOpenDates supplies 9999/99/99 for it.
  FillOpenDates(a);
  ASSERT_TRUE(ADD_PromoL2(a));
  PromoL2Row b = ValidRow();
  ASSERT_TRUE(ADD_PromoL2(b));
  // Each insert gets the next record number.
  EXPECT_EQ(b.RNo.toInt(), a.RNo.toInt() + 1);
  EXPECT_EQ(db->scalar(QStringLiteral("select PromoName from PROMOL2 where RNo = ") + a.RNo),
            QStringLiteral("Joe's 特價"));
  EXPECT_EQ(db->scalar(QStringLiteral("select PDateE from PROMOL2 where RNo = ") + a.RNo),
            QStringLiteral("9999/99/99"));
  // Each insert sets FileDate.
  EXPECT_EQ(db->count(QStringLiteral("select count(*) from PROMOL2 where FileDate is null")), 0);

  b.Remark = QStringLiteral("改");
  b.PriceCode = QStringLiteral("12.5");
  // Only the updated row gets an UpdDate.
  ASSERT_TRUE(UPD_PROMOL2(b));
  EXPECT_EQ(db->scalar(QStringLiteral("select Remark from PROMOL2 where RNo = ") + b.RNo),
            QStringLiteral("改"));
  EXPECT_EQ(db->scalar(QStringLiteral("select PriceCode from PROMOL2 where RNo = ") + b.RNo),
            QStringLiteral("12.5"));
  EXPECT_EQ(db->count(QStringLiteral("select count(*) from PROMOL2 where UpdDate is not null")), 1);
}

INSTANTIATE_TEST_SUITE_P(Db, PromoRecordDb, BothBackends, BackendParamName);
