// The stock-item window fmSetMatList: the rows it proposes, marking, copying down, confirming
// (materials and usage created or removed, twice without duplicates) and leaving; the numbering
// rules on their own; the category page's button that opens it.
#include <QKeyEvent>
#include <QApplication>
#include <QPushButton>
#include <functional>

#include "dialogs/picker_modal.h"
#include "menu/category/category_page.h"
#include "menu/usage/fm_set_mat_list.h"
#include "menu/usage/fm_set_mat_list_rules.h"
#include "support/window_fixture.h"

// The cases require codes of four or more characters to be kept as they are, while shorter or
// empty codes give the category and item number, each zero-padded to three digits. "W01" with
// 105/2 gives "105002". "ABC" with 1234/1005 gives "12341005", unshortened.
TEST(SetMatListRules, ProposedNumberIsTheLongItemCodeOrCategoryAndItem) {
  struct Case {
    QString itemCode, typeNo, itemNo, expected;
  };
  const Case cases[] = {
      {"C001", "105", "1", "C001"},     {"EGG0001", "105", "3", "EGG0001"},
      {"W01", "105", "2", "105002"},    {"", "5", "12", "005012"},
      {"T12", "5", "12", "005012"},     {"ABC", "1234", "1005", "12341005"},
  };
  for (const Case& k : cases)
    EXPECT_EQ(ProposedMatNo(k.itemCode, k.typeNo, k.itemNo), k.expected) << k.itemCode.toStdString();
}

TEST(SetMatListRules, UnitFollowsTheDepartment) {
  const std::pair<QString, QString> cases[] = {
      {"K", "份"}, {"K2", "份"}, {"B", "瓶"}, {"B1", "瓶"}, {"", "個"}, {"X", "個"}, {"k", "個"},
  };
  // Only the first letter counts, and case matters: "K2" gives 份, "B1" gives 瓶, but "k" falls back
  // to 個.
  for (const auto& [kp, unit] : cases) EXPECT_EQ(StockUnitOfDepartment(kp), unit) << kp.toStdString();
}

// Below 100 the code is "M" plus the number. From 100 up it is "S" plus the last two digits: 105
// gives S05, 100 gives S00 and 10001 gives S01.
TEST(SetMatListRules, TypeCodeOfTheCategory) {
  const std::pair<QString, QString> cases[] = {
      {"7", "M7"}, {"99", "M99"}, {"105", "S05"}, {"100", "S00"}, {"1234", "S34"}, {"10001", "S01"},
  };
  for (const auto& [t, code] : cases) EXPECT_EQ(MaterialTypeCode(t), code) << t.toStdString();
}

TEST(SetMatListRules, RunningNumbersKeepTheirWidth) {
  struct Case {
    QString start;
    int distance;
    QString expected;
  };
  // Each case is independent and pins down padding and overflow. "S099"+1 gives "S100". "S99"+1
  // widens to "S100". "S1"+1 gives "S02". "S01X"+1 gives "S002".
  const Case cases[] = {
      {"S012", 1, "S013"},   {"S012", 2, "S014"},     {"S12", 1, "S13"},   {"S1", 1, "S02"},
      {"S099", 1, "S100"},   {"S99", 1, "S100"},      {"S0012", 3, "S0015"},
      {"A12345", 1, "A12346"}, {"S01X", 1, "S002"},
      // A number longer than the widths above keeps its own width, leading zeros included.
      {"005012", 1, "005013"}, {"005012", 3, "005015"}, {"A0009999", 1, "A0010000"},
  };
  for (const Case& k : cases)
    EXPECT_EQ(RunningMatNo(k.start, k.distance), k.expected)
        << k.start.toStdString() << " +" << k.distance;
}

class SetMatListTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    // The material and usage data that the window tests read and change.
    ASSERT_TRUE(db->runFixture(QStringLiteral("usage_materials.sql"))) << db->error().toStdString();
    // One window serves every Show in a test, so a second round sees what the first confirmed.
    window = std::make_unique<fmSetMatList>();
  }
  void TearDown() override {
    // Show's player captures act by reference, and act is valid only during that Show call.
    // Clearing the player before the window goes keeps a later dialog from calling into it.
    SetPickerPlayer({});
    window.reset();
    WindowTest::TearDown();
  }

  // Opens the window on a category; `act` plays the user while it is shown.
  bool Show(const QString& typeNo, const std::function<void(fmSetMatList&)>& act) {
    played = 0;
    // ShowPick calls the player while the window is shown, so act runs before Show returns.
    SetPickerPlayer([&](QDialog* d) {
      ++played;
      auto* shown = qobject_cast<fmSetMatList*>(d);
      ASSERT_NE(shown, nullptr);
      act(*shown);
    });
    // The caption passed is "類別" plus the category number, which the tests check.
    return window->ShowPick(typeNo, "類別" + typeNo);
  }
  // The rows of fgItem as "name|mark|number|unit".
  static QStringList Rows(const FlexGrid* fg) {
    QStringList rows;
    for (int r = fg->fixedRows(); r < fg->rows(); ++r) {
      QStringList cells;
      for (int c = 0; c < fg->cols(); ++c) cells << fg->textMatrix(r, c);
      rows << cells.join('|');
    }
    return rows;
  }
  static void Click(fmSetMatList& w, const QString& name, int col) {
    // The search starts at row 1, the first row after the single fixed row, in the name column.
    const int r = w.fgItem->findRow(name, 1, 0);
    ASSERT_GT(r, 0) << name.toStdString();
    // Emitting the signal exercises the window's click handling without a real mouse event.
    emit w.fgItem->cellClicked(r, col);
  }
  // Materials and usage as "MatNo|MatType|MatName|MatUnit" and "ItemName|MatName|q1|q2|q3",
  // sorted.
  QStringList Materials() {
    QStringList rows;
    RecordSet rs = db->conn().query(
        "Select MatNo, MatType, MatName, MatUnit From MatList Order By MatNo, MatName");
    for (; !rs.eof(); rs.moveNext())
      rows << QStringList{rs.text(0), rs.text(1), rs.text(2), rs.text(3)}.join('|');
    // Sorted again in memory so comparisons do not depend on how each backend orders text.
    rows.sort();
    return rows;
  }
  QStringList Usage() {
    QStringList rows;
    RecordSet rs = db->conn().query(
        "Select ItemName, MatName, UQty1, UQty2, UQty3 From MatUsage Order By ItemName, MatName");
    for (; !rs.eof(); rs.moveNext())
      rows << QStringList{rs.text(0), rs.text(1), rs.text(2), rs.text(3), rs.text(4)}.join('|');
    rows.sort();
    return rows;
  }
  QString LastErrorRoutine() const {
    const QString head = "處理程序: (";
    if (prompts->asked.isEmpty() || !prompts->asked.back().text.startsWith(head)) return {};
    const QString& text = prompts->asked.back().text;
    // Takes the text between the prefix and the first ")". For example, "處理程序:
    // (fmAutoAddS2_ShowPick)…" gives "fmAutoAddS2_ShowPick". A last prompt that is not an error
    // report gives "".
    return text.mid(head.size(), text.indexOf(')') - head.size());
  }

  std::unique_ptr<fmSetMatList> window;
  int played = 0;
};

TEST_P(SetMatListTest, ShowsEveryItemWithItsMaterialOrAProposal) {
  struct Case {
    QString typeNo;
    QStringList rows;
  };
  // Only 可樂 already has a material, so it is marked with its number S05001. The others get
  // proposals: 滷蛋 keeps its long code EGG0001, and 礦泉水 gets 105002. Category "4" has no items, yet
  // the window is still shown once.
  const Case cases[] = {
      {"105", {"可樂|V|S05001|瓶", "礦泉水||105002|瓶", "滷蛋||EGG0001|份", "王's餅||105004|個"}},
      {"5", {"蛋塔||005012|份"}},
      {"7", {"孤兒甲||007001|個", "孤兒乙||007002|個"}},
      {"4", {}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.typeNo.toStdString());
    QStringList shown;
    QString caption;
    EXPECT_TRUE(Show(k.typeNo, [&](fmSetMatList& w) {
      shown = Rows(w.fgItem);
      caption = w.windowTitle();
    }));
    EXPECT_EQ(played, 1);
    EXPECT_EQ(shown, k.rows);
    EXPECT_EQ(caption, "類別" + k.typeNo);
    // The window is hidden again once act has returned.
    EXPECT_FALSE(window->isVisible());
  }
}

