#pragma once

#include "windows/steady_window.h"

#include <QWidget>

#include <array>

class QLabel;

namespace duomatch {

// A player's turn light: a green rectangle with a thin border.
class Light : public QWidget {
  public:
    explicit Light(QWidget* parent) : QWidget(parent) {}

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

    void closeByProgram() { closeOnPurpose(); }

  private:
    std::array<QLabel*, 2> scores_{};
};

} // namespace duomatch
