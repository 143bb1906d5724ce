/*
 * Builds the flavour-note tab and fills its grid. The constructor creates fgMenuNote and five
 * buttons, lays them out, and wires the grid events and buttons to the handlers in the other
 * NotePage files. SetupGrid gives the grid the header and edit mode that the loads fill.
 * LoadCategory remembers which category is shown and loads its notes in list order. ReloadNotes
 * reloads after a change, preferring the category current in fg0.
 */
#include "menu/note/note_page.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "common/flexgrid.h"
#include "common/page_kit.h"
#include "db/grid_loaders.h"
#include "db/recordset.h"
#include "menu/menu_queries.h"

NotePage::NotePage(StatusLine* msgLine, QWidget* parent) : QWidget(parent), elaMsg(msgLine) {
  setObjectName(QStringLiteral("elaPage3"));
  fgMenuNote = PageGrid(this, QStringLiteral("fgMenuNote"));
  cmdCopy = PageButton(this, QStringLiteral("cmdCopy"), QStringLiteral("複製本項到所有類別"));
  cmdCopyType = PageButton(this, QStringLiteral("cmdCopyType"), QStringLiteral("全部複製到指定類別"));
  cmdCopyItems = PageButton(this, QStringLiteral("cmdCopyItems"), QStringLiteral("選取複製到指定類別"));
  cmdAdd1 = PageButton(this, QStringLiteral("cmdAdd1"), QStringLiteral("新增口味附註"));
  cmdDel1 = PageButton(this, QStringLiteral("cmdDel1"), QStringLiteral("刪除口味附註"));

  // The add and delete buttons sit above the three copy buttons, with a 12-pixel gap between them
  // and a stretch below. The grid takes all the spare width.
  auto* buttons = new QVBoxLayout;
  for (QPushButton* b : {cmdAdd1, cmdDel1}) buttons->addWidget(b);
  buttons->addSpacing(12);
  for (QPushButton* b : {cmdCopy, cmdCopyType, cmdCopyItems}) buttons->addWidget(b);
  buttons->addStretch(1);

  auto* page = new QHBoxLayout(this);
  page->addWidget(fgMenuNote, 1);
  page->addLayout(buttons);

  connect(fgMenuNote, &FlexGrid::beforeEdit, this, &NotePage::fgMenuNote_BeforeEdit);
  connect(fgMenuNote, &FlexGrid::validateEdit, this, &NotePage::fgMenuNote_ValidateEdit);
  connect(fgMenuNote, &FlexGrid::keyDown, this, &NotePage::fgMenuNote_KeyDown);
  EnableButton(cmdAdd1, this, &NotePage::cmdAdd1_Click);
  EnableButton(cmdDel1, this, &NotePage::cmdDel1_Click);
  EnableButton(cmdCopy, this, &NotePage::cmdCopy_Click);
  EnableButton(cmdCopyType, this, &NotePage::cmdCopyType_Click);
  EnableButton(cmdCopyItems, this, &NotePage::cmdCopyItems_Click);
}

// Seven captions in the order of NoteQuery's seven fields, so column 0 holds RNo and column 1
// holds TypeNo; the edit and copy handlers read those columns by number.
QString NotePage::GridHeader() {
  return QStringLiteral("序號|類別編號|項次|口味附註|備註(加價)|建檔日期|修改日期");
}

void NotePage::SetupGrid() {
  fgMenuNote->setFormatString(GridHeader());
  fgMenuNote->setFixedCols(1);
  fgMenuNote->setSelectionMode(FlexGrid::SelectionMode::ListBox);
  fgMenuNote->setEditable(true);
}

// shownTypeNo_ is set before the load, so it names the category even when no notes come back. The
// number passes through Val and NumText, so it enters the WHERE clause as a number and not as raw
// text.
void NotePage::LoadCategory(const QString& typeNo) {
  shownTypeNo_ = typeNo;
  FGLoad(fgMenuNote, NoteQuery() + QStringLiteral(" Where TypeNo = ") + NumText(Val(typeNo)) +
                         QStringLiteral(" order by ListNo"));
  fgMenuNote->autoSizeAll();
}

// Column 1 of fg0 holds TypeNo, as CategoryQuery orders its fields. The result is empty when fg0
// is not yet set or no data row is current.
QString NotePage::CurrentCategory() const {
  if (!fg0) return {};
  const int r = CurrentDataRow(fg0);
  return r < 0 ? QString() : fg0->textMatrix(r, 1);
}

// When no category row is current in fg0, the category already on screen is loaded again, so the
// grid never switches to an empty category.
void NotePage::ReloadNotes() {
  const QString typeNo = CurrentCategory();
  LoadCategory(typeNo.isEmpty() ? shownTypeNo_ : typeNo);
}
