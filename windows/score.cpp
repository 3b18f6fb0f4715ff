/*
 * Lays out the score window, with a name, a score and a turn light for each player, and paints the
 * lights. The score labels start empty and the lights hidden; QtScreen fills and shows them as the
 * game goes on. A close event is refused unless the program's own close has set the flag first.
 */
#include "windows/score.h"

#include "windows/window_setup.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPainter>

namespace duomatch {

namespace {

const QColor lightGreen(0, 255, 0);

QLabel* makeLabel(const QString& name, const QString& text, const QRect& place, const QFont& font,
                  Qt::Alignment alignment, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(place);
    label->setFont(font);
    label->setAlignment(alignment | Qt::AlignTop);
    return label;
}

} // namespace

void Light::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.fillRect(rect(), lightGreen);
    // The border goes on after the fill, which would cover it. A one-pixel outline reaches one
    // pixel past the rectangle's width and height, hence the -1: on a light 17 pixels wide the
    // edges fall on columns 0 and 16, both inside the widget.
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

// CustomizeWindowHint drops the default window decorations, so only the title bar is asked for.
// The lights and labels are children of this window and are deleted with it.
Score::Score() : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("Score"));
    setWindowTitle(QStringLiteral("Score"));
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setAutoFillBackground(true);

    Player1Light = new Light(this);
    Player1Light->setObjectName(QStringLiteral("Player1Light"));
    Player1Light->setGeometry(twipRect(120, 120, 255, 255));
    Player1Light->hide();
    Player2Light = new Light(this);
    Player2Light->setObjectName(QStringLiteral("Player2Light"));
    Player2Light->setGeometry(twipRect(120, 480, 255, 270));
    Player2Light->hide();

    const QFont nameFont = pointFont(QStringLiteral("Arial"), 9.75, true);
    const QFont scoreFont = pointFont(QStringLiteral("Arial"), 9.75);
    makeLabel(QStringLiteral("Label1"), QStringLiteral("Player 1"), twipRect(480, 120, 840, 330),
              nameFont, Qt::AlignLeft, this);
    makeLabel(QStringLiteral("Label2"), QStringLiteral("Player 2"), twipRect(480, 480, 870, 285),
              nameFont, Qt::AlignLeft, this);
    // The array counts from 0 and the players from 1; PlayerScore() takes the 1 off.
    scores_[0] = makeLabel(QStringLiteral("PlayerScore(1)"), QString(),
                           twipRect(1320, 120, 435, 285), scoreFont, Qt::AlignRight, this);
    scores_[1] = makeLabel(QStringLiteral("PlayerScore(2)"), QString(),
                           twipRect(1320, 480, 435, 285), scoreFont, Qt::AlignRight, this);

    placeInside(this, twipRect(7065, 1260, 1815, 855));
}

void Score::closeByProgram() {
    // Set before close(), which delivers the close event before it returns.
    closingByProgram_ = true;
    close();
}

void Score::setVisible(bool visible) {
    if (visible) {
        // Done at each showing rather than once in the constructor, because the window is hidden
        // and shown again as the board is minimised and restored.
        keepOffTaskBar(this);
    }
    QWidget::setVisible(visible);
}

void Score::closeEvent(QCloseEvent* event) {
    if (closingByProgram_) {
        event->accept();
    } else {
        event->ignore();
    }
}

void Score::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    undoMinimising(this, event);
}

} // namespace duomatch
