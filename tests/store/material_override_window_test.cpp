// fmSpecialMat: the store substitutes of one material of one item, and its launcher on the
// tab "用料". The window is played offscreen: a player edits cells and clicks buttons in place
// of a person; frmSure is answered by the scripted prompts.
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <functional>

#include "common/flexgrid.h"
#include "common/flexgrid_model.h"
#include "common/status_line.h"
#include "db/menu_schema.h"
#include "dialogs/picker_modal.h"
#include "menu/usage/usage_page.h"
#include "store/material_override_window.h"
#include "support/window_fixture.h"

namespace {

using Step = std::function<void(fmSpecialMat& w)>;

// Plays the window while it lives: each ShowForm hands the window to the next step.
class PlayWindow {
 public:
  // The previous player is saved, to be restored on destruction. Each call counts a show and
  // checks the dialog is an fmSpecialMat. The front step is moved out and erased before it runs,
  // so a step whose action starts another ShowForm passes the next step on to it. ASSERT_NE leaves
  // only the lambda; with no steps left, the window is counted but not played.
  explicit PlayWindow(std::vector<Step> steps) : steps_(std::move(steps)) {
    previous_ = SetPickerPlayer([this](QDialog* d) {
      ++shown_;
      auto* w = qobject_cast<fmSpecialMat*>(d);
      ASSERT_NE(w, nullptr) << d->objectName().toStdString();
      if (steps_.empty()) return;
      Step step = std::move(steps_.front());
      steps_.erase(steps_.begin());
      step(*w);
    });
  }
  // Restores the player, so windows shown after this object is gone are not played by its steps.
  ~PlayWindow() { SetPickerPlayer(previous_); }
  int shown() const { return shown_; }

 private:
  std::vector<Step> steps_;
  PickerPlayer previous_;
  int shown_ = 0;
};

// All columns are joined, the hidden RNo included, so row strings end with the stored key or an
// empty cell.
QString RowText(const FlexGrid* fg, int r) {
  QStringList cells;
  for (int c = 0; c < fg->cols(); ++c) cells << fg->textMatrix(r, c);
  return cells.join(QLatin1Char('|'));
}

int StoreRow(const FlexGrid* fg, const QString& store) {
  const int r = fg->findRow(store, 1, fmSpecialMat::ColStore);
  // Row 0 holds the captions, so a store is only ever found at row 1 or below.
  EXPECT_GT(r, 0) << store.toStdString();
  return r;
}

// Clicks the window's button with this caption.
void ClickButton(QWidget& window, const QString& caption) {
  // The caption must match exactly, mnemonic included, for example "&Z結束".
  for (QPushButton* b : window.findChildren<QPushButton*>()) {
    if (b->text() == caption) {
      b->click();
      return;
    }
  }
  ADD_FAILURE() << "no button " << caption.toStdString();
}

// The grid lists these stores in this order, as rows 1 to 3.
const QString kStores = QStringLiteral("B01,A01,A02");

class MaterialOverrideTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    // Stops when the base fixture skipped or failed, so the table and fixture are only added to a
    // working database.
    if (IsSkipped() || HasFatalFailure()) return;
    ASSERT_TRUE(AddTable_MatSS());
    ASSERT_TRUE(db->runFixture(QStringLiteral("store_material_overrides.sql"))) << db->error().toStdString();
  }

  // The window as the launcher leaves it for 牛肉 in 牛肉麵 (three price levels).
  void SetBeefDefaults(fmSpecialMat& w) {
    w.fvDefQty1 = 0.2;
    w.fvDefQty2 = 0.3;
    w.fvDefQty3 = 0.4;
    w.fvPrice1Cap = QStringLiteral("用量");
    w.fvPrice2Cap = QStringLiteral("中");
    w.fvPrice3Cap = QStringLiteral("大");
  }

  bool ShowBeef(fmSpecialMat& w) {
    SetBeefDefaults(w);
    return w.ShowForm(kStores, QStringLiteral("牛肉麵"), QStringLiteral("牛肉"));
  }

  // The substitutes of one item and standard material: "store:sub:stkno:q1:q2:q3:remark",
  // by store.
  QStringList Stored(const QString& item, const QString& mat) {
    RecordSet rs = db->conn().query(
        "Select StoreID, SubMatName, SubStkNo, UQty1, UQty2, UQty3, Remark, UQty4, UQty5 "
        "from MatSS Where ItemName = '" + item + "' And MatName = '" + mat + "' Order By StoreID");
    EXPECT_TRUE(rs.isOpen());
    QStringList rows;
    for (; !rs.eof(); rs.moveNext()) {
      QStringList cells;
      for (int i = 0; i < 7; ++i) cells << rs.text(i);
      EXPECT_EQ(rs.text(7), "0");
      EXPECT_EQ(rs.text(8), "0");
      rows << cells.join(QLatin1Char(':'));
    }
    return rows;
  }

  // Covers every item and material, to show that no write happened where none should.
  QStringList AllStored() {
    RecordSet rs = db->conn().query(
        "Select StoreID, ItemName, MatName, SubMatName, SubStkNo from MatSS "
        "Order By StoreID, ItemName, MatName");
    QStringList rows;
    for (; !rs.eof(); rs.moveNext())
      rows << QStringList{rs.text(0), rs.text(1), rs.text(2), rs.text(3), rs.text(4)}.join(':');
    return rows;
  }

  // Keeps only the frmSure questions, leaving out other kinds of prompt.
  QList<PromptRequest> SureQuestions() const {
    QList<PromptRequest> sure;
    for (const PromptRequest& r : prompts->asked)
      if (r.kind == PromptKind::Sure) sure << r;
    return sure;
  }
};

