#pragma once

#include <cstdint>
#include <string>

// The window operations the game rules may ask for. The rules speak only through this
// interface; the Qt windows implement it, and the rules' tests fake it.

namespace duomatch {

using Card = std::int16_t;

constexpr Card NoCard = 99;
constexpr Card FirstWild = 66;
constexpr Card SecondWild = 67;
constexpr Card PictureCards = 17;
constexpr int Slots = 36;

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

    virtual void seedRandomFromClock() = 0;
    // A uniform value in [0, 1).
    virtual double randomValue() = 0;
};

} // namespace duomatch
