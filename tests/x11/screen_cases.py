#!/usr/bin/env python3
"""Screens the game cannot draw on as they are. Asked for a scale below 1 (QT_SCALE_FACTOR=0.5),
the game says once that it plays at a scale of 1, and does: the board has its own size, and its
cards are drawn whole. On a screen of 8 bits a pixel, where the toolkit can paint nothing, it
says so once and ends with status 1, without the toolkit's warnings; on one of 16 bits it plays.

Run as `screen_cases.py <game> [window manager]`."""

import os
import subprocess
import tempfile
import time

from harness import (BOARD_INSIDE, BOARD_TITLE, PATIENCE, Player, arguments, check, desktop,
                     find_window, wait_until, window_geometry)

GAME, WINDOW_MANAGER = arguments()


class GameWithItsOutput(Player):
    """The game started with the settings, what it prints kept."""

    def __init__(self, **settings):
        self.printed = tempfile.TemporaryFile("w+")
        super().__init__(GAME, env=dict(os.environ, **settings), stderr=self.printed)

    def output(self):
        self.printed.seek(0)
        return self.printed.read()


def plays_at_scale_one():
    player = GameWithItsOutput(QT_SCALE_FACTOR="0.5")
    try:
        size = tuple(window_geometry(player.window)[2:])
        check(size[0] == BOARD_INSIDE[0] and size[1] > BOARD_INSIDE[1],
              f"at a scale of 0.5 the board is {size}, not {BOARD_INSIDE[0]} wide with its menu bar "
              f"above {BOARD_INSIDE}")
        player.key("ctrl+d")
        # Every card back drawn whole and alike: at the wrong scale one card filled the board.
        wait_until(lambda: len(set(player.look())) == 1, "every card to show the same back")
        said = player.output()
        check(said.count("plays at a scale of 1") == 1, f"the game said {said!r}")
    finally:
        player.stop()


def screen_of_depth(bits):
    """An X server of the depth, with no window manager: its display, and the server."""
    folder = tempfile.mkdtemp()
    display_file = os.path.join(folder, "display")
    with open(display_file, "w") as out:
        server = subprocess.Popen(
            ["Xvfb", "-displayfd", str(out.fileno()), "-screen", "0", f"800x600x{bits}",
             "-nolisten", "tcp", "-noreset"],
            pass_fds=(out.fileno(),), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    deadline = time.monotonic() + PATIENCE
    while time.monotonic() < deadline:
        with open(display_file) as display:
            number = display.read().strip()
        if number:
            return ":" + number, server
        time.sleep(0.05)
    server.kill()
    check(False, f"no X server of {bits} bits started")
    return None


def refuses_eight_bits():
    display, server = screen_of_depth(8)
    try:
        game = subprocess.Popen([GAME], env=dict(os.environ, DISPLAY=display),
                                stderr=subprocess.PIPE, text=True)
        try:
            said = game.communicate(timeout=PATIENCE)[1]
        except subprocess.TimeoutExpired:
            game.kill()
            said = game.communicate()[1]
            check(False, f"on 8 bits the game ran on, saying {len(said.splitlines())} lines")
        check(game.returncode == 1, f"on 8 bits the game ended with {game.returncode}")
        check(said.count("at least 15 bits a pixel") == 1 and "QPainter" not in said,
              f"on 8 bits the game said {said!r}")
    finally:
        server.terminate()
        server.wait()


def drawn(window):
    """Whether anything but black shows in the window."""
    shot = subprocess.run(["import", "-window", window, "-depth", "8", "rgb:-"],
                          capture_output=True, timeout=30).stdout
    return any(shot)


def plays_on_sixteen_bits():
    display, server = screen_of_depth(16)
    outer = os.environ["DISPLAY"]
    os.environ["DISPLAY"] = display
    game = subprocess.Popen([GAME], stderr=subprocess.PIPE, text=True)
    try:
        board = find_window(BOARD_TITLE)
        wait_until(lambda: drawn(board), "the board drawn on 16 bits")
    finally:
        game.kill()
        said = game.communicate()[1]
        os.environ["DISPLAY"] = outer
        server.terminate()
        server.wait()
    check("QPainter" not in said, f"on 16 bits the game said {said!r}")


with desktop(WINDOW_MANAGER):
    plays_at_scale_one()
    refuses_eight_bits()
    plays_on_sixteen_bits()
print(f"1 passed, 0 failed ({WINDOW_MANAGER})")
