#!/usr/bin/env python3
"""Plays the real game on a screen that scales by 2, and looks at it pixel for pixel: every card
shows its picture drawn at twice the size, and so does the board's background."""

import os
import subprocess
import sys
import time

import harness
from harness import BOARD_TITLE, CARD, FRAME, SLOT_MARGIN, SLOT_PITCH, SLOTS_PER_ROW, check, run

SCALE = 2
ASSETS = os.path.join(os.path.dirname(__file__), "..", "..", "assets")
BOARD_INSIDE = (411, 408)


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


def main():
    # Room for the board at twice its size, and the screen's scale for the game.
    harness.SCREEN = (1200, 1000)
    os.environ["QT_SCALE_FACTOR"] = str(SCALE)
    with harness.game_on_desktop(sys.argv[1], *sys.argv[2:3]) as player:
        left, top, _, height = harness.window_geometry(player.window)
        inside = (left, top + height - BOARD_INSIDE[1] * SCALE)
        player.key("ctrl+d")
        time.sleep(0.5)
        shot = subprocess.run(["import", "-window", "root", "-depth", "8", "rgb:-"], check=True,
                              capture_output=True, timeout=30).stdout
        size = CARD * SCALE
        back = pixels("cards/back@2x.png")
        for slot in range(SLOTS_PER_ROW * SLOTS_PER_ROW):
            x = inside[0] + (SLOT_MARGIN + SLOT_PITCH * (slot % SLOTS_PER_ROW) + FRAME) * SCALE
            y = inside[1] + (SLOT_MARGIN + SLOT_PITCH * (slot // SLOTS_PER_ROW) + FRAME) * SCALE
            check(screen_part(shot, x, y, size, size) == back,
                  f"slot {slot} does not show the back drawn at scale {SCALE}")
        # The strip right of the last column shows the background.
        strip = (SLOT_MARGIN + SLOT_PITCH * SLOTS_PER_ROW) * SCALE
        part = (strip, 0, BOARD_INSIDE[0] * SCALE - strip, BOARD_INSIDE[1] * SCALE)
        check(screen_part(shot, inside[0] + part[0], inside[1], part[2], part[3]) ==
              pixels("background@2x.png", part),
              f"the board does not show its background drawn at scale {SCALE}")
    print("1 passed, 0 failed")


if __name__ == "__main__":
    main()