TEST_P(SetMatListTest, ConfirmCreatesMaterialAndUsageOfMarkedItemsOnce) {
  const QStringList before = Materials();
  // Round 0 marks three items; round 1 only confirms. The same expected tables after both rounds
  // show that a second confirm creates no duplicate material or usage.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    prompts->asked.clear();
    EXPECT_TRUE(Show("105", [&](fmSetMatList& w) {
      if (round == 0) {
        Click(w, "礦泉水", 1);
        Click(w, "王's餅", 1);
        w.fgItem->setTextMatrix(w.fgItem->findRow("滷蛋", 1, 0), 1, "v");  // any case
      }
      w.cmdOK->click();
      EXPECT_FALSE(w.isVisible());
    }));
    ASSERT_EQ(prompts->asked.size(), 1);
    EXPECT_EQ(prompts->asked[0].kind, PromptKind::SelfClosing);
    EXPECT_EQ(prompts->asked[0].text, "主料及用料檔設定完成");
    // The completion notice closes itself after 15 seconds.
    EXPECT_EQ(prompts->asked[0].seconds, 15);
    QStringList expected = before;
    expected << "105002|S05|礦泉水|瓶" << "105004|S05|王's餅|個" << "EGG0001|S05|滷蛋|份";
    expected.sort();
    EXPECT_EQ(Materials(), expected);
    expected = QStringList{"可樂|可樂|1|1|1", "商業午餐|可樂|1|1|0", "牛肉麵|牛肉|0.2|0.3|0.4",
                           "牛肉麵|麵條|1|1.5|2", "滷蛋|滷蛋|1|1|1", "王's餅|王's餅|1|1|1",
                           "礦泉水|礦泉水|1|1|1"};
    expected.sort();
    EXPECT_EQ(Usage(), expected);
  }
  // Every material and usage row written must carry a FileDate.
  EXPECT_EQ(db->count("Select Count(*) From MatList Where FileDate Is Null"), 0);
  EXPECT_EQ(db->count("Select Count(*) From MatUsage Where FileDate Is Null"), 0);
}

TEST_P(SetMatListTest, SmallCategoryGetsTypeCodeM) {
  EXPECT_TRUE(Show("7", [&](fmSetMatList& w) {
    w.cmdSelectAll->click();
    w.cmdOK->click();
  }));
  // Category 7 is below 100, so the type code is M7, the numbers are padded proposals and the unit
  // falls back to 個.
  EXPECT_EQ(db->scalar("Select MatType || '|' || MatNo || '|' || MatUnit From MatList Where MatName = '孤兒甲'"),
            "M7|007001|個");
  EXPECT_EQ(db->count("Select Count(*) From MatList Where MatType = 'M7'"), 2);
}

TEST_P(SetMatListTest, ACategoryAnotherUserRenumberedMeanwhileIsToldAndNothingIsWritten) {
  const QStringList before = Materials();
  const int usage = db->count("Select Count(*) From MatUsage");
  EXPECT_TRUE(Show("105", [&](fmSetMatList& w) {
    w.cmdSelectAll->click();
    // Another user gives the category and its items another number while the window is open.
    ASSERT_GT(db->exec("Update MenuItem Set TypeNo = 106 Where TypeNo = 105"), 0);
    ASSERT_EQ(db->exec("Update MenuType Set TypeNo = 106 Where TypeNo = 105"), 1);
    w.cmdOK->click();
    // The refusal keeps the window open, writes nothing and reports no error routine.
    EXPECT_TRUE(w.isVisible());
  }));
  EXPECT_EQ(prompts->lastText(),
            QStringLiteral("類別編號105已被其他使用者修改或刪除，主料及用料檔未設定"));
  EXPECT_EQ(Materials(), before);
  EXPECT_EQ(db->count("Select Count(*) From MatUsage"), usage);
  EXPECT_TRUE(prompts->errorRoutines().isEmpty());
}

