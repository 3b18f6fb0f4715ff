#!/usr/bin/env python3
"""Plays the real game on a real X server with a window manager, as a player with a mouse would.

Clicks made while a turn's cards are on view wait for the turn's end and then count as ordinary
clicks; a click aimed at a card that went meanwhile does nothing; and a close request that comes
during a turn ends the game once the turn is over.
"""

import time

from harness import BOARD_TITLE, TURN_OVER, arguments, check, game_on_desktop, run


def main():
    game, window_manager = arguments()
    with game_on_desktop(game, window_manager) as player:
        play(player)
        check(player.game.wait(timeout=10) == 0, "the game did not end cleanly")
    print(f"1 passed, 0 failed ({window_manager})")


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
    run("wmctrl", "-c", BOARD_TITLE)
    time.sleep(0.3)
    check(player.game.poll() is None, "the game closed in the middle of a turn")


if __name__ == "__main__":
    main()
