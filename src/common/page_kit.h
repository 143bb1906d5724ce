#pragma once
// Building blocks of the main window's tab pages: controls carry the system's names
// (objectName = control name) so that handlers and tests find them.
#include <QPushButton>
#include <QString>

class FlexGrid;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QWidget;

// A button; it stays disabled until its handler is connected (EnableButton).
QPushButton* PageButton(QWidget* parent, const QString& name, const QString& caption);
// Red text of the notes and messages of a page.
void MarkRedText(QWidget* label);
// The yellow colour of the buttons that open store-specific settings ("分店特殊設定").
void MarkStoreSettingButton(QPushButton* button);
QLineEdit* PageTextBox(QWidget* parent, const QString& name, bool readOnly = false);
QLabel* PageLabel(QWidget* parent, const QString& text, const QString& name = QString());
QCheckBox* PageCheckBox(QWidget* parent, const QString& name, const QString& caption);
QGroupBox* PageFrame(QWidget* parent, const QString& name, const QString& caption);
FlexGrid* PageGrid(QWidget* parent, const QString& name);
// The current row of a grid when it is a data row; -1 when there is none.
int CurrentDataRow(const FlexGrid* fg);

// Connects a button's click to a handler and enables it.
template <class Receiver, class Handler>
void EnableButton(QPushButton* button, Receiver* receiver, Handler handler) {
  QObject::connect(button, &QPushButton::clicked, receiver, handler);
  button->setEnabled(true);
}
