/*
 * Shared setup for the small dialogs: name, caption and no help button for the frame, and bar
 * buttons that never auto-default.
 */
#include "dialogs/window_frame.h"

#include <QDialog>
#include <QPushButton>

void SetUpWindowFrame(QDialog* window, const QString& name, const QString& caption) {
  window->setObjectName(name);
  window->setWindowFlags(window->windowFlags() & ~Qt::WindowContextHelpButtonHint);
  window->setWindowTitle(caption);
}

QPushButton* BarButton(QWidget* parent, const QString& caption, const QString& name) {
  auto* b = new QPushButton(caption, parent);
  b->setObjectName(name);
  b->setAutoDefault(false);
  return b;
}
