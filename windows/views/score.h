#pragma once

#include "windows/desktop/steady_window.h"

#include <QRect>
#include <QWidget>

#include <array>

class QLabel;

namespace duomatch {

// A player's score as a screen reader says it: "Player 1: 3 points". The score lives only as the
// text of its label.
QString spokenScore(int player, const QString& score);

// A player's turn light: a green rectangle with a thin border, shown while the player has the
// turn. A screen reader reads it as the player's turn.
class Light : public QWidget {
    Q_OBJECT

  public:
    Light(int player, QWidget* parent);

  protected:
    void paintEvent(QPaintEvent* event) override;
};

// The small window beside the board in a two-player game: each player's score, and a light
// beside the player on turn. The player cannot close it.
class Score : public SteadyWindow<QWidget> {
    Q_OBJECT

  public:
    Score();

    QLabel* PlayerScore(int player) const { return scores_.at(player - 1); }
    Light* Player1Light = nullptr;
    Light* Player2Light = nullptr;

    // For the program, when two players become one and at its shutdown.
    using SteadyWindow::closeOnPurpose;

    // The player whose score the label is, or 0 for another control.
    int playerOf(const QObject* control) const;

    // The board hides Score while it is minimised and shows it again when restored. Some window
    // managers (mutter) hand a hidden window back at the place of its frame, a title bar higher
    // than its inside was, and would open it there: Score comes back where it was when hidden.
    void setVisible(bool visible) override;

  private:
    std::array<QLabel*, 2> scores_{};
    QRect placeWhenHidden_;
};

} // namespace duomatch