TEST_P(MaterialOverrideTest, GridShowsEachListedStoreWithItsSubstitute) {
  fmSpecialMat w;
  FlexGrid* fg = w.fgList;
  PlayWindow play({[&](fmSpecialMat& shown) {
    EXPECT_EQ(&shown, &w);
    EXPECT_EQ(shown.windowTitle(), QStringLiteral("分店用料特殊設定"));
    EXPECT_EQ(shown.lblItemName->text(), QStringLiteral("牛肉麵"));
    const QString a01 = db->scalar(
        "Select RNo from MatSS Where StoreID = 'A01' And ItemName = '牛肉麵' And MatName = '牛肉'");
    // One caption row plus the three stores of kStores. B01 has no substitute and shows only its
    // standard material.
    ASSERT_EQ(fg->rows(), 4);
    EXPECT_EQ(RowText(fg, 0), "分店|標準物料|置換物料|料號|用量|中|大|備註|RNo");
    EXPECT_EQ(RowText(fg, 1), "B01|牛肉|||||||");
    EXPECT_EQ(RowText(fg, 2), "A01|牛肉|豬肉|M003|0.25|0.35|0.45|&HFF|" + a01);
    EXPECT_EQ(RowText(fg, 3).section('|', 0, 7), "A02|牛肉|豬肉|M003|0.2|0.3|0.4|");
    EXPECT_EQ(fg->fixedRows(), 1);
    // The store and standard material columns stay fixed while the other columns scroll.
    EXPECT_EQ(fg->fixedCols(), 2);
    for (int c = 0; c < fg->cols(); ++c) {
      SCOPED_TRACE(c);
      EXPECT_EQ(fg->colHidden(c), c == fmSpecialMat::ColRNo);
      EXPECT_EQ(fg->headerAlignment(c), Qt::AlignHCenter);
    }
    for (int c : {0, 1, 2, 3}) EXPECT_EQ(fg->colAlignment(c), Qt::AlignLeft) << c;
    for (int c : {4, 5, 6}) EXPECT_EQ(fg->colAlignment(c), Qt::AlignHCenter) << c;
    EXPECT_EQ(fg->colWidth(2), 2000);
    EXPECT_EQ(fg->colWidth(3), 1500);
    for (int c : {4, 5, 6}) EXPECT_EQ(fg->colWidth(c), 900) << c;
    ASSERT_TRUE(fg->hasColComboList(fmSpecialMat::ColSubMat));
    const FlexGridColumn& list = fg->gridModel()->column(fmSpecialMat::ColSubMat);
    // The combo rows are name, stock number and unit; column 0 means the name is what goes into
    // the cell.
    EXPECT_EQ(list.comboValueColumn, 0);
    std::vector<QStringList> names;
    for (const QStringList& item : list.comboItems) names.push_back(item);
    ASSERT_EQ(names.size(), 6u);
    EXPECT_TRUE(std::find(names.begin(), names.end(), QStringList{"豬肉", "M003", "斤"}) !=
                names.end());
    ClickButton(shown, QStringLiteral("&Z結束"));
  }});
  // 結束 closes without saving, so ShowForm is expected to return false.
  EXPECT_FALSE(ShowBeef(w));
  EXPECT_EQ(play.shown(), 1);
  EXPECT_FALSE(w.isVisible());
  EXPECT_EQ(Stored("牛肉麵", "牛肉").size(), 3) << "結束 writes nothing";
}

