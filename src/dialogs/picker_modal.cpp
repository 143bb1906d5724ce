#include "dialogs/picker_modal.h"

#include <QDialog>
#include <utility>

namespace {
PickerPlayer& CurrentPlayer() {
  static PickerPlayer player;
  return player;
}
}  // namespace

PickerPlayer SetPickerPlayer(PickerPlayer player) {
  return std::exchange(CurrentPlayer(), std::move(player));
}

void RunPickerModal(QDialog* window) {
  const PickerPlayer player = CurrentPlayer();
  if (!player) {
    window->exec();
    return;
  }
  window->show();
  player(window);
  // The player left the window open: it closes as with the close box.
  if (window->isVisible()) window->reject();
}
