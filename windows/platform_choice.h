#pragma once

namespace duomatch {

// Chooses X11 before Wayland for the window system, unless the player has chosen one through
// QT_QPA_PLATFORM. A Wayland client cannot place its windows, so on a Wayland desktop the game
// opens through the desktop's XWayland, where the windows keep their places, and natively only
// where no X display is reachable. To call before the application object is made.
void preferX11();

} // namespace duomatch
