#pragma once

#include "rules/cards.h"
#include "windows/desktop/steady_window.h"
#include "windows/views/card_box.h"

#include <QMainWindow>

#include <array>

class QAction;

namespace duomatch {

class Announcer;
class Pictures;

// The board's title, the game's name in every language.
inline constexpr const char* BoardTitle = "VORN Duomatch : Velmora";

// The main window: 36 card slots over the background picture, and the menus that start
// everything. It only reports clicks and commands; the rules decide what they do. The keyboard
// moves the focus from card to card; the focused card shows the focus mark on its frame once the
// player has used the keyboard on the board, and not after a click.
class Board : public QMainWindow {
    Q_OBJECT

  public:
    explicit Board(const Pictures& pictures);

    // Closes the board as part of the program's shutdown; the player's own close requests are
    // reported instead, since a turn may be under way.
    void closeOnPurpose();

    std::array<CardBox*, Slots> CardSlot{};
    QAction* filDeal = nullptr;
    QAction* filQuit = nullptr;
    QAction* plaOne = nullptr;
    QAction* plaTwo = nullptr;
    QAction* hlpAbout = nullptr;
    Announcer* announcer = nullptr;

  signals:
    void cardClicked(int slot);
    void closeRequested();
    void minimisedChanged(bool minimised);

  protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    void moveFocus(int slot, Qt::Key key);
    void passFocusOn(int slot);
    void showFocusMarks(bool shown);

    QWidget* boardArea_ = nullptr;
    CloseGuard closeGuard_;
    bool focusMarksShown_ = false;
};

} // namespace duomatch
