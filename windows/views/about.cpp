/*
 * Builds two windows from fixed places given in twips: the credits and rules, and the disclaimer
 * opened from them. The About constructor runs four steps that make the picture columns, the panel
 * with the titles, the paragraphs and the buttons, and the order of those steps settles both
 * stacking and focus. The Disclaimer button runs the second window modally, so control comes back
 * to About when that one closes. Wording goes through the message catalogue, while object names
 * stay fixed.
 */
#include "windows/views/about.h"

#include "windows/desktop/window_states.h"
#include "windows/drawing/layout.h"
#include "windows/drawing/painting.h"
#include "windows/drawing/picture_box.h"
#include "windows/input_guard.h"
#include "windows/language/messages.h"
#include "windows/views/board.h"
#include "windows/views/pictures.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace duomatch {

namespace {

const QColor Teal(0, 192, 192);
const QColor White(255, 255, 255);
const QColor Blue(0, 0, 255);

// The panel behind the paragraphs, in the desktop's colours (white under the default ones).
class Panel : public QWidget {
  public:
    using QWidget::QWidget;

  protected:
    // Base and text are the palette roles of a text field, so the fill and outline follow the
    // desktop's colour scheme instead of the window's teal.
    void paintEvent(QPaintEvent* /*event*/) override {
        QPainter painter(this);
        fillAndOutline(painter, rect(), palette().base(), palette().text().color());
    }
};

// One row of the table below: the label's object name, its place in the window and its
// untranslated text. The text is only marked for translation here and looked up in
// addParagraphs(), under the same "About" context; a differing context would miss the catalogue's
// entry.
struct Paragraph {
    const char* name;
    int left, top, width, height;
    const char* text;
};

// The paragraphs on the panel, top to bottom, with their places in twips.
const Paragraph Paragraphs[] = {
    {"Label3", 1200, 1275, 4290, 840,
     QT_TRANSLATE_NOOP(
         "About",
         "Made for the Velmora Fan Circle, a club of friends who never miss an episode. Come and "
         "see what the club is up to on its web page, www.example.org/velmora-circle!")},
    {"Label4", 1200, 2145, 4290, 1020,
     QT_TRANSLATE_NOOP(
         "About",
         "Written by Corwin Ashdale, so that the club's younger members had something to play "
         "between episodes. Questions, ideas or a high score to boast of? Write to "
         "corwin.ashdale@example.org.")},
    {"Label5", 1200, 3225, 4305, 1050,
     QT_TRANSLATE_NOOP(
         "About",
         "The character portraits on the cards come from the picture gallery of the Velmora Fan "
         "Circle, where club members collect their favourite stills of the show. Thanks to "
         "everyone who sent one in!")},
    {"Label6", 1200, 4305, 4290, 1065,
     QT_TRANSLATE_NOOP(
         "About",
         "Select one or two players, then click \"Deal!\" on the file menu.  Flip over pairs of "
         "cards and to find matches!  Wild cards flip over a pair for free.  In one-player mode, "
         "try to find all the matches as fast as you can.  In two-player mode, the player with the "
         "most matches wins!  (Matching Wilds = 5pts!)")},
};

} // namespace

// The pictures are kept by reference, for the card columns and for the Disclaimer opened later, so
// they must outlive this window.
About::About(const Pictures& pictures)
    : SecondaryWindow(translated("About", "About %1").arg(QString::fromLatin1(BoardTitle)),
                      twipRect(2535, 825, 6690, 5805), Teal, TaskBar::Skipped),
      pictures_(pictures) {
    setWindowIcon(pictures.programIcon());
    // Made in the order of the window's controls: the focus starts on the first picture, and the
    // panel lies behind the paragraphs.
    addPictureColumns();
    addTitles();
    addParagraphs();
    addButtons();
}

// Two columns of six pictures frame the window, each column repeating one card. The tops are 960
// twips apart, which leaves 30 between pictures 930 high. The right column ends at 5730 + 930 =
// 6660, 30 short of the window's width, matching the left margin.
void About::addPictureColumns() {
    constexpr int columns[] = {30, 5730};
    constexpr Card faces[] = {0, 10};
    constexpr int tops[] = {45, 1005, 1965, 2925, 3885, 4845};
    int index = 0;
    for (int column = 0; column < 2; ++column) {
        for (const int top : tops) {
            auto* picture =
                new PictureBox(PictureBox::Frame::Flat, pictures_.CardSource(faces[column]), this);
            // The index runs on across the columns: 0 to 5 on the left, 6 to 11 on the right.
            picture->setObjectName(QStringLiteral("Picture1(%1)").arg(index));
            picture->setGeometry(twipRect(columns[column], top, 930, 930));
            if (index == 0) {
                picture->setFocus();
            }
            ++index;
        }
    }
}

