// The pick conveniences over the Prompts seam: the questions they ask and how they read the
// answers (a script stands in for the windows).
#include <gtest/gtest.h>

#include <QLineEdit>
#include <functional>

#include "db/recordset.h"
#include "dialogs/pickers.h"
#include "support/scripted_prompts.h"

namespace {

// Wraps each row's string list as one QVariant, which is the list-of-rows form a pick answer
// carries.
QVariantList Rows(const QList<QStringList>& rows) {
  QVariantList v;
  for (const QStringList& r : rows) v << QVariant(r);
  return v;
}

// Reads one string from the request's extra map. A missing key gives an empty string.
QString Extra(const PromptRequest& r, const char* key) {
  return r.extra.value(QLatin1String(key)).toString();
}

// Each convenience must ask exactly one Pick question that names its window class and method, and
// carries the sql or rows it was given plus any captions.
TEST(PickersTest, QuestionsNameWindowMethodAndList) {
  struct Case {
    const char* name;
    std::function<void()> call;
    QString window, method, sql;
    QStringList rows;
    QString head1, head2;
  };
  QString s1, s2;
  QStringList list;
  QList<QStringList> lists;
  QList<QPair<QString, QString>> pairs;
  const QString sql = QStringLiteral("Select Code, Dscp FROM xxCODE");
  const QStringList depts = {"K1\tK1部門", "K2\tK2部門"};
  // A case that lists fewer values leaves the remaining fields empty. The expectations below then
  // require those keys to be empty or absent.
  const std::vector<Case> cases = {
      {"ShowPickInto", [&] { ShowPickInto(sql, nullptr, nullptr, "代號", "名稱"); },
       "frmCombo", "ShowPick", sql, {}, "代號", "名稱"},
      {"PickCodeFromSql", [&] { PickCodeFromSql(sql, s1); }, "frmCombo", "PickItem", sql},
      {"PickCodeFromRows", [&] { PickCodeFromRows(depts, s1); }, "frmCombo", "SelectItem", {},
       depts},
      {"PickValue", [&] { PickValue(sql, s1); }, "frmPickF1", "PickItem", sql},
      {"PickCodeDscp", [&] { PickCodeDscp(sql, s1, s2, QString(), "說明2"); }, "frmPickF2",
       "PickRST", sql, {}, "", "說明2"},
      {"PickCodeDscpFromList", [&] { PickCodeDscpFromList(depts, s1, s2, "廚房部門"); },
       "frmPickF2", "PickList", {}, depts, "廚房部門"},
      {"SelectRow", [&] { SelectRow(sql, list); }, "frmSelect", "PickRST", sql},
      {"SelectRows", [&] { SelectRows(sql, lists); }, "frmSelect", "PickRST", sql},
      {"SelectOneStore", [&] { SelectOneStore(s1, s2); }, "fmStoreDisp", "SelectOneStore"},
      {"SelectStores", [&] { SelectStores(list); }, "fmStoreDisp", "SelectStore"},
      {"SelectMenuItems", [&] { SelectMenuItems(pairs); }, "fmMenuDisp", "SelectItem"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new script for each case, so asked holds only that case's question.
    ScriptedPrompts script;
    c.call();
    ASSERT_EQ(script.asked.size(), 1);
    const PromptRequest& r = script.asked.front();
    EXPECT_EQ(r.kind, PromptKind::Pick);
    EXPECT_EQ(Extra(r, "window"), c.window);
    EXPECT_EQ(Extra(r, "method"), c.method);
    EXPECT_EQ(Extra(r, "sql"), c.sql);
    EXPECT_EQ(r.extra.value("rows").toStringList(), c.rows);
    EXPECT_EQ(Extra(r, "head1"), c.head1);
    EXPECT_EQ(Extra(r, "head2"), c.head2);
  }
}

TEST(PickersTest, SelectQuestionsCarryHeaderTitleAndSelectionKind) {
  ScriptedPrompts script;
  QList<QStringList> rows;
  QStringList row;
  // SelectRows asks for multi-row selection and leaves singleButton off. The true fifth argument
  // of SelectRow asks for singleButton with multi off.
  SelectRows("select 1", rows, "編號|類別名稱", "選擇要更新的類別");
  SelectRow("select 1", row, QString(), QString(), true);
  ASSERT_EQ(script.asked.size(), 2);
  EXPECT_EQ(Extra(script.asked[0], "head"), QStringLiteral("編號|類別名稱"));
  EXPECT_EQ(script.asked[0].title, QStringLiteral("選擇要更新的類別"));
  EXPECT_TRUE(script.asked[0].extra.value("multi").toBool());
  EXPECT_FALSE(script.asked[0].extra.value("singleButton").toBool());
  EXPECT_FALSE(script.asked[1].extra.value("multi").toBool());
  EXPECT_TRUE(script.asked[1].extra.value("singleButton").toBool());
}

TEST(PickersTest, RecordSetGoesWithTheQuestion) {
  RecordSet rs;
  rs.setColumns({"Code"}, {FieldKind::Text});
  rs.addRow({QVariant("A")});
  rs.setOpen(true);
  // Records the record set the request points to and answers ok with code A. Its answer carries no
  // description column.
  struct Probe : Prompts {
    const RecordSet* seen = nullptr;
    PromptAnswer ask(const PromptRequest& r) override {
      seen = r.list;
      return {true, "A", QVariant(QStringList{"A"})};
    }
  } probe;
  // installPrompts returns the previous prompts, which are put back at the end.
  Prompts* previous = installPrompts(&probe);
  QString value, dscp;
  EXPECT_TRUE(PickValue(rs, value));
  EXPECT_EQ(probe.seen, &rs);
  EXPECT_EQ(value, QStringLiteral("A"));
  probe.seen = nullptr;
  EXPECT_TRUE(PickCodeDscp(rs, value, dscp));
  EXPECT_EQ(probe.seen, &rs);
  // With a one-cell answer row, the description comes back empty.
  EXPECT_EQ(dscp, QString());
  installPrompts(previous);
}

TEST(PickersTest, AnswersUnpackIntoTheOutputs) {
  ScriptedPrompts script;
  QString code, dscp, zone, store;
  QLineEdit box1, box2;

  // An answer is ok, the code, and the data. ShowPickInto writes cell 0 and cell 1 of the single
  // row into the two boxes.
  script.answer(true, "2", Rows({{"2", "麵類"}}));
  EXPECT_TRUE(ShowPickInto("q", &box1, &box2));
  EXPECT_EQ(box1.text(), QStringLiteral("2"));
  EXPECT_EQ(box2.text(), QStringLiteral("麵類"));

  // A single row may come as a plain string list.
  script.answer(true, "K2", QStringList{"K2", "K2部門"});
  EXPECT_TRUE(PickCodeDscpFromList({}, code, dscp));
  EXPECT_EQ(code, QStringLiteral("K2"));
  EXPECT_EQ(dscp, QStringLiteral("K2部門"));

  script.answer(true, "S11", Rows({{"B", "S11"}}));
  // The zone and the store are read from cells 0 and 1 of the row.
  EXPECT_TRUE(SelectOneStore(zone, store));
  EXPECT_EQ(zone, QStringLiteral("B"));
  EXPECT_EQ(store, QStringLiteral("S11"));

  QStringList stores = {"old"};
  script.answer(true, "S01", Rows({{"A", "S02"}, {"B", "S13"}}));
  // The store list is replaced by column 1 of each row. The answered code S01 plays no part in it.
  EXPECT_TRUE(SelectStores(stores));
  EXPECT_EQ(stores, (QStringList{"S02", "S13"}));

  // A store clicked twice leaves no mark and is still a choice.
  script.answer(true, "S01", QVariantList());
  EXPECT_TRUE(SelectStores(stores));
  EXPECT_TRUE(stores.isEmpty());

  QList<QPair<QString, QString>> items;
  // Each item pair is taken from column 0 and column 2 of a row, so the type number and name, not
  // the item number and kitchen.
  script.answer(true, "牛肉麵", Rows({{"1", "2", "雞腿飯", "K2"}, {"2", "1", "牛肉麵", "K1"}}));
  EXPECT_TRUE(SelectMenuItems(items));
  EXPECT_EQ(items, (QList<QPair<QString, QString>>{{"1", "雞腿飯"}, {"2", "牛肉麵"}}));

  // frmSelect closed with Enter: no code, the current row.
  QStringList row;
  script.answer(true, "", Rows({{"3", "飲料"}}));
  EXPECT_TRUE(SelectRow("q", row));
  EXPECT_EQ(row, (QStringList{"3", "飲料"}));
}

TEST(PickersTest, NoChoiceLeavesTheOutputsUntouched) {
  ScriptedPrompts script;  // every question answered with ok = false
  QString code = "c", dscp = "d", zone = "z", store = "s";
  QLineEdit box1("b1"), box2("b2");
  QStringList stores = {"S01"};
  QList<QPair<QString, QString>> items = {{"1", "x"}};
  QStringList row = {"r"};
  QList<QStringList> rows = {{"r"}};
  EXPECT_FALSE(ShowPickInto("q", &box1, &box2));
  EXPECT_FALSE(PickCodeFromSql("q", code, &dscp));
  EXPECT_FALSE(PickCodeFromRows({}, code, &dscp));
  EXPECT_FALSE(PickValue("q", code));
  EXPECT_FALSE(PickCodeDscp("q", code, dscp));
  EXPECT_FALSE(PickCodeDscpFromList({}, code, dscp));
  EXPECT_FALSE(SelectRow("q", row));
  EXPECT_FALSE(SelectRows("q", rows));
  EXPECT_FALSE(SelectOneStore(zone, store));
  EXPECT_FALSE(SelectStores(stores));
  EXPECT_FALSE(SelectMenuItems(items));
  // Joining the outputs checks all of them in one comparison.
  EXPECT_EQ(box1.text() + box2.text(), QStringLiteral("b1b2"));
  EXPECT_EQ(code + dscp + zone + store, QStringLiteral("cdzs"));
  EXPECT_EQ(stores, QStringList{"S01"});
  EXPECT_EQ(items.size(), 1);
  EXPECT_EQ(row, QStringList{"r"});
  EXPECT_EQ(rows.size(), 1);
}

}  // namespace
