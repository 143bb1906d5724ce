#pragma once
// How the pick windows run their modal loop. In the program a pick window is shown modally
// and waits for the user. A test installs a player instead: the window is shown (not modal),
// the player acts on it in place of a person (clicks, keys, buttons) and returns; a window the
// player left open is closed without a choice. No nested event loop waits for anyone.
#include <functional>

class QDialog;

using PickerPlayer = std::function<void(QDialog* window)>;

// Installs a player (an empty one restores the real modal loop); returns the previous one.
PickerPlayer SetPickerPlayer(PickerPlayer player);

// Shows the window modally, or hands it to the installed player.
void RunPickerModal(QDialog* window);
