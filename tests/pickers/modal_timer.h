#pragma once
// Drives a real modal window from inside its own event loop: the steps run once a modal
// window shows (found by polling the event loop, not by a clock); a window they left open is
// closed and the test failed, so nothing waits for a person.
#include <functional>
#include <memory>

class QWidget;

class DriveModal {
 public:
  explicit DriveModal(std::function<void(QWidget* modal)> steps);
  ~DriveModal();  // fails the test when the steps never ran

  struct State;

 private:
  std::shared_ptr<State> state_;
};