void About::addTitles() {
    // Sibling widgets stack in the order they are made, so the panel comes before whatever must
    // show over it. That includes the series title, which reaches down to 300 + 1125 = 1425 and so
    // overlaps the panel's top at 1200.
    auto* panel = new Panel(this);
    panel->setObjectName(QStringLiteral("Shape1"));
    panel->setGeometry(twipRect(1065, 1200, 4560, 4455));

    QLabel* creator = addLabel(QStringLiteral("Label1"), twipRect(1080, 45, 4515, 330),
                               translated("About", "Tamsin Quillfeather's"), Qt::AlignHCenter);
    creator->setFont(pointFont(QStringLiteral("Arial"), 12, true, true));
    setTextColour(creator, White);

    QLabel* series = addLabel(QStringLiteral("Label2"), twipRect(990, 300, 4680, 1125),
                              translated("About", "Velmora"), Qt::AlignHCenter);
    series->setFont(pointFont(QStringLiteral("Lithograph"), 36, true));
    setTextColour(series, Blue);
}

void About::addParagraphs() {
    // The rules are long and their wording is fixed; the toolkit's default face is too wide for
    // them at any readable size, so the panel uses a narrower one.
    const QFont panelFont = pointFont(QStringLiteral("Arial"), 7.5);
    // Places are relative to the window, not the panel, because the labels are the window's
    // children. The last paragraph ends at 4305 + 1065 = 5370, just where the buttons begin, so a
    // taller one would run under them.
    for (const Paragraph& paragraph : Paragraphs) {
        const QRect place =
            twipRect(paragraph.left, paragraph.top, paragraph.width, paragraph.height);
        // The namespace must be spelled out: inside this class the plain name finds the inherited
        // addLabel(), which hides the free function that takes the parent first.
        QLabel* label = duomatch::addLabel(this, QString::fromLatin1(paragraph.name), place,
                                           translated("About", paragraph.text));
        label->setWordWrap(true);
        label->setFont(panelFont);
        // The panel's colours are the desktop's, its text colour too.
        label->setForegroundRole(QPalette::Text);
    }
}

void About::addButtons() {
    // The buttons start on the panel and reach 105 twips below its edge (5370 + 390 against 1200 +
    // 4455), so they too must be made after it.
    QPushButton* disclaimer = addButton(QStringLiteral("Command1"), twipRect(1260, 5370, 1695, 390),
                                        translated("About", "Disclaimer"));
    connect(disclaimer, &QPushButton::clicked, this, [this] {
        // Pressed again while its Disclaimer is open, by a screen reader, it would open another.
        if (!takesInput(this)) {
            return;
        }
        auto* window = new Disclaimer(pictures_);
        // Has to come before exec(), which returns only once the Disclaimer is closed.
        keepAbove(window, this);
        window->exec();
    });

    QPushButton* okay = addButton(QStringLiteral("Command2"), twipRect(3720, 5370, 1695, 390),
                                  translated("About", "Okay!"));
    connect(okay, &QPushButton::clicked, this, &About::closeOnPurposeIfTakingInput);
}

// Uses the pictures only for the icon and keeps no reference to them. Unlike About, it asks for a
// place in the task bar.
Disclaimer::Disclaimer(const Pictures& pictures)
    : SecondaryWindow(translated("Disclaimer", "Disclaimer"), twipRect(1725, 1890, 6690, 1365),
                      White, TaskBar::Shown) {
    setWindowIcon(pictures.programIcon());

    addLabel(QStringLiteral("Label1"), twipRect(90, 60, 6495, 1095),
             translated("Disclaimer",
                        "Corwin Ashdale has nothing to do with the makers of Velmora or anyone "
                        "else named in this game, and owns no rights to its characters or "
                        "pictures. The game is only meant to be fun, it is free for everyone, "
                        "and its author makes no profit from it. So please don't sue me!"));

    // Made after the label because their places overlap: the label reaches down to 1155 and the
    // button starts at 915. Made first, the button would lie under the label, which would then be
    // in the way of clicks on it.
    QPushButton* ok = addButton(QStringLiteral("Command1"), twipRect(5415, 915, 1080, 375),
                                translated("Disclaimer", "OK"));
    // Sets the starting focus on the only button, so the keyboard can press it without tabbing
    // first.
    ok->setFocus();
    connect(ok, &QPushButton::clicked, this, &Disclaimer::closeOnPurposeIfTakingInput);
}

} // namespace duomatch
