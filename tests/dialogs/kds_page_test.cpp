// The kitchen-display window fmKDSPage: the positions of a page (shared positions, codes that
// are no position, hidden items and categories from 900 up), the colours, GetMenuItem's
// refusals, moving between pages, and choosing a position (occupied, colour pick, leaving).
#include <QLabel>
#include <QPushButton>
#include <functional>
#include <memory>

#include "common/flexgrid.h"
#include "common/status_line.h"
#include "dialogs/fm_kds_page.h"
#include "dialogs/picker_modal.h"
#include "support/scripted_prompts.h"
#include "support/test_env.h"

namespace {

struct KdsItem {
  int typeNo, itemNo;
  const char* name;
  const char* code;
  const char* remark;
};

// Page 3 "熱炒" and page 4 "飲料"; a page "A" that is no digit; items placed on them.
const KdsItem kItems[] = {
    {1, 1, "宮保雞丁", "305", "1"},  {1, 2, "糖醋排骨", "305", ""},   {1, 3, "麻婆豆腐", "301", "3"},
    {1, 4, "客家小炒", "325", "2"},  {1, 950, "隱藏菜", "302", "1"},  {900, 1, "九百類", "303", "1"},
    {2, 1, "紅茶", "401", "4"},      {2, 2, "綠茶", "", ""},          {1, 5, "青菜", "320", "2"},
};

}  // namespace

class KdsPageTest : public ::testing::TestWithParam<Backend> {
 protected:
  void SetUp() override {
    REQUIRE_BACKEND(GetParam());
    qputenv("ZRX_NO_PAUSE", "1");
    dir = std::make_unique<TempProgramDir>();
    prompts = std::make_unique<ScriptedPrompts>();
    db = std::make_unique<TestDb>(GetParam());
    ASSERT_TRUE(db->ok()) << db->error().toStdString();
    db->exec("INSERT INTO MenuType (TypeNo, TypeName) VALUES (1, '熱炒')");
    db->exec("INSERT INTO MenuType (TypeNo, TypeName) VALUES (2, '飲料')");
    db->exec("INSERT INTO MenuType (TypeNo, TypeName) VALUES (900, '特別')");
    for (const char* page : {"('KDSPage', '3', '熱炒出餐')", "('KDSPage', '4', '飲料吧')",
                             "('KDSPage', 'A', '外帶')", "('KPTYPE', '5', '不是頁')"})
      db->exec(QStringLiteral("INSERT INTO xxCODE (CodeType, Code, Dscp) VALUES ") + page);
    for (const KdsItem& i : kItems)
      db->exec(QStringLiteral("INSERT INTO MenuItem (TypeNo, ItemNo, ItemName, ItemCode, Remark) "
                              "VALUES (%1, %2, '%3', '%4', '%5')")
                   .arg(i.typeNo)
                   .arg(i.itemNo)
                   .arg(QString::fromUtf8(i.name), QString::fromUtf8(i.code),
                        QString::fromUtf8(i.remark)));
    window = std::make_unique<fmKDSPage>();
  }
  void TearDown() override {
    SetPickerPlayer({});
    window.reset();
    db.reset();
    prompts.reset();
    dir.reset();
  }

  // Opens the window; `act` plays the user while it is shown.
  bool Show(QString& code, QString& colour, const std::function<void(fmKDSPage&)>& act) {
    played = 0;
    SetPickerPlayer([&](QDialog* d) {
      ++played;
      auto* shown = qobject_cast<fmKDSPage*>(d);
      ASSERT_NE(shown, nullptr);
      act(*shown);
    });
    return window->ShowForm(code, colour);
  }
  // Makes the position with that code (its first row) current.
  static void ChoosePosition(fmKDSPage& w, const QString& code) {
    const int r = w.fgMenu->findRow(code, 1, fmKDSPage::colCode);
    ASSERT_GT(r, 0) << code.toStdString();
    w.fgMenu->setRow(r);
  }
  QStringList Codes() const {
    QStringList codes;
    for (int r = 1; r < window->fgMenu->rows(); ++r) codes << window->fgMenu->textMatrix(r, 0);
    return codes;
  }
  QStringList NamesAt(const QString& code) const {
    QStringList names;
    for (int r = 1; r < window->fgMenu->rows(); ++r)
      if (window->fgMenu->textMatrix(r, 0) == code) names << window->fgMenu->textMatrix(r, 1);
    return names;
  }

  std::unique_ptr<TempProgramDir> dir;
  std::unique_ptr<ScriptedPrompts> prompts;
  std::unique_ptr<TestDb> db;
  std::unique_ptr<fmKDSPage> window;
  int played = 0;
};

