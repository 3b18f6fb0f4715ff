#include "windows/views/board.h"

#include "windows/desktop/window_states.h"
#include "windows/drawing/layout.h"
#include "windows/drawing/slot_geometry.h"
#include "windows/language/messages.h"
#include "windows/reader/announcer.h"
#include "windows/views/arrow_moves.h"
#include "windows/views/pictures.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QMenuBar>
#include <QPaintEvent>
#include <QPainter>
#include <QProxyStyle>

#include <algorithm>
#include <tuple>
#include <utility>

namespace duomatch {

namespace {

constexpr QRect BoardInside(QPoint(pixels(690), pixels(615)),
                            QSize(BoardInsideWidth, BoardInsideHeight));

// The slots' layout in twips: left 120 + 990 x column, top 120 + 990 x row.
static_assert(slotLeft(1) == pixels(120 + 990) && slotTop(SlotsPerRow) == pixels(120 + 990));

// The most lines of the device the board's background is blended in at once.
constexpr int BandDeviceLines = 64;

// The area below the menu bar: white, with the background picture from its top-left corner,
// cut off at the edges. It holds the focus while no card does, so that Tab reaches a card from
// it, and draws no focus mark of its own.
class BoardArea : public QWidget {
  public:
    BoardArea(ScaledPicture background, QWidget* parent)
        : QWidget(parent), background_(std::move(background)) {
        setFocusPolicy(Qt::TabFocus);
        setAccessibleName(translated("Board", "Cards"));
    }

  protected:
    // The toolkit repaints a widget whenever it gains or loses the focus, for the focus frame
    // most widgets draw; this one draws none, and repainting it would repaint every card on it,
    // which a click that moves the focus to its card would wait for.
    void focusInEvent(QFocusEvent* /*event*/) override {}
    void focusOutEvent(QFocusEvent* /*event*/) override {}
    // Painted a band at a time, each a rectangle of the exposed region, for the toolkit's
    // painter: it spreads any blend of 96 or more lines over a pool of helper threads, started
    // as they are first needed, each of which then keeps a heap of its own to the end of the
    // program; and it cuts a region of several rectangles into more lines still.
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        const int bandHeight =
            std::max(1, static_cast<int>(BandDeviceLines / painter.deviceTransform().m22()));
        for (const QRect& exposed : event->region()) {
            for (int top = exposed.top(); top <= exposed.bottom(); top += bandHeight) {
                const QRect band(exposed.left(), top, exposed.width(),
                                 std::min(bandHeight, exposed.bottom() + 1 - top));
                painter.setClipRect(band);
                painter.fillRect(band, Qt::white);
                background_.draw(painter, QPoint(0, 0));
            }
        }
    }

  private:
    ScaledPicture background_;
};

// Draws the menu captions' mnemonic letters underlined only while Alt is held down, so that the
// captions of a player who does not use the keyboard read as plain words.
class MnemonicStyle : public QProxyStyle {
  public:
    explicit MnemonicStyle(QMenuBar* menuBar)
        : QProxyStyle(QApplication::style()->name()), menuBar_(menuBar) {
        setParent(menuBar);
        menuBar->setStyle(this);
        // The menus take the keyboard while they are open, so the keys are watched everywhere.
        qApp->installEventFilter(this);
    }

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_UnderlineShortcut) {
            return altHeld_ ? 1 : 0;
        }
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        bool held = altHeld_;
        if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
            if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Alt) {
                held = event->type() == QEvent::KeyPress;
            }
        } else if (event->type() == QEvent::ApplicationDeactivate) {
            // Alt let go of in another program's window is never seen here.
            held = false;
        }
        if (held != altHeld_) {
            altHeld_ = held;
            menuBar_->update();
        }
        return QProxyStyle::eventFilter(watched, event);
    }

  private:
    QMenuBar* menuBar_;
    bool altHeld_ = false;
};

} // namespace

