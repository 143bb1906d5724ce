#pragma once
// Drives a modal window from inside its own event loop: the test's steps run once the window
// is showing, and a window the steps left open is closed (and the test failed) so that no test
// ever waits for a person.
#include <QPoint>
#include <QString>
#include <functional>
#include <memory>

class QAbstractButton;
class QWidget;

struct ModalState {
  bool ran = false;
  bool cancelled = false;
};

// Keeps the steps scheduled while it lives; when it goes out of scope before the steps ran,
// they are called off and the test fails.
class [[nodiscard]] ModalSteps {
 public:
  explicit ModalSteps(std::shared_ptr<ModalState> state) : state_(std::move(state)) {}
  ModalSteps(ModalSteps&&) = default;
  ~ModalSteps();
  bool ran() const { return state_->ran; }

 private:
  std::shared_ptr<ModalState> state_;
};

// Runs steps(modal) once `window` (or, when null, any modal window) is the active modal
// window. Call it right before the method that opens the window and keep the result until
// that method returned.
ModalSteps WhenModal(QWidget* window, std::function<void(QWidget* modal)> steps);

// Sends a key press and release to w (through its event filters, as a typed key would).
void PressKey(QWidget* w, int key, Qt::KeyboardModifiers mods = Qt::NoModifier,
              const QString& text = QString());
// Presses the left mouse button at pos of w.
void ClickAt(QWidget* w, const QPoint& pos);
// The button of window with this caption (nullptr when none).
QAbstractButton* ButtonByCaption(QWidget* window, const QString& caption);
// Clicks the button of window with this caption; fails the test when there is none.
void ClickCaption(QWidget* window, const QString& caption);