TEST_P(MaterialOverrideTest, QuantityColumnsFollowThePriceLevels) {
  const struct {
    const char* cap2;
    const char* cap3;
    bool hidden2;
    bool hidden3;
  } cases[] = {
      {"中", "大", false, false},
      {"套餐", "", false, true},
      {"", "", true, true},
  };
  fmSpecialMat w;
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.cap2) + "/" + c.cap3);
    // Each case builds its own player for one ShowForm on the shared window. No step confirms, so
    // each call returns false.
    PlayWindow play({[&](fmSpecialMat& shown) {
      EXPECT_EQ(shown.fgList->colHidden(fmSpecialMat::ColQty2), c.hidden2);
      EXPECT_EQ(shown.fgList->colHidden(fmSpecialMat::ColQty3), c.hidden3);
      EXPECT_EQ(shown.fgList->colCaption(fmSpecialMat::ColQty1), "單點");
      EXPECT_EQ(shown.fgList->colCaption(fmSpecialMat::ColQty2), c.cap2);
      EXPECT_EQ(shown.fgList->colCaption(fmSpecialMat::ColQty3), c.cap3);
    }});
    // Quantity column 1 always shows fvPrice1Cap. An empty caption 2 or 3 hides its column.
    w.fvPrice1Cap = QStringLiteral("單點");
    w.fvPrice2Cap = QString::fromUtf8(c.cap2);
    w.fvPrice3Cap = QString::fromUtf8(c.cap3);
    EXPECT_FALSE(w.ShowForm(kStores, QStringLiteral("商業午餐"), QStringLiteral("牛肉")));
    EXPECT_EQ(play.shown(), 1);
  }
}

TEST_P(MaterialOverrideTest, MissingArgumentsShowNothing) {
  const struct {
    const char* stores;
    const char* item;
    const char* mat;
  } cases[] = {{"", "牛肉麵", "牛肉"}, {"B01,A01", "", "牛肉"}, {"B01,A01", "牛肉麵", ""}};
  fmSpecialMat w;
  PlayWindow play({});
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.stores) + "/" + c.item + "/" + c.mat);
    EXPECT_FALSE(w.ShowForm(c.stores, c.item, c.mat));
    // StoreList keeps the given list even when nothing is shown.
    EXPECT_EQ(w.StoreList(), QString::fromUtf8(c.stores));
  }
  EXPECT_EQ(play.shown(), 0);
  EXPECT_TRUE(prompts->asked.isEmpty());
}

TEST_P(MaterialOverrideTest, FixedAndKeyColumnsRefuseEditingAndRemarkColoursItsCell) {
  fmSpecialMat w;
  FlexGrid* fg = w.fgList;
  PlayWindow play({[&](fmSpecialMat& shown) {
    const int r = StoreRow(fg, "A02");
    // Refused before any edit starts, with a message. A direct commit to that column is refused
    // too.
    EXPECT_FALSE(fg->startEdit(r, fmSpecialMat::ColStkNo));
    EXPECT_EQ(shown.elaMsg->text(), QStringLiteral("此欄位不可編輯"));
    EXPECT_FALSE(fg->commitEdit(r, fmSpecialMat::ColStkNo, "X1"));
    // The two fixed columns, 0 and 1, and column 8 (RNo) also refuse commits.
    for (int c : {0, 1, 8}) EXPECT_FALSE(fg->commitEdit(r, c, "X")) << c;
    EXPECT_EQ(RowText(fg, r).section('|', 0, 3), "A02|牛肉|豬肉|M003");

    shown.elaMsg->clear();
    EXPECT_TRUE(fg->commitEdit(r, fmSpecialMat::ColQty2, "0.5"));
    EXPECT_TRUE(shown.elaMsg->text().isEmpty());
    const struct {
      const char* text;
      long colour;
    } remarks[] = {{"&HFF", 0xFF}, {"ff", 0xFFFFFF}, {"&HFF0000", 0xFF0000}, {"&hFF", 0xFFFFFF},
                   {"", 0xFFFFFF}};
    for (const auto& m : remarks) {
      SCOPED_TRACE(m.text);
      EXPECT_TRUE(fg->commitEdit(r, fmSpecialMat::ColRemark, m.text));
      EXPECT_EQ(fg->cellBackColor(r, fmSpecialMat::ColRemark), m.colour);
    }
  }});
  ShowBeef(w);
  EXPECT_TRUE(prompts->asked.isEmpty());
}

