#pragma once
// The main window's tab control: a tab widget whose change of tab can be refused.
#include <QTabWidget>

class TabControl : public QTabWidget {
  Q_OBJECT
 public:
  explicit TabControl(QWidget* parent = nullptr);

 signals:
  // Before the tab counts as changed; setting cancel keeps the old tab.
  void switching(int oldTab, int newTab, bool& cancel);
  // After a change of tab that was not refused.
  void switched(int newTab);

 private:
  void onCurrentChanged(int index);
  void restore(int index);

  int current_ = -1;
  int entering_ = -1;  // the tab being entered while its switch event runs
  bool restoring_ = false;
};
