#!/usr/bin/env python3
"""Plays a whole two-player game of the real program through the accessibility bus alone, as a
blind player's screen reader would: every command through the menus' and buttons' actions, every
card turned by its own action, and every face learned only from the cards' accessible names.

A face-down card tells nothing but its place; a turned card's name tells its picture; the score
window names each score with its player and tells whose turn it is.
"""

import re

from harness import (PATIENCE, AccessibleGame, Memory, Role, arguments, check, game_on_desktop,
                     wait_until)


def main():
    game, window_manager = arguments()
    with game_on_desktop(game, window_manager, accessibility=True) as player:
        play(AccessibleGame())
        check(player.game.wait(timeout=PATIENCE) == 0, "the game did not end cleanly")
    print(f"1 passed, 0 failed ({window_manager})")


class Scores:
    """The score window as the screen reader tells it."""

    def __init__(self, game):
        self.game = game
        self.window = game.window("Score")
        self.lights = [game.find(self.window, Role.LABEL, f"Player {player}'s turn")
                       for player in (1, 2)]

    def points(self):
        points = {}
        for label in self.game.find_all(self.window, Role.LABEL):
            found = re.fullmatch(r"Player (\d): (\d+) points?", self.game.name(label))
            if found:
                points[int(found.group(1))] = int(found.group(2))
        check(sorted(points) == [1, 2], f"the scores are not both named: {points}")
        return points

    def on_turn(self):
        lit = [player for player, light in enumerate(self.lights, 1) if self.game.showing(light)]
        check(len(lit) == 1, f"the lights show {lit}")
        return lit[0]


def check_nothing_told(game):
    """Every card face down tells the same as the others but for its place."""
    told = set()
    for slot, card in enumerate(game.cards()):
        check(game.state(slot) == game.FACE_DOWN, f"slot {slot} is not face down after the deal")
        actions = card.queryAction()
        told.add((card.getRole(), card.description, tuple(card.getAttributes()),
                  tuple((actions.getName(index), actions.getDescription(index),
                         actions.getKeyBinding(index)) for index in range(actions.nActions)),
                  tuple(sorted(card.get_interfaces()))))
    check(len(told) == 1, f"face-down cards tell different things: {told}")


def turn_up(game, slot, renamed, first=None):
    """Turns the card up, and checks that the screen reader was told its name changed (see
    AccessibleGame.turn_up)."""
    game.hear()
    renamed.clear()
    face = game.turn_up(slot, first)
    card = game.cards()[slot]
    wait_until(lambda: game.hear() or card in renamed, f"slot {slot} to tell its new name")
    return face


def play(game):
    renamed = game.listen("object:property-change:accessible-name")
    game.choose("Players", "Two")
    scores = Scores(game)
    game.choose("File", "Deal!")
    wait_until(lambda: game.states() == [game.FACE_DOWN] * 36, "the deal")
    check_nothing_told(game)
    check(scores.points() == {1: 0, 2: 0} and scores.on_turn() == 1,
          "the deal did not give player 1 the turn with both scores at 0")

    memory = Memory()
    present = game.present()
    while len(present) > 1:
        before, player = scores.points(), scores.on_turn()
        pair = memory.known_pair(present)
        first = pair[0] if pair else memory.choose(present)
        face = turn_up(game, first, renamed)
        memory.saw(first, face)
        second = pair[1] if pair else memory.choose(present, face, besides=first)
        second_face = turn_up(game, second, renamed, first)
        memory.saw(second, second_face)
        shown = [slot for slot in range(36) if game.is_up(slot)]
        check(len(shown) <= 3, f"the cards of {shown} tell their faces at once")
        game.wait_for_the_turn(second)

        present = game.present()
        memory.keep(present)
        after = scores.points()
        if first in present:
            check(scores.on_turn() == 3 - player and after == before,
                  f"a miss left the turn with player {scores.on_turn()} and the scores {after}")
        else:
            # Two wild cards are worth 5, any other pair 1.
            if second_face is None:
                # The second card turned unseen, through a pause a busy machine let pass.
                points = {1, 5} if "wild" in face else {1}
            else:
                points = {5 if "wild" in face and "wild" in second_face else 1}
            gained = {number: after[number] - before[number] for number in after}
            check(scores.on_turn() == player and gained[3 - player] == 0 and
                  gained[player] in points,
                  f"removing {face} and {second_face} gave {after} from {before}")

    # A wild card left alone turns up, stays a second and goes; then the winner is named.
    winner = game.window("The Winner's Circle")
    check(game.present() == [], "cards are left on the board at the end")
    final = scores.points()
    labels = [game.name(label) for label in game.find_all(winner, Role.LABEL)]
    expected = ("Player 1!!!" if final[1] > final[2] else
                "Player 2!!!" if final[2] > final[1] else "It's a TIE!")
    check(expected in labels, f"the winner's window reads {labels} for the scores {final}")
    game.press(game.find(winner, Role.PUSH_BUTTON, "OK"))
    wait_until(lambda: not game.has_window("The Winner's Circle"), "the winner's window to close")
    try:
        game.choose("File", "Quit")
    except Exception:  # pylint: disable=broad-except
        # The game may end before it answers.
        pass


if __name__ == "__main__":
    main()