TEST_P(SetMatListTest, UnmarkingAMaterialOtherItemsUseAsksFirst) {
  // 商業午餐 uses 可樂 twice: it counts as one other item.
  db->exec("INSERT INTO MatUsage (ItemName, STKNo, MatName, UUnit, UQty1, UQty2, UQty3, UQty4, "
           "UQty5, Remark) VALUES ('商業午餐', 'S05001', '可樂', '瓶', 0, 0, 1, 0, 0, '')");
  QStringList usage = Usage();
  // The usage is counted per other item, so the two rows of 商業午餐 give "1個".
  const QString question = "「可樂」的物料還有1個其他品項在使用\r\n確定要刪除這個物料嗎?";
  struct Case {
    bool confirm;
    int materials;  // 可樂 in the material list afterwards
  };
  // First declined, then confirmed. Declining keeps 可樂's material; confirming removes it.
  for (const Case& k : {Case{false, 1}, Case{true, 0}}) {
    SCOPED_TRACE(k.confirm ? "confirmed" : "declined");
    prompts->asked.clear();
    prompts->answer(k.confirm);
    EXPECT_TRUE(Show("105", [&](fmSetMatList& w) {
      w.fgItem->setTextMatrix(w.fgItem->findRow("可樂", 1, 0), 1, "");
      w.fgItem->setTextMatrix(w.fgItem->findRow("礦泉水", 1, 0), 1, "V");  // done either way
      w.cmdOK->click();
      EXPECT_FALSE(w.isVisible());
    }));
    ASSERT_EQ(prompts->asked.size(), 2);
    EXPECT_EQ(prompts->asked[0].kind, PromptKind::Sure);
    EXPECT_EQ(prompts->asked[0].text, question);
    EXPECT_EQ(prompts->asked[0].title, "訊息視窗");
    EXPECT_EQ(prompts->asked[1].text, "主料及用料檔設定完成");
    EXPECT_EQ(db->count("Select Count(*) From MatList Where MatName = '可樂'"), k.materials);
    // Only 可樂's own usage row goes; 商業午餐's rows using 可樂 remain.
    if (k.confirm) usage.removeAll("可樂|可樂|1|1|1");  // only the item's own usage goes
    usage << "礦泉水|礦泉水|1|1|1";
    // 礦泉水 is created in both rounds, but the list and the count of 1 show it exists only once.
    usage.removeDuplicates();
    usage.sort();
    EXPECT_EQ(Usage(), usage);
    EXPECT_EQ(db->count("Select Count(*) From MatList Where MatName = '礦泉水'"), 1);
  }
  // The other materials stay.
  EXPECT_EQ(db->count("Select Count(*) From MatList"), 5);
}

TEST_P(SetMatListTest, UnmarkingAMaterialOnlyItsItemUsesAsksNothing) {
  EXPECT_TRUE(Show("105", [&](fmSetMatList& w) {
    // The first Show creates 礦泉水's material. The click in the second Show removes that mark again.
    Click(w, "礦泉水", 1);
    w.cmdOK->click();
  }));
  ASSERT_EQ(db->count("Select Count(*) From MatList Where MatName = '礦泉水'"), 1);
  prompts->asked.clear();
  EXPECT_TRUE(Show("105", [&](fmSetMatList& w) {
    Click(w, "礦泉水", 1);
    w.cmdOK->click();
  }));
  // No question is asked, because no other item uses the material; the material and its usage are
  // removed outright.
  EXPECT_EQ(prompts->countKind(PromptKind::Sure), 0);
  EXPECT_EQ(db->count("Select Count(*) From MatList Where MatName = '礦泉水'"), 0);
  EXPECT_EQ(db->count("Select Count(*) From MatUsage Where ItemName = '礦泉水'"), 0);
  EXPECT_EQ(db->count("Select Count(*) From MatList Where MatName = '可樂'"), 1);
}

TEST_P(SetMatListTest, ConfirmWritesAllRowsOrNone) {
  // A second material with number M001 is refused by the database at the last row.
  db->exec("CREATE UNIQUE INDEX ux_matlist_matno ON MatList (MatNo)");
  const QStringList materials = Materials();
  const QStringList usage = Usage();
  // Answers the question raised by unmarking 可樂, so the write goes on to the failing row.
  prompts->yes();  // 可樂 may go although 商業午餐 uses it
  EXPECT_TRUE(Show("105", [&](fmSetMatList& w) {
    Click(w, "可樂", 1);
    Click(w, "礦泉水", 1);
    Click(w, "王's餅", 1);
    w.fgItem->setTextMatrix(w.fgItem->findRow("王's餅", 1, 0), 2, "M001");
    w.cmdOK->click();
    // On the failure the window stays open, so the user can correct the number.
    EXPECT_TRUE(w.isVisible());
  }));
  // The error is reported under the confirm routine, no completion notice appears, and both tables
  // are unchanged, so the earlier rows were not kept.
  EXPECT_EQ(LastErrorRoutine(), "fmAutoAddS2_cmdOK_Click");
  EXPECT_EQ(prompts->countKind(PromptKind::SelfClosing), 0);
  EXPECT_EQ(Materials(), materials);
  EXPECT_EQ(Usage(), usage);

  // The connection is usable again afterwards.
  prompts->yes();
  // The same writes without the colliding number succeed, so the failed write left the connection
  // able to commit.
  EXPECT_TRUE(Show("105", [&](fmSetMatList& w) {
    Click(w, "可樂", 1);
    Click(w, "礦泉水", 1);
    w.cmdOK->click();
  }));
  EXPECT_EQ(db->count("Select Count(*) From MatList Where MatName = '可樂'"), 0);
  EXPECT_EQ(db->count("Select Count(*) From MatList Where MatName = '礦泉水'"), 1);
}

