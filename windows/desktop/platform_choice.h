#pragma once

namespace duomatch {

// Chooses X11 before Wayland for the window system, unless the player has chosen one through
// QT_QPA_PLATFORM. A Wayland client cannot place its windows, so on a Wayland desktop the game
// opens through the desktop's XWayland, where the windows keep their places, and natively only
// where no X display is reachable. To call before the application object is made.
void preferX11();

// Whether the toolkit can reach the graphical session it opens the windows in, on one of the
// platforms it will try: without one it would abort with advice about reinstalling. An X display
// or a Wayland compositor reaches it when it answers; another platform asked for by name is left
// for the toolkit to judge. To call after preferX11().
bool graphicalSessionReachable();

// The pictures are drawn at the screen's scale and at two and three times it, never smaller, and
// the windows' texts are laid out for scales of 1 and above. A scale below 1 asked for through
// QT_SCALE_FACTOR or QT_SCREEN_SCALE_FACTORS is dropped, so that the game plays at a scale of 1;
// returns whether one was. To call before the application object is made.
bool dropScalesBelowOne();

// Whether the toolkit can paint on the screen: it has no image format for fewer than 15 bits a
// pixel, and on such a screen every window would stay black. To call once the application
// object is made.
bool screenColoursPaintable();

} // namespace duomatch
