#pragma once
// Disables a window and shows the busy pointer for the length of a long operation; both are
// restored on every path when the guard goes out of scope. The windows the busy window owns
// and keeps hidden between uses (pick lists, message windows, keypads) stay usable: one of
// them shown during the operation is a modal window of its own and must answer.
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
