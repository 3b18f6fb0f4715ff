#!/usr/bin/env python3
"""Asks the game to end during a turn's pause, then clicks or opens a menu title before the
pause is over, and checks that the program ends all the same, with status 0: File > Quit with
the mouse, a close of the board through the window manager, and Ctrl+Q from the keyboard in a
turn that a screen reader's press started, each followed by the Help menu's title (a click, or
Alt+H). The held inputs come out of the pause together, the menu opening on a board that is
closing; nothing of it may keep the program running with no window left.

Run as `quit_in_the_pause.py <game> openbox|icewm|mutter|kwin`: mutter and KWin nested, the game
on their XWayland as it starts there by itself."""

import subprocess
import sys

from harness import (BOARD_TITLE, PATIENCE, AccessibleGame, Player, Role, accessible_child,
                     accessible_desktop, accessible_window, check, extents, run, showing,
                     wait_until)

ATTEMPTS = 3
STILL_RUNNING = "still running"


def centre(accessible):
    left, top, width, height = extents(accessible)
    return left + width // 2, top + height // 2


def clicks(*places):
    """One xdotool run for every click, so that they all fit in the pause."""
    actions = []
    for x, y in places:
        actions += ["mousemove", str(x), str(y), "click", "1"]
    return actions


class Places:
    """Where the menu titles File and Help are, and where File's entry Quit opens."""

    def __init__(self, player):
        bar = accessible_window(BOARD_TITLE)
        file_title = accessible_child(bar, Role.MENU_ITEM, "File")
        self.file = centre(file_title)
        self.help = centre(accessible_child(bar, Role.MENU_ITEM, "Help"))
        player.click_at(*self.file)
        wait_until(lambda: showing(file_title[0]), "the File menu to open")
        quit_entry = accessible_child(file_title, Role.MENU_ITEM, "Quit")
        wait_until(lambda: extents(quit_entry)[2] > 0, "the Quit entry on screen")
        self.quit = centre(quit_entry)
        player.key("Escape")
        wait_until(lambda: not showing(file_title[0]), "the File menu to close")


def mouse_quit(player, game, places):
    turn_with_clicks(player, game)
    player.xdotool(*clicks(places.file, places.quit, places.help))


def window_manager_close(player, game, places):
    turn_with_clicks(player, game)
    run("wmctrl", "-i", "-c", player.window)
    player.xdotool(*clicks(places.help))


def keyboard_quit(player, game, _places):
    run("xdotool", "windowactivate", "--sync", player.window)
    game.press(game.cards()[0])
    game.wait_until_up(0)
    game.press(game.cards()[1])
    game.wait_until_up(1, first=0)
    player.type("ctrl+q alt+h")


def turn_with_clicks(player, game):
    player.click(0)
    game.wait_until_up(0)
    player.click(1)
    game.wait_until_up(1, first=0)


def ends_after(game_path, seat, path):
    """How the program ended after the inputs of the path, all of them made during the pause:
    its status, or STILL_RUNNING; None when it ended well but the pause was over before the
    last of the inputs, and the path has to be tried again."""
    player = Player(game_path, seat)
    try:
        places = Places(player)
        player.key("ctrl+d")
        game = AccessibleGame()
        wait_until(lambda: game.states() == [game.FACE_DOWN] * 36, "the deal")
        path(player, game, places)
        try:
            # Still face up: the turn held every input back.
            in_the_pause = game.is_up(1)
        except Exception:  # pylint: disable=broad-except
            # The game ended before the card could be asked.
            in_the_pause = False
        try:
            status = player.game.wait(timeout=PATIENCE)
        except subprocess.TimeoutExpired:
            return STILL_RUNNING
        return status if in_the_pause or status != 0 else None
    finally:
        player.stop()


def main():
    game_path, window_manager = sys.argv[1], sys.argv[2]
    with accessible_desktop(window_manager) as seat:
        for path in (mouse_quit, window_manager_close, keyboard_quit):
            for _ in range(ATTEMPTS):
                status = ends_after(game_path, seat, path)
                if status is not None:
                    break
            check(status is not None, f"{path.__name__}: the pause never lasted for the inputs")
            check(status == 0, f"{path.__name__}: the program ended with {status}"
                  if status != STILL_RUNNING else
                  f"{path.__name__}: the program was still running {PATIENCE} s later")
    print(f"1 passed, 0 failed ({window_manager})")


if __name__ == "__main__":
    main()
