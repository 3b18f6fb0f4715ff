#pragma once

class QWidget;

namespace duomatch {

// Whether the window takes the player's input now: it is on screen, not minimised, and no modal
// window stands over it. The window system never delivers a click or a key to a window that does
// not; a screen reader's action comes over the accessibility bus, past the window system, and
// meets this check instead on its way to whatever it would do.
bool takesInput(const QWidget* window);

// Whether a menu is open. It takes every click and key until it closes, and a click beside it only
// closes it: nothing in the windows under it takes the player's input meanwhile, but its own
// entries and the other titles of its menu bar do.
bool menuOpen();

} // namespace duomatch
