#pragma once

#include "windows/desktop/secondary_window.h"

namespace duomatch {

class Pictures;

// "You did it!": tells a single player how many tries the game took.
class Done : public SecondaryWindow {
    Q_OBJECT

  public:
    Done(const Pictures& pictures, int tries);
};

// "The Winner's Circle": names the winner of a two-player game, or declares a tie, from the
// score texts of the score window.
class Winner : public SecondaryWindow {
    Q_OBJECT

  public:
    Winner(const Pictures& pictures, const QString& score1Text, const QString& score2Text);
};

} // namespace duomatch
