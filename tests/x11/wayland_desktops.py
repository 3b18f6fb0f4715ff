#!/usr/bin/env python3
"""Plays the real game on a Wayland desktop, mutter's or KWin's, as a new user would start it
there: with the toolkit's Wayland plugin installed and WAYLAND_DISPLAY set. The game comes up
on the desktop's XWayland, where its windows keep their places: Score beside the board where
its layout puts it, in sight after a click on the board and back at that place after every
minimise and restore of the board; About modal, blocking the board, closed only by its own
button; a whole turn; the fixed size holding against the title bar and the frame.

Run as `python3 wayland_desktops.py <game> mutter|kwin [attached]`: with "attached", mutter
attaches modal windows to the window they block, as GNOME has it, and places them itself."""

import os
import sys
import time

from harness import (ABOUT_TITLE, BOARD_TITLE, PATIENCE, AccessibleGame, Player, Role, TURN_OVER, check,
                     find_window, minimised, run, shown, stacking, wait_for, wait_until,
                     wayland_desktop, window_geometry, window_states)
from window_requests import SETTLE, blocks, close, closed_by, closes, menu_opens

SCORE_INSIDE = (471, 84, 121, 57)
ABOUT_INSIDE = (169, 55, 446, 387)
MINIMISE_CYCLES = 3
# Score's white ground, as the compositor shows it: mutter greys it a little when the board has
# the focus.
NEARLY_WHITE = 240


def main():
    game, compositor = sys.argv[1], sys.argv[2]
    attached = sys.argv[3:] == ["attached"]
    os.environ.pop("QT_QPA_PLATFORM", None)
    with wayland_desktop(compositor, attached_modal_dialogs=attached) as host:
        player = Player(game, host)
        try:
            size_holds(player, host)
            about_is_modal(player, attached)
            score_keeps_its_place(player, host)
            one_turn(player)
            player.key("ctrl+q")
            check(player.game.wait(timeout=PATIENCE) == 0, "the game did not end cleanly")
        finally:
            player.stop()
    print(f"1 passed, 0 failed ({compositor}{', attached' if attached else ''})")


def score_keeps_its_place(player, host):
    player.choose("Players", "Two")
    score = find_window("Score")
    board = window_geometry(player.window)
    check(window_geometry(score) == SCORE_INSIDE,
          f"Score is at {window_geometry(score)}, not at {SCORE_INSIDE}")
    check(SCORE_INSIDE[0] >= board[0] + board[2], f"Score is not beside the board at {board}")
    # On the board, off every card: the board takes the click and comes to the top.
    player.click_at(board[0] + 4, board[1] + board[3] - 4)
    check(wait_for(lambda: stacking()[-1] == int(player.window)),
          "a click on the board did not bring it to the top")
    check(wait_for(lambda: min(Player.pixel(host.screen(), SCORE_INSIDE[0] + 5,
                                            SCORE_INSIDE[1] + 50)) >= NEARLY_WHITE) and
          window_geometry(score) == SCORE_INSIDE,
          "Score went out of sight after a click on the board")
    for cycle in range(1, MINIMISE_CYCLES + 1):
        run("xdotool", "windowminimize", player.window)
        check(wait_for(lambda: minimised(player.window) and not shown(score)),
              f"Score stayed beside the minimised board (cycle {cycle})")
        run("xdotool", "windowactivate", player.window)
        check(wait_for(lambda: shown(score) and window_geometry(score) == SCORE_INSIDE),
              f"Score came back at {window_geometry(score)}, not at {SCORE_INSIDE} "
              f"(cycle {cycle})")


def about_is_modal(player, attached):
    """About opens at its place, or, attached, centred over the board; a close request
    leaves it open and modal, and so does a minimised board once restored; it blocks the
    board, and the disclaimer blocks it, until their own buttons close them."""
    player.key("ctrl+a")
    about = find_window(ABOUT_TITLE)
    left, top, width, height = window_geometry(about)
    if attached:
        board = window_geometry(player.window)
        check((width, height) == ABOUT_INSIDE[2:] and
              abs(left + width // 2 - (board[0] + board[2] // 2)) <= 1 and
              abs(top + height // 2 - (board[1] + board[3] // 2)) <= 1,
              f"About is at {(left, top, width, height)}, not centred over the board at {board}")
    else:
        check((left, top, width, height) == ABOUT_INSIDE,
              f"About is at {(left, top, width, height)}, not at {ABOUT_INSIDE}")
    close(about)
    time.sleep(SETTLE)
    check(shown(about), "a close request closed About")
    survives_a_minimised_board(player, about)
    blocks(player, ABOUT_TITLE, BOARD_TITLE, lambda: menu_opens(player, "File", SETTLE))
    player.press(ABOUT_TITLE, Role.PUSH_BUTTON, "Disclaimer")
    blocks(player, "Disclaimer", ABOUT_TITLE,
           lambda: closes(player, ABOUT_TITLE, "Okay!", SETTLE))
    closed_by(player, "Disclaimer", "OK")
    check(shown(about), "About closed along with the disclaimer")
    closed_by(player, ABOUT_TITLE, "Okay!")
    check(menu_opens(player, "File"), "the board takes no input once About has closed")


def survives_a_minimised_board(player, about):
    """Once the board is back from the task bar, About is back too, where it was. mutter hides
    it along with the board; under KWin the game does."""
    place = window_geometry(about)
    run("xdotool", "windowminimize", player.window)
    check(wait_for(lambda: minimised(player.window)), "the board did not go down with About open")
    run("xdotool", "windowactivate", player.window)
    check(wait_for(lambda: not minimised(player.window) and not minimised(about) and
                   shown(about) and window_geometry(about) == place),
          f"About did not come back with the board: it is at {window_geometry(about)}")


def one_turn(player):
    """Two cards clicked with the mouse turn up, and the turn ends: both gone, or both down."""
    player.key("ctrl+d")
    game = AccessibleGame()
    wait_until(lambda: game.state(0) == game.FACE_DOWN, "the deal")
    player.click(0)
    game.wait_until_up(0)
    player.click(1)
    game.wait_until_up(1, first=0)
    wait_until(lambda: not game.is_up(0) and not game.is_up(1), "the turn to end", TURN_OVER + 2)


def size_holds(player, host):
    """A double-click on the title bar and a drag of the frame's corner leave the board's size
    as it is. The compositor draws the frame, and takes the pointer from its own seat: the input
    goes through the outer X server, as a mouse's would."""
    left, top, width, height = window_geometry(player.window)
    host.xdotool("mousemove", str(left + width // 2), str(top - 12), "click", "--repeat", "2",
            "--delay", "80", "1")
    time.sleep(SETTLE)
    check(window_geometry(player.window)[2:] == (width, height) and
          not window_states(player.window) & {"MAXIMIZED_VERT", "MAXIMIZED_HORZ"},
          f"a double-click on the title made the board {window_geometry(player.window)}")
    corner = (left + width + 2, top + height + 2)
    host.xdotool("mousemove", *map(str, corner))
    host.xdotool("mousedown", "1")
    for step in range(1, 7):
        host.xdotool("mousemove", str(corner[0] + 10 * step), str(corner[1] + 10 * step))
    host.xdotool("mouseup", "1")
    time.sleep(SETTLE)
    check(window_geometry(player.window)[2:] == (width, height),
          f"a drag of the frame made the board {window_geometry(player.window)}")

if __name__ == "__main__":
    main()
