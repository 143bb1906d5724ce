/*
 * Builds the keypad buttons and grids that the keypad windows lay out, and makes the small edits
 * those windows apply to their display line edit. KeyGrid creates one button per caption through
 * MakeKeyButton, names it with KeyButtonName and wires its click to a callback that carries the
 * caption, so one handler serves a whole set of keys. FilterKeysOf reaches only the children that
 * exist when it runs, so it must come after every control is built.
 */
#include "dialogs/keypad_parts.h"

#include <QApplication>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

QPushButton* MakeKeyButton(QWidget* parent, const QString& caption, const QString& name,
                           int pointSize) {
  auto* b = new QPushButton(caption, parent);
  b->setObjectName(name);
  b->setAutoDefault(false);
  b->setDefault(false);
  QFont f = b->font();
  f.setPointSize(pointSize);
  f.setBold(true);
  b->setFont(f);
  // The Expanding policy lets the keys share the window's spare space, and the minimum keeps each
  // key at least 56 by 48 pixels.
  b->setMinimumSize(56, 48);
  b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  return b;
}

QPushButton* MakeBackButton(QWidget* parent) {
  auto* b = MakeKeyButton(parent, QString(), QStringLiteral("cmdBack"));
  b->setIcon(parent->style()->standardIcon(QStyle::SP_ArrowBack));
  b->setIconSize(QSize(32, 32));
  b->setToolTip(QStringLiteral("倒退"));
  return b;
}

QGridLayout* KeyGrid(QWidget* parent, const QStringList& captions, int perRow, int pointSize,
                     const std::function<void(const QString&)>& onClick) {
  auto* grid = new QGridLayout;
  for (int i = 0; i < captions.size(); ++i) {
    const QString cap = captions[i];
    auto* b = MakeKeyButton(parent, cap, KeyButtonName(cap), pointSize);
    // The lambda holds its own copies of cap and onClick, so each button calls back with its own
    // caption after the caller's list and function object are gone. With parent as the context
    // object, the connection ends when the window is destroyed.
    QObject::connect(b, &QPushButton::clicked, parent, [onClick, cap] { onClick(cap); });
    // Placement is row-major: with perRow 3, index 10 ("00" of DigitCaptions) lands at row 10/3 =
    // 3, column 10%3 = 1.
    grid->addWidget(b, i / perRow, i % perRow);
  }
  return grid;
}

QStringList DigitCaptions() {
  return {QStringLiteral("7"), QStringLiteral("8"), QStringLiteral("9"),
          QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6"),
          QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
          QStringLiteral("0"), QStringLiteral("00")};
}

QStringList LetterCaptions() {
  QStringList letters;
  for (char c = 'A'; c <= 'Z'; ++c) letters << QString(QChar(c));
  return letters;
}

QString KeyButtonName(const QString& caption) {
  if (caption == QLatin1String(".")) return QStringLiteral("cmdChrDot");
  if (caption == QLatin1String("%")) return QStringLiteral("cmdChrPercent");
  if (caption == QLatin1String("-")) return QStringLiteral("cmdChrMinus");
  // Only the first character is checked, so "00" becomes cmdNum00. An empty caption falls through
  // to a bare cmdChr.
  if (!caption.isEmpty() && caption.at(0).isDigit()) return QStringLiteral("cmdNum") + caption;
  return QStringLiteral("cmdChr") + caption;
}

void AppendToDisplay(QLineEdit* display, const QString& text) {
  display->setText(display->text() + text);
}

void BackSpaceDisplay(QLineEdit* display) {
  const QString t = display->text();
  if (!t.isEmpty()) display->setText(t.left(t.size() - 1));
}

void FilterKeysOf(QWidget* window, QObject* filter) {
  for (QWidget* w : window->findChildren<QWidget*>()) w->installEventFilter(filter);
}

void FocusDisplayAtEnd(QLineEdit* display) {
  display->setFocus();
  display->deselect();
  // Caret position text().size() puts the caret after the last character; for "123" that is
  // position 3.
  display->setCursorPosition(display->text().size());
}