TEST_P(MaterialOverrideTest, ClearingAStoreThenConfirmingRemovesItsRow) {
  fmSpecialMat w;
  FlexGrid* fg = w.fgList;
  PlayWindow play({[&](fmSpecialMat& shown) {
    // Row 0 is the caption row; clearing there changes nothing.
    fg->setRow(0);
    ClickButton(shown, QStringLiteral("清除設定"));
    EXPECT_EQ(RowText(fg, 0), "分店|標準物料|置換物料|料號|用量|中|大|備註|RNo");
    const int r = StoreRow(fg, "A01");
    fg->setRow(r);
    ClickButton(shown, QStringLiteral("清除設定"));
    // Clearing empties the substitute, the stock number and the quantities. It keeps the store,
    // the standard material and the remark &HFF.
    EXPECT_EQ(RowText(fg, r).section('|', 0, 7), "A01|牛肉||||||&HFF");
    ClickButton(shown, QStringLiteral("確定"));
    EXPECT_FALSE(shown.isVisible());
    EXPECT_EQ(shown.elaMsg->text(), QStringLiteral("設定完成"));
  }});
  EXPECT_TRUE(ShowBeef(w));
  // Only A02 keeps its substitute; the closed store's row went as well.
  EXPECT_EQ(Stored("牛肉麵", "牛肉"), (QStringList{"A02:豬肉:M003:0.2:0.3:0.4:"}));
  // Rows of other items and materials are left as they were.
  EXPECT_EQ(Stored("商業午餐", "牛肉"), (QStringList{"A01:豬肉:M003:0.1:0.2:0:"}));
  EXPECT_EQ(Stored("牛肉麵", "麵條"), (QStringList{"A01:寬麵:M005:1:1:1:"}));
  EXPECT_TRUE(prompts->asked.isEmpty());
}

TEST_P(MaterialOverrideTest, FirstSubstituteOfAStoreTakesTheDefaultsAndIsSavedByConfirm) {
  fmSpecialMat w;
  FlexGrid* fg = w.fgList;
  PlayWindow play({[&](fmSpecialMat& shown) {
    const int r = StoreRow(fg, "B01");
    // Picking 雞肉 from the list fills its stock number M004, and the empty quantities take
    // fvDefQty1 to 3.
    EXPECT_TRUE(fg->commitEdit(r, fmSpecialMat::ColSubMat, "雞肉"));
    EXPECT_TRUE(shown.isVisible());
    EXPECT_EQ(RowText(fg, r).section('|', 0, 7), "B01|牛肉|雞肉|M004|0.2|0.3|0.4|");
    EXPECT_TRUE(fg->commitEdit(r, fmSpecialMat::ColQty3, "抽樣"));
    EXPECT_TRUE(fg->commitEdit(r, fmSpecialMat::ColRemark, "試賣"));
    ClickButton(shown, QStringLiteral("確定"));
  }});
  EXPECT_TRUE(ShowBeef(w));
  // A store without a substitute has nothing to replace elsewhere: no question.
  EXPECT_TRUE(SureQuestions().isEmpty());
  EXPECT_EQ(Stored("牛肉麵", "牛肉"),
            (QStringList{"A01:豬肉:M003:0.25:0.35:0.45:&HFF", "A02:豬肉:M003:0.2:0.3:0.4:",
                         "B01:雞肉:M004:0.2:0.3:0:試賣"}));
}

