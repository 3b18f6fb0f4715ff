#pragma once

#include "rules/game.h"
#include "rules/random_source.h"
#include "windows/desktop/x11_window.h"
#include "windows/qt_screen.h"

#include <deque>
#include <functional>

namespace duomatch {

// The running game: the rules, the windows they act on, and the routes from the board's
// clicks and commands to the rules.
class Program {
  public:
    explicit Program(QtScreen::Pause pause = QtScreen::waitWithoutInput);

    // Starts the game up and opens the board.
    void start();

    Game& game() { return game_; }
    const Game& game() const { return game_; }
    QtScreen& screen() { return screen_; }

  private:
    using Request = std::function<void()>;

    void carryOutFromBoard(Request request);
    void carryOut(Request request);
    void followBoardMinimised(bool minimised);
    void shutdown();

    PlaceReportCorrector placeReportCorrector_;
    MinimisedOwnerGuard minimisedOwnerGuard_;
    MersenneRandomSource random_;
    QtScreen screen_;
    Game game_{screen_, random_};
    // What the player asked for while an earlier request was being carried out.
    std::deque<Request> waiting_;
    bool carryingOut_ = false;
    bool shutDown_ = false;
};

} // namespace duomatch