Board::Board(const Pictures& pictures)
    : QMainWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                               Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                               Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("Board"));
    setWindowTitle(QString::fromLatin1(BoardTitle));
    setWindowIcon(pictures.programIcon());

    boardArea_ = new BoardArea(pictures.background(), this);
    boardArea_->setFixedSize(BoardInside.size());
    setCentralWidget(boardArea_);
    for (int slot = 0; slot < Slots; ++slot) {
        auto* box = new CardBox(slot, boardArea_);
        box->setObjectName(QStringLiteral("CardSlot(%1)").arg(slot));
        box->move(slotLeft(slot), slotTop(slot));
        box->hide();
        connect(box, &CardBox::clicked, this, &Board::cardClicked);
        connect(box, &CardBox::arrowPressed, this, &Board::moveFocus);
        connect(box, &CardBox::leavingWithFocus, this, &Board::passFocusOn);
        connect(box, &CardBox::keyboardUsed, this, [this] { showFocusMarks(true); });
        connect(box, &CardBox::mousePressed, this, [this] { showFocusMarks(false); });
        CardSlot[slot] = box;
    }

    announcer = new Announcer(boardArea_);

    new MnemonicStyle(menuBar());
    QMenu* mnuFile = menuBar()->addMenu(translated("Board", "&File"));
    filDeal = mnuFile->addAction(translated("Board", "Deal!"));
    filDeal->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    filQuit = mnuFile->addAction(translated("Board", "Quit"));
    filQuit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));

    // Plain checkable entries, since menus draw the entries of an exclusive group with a round
    // bullet instead of a check mark. The marks are the rules' to set: triggering an entry turns
    // its mark over before anyone has decided on the choice, and that is undone at once, so that
    // a choice turned away, or of the mode already chosen, leaves the marks as they were.
    QMenu* mnuPlayers = menuBar()->addMenu(translated("Board", "&Players"));
    plaOne = mnuPlayers->addAction(translated("Board", "One"));
    plaTwo = mnuPlayers->addAction(translated("Board", "Two"));
    for (QAction* mode : {plaOne, plaTwo}) {
        mode->setCheckable(true);
        connect(mode, &QAction::triggered, mode,
                [mode](bool checked) { mode->setChecked(!checked); });
    }
    plaOne->setChecked(true);

    QMenu* mnuHelp = menuBar()->addMenu(translated("Board", "&Help"));
    hlpAbout = mnuHelp->addAction(translated("Board", "About"));
    hlpAbout->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_A));

    layout()->activate();
    placeInside(this, BoardInside, menuBar()->sizeHint().height());
}

void Board::moveFocus(int slot, Qt::Key key) {
    CardsLeft cardsLeft{};
    for (CardBox* box : CardSlot) {
        cardsLeft.at(box->slot()) = !box->isHidden();
    }
    const Arrow arrow = key == Qt::Key_Left    ? Arrow::Left
                        : key == Qt::Key_Right ? Arrow::Right
                        : key == Qt::Key_Up    ? Arrow::Up
                                               : Arrow::Down;
    CardSlot.at(arrowTarget(slot, arrow, cardsLeft))->setFocus(Qt::OtherFocusReason);
}

// The focus goes from a card that leaves the board to the nearest card still face down: the
// cards face up are leaving with it. A face-down card leaves only when the whole board is
// cleared, and then the focus rests on the board at once rather than hop over every card.
void Board::passFocusOn(int slot) {
    CardBox* nearest = nullptr;
    std::tuple<bool, int, int> nearestDistance;
    if (CardSlot.at(slot)->isFaceUp()) {
        for (CardBox* box : CardSlot) {
            if (box->isHidden()) {
                continue;
            }
            const int down = rowOf(box->slot()) - rowOf(slot);
            const int right = columnOf(box->slot()) - columnOf(slot);
            const std::tuple<bool, int, int> distance(box->isFaceUp(), down * down + right * right,
                                                      box->slot());
            if (nearest == nullptr || distance < nearestDistance) {
                nearest = box;
                nearestDistance = distance;
            }
        }
    }
    QWidget* next = nearest != nullptr ? static_cast<QWidget*>(nearest) : boardArea_;
    next->setFocus(Qt::OtherFocusReason);
}

// The focus mark shows once the keyboard is used on the board, and goes with a click on a card.
void Board::showFocusMarks(bool shown) {
    if (shown == focusMarksShown_) {
        return;
    }
    focusMarksShown_ = shown;
    for (CardBox* box : CardSlot) {
        box->setFocusMarkShown(shown);
    }
}

void Board::closeOnPurpose() {
    closeGuard_.closeOnPurpose(this);
}

void Board::closeEvent(QCloseEvent* event) {
    // The shutdown that a request starts may close the board from within this handler, so the
    // guard judges only afterwards.
    if (!closeGuard_.onPurpose()) {
        emit closeRequested();
    }
    closeGuard_.judge(event);
}

void Board::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    refuseStates(this, event, Qt::WindowMaximized | Qt::WindowFullScreen);
    if (event->type() == QEvent::WindowStateChange) {
        emit minimisedChanged(isMinimized());
    }
}

} // namespace duomatch