TEST_P(MaterialOverrideTest, QuantitiesAreSavedAsTheLeadingNumbersOfTheirCells) {
  const struct {
    const char* q1;
    const char* q2;
    const char* q3;
    const char* stored;  // UQty1:UQty2:UQty3
  } cases[] = {
      {"1.5kg", " 0.3 份", "2斤半", "1.5:0.3:2"},
      {"約1", "", "-0.5", "0:0:-0.5"},
      {".75", "1e1", "3.", "0.75:10:3"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.q1);
    // A new window for each case, so one case's edits never reach the next.
    fmSpecialMat w;
    FlexGrid* fg = w.fgList;
    PlayWindow play({[&](fmSpecialMat& shown) {
      const int r = StoreRow(fg, "A02");
      EXPECT_TRUE(fg->commitEdit(r, fmSpecialMat::ColQty1, QString::fromUtf8(c.q1)));
      EXPECT_TRUE(fg->commitEdit(r, fmSpecialMat::ColQty2, QString::fromUtf8(c.q2)));
      EXPECT_TRUE(fg->commitEdit(r, fmSpecialMat::ColQty3, QString::fromUtf8(c.q3)));
      ClickButton(shown, QStringLiteral("確定"));
    }});
    EXPECT_TRUE(ShowBeef(w));
    EXPECT_EQ(Stored("牛肉麵", "牛肉").filter("A02:"),
              QStringList{QStringLiteral("A02:豬肉:M003:") + c.stored + QStringLiteral(":")});
  }
}

TEST_P(MaterialOverrideTest, ReplaceQuestionCancelledKeepsTheChangeForConfirm) {
  // The swap question is answered no.
  prompts->no();
  fmSpecialMat w;
  FlexGrid* fg = w.fgList;
  PlayWindow play({[&](fmSpecialMat& shown) {
    const int r = StoreRow(fg, "A02");
    EXPECT_TRUE(fg->commitEdit(r, fmSpecialMat::ColSubMat, "素肉"));
    EXPECT_TRUE(shown.isVisible());
    // Not in the material list: no stock number.
    EXPECT_EQ(RowText(fg, r).section('|', 0, 6), "A02|牛肉|素肉||0.2|0.3|0.4");
    EXPECT_EQ(AllStored().filter("素肉").size(), 0) << "nothing written before 確定";
    ClickButton(shown, QStringLiteral("確定"));
  }});
  EXPECT_TRUE(ShowBeef(w));
  const QList<PromptRequest> sure = SureQuestions();
  ASSERT_EQ(sure.size(), 1);
  EXPECT_EQ(sure[0].text, QStringLiteral("是否要將所有置換物料豬肉換成=>素肉"));
  EXPECT_EQ(sure[0].title, QStringLiteral("訊息視窗"));
  EXPECT_TRUE(sure[0].askCancel);
  // On 確定 only A02 changes. 商業午餐 and other stores still use 豬肉, and no bulk update is logged.
  EXPECT_EQ(Stored("牛肉麵", "牛肉"),
            (QStringList{"A01:豬肉:M003:0.25:0.35:0.45:&HFF", "A02:素肉::0.2:0.3:0.4:"}));
  EXPECT_EQ(Stored("商業午餐", "牛肉"), (QStringList{"A01:豬肉:M003:0.1:0.2:0:"}));
  EXPECT_FALSE(dir->readLog().contains("Update MatSS:"));
}

TEST_P(MaterialOverrideTest, ReplaceQuestionConfirmedChangesEveryUseAndClosesUnsaved) {
  // The swap question is answered yes.
  prompts->yes();
  fmSpecialMat w;
  FlexGrid* fg = w.fgList;
  PlayWindow play({[&](fmSpecialMat& shown) {
    EXPECT_TRUE(fg->commitEdit(StoreRow(fg, "B01"), fmSpecialMat::ColRemark, "不存"));
    EXPECT_TRUE(fg->commitEdit(StoreRow(fg, "A01"), fmSpecialMat::ColSubMat, "雞肉"));
    // A yes updates every row at once and closes the window. B01's unsaved remark 不存 is lost, and
    // ShowForm returns false.
    EXPECT_FALSE(shown.isVisible());
  }});
  EXPECT_FALSE(ShowBeef(w));
  ASSERT_EQ(SureQuestions().size(), 1);
  EXPECT_EQ(SureQuestions()[0].text, QStringLiteral("是否要將所有置換物料豬肉換成=>雞肉"));
  // Every store and item that used 豬肉 for 牛肉; quantities and other materials unchanged.
  EXPECT_EQ(Stored("牛肉麵", "牛肉"),
            (QStringList{"A01:雞肉:M004:0.25:0.35:0.45:&HFF", "A02:雞肉:M004:0.2:0.3:0.4:",
                         "X99:雞肉:M004:1:1:1:"}));
  EXPECT_EQ(Stored("商業午餐", "牛肉"), (QStringList{"A01:雞肉:M004:0.1:0.2:0:"}));
  // The swap is limited to 牛肉, so 陽春麵's 豬肉 for 麵條 is untouched.
  EXPECT_EQ(Stored("陽春麵", "麵條"), (QStringList{"A02:豬肉:M003:1:0:0:"}));
  EXPECT_EQ(Stored("牛肉麵", "麵條"), (QStringList{"A01:寬麵:M005:1:1:1:"}));
  EXPECT_TRUE(dir->readLog().contains(
      "Update MatSS:Update MatSS Set SubMatName = '雞肉' , SubStkNo = 'M004' Where MatName = "
      "'牛肉'   And SubMatName = '豬肉'"));
}

