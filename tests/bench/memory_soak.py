"""How the game's private memory (Private_Dirty of /proc/PID/smaps_rollup) changes with use: after
a warm-up that takes every path once (a game in each mode, to each result window, and About with
its Disclaimer), it opens About and its Disclaimer again and again, switches the players' mode back and
forth and plays whole one-player games, all with the keyboard and the screen reader's actions as
a player would, and prints the private memory after each part. A benchmark, not a test: run it
by hand with the system's Python (for its accessibility bindings), as
`/usr/bin/python3 memory_soak.py <game> [openings] [mode changes] [games]`, on an accessible
desktop of its own under openbox."""

import os
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "x11"))
from harness import (ABOUT_TITLE, AccessibleGame, Memory, Role, check, find_window,  # noqa: E402
                     game_on_desktop, shown_windows, wait_until)

GAME = sys.argv[1]
OPENINGS, MODE_CHANGES, GAMES = (int(value) for value in (sys.argv[2:] + ["200", "100", "200"])[:3])


def private_dirty(pid):
    with open(f"/proc/{pid}/smaps_rollup") as rollup:
        for line in rollup:
            if line.startswith("Private_Dirty:"):
                return int(line.split()[1])
    raise RuntimeError("no Private_Dirty")


def threads(pid):
    """How many threads the game runs."""
    return len(os.listdir(f"/proc/{pid}/task"))


def settled(pid):
    """The private memory once the game has been idle for a moment."""
    time.sleep(1)
    return private_dirty(pid)


def open_about_and_disclaimer(player):
    player.key("ctrl+a")
    find_window(ABOUT_TITLE)
    # The focus starts on a picture: Tab reaches Disclaimer, whose window has the focus on OK.
    player.type("Tab space")
    find_window("Disclaimer")
    player.type("space")
    wait_until(lambda: not shown_windows("Disclaimer"), "Disclaimer to close")
    player.type("Tab space")
    wait_until(lambda: not shown_windows(ABOUT_TITLE), "About to close")


def change_mode(game, players):
    game.choose("Players", "Two" if players == 2 else "One")
    wait_until(lambda: bool(shown_windows("Score")) == (players == 2), "the score window")


def play_a_game(player, game, players=1):
    """Deals and clears the board, remembering what it has seen, then closes the result window."""
    result = "You did it!" if players == 1 else "The Winner's Circle"
    player.key("ctrl+d")
    wait_until(lambda: len(game.present()) == 36, "the deal")
    memory = Memory()
    while True:
        present = game.present()
        memory.keep(present)
        if not present:
            break
        pair = memory.known_pair(present)
        if pair is None:
            first = memory.choose(present)
            face = game.turn_up(first)
            memory.saw(first, face)
            if len(game.present()) < 2:
                # The lone wild card, turned last, leaves by itself.
                break
            second = memory.choose(game.present(), face, besides=first)
        else:
            first, second = pair
            game.turn_up(first)
        memory.saw(second, game.turn_up(second))
        game.wait_for_the_turn(second)
        if game.has_window(result) or not game.present():
            break
    done = game.window(result)
    game.press(game.find(done, Role.PUSH_BUTTON, "OK"))
    wait_until(lambda: not game.has_window(result), f"{result!r} to close")


with game_on_desktop(GAME, "openbox", accessibility=True) as player:
    game = AccessibleGame()
    pid = player.game.pid
    play_a_game(player, game)
    change_mode(game, 2)
    play_a_game(player, game, players=2)
    change_mode(game, 1)
    open_about_and_disclaimer(player)
    start = settled(pid)
    print(f"after the warm-up: {start} kB, {threads(pid)} threads", flush=True)
    for _ in range(OPENINGS):
        open_about_and_disclaimer(player)
    about = settled(pid)
    print(f"after {OPENINGS} openings of About and Disclaimer: {about} kB ({about - start:+} kB)")
    for change in range(MODE_CHANGES):
        change_mode(game, 2 if change % 2 == 0 else 1)
    modes = settled(pid)
    print(f"after {MODE_CHANGES} mode changes: {modes} kB ({modes - about:+} kB)")
    for played in range(1, GAMES + 1):
        play_a_game(player, game)
        if played % 10 == 0 and played < GAMES:
            print(f"  after {played} games: {private_dirty(pid)} kB", flush=True)
    games = settled(pid)
    print(f"after {GAMES} games: {games} kB ({games - modes:+} kB)")
    print(f"in all: {games - start:+} kB; {threads(pid)} threads")
    check(player.game.poll() is None, "the game ended")
