#pragma once

#include "rules/screen.h"
#include "windows/reader/commentary.h"

#include <QPointer>

#include <functional>
#include <memory>

namespace duomatch {

class Board;
class Pictures;
class Score;
class Winner;

// The window operations of the rules, carried out on the game's Qt windows.
class QtScreen : public Screen {
  public:
    using Pause = std::function<void(int milliseconds)>;

    // The pause is a parameter so that tests need not wait; the game always uses
    // waitWithoutInput.
    explicit QtScreen(Pause pause);
    ~QtScreen() override;

    QtScreen(const QtScreen&) = delete;
    QtScreen& operator=(const QtScreen&) = delete;

    // Keeps the screen as it is for the given time, repainting as needed, and holds every click,
    // key and close request back until the time is over.
    static void waitWithoutInput(int milliseconds);

    void loadPictures() override;
    void openBoard() override;
    void showFace(int slot, Card card) override;
    void showBack(int slot) override;
    void showSlot(int slot) override;
    void hideSlot(int slot) override;
    void openScore() override;
    void closeScore() override;
    std::string scoreText(int player) override;
    void setScoreText(int player, const std::string& text) override;
    void setLight(int player, bool lit) override;
    void checkPlayerMode(int players) override;
    void pause(int milliseconds) override;
    void openDone(int tries) override;
    void openWinner(Opening opening) override;

    void closePictures();
    void openAbout();

    // Tells a screen reader what has happened on the board since it was last told.
    void announceChanges();

    const Pictures* pictures() const { return pictures_.get(); }
    Board* board() const { return board_.get(); }
    Score* score() const { return score_.get(); }
    Winner* winner() const;

  private:
    Pause pause_;
    std::unique_ptr<Pictures> pictures_;
    std::unique_ptr<Board> board_;
    std::unique_ptr<Score> score_;
    QPointer<Winner> winner_;
    Commentary commentary_;
};

} // namespace duomatch