TEST_P(MaterialOverrideTest, EveryShowFormReloadsTheGrid) {
  fmSpecialMat w;
  FlexGrid* fg = w.fgList;
  PlayWindow play({[&](fmSpecialMat&) {
                     fg->setRow(StoreRow(fg, "A02"));
                     // The delete handler is called directly to change the grid before the next
                     // show.
                     w.cmdDeleteItem_Click();
                     EXPECT_TRUE(fg->commitEdit(StoreRow(fg, "B01"), 7, "&HFF"));
                   },
                   [&](fmSpecialMat&) {
                     // The second show lists only A01 and B01, in that order. A fresh load leaves
                     // B01's remark cell unpainted (-1), not the &HFF from the first show.
                     EXPECT_EQ(fg->rows(), 3);
                     EXPECT_EQ(RowText(fg, 1).section('|', 0, 2), "A01|牛肉|豬肉");
                     EXPECT_EQ(RowText(fg, 2).section('|', 0, 2), "B01|牛肉|");
                     EXPECT_EQ(fg->cellBackColor(2, 7), -1);
                   }});
  EXPECT_FALSE(ShowBeef(w));
  EXPECT_FALSE(w.ShowForm("A01,B01", "牛肉麵", "牛肉"));
  EXPECT_EQ(play.shown(), 2);
}

TEST_P(MaterialOverrideTest, GridThatCannotBeReadIsNotShown) {
  // Without MatSS the grid cannot be read.
  db->exec("DROP TABLE MatSS");
  fmSpecialMat w;
  PlayWindow play({});
  EXPECT_FALSE(ShowBeef(w));
  EXPECT_EQ(play.shown(), 0);
  EXPECT_EQ(ErrorBoxes(), 1);
  EXPECT_TRUE(dir->readErr().contains("處理程序: (fmSpecialMat_InitForm)"));
}

INSTANTIATE_TEST_SUITE_P(Db, MaterialOverrideTest, BothBackends, BackendParamName);

// A write that fails part-way leaves every store's stored substitute as it was.
class MaterialOverrideFailureTest : public MaterialOverrideTest {};

TEST_P(MaterialOverrideFailureTest, FailedWriteKeepsTheStoredRowsAndTheWindowOpen) {
  fmSpecialMat w;
  FlexGrid* fg = w.fgList;
  const QStringList before = AllStored();
  PlayWindow play({[&](fmSpecialMat& shown) {
    EXPECT_TRUE(fg->commitEdit(StoreRow(fg, "B01"), fmSpecialMat::ColSubMat, "雞肉"));
    // Longer than the 40 characters of MatSS.Remark.
    EXPECT_TRUE(fg->commitEdit(StoreRow(fg, "A02"), fmSpecialMat::ColRemark, QString(41, 'x')));
    ClickButton(shown, QStringLiteral("確定"));
    EXPECT_TRUE(shown.isVisible());
    EXPECT_TRUE(shown.isEnabled());
    EXPECT_EQ(shown.elaMsg->text(), QStringLiteral("存檔失敗，分店用料設定未變更"));
    // The whole table is compared, so B01's new substitute is not stored either.
    EXPECT_EQ(AllStored(), before);
    // Corrected, the same grid saves.
    EXPECT_TRUE(fg->commitEdit(StoreRow(fg, "A02"), fmSpecialMat::ColRemark, "短"));
    ClickButton(shown, QStringLiteral("確定"));
    EXPECT_FALSE(shown.isVisible());
  }});
  EXPECT_TRUE(ShowBeef(w));
  EXPECT_EQ(ErrorBoxes(), 1);
  // The writer's failure is reported once, and the err log names ADD_MATSS.
  EXPECT_TRUE(dir->readErr().contains("處理程序: (ADD_MATSS)"));
  EXPECT_EQ(Stored("牛肉麵", "牛肉"),
            (QStringList{"A01:豬肉:M003:0.25:0.35:0.45:&HFF", "A02:豬肉:M003:0.2:0.3:0.4:短",
                         "B01:雞肉:M004:0.2:0.3:0.4:"}));
}

