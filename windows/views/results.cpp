/*
 * Builds the two windows that announce a result, each wholly in its constructor: the picture,
 * labels and OK button are made first, then the outcome is worked out from the arguments and
 * written into a label left empty until then. Nothing here updates a window later, so another
 * result needs another window. Places are given in twips and become whole pixels at 15 to one.
 */
#include "windows/views/results.h"

#include "rules/score_text.h"
#include "windows/drawing/layout.h"
#include "windows/drawing/picture_box.h"
#include "windows/language/messages.h"
#include "windows/views/pictures.h"

#include <QLabel>
#include <QPushButton>

namespace duomatch {

namespace {

const QColor White(255, 255, 255);
const QColor Red(255, 0, 0);

} // namespace

Done::Done(const Pictures& pictures, int tries)
    : SecondaryWindow(translated("Done", "You did it!"), twipRect(1890, 1605, 6690, 1185), White,
                      TaskBar::Skipped) {
    setWindowIcon(pictures.programIcon());
    setFont(pointFont(QStringLiteral("Arial"), 12, true));

    // CardSource() looks the card up with at(), so a number that has no loaded face throws
    // std::out_of_range here.
    auto* picture = new PictureBox(PictureBox::Frame::Sunken, pictures.CardSource(10), this);
    picture->setObjectName(QStringLiteral("Picture1"));
    picture->setGeometry(twipRect(105, 120, 960, 960));
    // Asked for before the window is shown: Qt remembers the choice and gives the picture the
    // focus once the window becomes active.
    picture->setFocus();

    // The label starts 4 pixels above the window's inside (-60 / 15) and is 52 high, so it ends at
    // 48, clear of the stats line at 55.
    QLabel* hooray = addLabel(QStringLiteral("Label1"), twipRect(1155, -60, 4260, 780),
                              translated("Done", "HOORAY!"));
    hooray->setFont(pointFont(QStringLiteral("Lithograph"), 36, true));
    setTextColour(hooray, Red);

    QLabel* stats = addLabel(QStringLiteral("Stats"), twipRect(1200, 825, 4485, 240), QString());
    stats->setFont(pointFont(QStringLiteral("Arial"), 9.75, true));

    QPushButton* ok = addButton(QStringLiteral("Command1"), twipRect(5655, 735, 945, 360),
                                translated("Done", "OK"));
    ok->setFont(pointFont(QStringLiteral("Comic Sans MS"), 12));
    connect(ok, &QPushButton::clicked, this, &Done::closeOnPurposeIfTakingInput);

    // The count chooses the wording as well as filling %n: in English, 1 gives "1 try" and 7 gives
    // "7 tries".
    stats->setText(translatedPlural("Done", "You found all the matches in only %n try.",
                                    "You found all the matches in only %n tries.", tries));
}

Winner::Winner(const Pictures& pictures, const QString& score1Text, const QString& score2Text)
    : SecondaryWindow(translated("Winner", "The Winner's Circle"), twipRect(1140, 1515, 4725, 1200),
                      White, TaskBar::Skipped) {
    auto* picture = new PictureBox(PictureBox::Frame::Sunken, pictures.CardSource(6), this);
    picture->setObjectName(QStringLiteral("Picture1"));
    picture->setGeometry(twipRect(120, 120, 945, 960));
    picture->setFocus();

    QLabel* noTie = addLabel(QStringLiteral("lblNoTie"), twipRect(1200, 120, 2385, 345),
                             translated("Winner", "And the winner is..."));
    noTie->setFont(pointFont(QStringLiteral("Arial Rounded MT Bold"), 12, true));

    QLabel* win = addLabel(QStringLiteral("lblWin"), twipRect(1140, 480, 3570, 630), QString());
    win->setFont(pointFont(QStringLiteral("Lithograph"), 27.75, true));
    setTextColour(win, Red);

    QPushButton* ok = addButton(QStringLiteral("cmdOk"), twipRect(3795, 105, 795, 390),
                                translated("Winner", "OK"));
    connect(ok, &QPushButton::clicked, this, &Winner::closeOnPurposeIfTakingInput);

    // Compared as numbers, because as text "10" would come before "9" and the wrong player would
    // win.
    const int score1 = scoreFromText(score1Text.toStdString());
    const int score2 = scoreFromText(score2Text.toStdString());
    if (score1 > score2) {
        noTie->show();
        win->setText(translated("Winner", "Player %1!!!").arg(1));
    } else if (score1 == score2) {
        // The heading promises a winner, so a tie must hide it explicitly; otherwise it would
        // appear along with its window.
        noTie->hide();
        win->setText(translated("Winner", "It's a TIE!"));
    } else {
        noTie->show();
        win->setText(translated("Winner", "Player %1!!!").arg(2));
    }
}

} // namespace duomatch
