/*
 * Builds the common layout of the code pick lists and answers which rows and keys count as a pick.
 */
#include "dialogs/code_list_parts.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "common/flexgrid.h"
#include "common/window_helpers.h"
#include "dialogs/window_frame.h"

CodeListParts SetUpCodeList(QDialog* window, const CodeListShape& shape) {
  SetUpWindowFrame(window, shape.name, shape.caption);
  CodeListParts parts;
  // The vertical layout is set on the window itself: the grid, added with stretch 1, takes the
  // spare height, and the empty bar sits below it.
  auto* box = new QVBoxLayout(window);
  parts.fgCode = new FlexGrid(window);
  parts.fgCode->setObjectName(QStringLiteral("fgCode"));
  parts.fgCode->setEditable(false);
  parts.fgCode->setSelectionMode(FlexGrid::SelectionMode::ByRow);
  if (!shape.header.isEmpty()) parts.fgCode->setFormatString(shape.header);
  box->addWidget(parts.fgCode, 1);
  parts.bar = new QHBoxLayout;
  box->addLayout(parts.bar);
  // The shape gives sizes in twips; they are turned into pixels here.
  window->resize(TwipsToPixels(shape.widthTwips), TwipsToPixels(shape.heightTwips));
  return parts;
}

bool IsDataRow(const FlexGrid* list, int row) {
  // Rows below fixedRows() are header rows and never count as data.
  return row >= list->fixedRows() && row < list->rows();
}

bool IsPickKey(int key) {
  return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
}
