#!/usr/bin/env python3
"""The program's pictures on a real screen. The board offers the window manager its icon at every
size the icon is drawn at; and on a screen that scales by 2 every card shows its picture drawn at
twice the size, pixel for pixel, and so does the board's background."""

import os
import re
import subprocess

import harness
from harness import (BOARD_INSIDE, CARD, FRAME, SLOT_MARGIN, SLOT_PITCH, SLOTS, SLOTS_PER_ROW,
                     check, icon_sizes, run, slot_place, wait_until)

SCALE = 2
ASSETS = os.path.join(os.path.dirname(__file__), "..", "..", "assets")


def pixels(picture, crop=None):
    """The picture's pixels as RGB bytes, row by row, or those of the part crop = (x, y, w, h)."""
    command = ["convert", os.path.join(ASSETS, picture)]
    if crop:
        command += ["-crop", "{2}x{3}+{0}+{1}".format(*crop), "+repage"]
    return subprocess.run(command + ["-depth", "8", "rgb:-"], check=True, capture_output=True,
                          timeout=30).stdout


def screen_part(shot, x, y, width, height):
    row = harness.SCREEN[0] * 3
    return b"".join(shot[(y + line) * row + x * 3:(y + line) * row + (x + width) * 3]
                    for line in range(height))


def check_icon(game_path, window_manager):
    with harness.game_on_desktop(game_path, window_manager) as player:
        offered = run("xprop", "-len", "1000000", "-id", player.window, "_NET_WM_ICON")
        sizes = [int(width) for width, height in re.findall(r"Icon \((\d+) x (\d+)\)", offered)
                 if width == height]
        check(sizes == icon_sizes(), f"the board offers its icon at {sizes}")


def check_scaled_board(game_path, window_manager):
    # Room for the board at twice its size, and the screen's scale for the game.
    harness.SCREEN = (1200, 1000)
    os.environ["QT_SCALE_FACTOR"] = str(SCALE)
    with harness.game_on_desktop(game_path, window_manager) as player:
        left, top, _, height = harness.window_geometry(player.window)
        inside = (left, top + height - BOARD_INSIDE[1] * SCALE)
        size = CARD * SCALE
        back = pixels("cards/back@2x.png")

        def card_picture(shot, slot):
            x, y = slot_place(slot)
            return screen_part(shot, inside[0] + (x + FRAME) * SCALE,
                               inside[1] + (y + FRAME) * SCALE, size, size)

        player.key("ctrl+d")
        shots = []

        def dealt():
            shots[:] = [player.shoot()]
            return len({card_picture(shots[0], slot) for slot in range(SLOTS)}) == 1

        wait_until(dealt, "the deal")
        shot = shots[0]
        for slot in range(SLOTS):
            check(card_picture(shot, slot) == back,
                  f"slot {slot} does not show the back drawn at scale {SCALE}")
        # The strip right of the last column shows the background.
        strip = (SLOT_MARGIN + SLOT_PITCH * SLOTS_PER_ROW) * SCALE
        part = (strip, 0, BOARD_INSIDE[0] * SCALE - strip, BOARD_INSIDE[1] * SCALE)
        check(screen_part(shot, inside[0] + part[0], inside[1], part[2], part[3]) ==
              pixels("background@2x.png", part),
              f"the board does not show its background drawn at scale {SCALE}")


def main():
    game_path, window_manager = harness.arguments()
    check_icon(game_path, window_manager)
    check_scaled_board(game_path, window_manager)
    print("2 passed, 0 failed")


if __name__ == "__main__":
    main()