TEST_P(KdsPageTest, PositionsOfAPageWithSharedPositionsInRed) {
  ASSERT_TRUE(window->GetMenuItem("3"));
  FlexGrid* fg = window->fgMenu;
  // 20 positions plus one extra row for the second item on 305.
  ASSERT_EQ(fg->rows(), 1 + 21);
  QStringList expected;
  for (int i = 1; i <= 20; ++i) expected << QStringLiteral("3%1").arg(i, 2, 10, QLatin1Char('0'));
  expected.insert(5, "305");
  EXPECT_EQ(Codes(), expected);
  QStringList shared = NamesAt("305");
  shared.sort();
  QStringList bothItems{"宮保雞丁", "糖醋排骨"};
  bothItems.sort();
  EXPECT_EQ(shared, bothItems);
  // Exactly one of the two rows of 305 has its code in red.
  int red = 0;
  for (int r = 1; r < fg->rows(); ++r)
    if (fg->cellForeColor(r, 0) == 0xFF) {
      ++red;
      EXPECT_EQ(fg->textMatrix(r, 0), "305");
    }
  EXPECT_EQ(red, 1);
  // 325 is no position; a hidden item and a category from 900 up are never placed.
  EXPECT_FALSE(Codes().contains("325"));
  EXPECT_EQ(NamesAt("302"), QStringList{""});
  EXPECT_EQ(NamesAt("303"), QStringList{""});
  // An item's row: name, category, key (hidden column) and colour code.
  const int r301 = fg->findRow("301", 1, 0);
  EXPECT_EQ(fg->textMatrix(r301, 1), "麻婆豆腐");
  EXPECT_EQ(fg->textMatrix(r301, 2), "熱炒");
  EXPECT_EQ(fg->textMatrix(r301, 3),
            db->scalar("Select RNo from MenuItem Where ItemName = '麻婆豆腐'"));
  EXPECT_EQ(fg->textMatrix(r301, 4), "3");
  EXPECT_TRUE(fg->colHidden(3));
  EXPECT_EQ(fg->row(), -1);  // no data row current
}

TEST_P(KdsPageTest, ColoursOfTheNameCell) {
  ASSERT_TRUE(window->GetMenuItem("3"));
  FlexGrid* fg = window->fgMenu;
  struct Case {
    const char* code;
    long back, fore;
  };
  const Case cases[] = {{"301", 0x2, 0xFFFFFF}, {"320", 0xFF8080, -1}};
  for (const Case& k : cases) {
    const int r = fg->findRow(k.code, 1, 0);
    EXPECT_EQ(fg->cellBackColor(r, 1), k.back) << k.code;
    EXPECT_EQ(fg->cellForeColor(r, 1), k.fore) << k.code;
  }
  // The two items of 305: red (1) and green (empty).
  QList<long> backs;
  for (int r = 1; r < fg->rows(); ++r)
    if (fg->textMatrix(r, 0) == "305") backs << fg->cellBackColor(r, 1);
  std::sort(backs.begin(), backs.end());
  EXPECT_EQ(backs, (QList<long>{0xFF, 0xFF00}));
  ASSERT_TRUE(window->GetMenuItem("4"));
  EXPECT_EQ(fg->cellBackColor(fg->findRow("401", 1, 0), 1), 0xFFFFFF);

  const std::pair<QString, long> codes[] = {{"1", 0xFF},     {"2", 0xFF8080}, {"3", 0x2},
                                            {"4", 0xFFFFFF}, {"", 0xFF00},    {"9", 0xFF00}};
  for (const auto& [colour, back] : codes) EXPECT_EQ(fmKDSPage::ColourBack(colour), back);
}

TEST_P(KdsPageTest, GetMenuItemRefusals) {
  ASSERT_TRUE(window->GetMenuItem("3"));
  const QStringList page3 = Codes();
  // Not a digit from 0 to 9: false at once, the grid as it was.
  for (const char* p : {"A", "10", "", "-1", "3x", "."}) {
    EXPECT_FALSE(window->GetMenuItem(p)) << p;
    EXPECT_EQ(Codes(), page3) << p;
  }
  // A page without items: false after listing its 20 free positions.
  EXPECT_FALSE(window->GetMenuItem("5"));
  ASSERT_EQ(window->fgMenu->rows(), 21);
  EXPECT_EQ(window->fgMenu->textMatrix(1, 0), "501");
  EXPECT_EQ(window->fgMenu->textMatrix(20, 0), "520");
  EXPECT_EQ(NamesAt("501"), QStringList{""});
}

