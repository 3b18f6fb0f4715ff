#include "windows/board.h"

#include "windows/layout.h"
#include "windows/pictures.h"
#include "windows/slot_geometry.h"
#include "windows/x11_window.h"

#include <QCloseEvent>
#include <QLayout>
#include <QMenuBar>
#include <QPainter>

#include <utility>

namespace duomatch {

namespace {

constexpr QRect BoardInside = twipRect(690, 615, 6165, 6120);

// The slots' layout in twips: left 120 + 990 x column, top 120 + 990 x row.
static_assert(slotLeft(1) == pixels(120 + 990) && slotTop(SlotsPerRow) == pixels(120 + 990));

// The area below the menu bar: white, with the background picture from its top-left corner,
// cut off at the edges.
class BoardArea : public QWidget {
  public:
    BoardArea(ScaledPicture background, QWidget* parent)
        : QWidget(parent), background_(std::move(background)) {}

  protected:
    void paintEvent(QPaintEvent* /*event*/) override {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        background_.draw(painter, QPoint(0, 0));
    }

  private:
    ScaledPicture background_;
};

} // namespace

Board::Board(const Pictures& pictures)
    : QMainWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                               Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                               Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("Board"));
    setWindowTitle(QStringLiteral("VORN Duomatch : Velmora"));
    setWindowIcon(pictures.programIcon());

    auto* area = new BoardArea(pictures.background(), this);
    area->setFixedSize(BoardInside.size());
    setCentralWidget(area);
    for (int slot = 0; slot < Slots; ++slot) {
        auto* box = new CardBox(slot, area);
        box->setObjectName(QStringLiteral("CardSlot(%1)").arg(slot));
        box->move(slotLeft(slot), slotTop(slot));
        box->hide();
        connect(box, &CardBox::clicked, this, &Board::cardClicked);
        CardSlot[slot] = box;
    }

    QMenu* mnuFile = menuBar()->addMenu(QStringLiteral("File"));
    filDeal = mnuFile->addAction(QStringLiteral("Deal!"));
    filDeal->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    filQuit = mnuFile->addAction(QStringLiteral("Quit"));
    filQuit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));

    // Plain checkable entries, since menus draw the entries of an exclusive group with a round
    // bullet instead of a check mark. The mark moves when the rules say so; choosing the mode
    // already chosen unchecks its entry as it is triggered, and the entry takes its mark back.
    QMenu* mnuPlayers = menuBar()->addMenu(QStringLiteral("Players"));
    plaOne = mnuPlayers->addAction(QStringLiteral("One"));
    plaTwo = mnuPlayers->addAction(QStringLiteral("Two"));
    for (QAction* mode : {plaOne, plaTwo}) {
        mode->setCheckable(true);
        connect(mode, &QAction::triggered, mode, [mode](bool checked) {
            if (!checked) {
                mode->setChecked(true);
            }
        });
    }
    plaOne->setChecked(true);

    QMenu* mnuHelp = menuBar()->addMenu(QStringLiteral("Help"));
    hlpAbout = mnuHelp->addAction(QStringLiteral("About"));
    hlpAbout->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_A));

    layout()->activate();
    placeInside(this, BoardInside, menuBar()->sizeHint().height());
}

void Board::closeByProgram() {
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
