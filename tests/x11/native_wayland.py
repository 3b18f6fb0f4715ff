#!/usr/bin/env python3
"""Plays the real game as a native Wayland client of mutter or KWin: the toolkit's Wayland
platform forced through QT_QPA_PLATFORM, or, on a desktop with no X display at all, chosen by
the game itself. The desktop places the windows, and the game plays all the same: a deal, a
whole turn by the keyboard, About blocking the board until its own button closes it, and
Ctrl+Q, which ends the game cleanly.

The keys go through the outer X server to the compositor, which hands them to the window it
has focused; what the cards show is read from the accessibility bus.

Run as `python3 native_wayland.py <game> mutter|kwin forced|wayland-only`."""

import os
import subprocess
import sys
import time

from harness import (ABOUT_TITLE, PATIENCE, SCREEN, TURN_OVER, AccessibleGame, Role, check,
                     wait_until, wayland_desktop)
from window_requests import SETTLE


def main():
    game_path, compositor, choice = sys.argv[1:4]
    with wayland_desktop(compositor) as host:
        environment = dict(os.environ)
        if choice == "forced":
            environment["QT_QPA_PLATFORM"] = "wayland"
        else:
            for name in ("QT_QPA_PLATFORM", "DISPLAY", "XAUTHORITY"):
                environment.pop(name, None)
        game = subprocess.Popen([game_path], env=environment)
        try:
            play(host)
            check(game.wait(timeout=PATIENCE) == 0, "the game did not end cleanly")
        finally:
            if game.poll() is None:
                game.kill()
    print(f"1 passed, 0 failed ({compositor}, native Wayland, {choice})")


def play(host):
    def keys(*names):
        host.xdotool("key", *names)

    game = AccessibleGame()
    # The outer X server gives the keyboard to the window under the pointer: the compositor's.
    host.xdotool("mousemove", str(SCREEN[0] - 5), str(SCREEN[1] - 5))
    wait_until(lambda: game.has_state(game.board, game.pyatspi.STATE_ACTIVE),
               "the compositor to give the board the keyboard")
    keys("ctrl+d")
    wait_until(lambda: game.states() == [game.FACE_DOWN] * len(game.cards()), "the deal")
    keys("Tab", "space")
    game.wait_until_up(0)
    keys("Right", "space")
    game.wait_until_up(1, first=0)
    wait_until(lambda: not game.is_up(0) and not game.is_up(1), "the turn to end", TURN_OVER + 2)
    # About blocks the board while it is open, until its own button closes it.
    keys("ctrl+a")
    about = game.window(ABOUT_TITLE)
    present = game.present()
    game.press(game.cards()[present[0]])
    time.sleep(SETTLE)
    check(not game.is_up(present[0]), "a card turned up while About was open")
    game.press(game.find(about, Role.PUSH_BUTTON, "Okay!"))
    wait_until(lambda: not game.has_window(ABOUT_TITLE), "About to close")
    wait_until(lambda: game.has_state(game.board, game.pyatspi.STATE_ACTIVE),
               "the board to have the keyboard again")
    keys("ctrl+q")


if __name__ == "__main__":
    main()
