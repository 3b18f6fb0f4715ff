#!/usr/bin/env python3
"""Plays the real game on a real X server with a window manager, as a player with a mouse would.

Clicks made while a turn's cards are on view wait for the turn's end and then count as ordinary
clicks; a click aimed at a card that went meanwhile does nothing; and a close request that comes
during a turn ends the game once the turn is over.
"""

import hashlib
import os
import subprocess
import sys
import tempfile
import time

SCREEN = (800, 600)
BOARD_HEIGHT = 408
TURN_OVER = 1.6  # seconds: the one-second pause, and time to spare


def run(*command):
    # Bounded, so that a game that died or never showed its board fails the test at once.
    return subprocess.run(command, check=True, capture_output=True, text=True, timeout=30).stdout


def start_x_server(folder):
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


class Player:
    def __init__(self, game):
        self.game = game
        window = run("xdotool", "search", "--sync", "--onlyvisible", "--name",
                     "^VORN Duomatch : Velmora$").split()[0]
        self.window = window
        info = run("xwininfo", "-id", window)
        values = {}
        for line in info.splitlines():
            if ":" in line:
                key, _, value = line.strip().partition(":")
                values[key] = value.strip()
        left = int(values["Absolute upper-left X"])
        top = int(values["Absolute upper-left Y"])
        height = int(values["Height"])
        # The board's inside lies below its menu bar.
        self.inside = (left, top + height - BOARD_HEIGHT)

    def slot_centre(self, slot):
        return (self.inside[0] + 8 + 66 * (slot % 6) + 32,
                self.inside[1] + 8 + 66 * (slot // 6) + 32)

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
        for slot in range(36):
            x = self.inside[0] + 8 + 66 * (slot % 6) + 2
            y = self.inside[1] + 8 + 66 * (slot // 6) + 2
            rows = b"".join(shot[((y + row) * SCREEN[0] + x) * 3:((y + row) * SCREEN[0] + x + 60) * 3]
                            for row in range(60))
            views.append(hashlib.sha1(rows).hexdigest())
        return views


def check(condition, message):
    if not condition:
        print("FAILED:", message)
        sys.exit(1)


def main():
    game_path = sys.argv[1]
    with tempfile.TemporaryDirectory() as folder:
        server, display = start_x_server(folder)
        os.environ["DISPLAY"] = display
        os.environ["DBUS_SESSION_BUS_ADDRESS"] = "disabled:"
        window_manager = subprocess.Popen(["openbox"], stdout=subprocess.DEVNULL,
                                          stderr=subprocess.DEVNULL)
        game = None
        try:
            time.sleep(0.5)
            game = subprocess.Popen([game_path])
            player = Player(game)
            play(player)
            check(game.wait(timeout=10) == 0, "the game did not end cleanly")
        finally:
            if game is not None and game.poll() is None:
                game.kill()
            window_manager.kill()
            server.kill()
    print("1 passed, 0 failed")


def play(player):
    player.key("ctrl+d")
    time.sleep(0.5)
    views = player.look()
    back = views[0]
    check(all(view == back for view in views), "the deal did not show 36 backs")

    # Turns cards over in a chain, each second card becoming the next turn's first, until a card
    # turns up whose twin was seen and is still face down, while some other card whose face is
    # known is face down too.
    faces = {}
    fresh = iter(range(1, 36))
    first = 0
    while True:
        player.click(first)
        time.sleep(0.3)
        views = player.look()
        face = views[first]
        check(face != back, f"slot {first} did not turn face up")
        twin = next((slot for slot, seen in faces.items() if seen == face and views[slot] == back),
                    None)
        waiting = next((slot for slot in faces if slot != twin and faces[slot] != face and
                        views[slot] == back), None)
        if twin is not None and waiting is not None:
            break
        faces[first] = face
        second = next(slot for slot in fresh if views[slot] == back)
        player.click(second)
        time.sleep(TURN_OVER)
        views = player.look()
        first = second if views[second] == back else next(
            slot for slot in fresh if views[slot] == back)

    # The pair is judged and on view for a second; meanwhile the player clicks the twin again,
    # which will be gone by then, and a card whose face is known.
    player.click(twin)
    player.click(twin)
    player.click(waiting)
    time.sleep(TURN_OVER)
    views = player.look()
    for slot in (twin, first):
        check(views[slot] not in (back, face), f"the pair's card in slot {slot} was not removed")
    check(views[waiting] == faces[waiting],
          "the card clicked during the pause did not turn up once the pair had gone")
    time.sleep(TURN_OVER)
    check(player.look()[waiting] == faces[waiting],
          "the card clicked during the pause did not stay up as the first card of a new turn")

    # A close request during a turn waits until the turn is over.
    other = next(slot for slot in range(36) if views[slot] == back)
    player.click(other)
    run("wmctrl", "-c", "VORN Duomatch : Velmora")
    time.sleep(0.3)
    check(player.game.poll() is None, "the game closed in the middle of a turn")


if __name__ == "__main__":
    main()
