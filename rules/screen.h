#pragma once

#include "rules/cards.h"

#include <string>

// The window operations the game rules may ask for. The rules declare them and speak only
// through them; the Qt windows carry them out (windows/qt_screen), and the rules' tests fake them.

namespace duomatch {

enum class Opening { Modal, Modeless };

class Screen {
  public:
    virtual ~Screen() = default;

    virtual void loadPictures() = 0;
    virtual void openBoard() = 0;

    virtual void showFace(int slot, Card card) = 0;
    virtual void showBack(int slot) = 0;
    virtual void showSlot(int slot) = 0;
    virtual void hideSlot(int slot) = 0;

    virtual void openScore() = 0;
    virtual void closeScore() = 0;
    virtual std::string scoreText(int player) = 0;
    virtual void setScoreText(int player, const std::string& text) = 0;
    virtual void setLight(int player, bool lit) = 0;

    virtual void checkPlayerMode(int players) = 0;

    // Blocks for the given time with the screen showing what it shows; input made meanwhile is
    // handled once the pause is over.
    virtual void pause(int milliseconds) = 0;

    // "You did it!" always opens modally.
    virtual void openDone(int tries) = 0;
    virtual void openWinner(Opening opening) = 0;
};

} // namespace duomatch
