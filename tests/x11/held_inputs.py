#!/usr/bin/env python3
"""Makes each of a player's three inputs on a card during the pause of a turn, and checks that
each waits for the turn's end and then counts as an ordinary turn of that card: a click, a key
(Space on the focused card), and a screen reader's press, which reaches the game over the
accessibility bus and not as input of the window system. A press aimed at a card of the pair
being removed meanwhile does nothing.
"""

import time

from harness import TURN_OVER, AccessibleGame, arguments, check, game_on_desktop, wait_until


def main():
    game, window_manager = arguments()
    with game_on_desktop(game, window_manager, accessibility=True) as player:
        play(player, AccessibleGame())
    print(f"1 passed, 0 failed ({window_manager})")


def play(player, game):
    game.choose("File", "Deal!")
    wait_until(lambda: game.states() == [game.FACE_DOWN] * 36, "the deal")
    cards = game.cards()
    seen = {}

    def turn_up(slot):
        seen[slot] = game.turn_up(slot)

    def unseen(after=-1):
        return next(slot for slot in range(after + 1, 36)
                    if game.state(slot) == game.FACE_DOWN and slot not in seen)

    def make(way, slot):
        if way == "click":
            player.click(slot)
        elif way == "key":
            player.key("space")
        else:
            game.press(cards[slot])

    # Each input is made on a card not seen yet while the second card of a turn is on view; once
    # the turn is over, the card it aimed at is the first card of the next turn. The look at the
    # card counts only if the second card is still up after it, the pause still on, and if the
    # turn leaves the card on the board; else the input is made again in a later turn.
    turn_up(unseen())
    for way in ("click", "key", "action"):
        for _ in range(3):
            second = unseen()
            target = unseen(after=second)
            if way == "key":
                # The focus moves by the screen reader's own action, which turns nothing.
                cards[target].queryAction().doAction(1)
                wait_until(lambda: game.has_state(cards[target], game.pyatspi.STATE_FOCUSED),
                           "the focus to reach the card")
            turn_up(second)
            make(way, target)
            time.sleep(0.3)
            target_state = game.state(target)
            paused = game.state(second) == seen[second]
            game.wait_for_the_turn(second)
            wait_until(lambda: game.state(target) != game.FACE_DOWN,
                       f"the held {way} to turn its card", TURN_OVER)
            if game.state(target) == game.REMOVED:
                # A wild card took its partner's twin with it, and that was the card.
                continue
            seen[target] = game.state(target)
            if paused:
                check(target_state == game.FACE_DOWN,
                      f"a {way} during the pause turned its card at once")
                break
        else:
            check(False, f"the pause never lasted until the look at the {way}'s card")

    # A press aimed at a card of a pair being removed meets a card gone by then.
    while True:
        second = unseen()
        turn_up(second)
        game.wait_for_the_turn(second)
        first = unseen()
        turn_up(first)
        twin = next((slot for slot in seen if slot != first and seen[slot] == seen[first] and
                     game.state(slot) == game.FACE_DOWN), None)
        if twin is not None:
            break
    turn_up(twin)
    game.press(cards[first])
    wait_until(lambda: game.state(first) == game.state(twin) == game.REMOVED, "the pair to go",
               TURN_OVER)
    # Inputs are taken in turn: once a later press has turned its card, the held one has had
    # its say.
    later = unseen()
    turn_up(later)
    up = [slot for slot in range(36) if game.is_up(slot)]
    check(up == [later], f"the press on a card of the removed pair turned up {up}")

if __name__ == "__main__":
    main()
