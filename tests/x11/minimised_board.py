#!/usr/bin/env python3
"""Minimises the board while each window kept above it is open, About, Disclaimer, "You did it!"
and "The Winner's Circle", and About again with Score beside the board, and checks that the window
goes out of sight along with the board and comes back with it, where it was, still open. Some
window managers take such windows along by themselves; where one does not (KWin), the game
does it. The games are played to their end
through the accessibility bus, from what the cards' names tell.

Run as `minimised_board.py <game> openbox|icewm|mutter|kwin`: mutter and KWin nested, the game
on their XWayland as it starts there by itself."""

import sys

from Xlib import X
from Xlib.display import Display

from harness import (ABOUT_TITLE, BOARD_TITLE, AccessibleGame, Memory, Player, Role,
                     accessible_desktop, check, find_window, minimised, run, shown, wait_for,
                     wait_until, window_geometry, window_states)


def out_of_sight(window):
    """Unmapped, or iconic: a compositor may keep an iconic window mapped, and not show it."""
    return not shown(window) or minimised(window)


class ActivationRequests:
    """The requests for a window's activation that programs send the window manager: they go to
    the screen's root window, where a client listening to its substructure hears them too."""

    def __init__(self):
        self.display = Display()
        self.request = self.display.intern_atom("_NET_ACTIVE_WINDOW")
        self.display.screen().root.change_attributes(
            event_mask=X.SubstructureNotifyMask | X.StructureNotifyMask)
        self.display.sync()
        self.asked = set()

    def asked_for(self, window):
        while self.display.pending_events():
            event = self.display.next_event()
            if event.type == X.ClientMessage and event.client_type == self.request:
                self.asked.add(event.window.id)
        return int(window) in self.asked


def goes_down_with_the_board(player, requests, title, beside=()):
    """beside: the titles of further windows that go down and come back along. A modal window
    has opened once the game has asked for its activation, which the toolkit does only on
    seeing it mapped, late on a busy machine; mutter restores the windows that the window it
    activates is kept above, the minimised board among them, as for any window a player asked
    for."""
    windows = {name: find_window(name) for name in (title, *beside)}
    if "MODAL" in window_states(windows[title]):
        wait_until(lambda: requests.asked_for(windows[title]),
                   f"the game to ask for the activation of \"{title}\"")
    places = {name: window_geometry(window) for name, window in windows.items()}
    run("xdotool", "windowminimize", player.window)
    check(wait_for(lambda: minimised(player.window) and all(map(out_of_sight, windows.values()))),
          f"{[name for name, window in windows.items() if not out_of_sight(window)]} stayed on "
          "screen beside the minimised board" if minimised(player.window)
          else f"the board did not go down with \"{title}\" open")
    run("xdotool", "windowactivate", player.window)
    check(wait_for(lambda: not minimised(player.window) and all(
              not out_of_sight(window) and window_geometry(window) == places[name]
              for name, window in windows.items())),
          f"{list(windows)} did not all come back with the board, at {list(places.values())}")


def play_to_the_end(game):
    """Turns cards, pairs first once their faces are known, until the board is empty."""
    memory = Memory()
    present = game.present()
    while len(present) > 1:
        _, _, second = memory.play_turn(game, present)
        game.wait_for_the_turn(second)
        present = game.present()
        memory.keep(present)


def deal(game):
    game.choose("File", "Deal!")
    wait_until(lambda: game.states() == [game.FACE_DOWN] * 36, "the deal")


def answer(game, title, button):
    window = game.window(title)
    game.press(game.find(window, Role.PUSH_BUTTON, button))
    wait_until(lambda: not game.has_window(title), f"\"{title}\" to close")


def main():
    game_path, window_manager = sys.argv[1], sys.argv[2]
    with accessible_desktop(window_manager) as seat:
        requests = ActivationRequests()
        player = Player(game_path, seat)
        try:
            game = AccessibleGame()
            player.key("ctrl+a")
            goes_down_with_the_board(player, requests, ABOUT_TITLE)
            game.press(game.find(game.window(ABOUT_TITLE), Role.PUSH_BUTTON, "Disclaimer"))
            goes_down_with_the_board(player, requests, "Disclaimer")
            answer(game, "Disclaimer", "OK")
            answer(game, ABOUT_TITLE, "Okay!")

            deal(game)
            play_to_the_end(game)
            goes_down_with_the_board(player, requests, "You did it!")
            answer(game, "You did it!", "OK")

            game.choose("Players", "Two")
            # Minimising the board gives the focus to Score, which About blocks.
            player.key("ctrl+a")
            goes_down_with_the_board(player, requests, ABOUT_TITLE, beside=["Score"])
            answer(game, ABOUT_TITLE, "Okay!")
            deal(game)
            play_to_the_end(game)
            goes_down_with_the_board(player, requests, "The Winner's Circle")
            answer(game, "The Winner's Circle", "OK")
            check(shown(find_window(BOARD_TITLE)), "the board went with the last window")
        finally:
            player.stop()
    print(f"1 passed, 0 failed ({window_manager})")


if __name__ == "__main__":
    main()
