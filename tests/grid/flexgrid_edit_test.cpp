// In-place editing: the before-edit, validate-edit and after-edit events, Enter and Esc in the
// editor, typing to start an edit, the column drop-down, and the key and mouse events.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QFocusEvent>
#include <QMouseEvent>
#include <QComboBox>
#include <QLineEdit>

#include "common/flexgrid.h"
#include "grid_driver.h"

namespace {

// Records the edit events of a grid and answers them as a page would.
struct EditRecorder {
  // Each handler appends to events, so the list shows the order in which the grid raised its
  // signals. The bool& parameters are how a handler vetoes a step, as a page would.
  explicit EditRecorder(FlexGrid& fg) : fg(fg) {
    QObject::connect(&fg, &FlexGrid::beforeEdit, [this](int r, int c, bool& cancel) {
      events << QStringLiteral("before %1,%2").arg(r).arg(c);
      // Setting cancel to true makes startEdit return false. In the third case only "before 1,2"
      // is then recorded, and the cell is untouched.
      cancel = refuseEdit;
    });
    QObject::connect(&fg, &FlexGrid::validateEdit, [this](int r, int c, bool& cancel) {
      // The entry puts the stored cell text next to the pending editor text, e.g. "validate 1,2
      // 飯類->ab". This shows validate-edit runs before the cell is written.
      events << QStringLiteral("validate %1,%2 %3->%4")
                    .arg(r).arg(c).arg(this->fg.textMatrix(r, c), this->fg.editText());
      // Rewriting the edit text inside the handler changes what gets stored. With upperCase the
      // cell ends as "AB", and after-edit reports "AB".
      if (upperCase) this->fg.setEditText(this->fg.editText().toUpper());
      cancel = refuseText;
    });
    QObject::connect(&fg, &FlexGrid::afterEdit, [this](int r, int c) {
      // The cell is read back here, so the entry shows the value actually stored rather than the
      // typed one.
      events << QStringLiteral("after %1,%2 %3").arg(r).arg(c).arg(this->fg.textMatrix(r, c));
    });
  }
  FlexGrid& fg;
  QStringList events;
  // These switches are set by each test before it edits. All start false, so a bare recorder
  // accepts every edit.
  bool refuseEdit = false;
  bool refuseText = false;
  bool upperCase = false;
};

// There are five columns. kRows fill data rows 1 and 2 (row 0 is the header), with column 3 left
// empty. The typing test relies on that empty cell for "validate 2,3 ->x".
const QString kHeader = QStringLiteral("序號|編號|類別|價格標示|建檔日期");
const QStringList kRows = {"11\t1\t飯類\t\t2024/01/01", "12\t2\t麵類\t\t2024/01/02"};

}  // namespace

