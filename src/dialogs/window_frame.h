#pragma once
// How the small windows of this folder start.
#include <QString>

class QDialog;
class QPushButton;
class QWidget;

// Names the window and gives it its caption; its frame has no help button.
void SetUpWindowFrame(QDialog* window, const QString& name, const QString& caption);
// A button of a window's button bar. It is never a default button: Enter belongs to the
// window's list or keys.
QPushButton* BarButton(QWidget* parent, const QString& caption, const QString& name);
