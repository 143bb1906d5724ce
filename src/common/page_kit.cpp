/*
 * Factory helpers that build page widgets. Each widget gets a parent, which takes Qt ownership,
 * and usually an object name, so that pages can find their controls again. Colour marks are
 * applied through the widget palette. CurrentDataRow turns a grid's current row into a data row or
 * -1.
 */
#include "common/page_kit.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/flexgrid.h"

// Buttons start disabled and must be enabled by the page. autoDefault is off so that Enter in a
// dialog does not press them.
QPushButton* PageButton(QWidget* parent, const QString& name, const QString& caption) {
  auto* b = new QPushButton(caption, parent);
  b->setObjectName(name);
  b->setEnabled(false);
  b->setAutoDefault(false);
  return b;
}

void MarkStoreSettingButton(QPushButton* button) {
  QPalette p = button->palette();
  // Changes only this button's palette, so other buttons keep the style colour.
  p.setColor(QPalette::Button, QColor(0xFF, 0xFF, 0x80));
  button->setPalette(p);
}

void MarkRedText(QWidget* label) {
  QPalette p = label->palette();
  p.setColor(QPalette::WindowText, QColor(0xFF, 0x00, 0x00));
  label->setPalette(p);
}

QLineEdit* PageTextBox(QWidget* parent, const QString& name, bool readOnly) {
  auto* t = new QLineEdit(parent);
  t->setObjectName(name);
  t->setReadOnly(readOnly);
  return t;
}

QLabel* PageLabel(QWidget* parent, const QString& text, const QString& name) {
  auto* l = new QLabel(text, parent);
  // The object name is set only when one is given; otherwise Qt's default empty name stays.
  if (!name.isEmpty()) l->setObjectName(name);
  return l;
}

QCheckBox* PageCheckBox(QWidget* parent, const QString& name, const QString& caption) {
  auto* c = new QCheckBox(caption, parent);
  c->setObjectName(name);
  return c;
}

QGroupBox* PageFrame(QWidget* parent, const QString& name, const QString& caption) {
  auto* g = new QGroupBox(caption, parent);
  g->setObjectName(name);
  return g;
}

FlexGrid* PageGrid(QWidget* parent, const QString& name) {
  auto* g = new FlexGrid(parent);
  g->setObjectName(name);
  return g;
}

// Returns -1 when there is no current cell or the current row is a fixed row. For example, with 1
// fixed row, row 0 gives -1 and row 3 gives 3 if rows() > 3. While redraw is off, row() returns
// the saved row.
int CurrentDataRow(const FlexGrid* fg) {
  const int r = fg->row();
  return r >= fg->fixedRows() && r < fg->rows() ? r : -1;
}
