#pragma once
// Disables a window and shows the busy pointer for the length of a long operation; both are
// restored on every path when the guard goes out of scope.
#include <QPointer>
#include <QWidget>

class BusyGuard {
 public:
  explicit BusyGuard(QWidget* w);
  ~BusyGuard();
  BusyGuard(const BusyGuard&) = delete;
  BusyGuard& operator=(const BusyGuard&) = delete;

 private:
  QPointer<QWidget> w_;
  bool wasEnabled_ = true;
};