TEST(FlexGridEdit, CommitRunsValidateThenAfterEdit) {
  struct Case {
    const char* name;
    bool refuseEdit, refuseText, upperCase;
    bool accepted;
    QString cell;
    QStringList events;
  };
  // Each case runs twice and must give the same events. The direct path also records "before 1,2",
  // so commitEdit raises before-edit itself when no editor is open.
  const Case cases[] = {
      {"accepted", false, false, false, true, "ab",
       {"before 1,2", "validate 1,2 飯類->ab", "after 1,2 ab"}},
      {"validation cancelled keeps the old text", false, true, false, false, "飯類",
       {"before 1,2", "validate 1,2 飯類->ab"}},
      {"before-edit cancelled", true, false, false, false, "飯類", {"before 1,2"}},
      {"handler changes the edit text", false, false, true, true, "AB",
       {"before 1,2", "validate 1,2 飯類->ab", "after 1,2 AB"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (bool throughEditor : {false, true}) {
      SCOPED_TRACE(throughEditor ? "through the editor" : "direct");
      GridDriver d(kHeader, kRows);
      d->setEditable(true);
      EditRecorder rec(d.grid());
      rec.refuseEdit = c.refuseEdit;
      rec.refuseText = c.refuseText;
      rec.upperCase = c.upperCase;
      bool accepted = false;
      if (throughEditor) {
        // When before-edit refuses, the commit is skipped and accepted stays false, matching the
        // case's expected result.
        const bool opened = d->startEdit(1, 2);
        EXPECT_EQ(opened, !c.refuseEdit);
        if (opened) accepted = d->commitEdit(1, 2, "ab");
      } else {
        accepted = d->commitEdit(1, 2, "ab");
      }
      EXPECT_EQ(accepted, c.accepted);
      EXPECT_EQ(d->textMatrix(1, 2), c.cell);
      EXPECT_EQ(rec.events, c.events);
      // Whatever the outcome, including a refused validation, no editor is left open afterwards.
      EXPECT_FALSE(d->isEditing());
    }
  }
}

TEST(FlexGridEdit, OnlyEditableDataCellsOpen) {
  GridDriver d(kHeader, kRows);
  EditRecorder rec(d.grid());
  EXPECT_FALSE(d->startEdit(1, 2));  // the grid is not editable
  EXPECT_FALSE(d->commitEdit(1, 2, "x"));
  d->setEditable(true);
  d->setFixedCols(1);
  d->setColHidden(3, true);
  EXPECT_FALSE(d->startEdit(1, 0));  // fixed column
  EXPECT_FALSE(d->startEdit(1, 3));  // hidden column
  EXPECT_FALSE(d->startEdit(0, 2));  // header row
  EXPECT_FALSE(d->startEdit(9, 2));  // no such row
  // None of the refused starts raised before-edit, so the position and editable checks come before
  // the event.
  EXPECT_TRUE(rec.events.isEmpty());
  // Row 2, column 4 is the last data row and column, so the bounds are inclusive.
  EXPECT_TRUE(d->startEdit(2, 4));
  EXPECT_EQ(rec.events, QStringList{"before 2,4"});
}

TEST(FlexGridEdit, EnterCommitsAndMovesToTheNextCell) {
  struct Case {
    const char* name;
    int row, col;
    bool refuse;
    int nextRow, nextCol;
  };
  // Column 0 is fixed and column 3 hidden: the move skips both.
  const Case cases[] = {
      {"next column", 1, 1, false, 1, 2},
      {"over a hidden column", 1, 2, false, 1, 4},
      {"end of row wraps", 1, 4, false, 2, 1},
      {"last cell stays", 2, 4, false, 2, 4},
      {"refused edit stays", 1, 1, true, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GridDriver d(kHeader, kRows);
    d->setEditable(true);
    d->setFixedCols(1);
    d->setColHidden(3, true);
    EditRecorder rec(d.grid());
    rec.refuseText = c.refuse;
    ASSERT_TRUE(d->startEdit(c.row, c.col));
    // Typing and Return go through the editor widget, as a user would, not through commitEdit.
    d.typeInEditor("9");
    d.pressInEditor(Qt::Key_Return);
    EXPECT_FALSE(d->isEditing());
    // A refused validation leaves the current cell where it was. An accepted one moves it by the
    // table's rule.
    EXPECT_EQ(d->row(), c.nextRow);
    EXPECT_EQ(d->col(), c.nextCol);
    // The cell holds "9" exactly when validation accepted the text.
    EXPECT_EQ(d->textMatrix(c.row, c.col) == "9", !c.refuse);
  }
}

TEST(FlexGridEdit, EscapeAbandonsTheEdit) {
  GridDriver d(kHeader, kRows);
  d->setEditable(true);
  EditRecorder rec(d.grid());
  ASSERT_TRUE(d->startEdit(1, 2));
  d.typeInEditor("changed");
  d.pressInEditor(Qt::Key_Escape);
  EXPECT_FALSE(d->isEditing());
  EXPECT_EQ(d->textMatrix(1, 2), "飯類");
  // Escape raises no validate-edit and no after-edit, and the current cell does not move.
  EXPECT_EQ(rec.events, QStringList{"before 1,2"});
  EXPECT_EQ(d->row(), 1);
  EXPECT_EQ(d->col(), 2);
}

TEST(FlexGridEdit, TypingStartsAnEditWithTheTypedCharacter) {
  GridDriver d(kHeader, kRows);
  d->setEditable(true);
  EditRecorder rec(d.grid());
  // Column 3 is empty in kRows, so the validate entry shows an empty old text, "->x".
  d->setCurrent(2, 3);
  // The key carries the text "x", which becomes the editor's starting content instead of being
  // lost.
  d.press(Qt::Key_X, Qt::NoModifier, "x");
  ASSERT_TRUE(d->isEditing());
  auto* line = qobject_cast<QLineEdit*>(d->editorWidget());
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->text(), "x");
  // The keypad Enter key commits the same way Return does.
  d.pressInEditor(Qt::Key_Enter);
  EXPECT_EQ(d->textMatrix(2, 3), "x");
  EXPECT_EQ(rec.events, (QStringList{"before 2,3", "validate 2,3 ->x", "after 2,3 x"}));
}

TEST(FlexGridEdit, EnterOutsideTheEditorMovesOnlyInEditableGrids) {
  GridDriver d(kHeader, kRows);
  d->setCurrent(1, 1);
  // In a grid that is not editable, Return leaves the column at 1. Once editable, the same key
  // moves to column 2 without opening an editor.
  d.press(Qt::Key_Return);
  EXPECT_EQ(d->col(), 1);
  d->setEditable(true);
  d.press(Qt::Key_Return);
  EXPECT_EQ(d->col(), 2);
  EXPECT_FALSE(d->isEditing());
}

TEST(FlexGridEdit, KeyDownSeesEveryKeyAndMayCancelTheGridsOwnHandling) {
  GridDriver d(kHeader, kRows);
  d->setEditable(true);
  d->setCurrent(1, 1);
  QList<std::pair<int, Qt::KeyboardModifiers>> keys;
  bool eat = false;
  // The handler sees each key before the grid handles it. Calling cancelDefault from inside it
  // suppresses the grid's own handling for that key only.
  QObject::connect(&d.grid(), &FlexGrid::keyDown, [&](int key, Qt::KeyboardModifiers mods) {
    keys.append({key, mods});
    if (eat) d->cancelDefault();
  });
  d.press(Qt::Key_C, Qt::ControlModifier);
  d.press(Qt::Key_Return);
  EXPECT_EQ(d->col(), 2);
  eat = true;
  // With eat set, this Return is still reported, but the column stays at 2.
  d.press(Qt::Key_Return);
  EXPECT_EQ(d->col(), 2);
  // Three presses give three reports, including the Ctrl+C and the cancelled Return.
  ASSERT_EQ(keys.size(), 3);
  EXPECT_EQ(keys[0].first, Qt::Key_C);
  EXPECT_EQ(keys[0].second, Qt::ControlModifier);
  EXPECT_EQ(keys[2].first, Qt::Key_Return);
}

TEST(FlexGridEdit, ClicksAndDoubleClicks) {
  GridDriver d(kHeader, kRows);
  QStringList events;
  QObject::connect(&d.grid(), &FlexGrid::cellClicked,
                   [&](int r, int c) { events << QStringLiteral("click %1,%2").arg(r).arg(c); });
  QObject::connect(&d.grid(), &FlexGrid::cellDoubleClicked,
                   [&](int r, int c) { events << QStringLiteral("dbl %1,%2").arg(r).arg(c); });
  d.click(2, 1);
  EXPECT_EQ(d->row(), 2);
  EXPECT_EQ(d->col(), 1);
  // A double-click first delivers a click on the same cell. That is why "click 1,2" comes before
  // "dbl 1,2".
  d.doubleClick(1, 2);
  EXPECT_EQ(events, (QStringList{"click 2,1", "click 1,2", "dbl 1,2"}));
}

TEST(FlexGridEdit, ClickBesideTheCellsGivesNoCell) {
  // With only one data row, a point near the bottom of the viewport lies below every row.
  GridDriver d(kHeader, {"11\t1\t飯類\t\t2024/01/01"});
  std::vector<std::pair<int, int>> clicks;
  QObject::connect(&d.grid(), &FlexGrid::cellClicked,
                   [&](int r, int c) { clicks.emplace_back(r, c); });
  const QPoint below(5, d->viewport()->height() - 5);
  // Press and release are sent by hand because the driver's click always targets a cell.
  for (QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    QMouseEvent e(t, QPointF(below), QPointF(d->viewport()->mapToGlobal(below)), Qt::LeftButton,
                  t == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(d->viewport(), &e);
  }
  ASSERT_EQ(clicks.size(), 1u);
  // A point that is not on any cell is still reported once, as (-1, -1).
  EXPECT_EQ(clicks[0], std::make_pair(-1, -1));
}

TEST(FlexGridEdit, LeavingTheEditorCommitsWithoutMoving) {
  GridDriver d(kHeader, kRows);
  d->setEditable(true);
  EditRecorder rec(d.grid());
  ASSERT_TRUE(d->startEdit(1, 2));
  d.typeInEditor("粥類");
  // The editor must really hold focus first. Otherwise clearFocus sends no focus-out, and the test
  // would prove nothing.
  d->activateWindow();
  d->editorWidget()->setFocus();
  ASSERT_EQ(QApplication::focusWidget(), d->editorWidget());
  d->editorWidget()->clearFocus();  // as when the user clicks another control
  QApplication::processEvents();
  EXPECT_FALSE(d->isEditing());
  EXPECT_EQ(d->textMatrix(1, 2), "粥類");
  // The three entries are before, validate and after: losing focus commits like Enter.
  EXPECT_EQ(rec.events.size(), 3);
  // Unlike Enter, losing focus leaves the current column at 2.
  EXPECT_EQ(d->col(), 2);
}

TEST(FlexGridEdit, MovingTheCurrentCellCommitsTheOpenEdit) {
  GridDriver d(kHeader, kRows);
  d->setEditable(true);
  EditRecorder rec(d.grid());
  ASSERT_TRUE(d->startEdit(1, 2));
  d.typeInEditor("粥類");
  // Clicking another cell commits the pending text at 1,2 before the current cell moves to 2,3.
  d.click(2, 3);
  EXPECT_FALSE(d->isEditing());
  EXPECT_EQ(d->textMatrix(1, 2), "粥類");
  EXPECT_EQ(d->row(), 2);
  EXPECT_EQ(d->col(), 3);
}

TEST(FlexGridEdit, DoubleClickEditsUnlessTheHandlerCancels) {
  for (bool cancel : {false, true}) {
    SCOPED_TRACE(cancel ? "cancelled" : "default");
    GridDriver d(kHeader, kRows);
    d->setEditable(true);
    EditRecorder rec(d.grid());
    // Calling cancelDefault here stops the edit before before-edit is raised, so no events are
    // recorded.
    QObject::connect(&d.grid(), &FlexGrid::cellDoubleClicked, [&](int, int) {
      if (cancel) d->cancelDefault();
    });
    d.doubleClick(1, 2);
    EXPECT_EQ(d->isEditing(), !cancel);
    EXPECT_EQ(rec.events.isEmpty(), cancel);
  }
}

TEST(FlexGridEdit, HandlersMayReloadTheGrid) {
  GridDriver d(kHeader, kRows);
  d->setEditable(true);
  // As a page refreshing the edited row from the database after the edit.
  QObject::connect(&d.grid(), &FlexGrid::afterEdit, [&](int r, int) {
    // The edited row is removed and re-added inside after-edit, with repainting off. The grid must
    // come out with the new text and no editor left open.
    d->setRedraw(false);
    d->removeItem(r);
    d->addItem("11\t1\t飯類(新)\t\t2024/01/01", r);
    d->setRow(r);
    d->setRedraw(true);
  });
  ASSERT_TRUE(d->startEdit(1, 2));
  d.typeInEditor("飯類(新)");
  d.pressInEditor(Qt::Key_Return);
  EXPECT_EQ(d->textMatrix(1, 2), "飯類(新)");
  // rows() counts the header, so 3 means the two data rows are unchanged in number.
  EXPECT_EQ(d->rows(), 3);
  EXPECT_FALSE(d->isEditing());
}

TEST(FlexGridEdit, ColumnDropDownShowsAllColumnsAndPutsTheValueInTheCell) {
  GridDriver d("序號|品項名|主料", {"1\t炒飯\t牛肉"});
  d->setEditable(true);
  // Each list item is a row of three fields. The test expects the cell to receive an item's first
  // field, e.g. "豬肉" for index 1.
  d->setColComboList(2, {{"牛肉", "M01", "kg"}, {"豬肉", "M02", "kg"}, {"蝦仁", "M03", "g"}}, 0);
  EXPECT_TRUE(d->hasColComboList(2));
  ASSERT_TRUE(d->startEdit(1, 2));
  auto* combo = qobject_cast<QComboBox*>(d->editorWidget());
  ASSERT_NE(combo, nullptr);
  EXPECT_TRUE(combo->isEditable());
  // The drop-down opens on the item matching the cell's current text.
  EXPECT_EQ(combo->currentText(), "牛肉");
  // The combo's model keeps all three fields of every item, e.g. row 2, column 1 is "M03".
  EXPECT_EQ(combo->model()->columnCount(), 3);
  EXPECT_EQ(combo->model()->rowCount(), 3);
  EXPECT_EQ(combo->model()->index(2, 1).data().toString(), "M03");
  combo->setCurrentIndex(1);
  d.pressInEditor(Qt::Key_Return);
  EXPECT_EQ(d->textMatrix(1, 2), "豬肉");

  // A name that is not in the list may be typed.
  ASSERT_TRUE(d->startEdit(1, 2));
  // The combo is editable, so typed text that is not in the list is stored as it is.
  d.typeInEditor("雞肉");
  d.pressInEditor(Qt::Key_Return);
  EXPECT_EQ(d->textMatrix(1, 2), "雞肉");

  // An empty list removes the drop-down.
  d->setColComboList(2, {});
  EXPECT_FALSE(d->hasColComboList(2));
  ASSERT_TRUE(d->startEdit(1, 2));
  // With the list removed, the editor falls back to a plain line edit.
  EXPECT_NE(qobject_cast<QLineEdit*>(d->editorWidget()), nullptr);
}
