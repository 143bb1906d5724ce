/*
 * A QLabel used as a status line: setFlood swaps its palette between a highlight (navy back, white
 * text) and a resting state (light grey back, dark red text), and any mouse press emits clicked,
 * which the constructor wires to clear the text.
 */
#include "common/status_line.h"

#include <QApplication>

#include "common/run_wait.h"

StatusLine::StatusLine(QWidget* parent) : QLabel(parent) {
  setAutoFillBackground(true);
  setMargin(2);
  setTextInteractionFlags(Qt::NoTextInteraction);
  connect(this, &StatusLine::clicked, this, [this] { clear(); });
}

void StatusLine::setFlood(int percent) {
  flood_ = percent;
  QPalette p = palette();
  p.setColor(QPalette::Window, percent > 0 ? QColor(0x00, 0x00, 0x80) : QColor(0xF0, 0xF0, 0xF0));
  p.setColor(QPalette::WindowText, percent > 0 ? Qt::white : QColor(0x80, 0x00, 0x00));
  setPalette(p);
}

void StatusLine::mousePressEvent(QMouseEvent* e) {
  QLabel::mousePressEvent(e);
  emit clicked();
}

void DispElaMsg(StatusLine* line, const QString& text, int beeps) {
  if (!line) return;
  line->setText(text);
  line->setFlood(100);
  // Lets the new text and highlight paint before the beeps and the pause, so they are on screen
  // while the call waits.
  QApplication::processEvents();
  for (int i = 0; i < beeps; ++i) QApplication::beep();
  PauseForPerson(200);
  line->setFlood(0);
}
