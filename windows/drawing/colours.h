#pragma once

class QWidget;

// Where the game fixes a background itself (its white windows, the teal About, the board), the
// texts and frames on it keep the colours they have under the default light palette, whatever
// the desktop's colours: a dark desktop's light text would vanish on white. What lies on a
// background of the desktop's (the menus, the buttons, About's panel) follows the desktop.

namespace duomatch {

// Gives the widget, and what lies on it, the colours of the style's own light palette (the
// default look's), but for its background's.
void keepLightColours(QWidget* widget);

} // namespace duomatch