TEST_P(SetMatListTest, TypedNumberAndUnitAreStored) {
  EXPECT_TRUE(Show("105", [&](fmSetMatList& w) {
    FlexGrid* fg = w.fgItem;
    const int r = fg->findRow("礦泉水", 1, 0);
    // The name and mark columns refuse the editor; the number and unit columns accept it.
    for (int c : {0, 1}) EXPECT_FALSE(fg->startEdit(r, c)) << c;
    ASSERT_TRUE(fg->startEdit(r, 2));
    EXPECT_TRUE(fg->commitEdit(r, 2, "S05009"));
    ASSERT_TRUE(fg->startEdit(r, 3));
    EXPECT_TRUE(fg->commitEdit(r, 3, "箱"));
    Click(w, "礦泉水", 1);
    w.cmdOK->click();
  }));
  EXPECT_EQ(db->scalar("Select MatNo || '|' || MatUnit From MatList Where MatName = '礦泉水'"),
            "S05009|箱");
}

TEST_P(SetMatListTest, MarksByClickAndForAllRows) {
  EXPECT_TRUE(Show("105", [&](fmSetMatList& w) {
    auto marks = [&] { return Column(w.fgItem, 1).join(','); };
    Click(w, "礦泉水", 1);
    // A click on column 1 toggles that row's mark. The first row was already marked.
    EXPECT_EQ(marks(), "V,V,,");
    Click(w, "礦泉水", 1);
    EXPECT_EQ(marks(), "V,,,");
    Click(w, "滷蛋", 0);
    Click(w, "滷蛋", 2);
    // Clicks on other columns, and on no cell at all, change no mark.
    emit w.fgItem->cellClicked(-1, -1);
    EXPECT_EQ(marks(), "V,,,");
    w.cmdSelectAll->click();
    EXPECT_EQ(marks(), "V,V,V,V");
    // Clearing removes every mark, including the one of the item that already had a material.
    w.cmdDiscard->click();
    EXPECT_EQ(marks(), ",,,");
  }));
}

TEST_P(SetMatListTest, CopyDownFromTheCurrentCell) {
  EXPECT_TRUE(Show("105", [&](fmSetMatList& w) {
    FlexGrid* fg = w.fgItem;
    // Copying starts from the current cell and fills only the rows below it. Row 1 keeps "S05001",
    // and the rows below continue the running number: "S012" gives "S013" and "S014".
    fg->setTextMatrix(2, 2, "S012");
    fg->setCurrent(2, 2);
    w.cmdCopy->click();
    EXPECT_EQ(Column(fg, 2), (QStringList{"S05001", "S012", "S013", "S014"}));
    fg->setTextMatrix(2, 2, "005012");
    fg->setCurrent(2, 2);
    w.cmdCopy->click();
    EXPECT_EQ(Column(fg, 2), (QStringList{"S05001", "005012", "005013", "005014"}));
    fg->setTextMatrix(1, 3, "打");
    fg->setCurrent(1, 3);
    w.cmdCopy->click();
    EXPECT_EQ(Column(fg, 3), (QStringList{"打", "打", "打", "打"}));
    // The mark copies as well: from the unmarked row 3, the row below stays unmarked.
    fg->setCurrent(3, 1);
    w.cmdCopy->click();
    EXPECT_EQ(Column(fg, 1), (QStringList{"V", "", "", ""}));
    fg->setCurrent(1, 1);
    w.cmdCopy->click();
    EXPECT_EQ(Column(fg, 1), (QStringList{"V", "V", "V", "V"}));
    const QStringList names = Column(fg, 0);
    // The name column is not copied.
    fg->setCurrent(1, 0);
    w.cmdCopy->click();
    EXPECT_EQ(Column(fg, 0), names);
  }));
  // Copying only marks the grid; nothing is written before 確認.
  EXPECT_EQ(db->count("Select Count(*) From MatList"), 5);
}