// Only PostgreSQL holds texts to their declared length.
INSTANTIATE_TEST_SUITE_P(Db, MaterialOverrideFailureTest, ::testing::Values(Backend::PG),
                         BackendParamName);

// The launcher on the tab "用料".
class MaterialOverrideLauncherTest : public MaterialOverrideTest {
 protected:
  // The main window on the usage of an item, with the row of a material current.
  std::unique_ptr<fmZRX0103> OpenUsage(const QString& typeNo, const QString& item,
                                       const QString& mat) {
    // Opens the items of the category, picks the item and moves to the usage tab. It then makes
    // the row whose column 2 holds the material current.
    auto w = OpenItems(typeNo);
    ChooseItem(*w, item);
    EXPECT_EQ(SwitchTo(*w, fmZRX0103::TabUsage), fmZRX0103::TabUsage);
    FlexGrid* fg2 = w->usagePage->fg2;
    const int r = fg2->findRow(mat, 1, 2);
    EXPECT_GT(r, 0) << mat.toStdString();
    fg2->setRow(r);
    return w;
  }
};

TEST_P(MaterialOverrideLauncherTest, PassesTheUsageRowAndItsPriceLevels) {
  const struct {
    const char* typeNo;
    const char* item;
    const char* mat;
    double qty1, qty2, qty3;
    const char* cap2;
    const char* cap3;
  } cases[] = {
      {"1", "牛肉麵", "牛肉", 0.2, 0.3, 0.4, "中", "大"},
      {"3", "商業午餐", "牛肉", 0.15, 0.25, 0, "套餐", ""},
      {"2", "紅茶", "茶葉", 5, 0, 0, "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.item);
    auto main = OpenUsage(c.typeNo, c.item, c.mat);
    if (HasFatalFailure()) return;
    // The hidden columns of the usage grid give no quantity, whatever their cells hold.
    FlexGrid* fg2 = main->usagePage->fg2;
    // A 9 is written into each hidden column. The zero quantities expected for these cases show
    // that such cells are ignored.
    for (int col : {4, 5})
      if (fg2->colHidden(col)) fg2->setTextMatrix(fg2->row(), col, "9");
    PlayWindow play({[&](fmSpecialMat& shown) {
      EXPECT_EQ(shown.StoreList(), kStores);
      EXPECT_EQ(shown.ItemName(), c.item);
      EXPECT_EQ(shown.MatName(), c.mat);
      EXPECT_EQ(shown.lblItemName->text(), c.item);
      EXPECT_DOUBLE_EQ(shown.fvDefQty1, c.qty1);
      EXPECT_DOUBLE_EQ(shown.fvDefQty2, c.qty2);
      EXPECT_DOUBLE_EQ(shown.fvDefQty3, c.qty3);
      EXPECT_EQ(shown.fvPrice1Cap, QStringLiteral("用量"));
      EXPECT_EQ(shown.fvPrice2Cap, c.cap2);
      EXPECT_EQ(shown.fvPrice3Cap, c.cap3);
      // One caption row plus the three stores of kStores.
      EXPECT_EQ(shown.fgList->rows(), 4);
      EXPECT_EQ(shown.fgList->colHidden(fmSpecialMat::ColQty2), QString(c.cap2).isEmpty());
      EXPECT_EQ(shown.fgList->colHidden(fmSpecialMat::ColQty3), QString(c.cap3).isEmpty());
    }});
    // The launcher is expected to open the window once, with the values checked in the step above.
    main->usagePage->cmdSpecialMat->click();
    EXPECT_EQ(play.shown(), 1);
  }
}

TEST_P(MaterialOverrideLauncherTest, NeedsACurrentUsageRow) {
  auto main = OpenUsage("1", "牛肉麵", "牛肉");
  // Row 0 is the caption row, so no usage row is current. The launcher shows nothing and raises no
  // error box.
  main->usagePage->fg2->setRow(0);
  PlayWindow play({});
  main->usagePage->cmdSpecialMat->click();
  EXPECT_EQ(play.shown(), 0);
  EXPECT_EQ(ErrorBoxes(), 0);
}

// The launcher tests run on both backends.
INSTANTIATE_TEST_SUITE_P(Db, MaterialOverrideLauncherTest, BothBackends, BackendParamName);

}  // namespace
