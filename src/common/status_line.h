#pragma once
// A window's status line (ela...): a message with a short highlight; a click clears it.
#include <QLabel>

class StatusLine : public QLabel {
  Q_OBJECT
 public:
  explicit StatusLine(QWidget* parent = nullptr);
  // Fills the line with its highlight colour (percent 100) or removes it (0).
  void setFlood(int percent);
  int flood() const { return flood_; }

 signals:
  void clicked();

 protected:
  void mousePressEvent(QMouseEvent* e) override;

 private:
  int flood_ = 0;
};

// Shows a message in a status line: text, highlight, `beeps` system beeps, 0.2 s, highlight off.
void DispElaMsg(StatusLine* line, const QString& text, int beeps = 2);
