#include "dialogs/keypad_parts.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "common/status_line.h"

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
    QObject::connect(b, &QPushButton::clicked, parent, [onClick, cap] { onClick(cap); });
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

TextKeypadControls BuildTextKeypad(QWidget* window, const QStringList& letters,
                                   const TextKeypadHandlers& handlers) {
  TextKeypadControls controls;
  auto* box = new QVBoxLayout(window);
  controls.txtDisp = new QLineEdit(window);
  controls.txtDisp->setObjectName(QStringLiteral("txtDisp"));
  QFont f = controls.txtDisp->font();
  f.setPointSize(24);
  f.setBold(true);
  controls.txtDisp->setFont(f);
  box->addWidget(controls.txtDisp);

  auto* pads = new QHBoxLayout;
  pads->addLayout(KeyGrid(window, letters, 6, 18, handlers.onChr), 2);
  auto* digits = KeyGrid(window, DigitCaptions(), 3, 24, handlers.onNum);
  auto* cmdBack = MakeBackButton(window);
  QObject::connect(cmdBack, &QPushButton::clicked, window, handlers.onBack);
  digits->addWidget(cmdBack, 3, 2);
  pads->addLayout(digits, 1);
  box->addLayout(pads);

  auto* bar = new QHBoxLayout;
  auto* cmdClear = MakeKeyButton(window, QStringLiteral("清除"), QStringLiteral("cmdClear"), 16);
  QObject::connect(cmdClear, &QPushButton::clicked, window, handlers.onClear);
  auto* cmdExit = MakeKeyButton(window, QStringLiteral("離開"), QStringLiteral("cmdExit"), 16);
  QObject::connect(cmdExit, &QPushButton::clicked, window, handlers.onExit);
  controls.cmdOK = MakeKeyButton(window, QStringLiteral("確定"), QStringLiteral("cmdOK"), 16);
  QObject::connect(controls.cmdOK, &QPushButton::clicked, window, handlers.onOK);
  bar->addWidget(cmdClear);
  bar->addWidget(cmdExit);
  bar->addWidget(controls.cmdOK);
  box->addLayout(bar);

  controls.elaMsg = new StatusLine(window);
  controls.elaMsg->setObjectName(QStringLiteral("elaMsg"));
  box->addWidget(controls.elaMsg);

  FilterKeysOf(window, window);
  return controls;
}

void FocusDisplayAtEnd(QLineEdit* display) {
  display->setFocus();
  display->deselect();
  display->setCursorPosition(display->text().size());
}