TEST_P(SetMatListTest, LeavingWritesNothing) {
  const QStringList materials = Materials();
  const QStringList usage = Usage();
  // Both the cancel button and Escape on the grid must hide the window without writing, even after
  // the marks changed.
  const std::function<void(fmSetMatList&)> ways[] = {
      [](fmSetMatList& w) { w.cmdCancel->click(); },
      [](fmSetMatList& w) {
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(w.fgItem, &esc);
      },
  };
  for (const auto& leave : ways) {
    EXPECT_TRUE(Show("105", [&](fmSetMatList& w) {
      w.cmdSelectAll->click();
      Click(w, "可樂", 1);
      leave(w);
      EXPECT_FALSE(w.isVisible());
    }));
  }
  EXPECT_EQ(Materials(), materials);
  EXPECT_EQ(Usage(), usage);
  EXPECT_TRUE(prompts->asked.isEmpty());
}

TEST_P(SetMatListTest, EnterMovesOneRowDown) {
  EXPECT_TRUE(Show("105", [&](fmSetMatList& w) {
    FlexGrid* fg = w.fgItem;
    fg->setCurrent(1, 2);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(fg, &enter);
    // Return moves one row down. On the last row it stays there, and the window does not close.
    EXPECT_EQ(fg->row(), 2);
    fg->setCurrent(fg->rows() - 1, 2);
    QApplication::sendEvent(fg, &enter);
    EXPECT_EQ(fg->row(), fg->rows() - 1);
    EXPECT_TRUE(w.isVisible());
  }));
}

TEST_P(SetMatListTest, ErrorsAreReportedUnderTheirRoutine) {
  // Without MatList the window cannot load, so ShowPick fails before showing: the player never
  // runs, and the error names the ShowPick routine.
  db->exec("ALTER TABLE MatList RENAME TO MatList_away");
  EXPECT_FALSE(Show("105", [](fmSetMatList&) {}));
  EXPECT_EQ(played, 0);
  EXPECT_EQ(LastErrorRoutine(), "fmAutoAddS2_ShowPick");
  db->exec("ALTER TABLE MatList_away RENAME TO MatList");

  // Without MatUsage, unmarking 可樂 cannot count the other items using its material, so confirm
  // fails and the window stays open.
  db->exec("ALTER TABLE MatUsage RENAME TO MatUsage_away");
  prompts->asked.clear();
  EXPECT_TRUE(Show("105", [&](fmSetMatList& w) {
    w.cmdSelectAll->click();
    Click(w, "可樂", 1);  // the first row is unmarked: who else uses its material cannot be read
    w.cmdOK->click();
    EXPECT_TRUE(w.isVisible());
  }));
  EXPECT_EQ(LastErrorRoutine(), "fmAutoAddS2_cmdOK_Click");
  EXPECT_EQ(prompts->countKind(PromptKind::SelfClosing), 0);
  // The table is restored before counting, so the checks below can read MatUsage.
  db->exec("ALTER TABLE MatUsage_away RENAME TO MatUsage");
  // Nothing was written.
  EXPECT_EQ(db->count("Select Count(*) From MatList Where MatName = '可樂'"), 1);
  EXPECT_EQ(db->count("Select Count(*) From MatUsage Where ItemName = '可樂'"), 1);
  EXPECT_EQ(db->count("Select Count(*) From MatList Where MatName = '礦泉水'"), 0);
}

TEST_P(SetMatListTest, CategoryButtonOpensTheWindowOnTheCurrentCategory) {
  auto w = OpenWindow();
  CategoryPage* page = w->categoryPage;
  QString caption, typeNo;
  SetPickerPlayer([&](QDialog* d) {
    ++played;
    auto* shown = qobject_cast<fmSetMatList*>(d);
    ASSERT_NE(shown, nullptr);
    caption = shown->windowTitle();
    typeNo = shown->TypeNo;
  });
  // With no current category, the button opens nothing.
  page->fg0->setRow(-1);
  page->cmdSetMatItem->click();
  EXPECT_EQ(played, 0);
  ChooseCategory(*w, "105");
  page->cmdSetMatItem->click();
  EXPECT_EQ(played, 1);
  // The caption comes from the chosen category, not from the "類別" form that Show passes.
  EXPECT_EQ(caption, "瓶裝");
  EXPECT_EQ(typeNo, "105");
  // The same window serves the next call.
  page->cmdSetMatItem->click();
  // Three clicks in all still leave a single fmSetMatList child on the page.
  EXPECT_EQ(page->findChildren<fmSetMatList*>().size(), 1);
  EXPECT_EQ(ErrorBoxes(), 0);
}

INSTANTIATE_TEST_SUITE_P(Db, SetMatListTest, BothBackends, BackendParamName);
