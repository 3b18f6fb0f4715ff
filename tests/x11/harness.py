"""What the tests of the real program share: an X server of their own with a window manager, the
game started on it, and a player who clicks, types and looks at the screen as a person would."""

import hashlib
import os
import re
import subprocess
import sys
import tempfile
import time
from contextlib import contextmanager

SCREEN = (800, 600)
BOARD_TITLE = "VORN Duomatch : Velmora"
BOARD_HEIGHT = 408
TURN_OVER = 1.6  # seconds: the one-second pause, and time to spare


def _slot_geometry():
    """The board's slot layout, read from the program's own header so that the two never part."""
    header = os.path.join(os.path.dirname(__file__), "..", "..", "windows", "slot_geometry.h")
    with open(header) as source:
        text = source.read()
    values = dict(re.findall(r"constexpr int (\w+) = (\d+);", text))
    return {name: int(value) for name, value in values.items()}


_GEOMETRY = _slot_geometry()
SLOT_MARGIN = _GEOMETRY["SlotMargin"]
SLOT_PITCH = _GEOMETRY["SlotPitch"]
SLOTS_PER_ROW = _GEOMETRY["SlotsPerRow"]
FRAME = _GEOMETRY["SlotFrameWidth"]
CARD = _GEOMETRY["CardPictureSize"]
SLOT = CARD + 2 * FRAME


def run(*command):
    # Bounded, so that a game that died or never showed its window fails the test at once.
    return subprocess.run(command, check=True, capture_output=True, text=True, timeout=30).stdout


def check(condition, message):
    if not condition:
        print("FAILED:", message)
        sys.exit(1)


def _start_x_server(folder):
    display_file = os.path.join(folder, "display")
    with open(display_file, "w") as out:
        server = subprocess.Popen(
            ["Xvfb", "-displayfd", str(out.fileno()), "-screen", "0",
             f"{SCREEN[0]}x{SCREEN[1]}x24", "-nolisten", "tcp"],
            pass_fds=(out.fileno(),), stderr=subprocess.DEVNULL)
    for _ in range(100):
        with open(display_file) as display:
            number = display.read().strip()
        if number:
            return server, ":" + number
        time.sleep(0.05)
    raise RuntimeError("the X server did not start")


@contextmanager
def desktop(window_manager="openbox"):
    """An X server of the test's own with the window manager running on it; DISPLAY points at it
    for as long as the block lasts."""
    with tempfile.TemporaryDirectory() as folder:
        server, display = _start_x_server(folder)
        os.environ["DISPLAY"] = display
        os.environ["DBUS_SESSION_BUS_ADDRESS"] = "disabled:"
        manager = subprocess.Popen([window_manager], stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL)
        try:
            time.sleep(0.5)
            yield display
        finally:
            manager.kill()
            server.kill()


def window_geometry(window):
    """The window's inside on the screen: left, top, width, height."""
    values = {}
    for line in run("xwininfo", "-id", window).splitlines():
        if ":" in line:
            key, _, value = line.strip().partition(":")
            values[key] = value.strip()
    return (int(values["Absolute upper-left X"]), int(values["Absolute upper-left Y"]),
            int(values["Width"]), int(values["Height"]))


class Player:
    """The game started on the desktop, and a player sitting at it."""

    def __init__(self, game_path):
        self.game = subprocess.Popen([game_path])
        self.window = run("xdotool", "search", "--sync", "--onlyvisible", "--name",
                          f"^{BOARD_TITLE}$").split()[0]
        left, top, _, height = window_geometry(self.window)
        # The board's inside lies below its menu bar.
        self.inside = (left, top + height - BOARD_HEIGHT)

    def stop(self):
        if self.game.poll() is None:
            self.game.kill()

    def slot_corner(self, slot):
        """The top-left pixel of the slot's frame."""
        return (self.inside[0] + SLOT_MARGIN + SLOT_PITCH * (slot % SLOTS_PER_ROW),
                self.inside[1] + SLOT_MARGIN + SLOT_PITCH * (slot // SLOTS_PER_ROW))

    def slot_centre(self, slot):
        x, y = self.slot_corner(slot)
        return x + SLOT // 2, y + SLOT // 2

    def click(self, slot):
        x, y = self.slot_centre(slot)
        run("xdotool", "mousemove", str(x), str(y), "click", "1")

    def key(self, keys):
        run("xdotool", "windowactivate", "--sync", self.window)
        run("xdotool", "key", keys)

    def look(self):
        """What each slot shows: a digest of the picture inside its frame."""
        shot = subprocess.run(["import", "-window", "root", "-depth", "8", "rgb:-"],
                              check=True, capture_output=True, timeout=30).stdout
        views = []
        for slot in range(SLOTS_PER_ROW * SLOTS_PER_ROW):
            x, y = self.slot_corner(slot)
            x, y = x + FRAME, y + FRAME
            rows = b"".join(shot[((y + row) * SCREEN[0] + x) * 3:((y + row) * SCREEN[0] + x + CARD) * 3]
                            for row in range(CARD))
            views.append(hashlib.sha1(rows).hexdigest())
        return views


@contextmanager
def game_on_desktop(game_path, window_manager="openbox"):
    """The game on a desktop of its own, killed at the end if it has not ended by itself."""
    with desktop(window_manager):
        player = Player(game_path)
        try:
            yield player
        finally:
            player.stop()
