/*
 * Builds the two-player score window and keeps its place across hiding and showing. The
 * constructor creates a light and a score label for each player, with the lights hidden and the
 * scores empty; code holding the window then changes them through its public members. Since a
 * score is kept as label text, spokenScore() turns that text back into a number to word it for a
 * screen reader.
 */
#include "windows/views/score.h"

#include "rules/score_text.h"
#include "windows/drawing/colours.h"
#include "windows/drawing/layout.h"
#include "windows/drawing/painting.h"
#include "windows/language/messages.h"

#include <QLabel>
#include <QPainter>

namespace duomatch {

namespace {

const QColor LightGreen(0, 255, 0);

QLabel* addScoreLabel(QWidget* window, const QString& name, const QRect& place, const QString& text,
                      const QFont& font, Qt::Alignment alignment) {
    QLabel* label = addLabel(window, name, place, text, alignment);
    label->setFont(font);
    return label;
}

} // namespace

QString spokenScore(int player, const QString& score) {
    // An empty label means no score yet, so the player is named without points instead of being
    // given a zero.
    if (score.isEmpty()) {
        return translated("Score", "Player %1").arg(player);
    }
    // The plural form is chosen and %n filled first, leaving %1 for the player: "3" for player 1
    // reads "Player 1: 3 points".
    return translatedPlural("Score", "Player %1: %n point", "Player %1: %n points",
                            scoreFromText(score.toStdString()))
        .arg(player);
}

Light::Light(int player, QWidget* parent) : QWidget(parent) {
    setAccessibleName(translated("Score", "Player %1's turn").arg(player));
}

void Light::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    fillAndOutline(painter, rect(), LightGreen, palette().color(QPalette::WindowText));
}

Score::Score()
    : SteadyWindow(Qt::Window, translated("Score", "Score"), Qt::white, TaskBar::Skipped) {
    setObjectName(QStringLiteral("Score"));
    // The names, the scores and the lights' outlines all lie on its white.
    keepLightColours(this);

    // A child is shown along with its window unless hidden explicitly, so both lights are hidden
    // here and neither player appears to have the turn at first.
    Player1Light = new Light(1, this);
    Player1Light->setObjectName(QStringLiteral("Player1Light"));
    Player1Light->setGeometry(twipRect(120, 120, 255, 255));
    Player1Light->hide();
    Player2Light = new Light(2, this);
    Player2Light->setObjectName(QStringLiteral("Player2Light"));
    Player2Light->setGeometry(twipRect(120, 480, 255, 270));
    Player2Light->hide();

    const QFont nameFont = pointFont(QStringLiteral("Arial"), 9.75, true);
    const QFont scoreFont = pointFont(QStringLiteral("Arial"), 9.75);
    addScoreLabel(this, QStringLiteral("Label1"), twipRect(480, 120, 840, 330),
                  translated("Score", "Player %1").arg(1), nameFont, Qt::AlignLeft);
    addScoreLabel(this, QStringLiteral("Label2"), twipRect(480, 480, 870, 285),
                  translated("Score", "Player %1").arg(2), nameFont, Qt::AlignLeft);
    // Index 0 holds player 1, which is why PlayerScore() subtracts one; the object names keep the
    // player's own number.
    scores_[0] = addScoreLabel(this, QStringLiteral("PlayerScore(1)"),
                               twipRect(1320, 120, 435, 285), QString(), scoreFont, Qt::AlignRight);
    scores_[1] = addScoreLabel(this, QStringLiteral("PlayerScore(2)"),
                               twipRect(1320, 480, 435, 285), QString(), scoreFont, Qt::AlignRight);

    placeInside(this, twipRect(7065, 1260, 1815, 855));
}

void Score::setVisible(bool visible) {
    // The place is read before the base class hides the window, and a second hide in a row leaves
    // it alone. Before the first hide the saved rectangle is invalid, so the first show keeps the
    // place set by the constructor.
    if (!visible && isVisible()) {
        placeWhenHidden_ = geometry();
    } else if (visible && placeWhenHidden_.isValid()) {
        setGeometry(placeWhenHidden_);
    }
    SteadyWindow::setVisible(visible);
}

// Compares addresses without using the control, so a null pointer is allowed and gives 0.
int Score::playerOf(const QObject* control) const {
    for (int player = 1; player <= 2; ++player) {
        if (control == PlayerScore(player)) {
            return player;
        }
    }
    return 0;
}

} // namespace duomatch
