#!/usr/bin/env python3
"""Plays the real game on a real X server with a window manager, as a player with a mouse would.

Clicks made while a turn's cards are on view wait for the turn's end and then count as ordinary
clicks; a click aimed at a card that went meanwhile does nothing; and a close request that comes
during a turn ends the game once the turn is over.
"""

import time

from harness import (BOARD_TITLE, PATIENCE, TURN_OVER, arguments, check, game_on_desktop,
                     run, wait_until)


def main():
    game, window_manager = arguments()
    with game_on_desktop(game, window_manager) as player:
        play(player)
        check(player.game.wait(timeout=PATIENCE) == 0, "the game did not end cleanly")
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
        views = shown(player, lambda views: views[first] != back, f"slot {first} to turn up")
        face = views[first]
        twin = next((slot for slot, seen in faces.items() if seen == face and views[slot] == back),
                    None)
        waiting = next((slot for slot in faces if slot != twin and faces[slot] != face and
                        views[slot] == back), None)
        if twin is not None and waiting is not None:
            break
        faces[first] = face
        second = next(slot for slot in fresh if views[slot] == back)
        player.click(second)
        second_face = shown(player, lambda views: views[second] != back,
                            f"slot {second} to turn up")[second]
        views = shown(player, lambda views: views[second] != second_face,
                      "the turn to be resolved", TURN_OVER)
        first = second if views[second] == back else next(
            slot for slot in fresh if views[slot] == back)

    # The pair is judged and on view for a second; meanwhile the player clicks the twin again,
    # which will be gone by then, and a card whose face is known.
    player.click(twin)
    player.click(twin)
    player.click(waiting)
    views = shown(player, lambda views: views[twin] not in (back, face),
                  "the pair to be removed", TURN_OVER)
    check(views[first] not in (back, face), f"the pair's card in slot {first} was not removed")
    check(views[waiting] in (back, faces[waiting]), "the card clicked during the pause showed "
          "something else than its face")
    views = shown(player, lambda views: views[waiting] == faces[waiting],
                  "the card clicked during the pause to turn up once the pair had gone")

    # It is the first card of a new turn: another card turned now is the turn's second, and
    # both are on view together. A close request meanwhile waits until the turn is over; the
    # game is seen still running while the turn's cards are still on view after the look.
    other = next(slot for slot in range(36) if views[slot] == back)
    player.click(other)
    run("wmctrl", "-c", BOARD_TITLE)
    views = shown(player, lambda views: views[other] != back, f"slot {other} to turn up")
    check(views[waiting] == faces[waiting],
          "the card clicked during the pause did not stay up as the first card of a new turn")
    time.sleep(0.3)
    running = player.game.poll() is None
    if player.look()[other] == views[other]:
        check(running, "the game closed in the middle of a turn")
    else:
        check(False, "the turn ended before the look at the game, which was " +
              ("running" if running else "closed"))

def shown(player, condition, what, seconds=PATIENCE):
    """What the slots show once the condition holds of it."""
    views = []

    def look():
        views[:] = player.look()
        return condition(views)

    wait_until(look, what, seconds)
    return views

if __name__ == "__main__":
    main()