TEST_P(KdsPageTest, PageListAndMovingBetweenPages) {
  QString code, colour;
  EXPECT_FALSE(Show(code, colour, [&](fmKDSPage& w) {
    // The pages of type KDSPage in code order; the first page is shown.
    ASSERT_EQ(w.fgKDSPage->rows(), 4);
    EXPECT_EQ(w.fgKDSPage->textMatrix(1, 0), "3");
    EXPECT_EQ(w.fgKDSPage->textMatrix(1, 1), "熱炒出餐");
    EXPECT_EQ(w.fgKDSPage->textMatrix(2, 0), "4");
    EXPECT_EQ(w.fgKDSPage->textMatrix(3, 0), "A");
    EXPECT_EQ(w.fgMenu->textMatrix(1, 0), "301");
    EXPECT_TRUE(w.lblNote->text().contains(" 空白: 綠色"));
    w.fgKDSPage->setRow(2);
    EXPECT_EQ(w.fgMenu->textMatrix(1, 0), "401");
    EXPECT_EQ(w.fgMenu->textMatrix(1, 1), "紅茶");
    // Page "A" is no digit: the positions of page 4 stay.
    w.fgKDSPage->setRow(3);
    EXPECT_EQ(w.fgMenu->textMatrix(1, 0), "401");
    w.cmdCancel->click();
  }));
  EXPECT_EQ(played, 1);
  EXPECT_TRUE(code.isEmpty());
}

TEST_P(KdsPageTest, OccupiedPositionIsRefused) {
  QString code, colour;
  EXPECT_FALSE(Show(code, colour, [&](fmKDSPage& w) {
    for (const char* taken : {"305", "301"}) {
      ChoosePosition(w, taken);
      w.cmdOK->click();
      EXPECT_EQ(w.elaMsg->text(), "該代碼已被使用，請重新選擇") << taken;
      EXPECT_TRUE(w.isVisible());
    }
    // The extra row of a shared position is occupied as well.
    const int extra = w.fgMenu->findRow("305", w.fgMenu->findRow("305", 1, 0) + 1, 0);
    ASSERT_GT(extra, 0);
    w.fgMenu->setRow(extra);
    w.elaMsg->clear();
    w.cmdOK->click();
    EXPECT_EQ(w.elaMsg->text(), "該代碼已被使用，請重新選擇");
    w.cmdCancel->click();
  }));
  EXPECT_EQ(prompts->countKind(PromptKind::Pick), 0);
  EXPECT_TRUE(code.isEmpty());
  EXPECT_TRUE(colour.isEmpty());
}

TEST_P(KdsPageTest, FreePositionWithAColour) {
  struct Case {
    PromptAnswer pick;
    QString colour;
  };
  const Case cases[] = {
      {{true, "2", QStringList{"2", "藍色"}}, "2"},
      {{true, "", QStringList{"", "綠色"}}, ""},  // green is the empty code
  };
  for (const Case& k : cases) {
    prompts->answer(k.pick.ok, k.pick.text, k.pick.value);
    QString code = "x", colour = "x";
    EXPECT_TRUE(Show(code, colour, [&](fmKDSPage& w) {
      ChoosePosition(w, "306");
      w.cmdOK->click();
      EXPECT_FALSE(w.isVisible());
    }));
    EXPECT_EQ(code, "306");
    EXPECT_EQ(colour, k.colour);
    const PromptRequest& asked = prompts->asked.back();
    EXPECT_EQ(asked.kind, PromptKind::Pick);
    EXPECT_EQ(asked.extra.value("window").toString(), "frmPickF2");
    EXPECT_EQ(asked.extra.value("head1").toString(), "KDS顏色");
    EXPECT_EQ(asked.extra.value("rows").toStringList(),
              (QStringList{"1\t紅色", "2\t藍色", "3\t黑色", "4\t白色", "\t綠色"}));
  }
}

TEST_P(KdsPageTest, CancelledColourPickKeepsTheWindowOpen) {
  prompts->no();
  QString code, colour;
  EXPECT_FALSE(Show(code, colour, [&](fmKDSPage& w) {
    ChoosePosition(w, "307");
    w.cmdOK->click();
    EXPECT_TRUE(w.isVisible());
    w.cmdCancel->click();
  }));
  EXPECT_EQ(prompts->countKind(PromptKind::Pick), 1);
  EXPECT_TRUE(code.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Db, KdsPageTest, BothBackends, BackendParamName);
