#!/usr/bin/env python3
"""Plays a whole one-player game of the real program with the keyboard alone, looking at the
screen as a player would: the menus by their mnemonics, Tab onto the board, the arrows from card
to card, Space and Enter to turn a card, Tab and Space in the result window.

The focus mark lies on the focused card's frame all the way round, stands out from the frame's
own pixels by at least 3:1 and leaves the picture as it is; the arrows go to the next card left
in their direction (Left and Right in reading order) and stop where none is left; a card that
leaves passes the focus to the nearest card left, and an empty board keeps it with no mark
anywhere.
"""

from collections import deque

from harness import (PATIENCE, SLOTS_PER_ROW, TURN_OVER, Memory, arguments, check,
                     find_window, game_on_desktop, run, shown_windows, wait_until)

ARROWS = {"Left": (0, -1), "Right": (0, 1), "Up": (-1, 0), "Down": (1, 0)}
BLACK = (0, 0, 0)


def main():
    game, window_manager = arguments()
    with game_on_desktop(game, window_manager) as player:
        KeyboardPlayer(player).play()
        check(player.game.wait(timeout=PATIENCE) == 0, "the game did not end cleanly")
    print(f"1 passed, 0 failed ({window_manager})")


def luminance(colour):
    def linear(value):
        value /= 255
        return value / 12.92 if value <= 0.04045 else ((value + 0.055) / 1.055) ** 2.4
    red, green, blue = (linear(value) for value in colour)
    return 0.2126 * red + 0.7152 * green + 0.0722 * blue


def contrast(one, other):
    light, dark = sorted((luminance(one), luminance(other)), reverse=True)
    return (light + 0.05) / (dark + 0.05)


def arrow_target(slot, arrow, present):
    """Where the arrow takes the focus from the slot: Left and Right to the card before or after
    it as the board reads, row by row; Up and Down to the nearest card that way in the same
    column, else in the nearest column that has one, the left of two as near; with none that way
    the focus stays."""
    if arrow in ("Left", "Right"):
        ahead = [other for other in sorted(present, reverse=arrow == "Left")
                 if (other - slot) * (1 if arrow == "Right" else -1) > 0]
        return ahead[0] if ahead else slot
    down = ARROWS[arrow][0]
    row, column = divmod(slot, SLOTS_PER_ROW)
    best = None
    for other in present:
        other_row, other_column = divmod(other, SLOTS_PER_ROW)
        ahead = (other_row - row) * down
        aside = abs(other_column - column)
        if ahead > 0 and (best is None or (aside, ahead, other) < best):
            best = (aside, ahead, other)
    return best[2] if best else slot


def nearest(slot, present):
    row, column = divmod(slot, SLOTS_PER_ROW)
    return min(present, key=lambda other: ((other // SLOTS_PER_ROW - row) ** 2 +
                                           (other % SLOTS_PER_ROW - column) ** 2, other))


def keys_to(start, goal, present):
    """The shortest run of arrows from one card to another."""
    paths = {start: []}
    queue = deque([start])
    while queue:
        slot = queue.popleft()
        if slot == goal:
            return paths[slot]
        for arrow in ARROWS:
            target = arrow_target(slot, arrow, present)
            if target not in paths:
                paths[target] = paths[slot] + [arrow]
                queue.append(target)
    raise AssertionError(f"no way from slot {start} to slot {goal}")


class KeyboardPlayer:
    def __init__(self, player):
        self.player = player
        self.present = set(range(36))
        self.memory = Memory()
        self.focus = None
        self.back = None
        self.frame = None

    def marked(self, shot):
        return [slot for slot in range(36)
                if all(pixel == BLACK for pixel in self.player.frame(shot, slot))]

    def seen(self, condition, what, seconds=PATIENCE):
        """The screen once the condition holds of it."""
        shots = []

        def look():
            shots[:] = [self.player.shoot()]
            return condition(shots[0])

        wait_until(look, what, seconds)
        return shots[0]

    def check_focus(self, shot, where):
        check(self.marked(shot) == [self.focus],
              f"{where}: the focus mark is on {self.marked(shot)}, not on slot {self.focus}")

    def move_to(self, slot):
        arrows = keys_to(self.focus, slot, self.present)
        if arrows:
            self.player.type(" ".join(arrows))
        for arrow in arrows:
            self.focus = arrow_target(self.focus, arrow, self.present)

    def turn(self, slot, key):
        self.move_to(slot)
        self.player.type(key)
        shot = self.seen(lambda shot: self.player.look(shot)[slot] != self.back,
                         f"{key} to turn slot {slot} up")
        face = self.player.look(shot)[slot]
        self.check_focus(shot, f"arrows and {key} towards slot {slot}")
        self.memory.saw(slot, face)
        return face

    def choose(self, face=None, besides=None):
        return self.memory.choose(self.present, face, besides,
                                  cost=lambda slot: len(keys_to(self.focus, slot, self.present)))

    def start(self):
        self.player.key("alt+f")
        self.player.type("Return")
        # Before the first deal the slots are empty, each showing its piece of the background.
        shot = self.seen(lambda shot: len(set(self.player.look(shot))) == 1,
                         "Alt+F and Enter to deal 36 cards face down")
        self.back = self.player.look(shot)[0]
        check(self.marked(shot) == [], "a focus mark shows before the keyboard reached a card")
        self.frame = self.player.frame(shot, 0)

        self.player.type("Tab")
        self.focus = 0
        shot = self.seen(lambda shot: self.marked(shot) == [0], "Tab to mark the first card")
        check(self.player.look(shot)[0] == self.back, "the focus mark covered the card's picture")
        lowest = min(contrast(before, after)
                     for before, after in zip(self.frame, self.player.frame(shot, 0)))
        check(lowest >= 3, f"the focus mark stands out from the frame by only {lowest:.2f}:1")

        # At the board's edges the arrows leave the focus where it is.
        for arrow in ("Up", "Left"):
            self.player.type(arrow)
        self.check_focus(self.player.shoot(), "arrows at the top left corner")

    def play(self):
        self.start()
        while len(self.present) > 1:
            pair = self.memory.known_pair(self.present)
            first = pair[0] if pair else self.choose()
            face = self.turn(first, "space")
            second = pair[1] if pair else self.choose(face, besides=first)
            second_face = self.turn(second, "Return")
            shot = self.seen(lambda shot: self.player.look(shot)[first] != face and
                             self.player.look(shot)[second] != second_face,
                             "the turn to be resolved", TURN_OVER)
            views = self.player.look(shot)
            self.present = {slot for slot in self.present if views[slot] == self.back}
            self.memory.keep(self.present)
            if second not in self.present and self.present:
                self.focus = nearest(second, self.present)
            if self.present:
                self.seen(lambda shot: self.marked(shot) == [self.focus],
                          f"the focus mark to settle after the turn of slots {first} and {second}")
        self.finish()

    def finish(self):
        # A lone wild card clears itself; then "You did it!" opens, its button two Tabs away at
        # most.
        done = find_window("You did it!", 2 * TURN_OVER)
        wait_until(lambda: run("xdotool", "getactivewindow").strip() == done,
                   '"You did it!" to take the keyboard')
        self.player.type("Tab space")
        wait_until(lambda: not shown_windows("You did it!"),
                   'Tab and Space to close "You did it!"')

        shot = self.player.shoot()
        check(self.marked(shot) == [], "a focus mark shows on the empty board")
        # Quit is the last item of the File menu.
        self.player.key("alt+f")
        self.player.type("Up Return")


if __name__ == "__main__":
    main()
