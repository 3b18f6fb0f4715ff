#!/usr/bin/env python3
"""Plays a turn of the real program in German with Orca listening, and checks that a blind
player hears the game in German, worded as po/de.po words it: the deal, a face-down card taking
the focus, a card turned up with its villager's German name, and the turn's outcome. Orca's own
words, such as a control's role, stay in the language of the desktop Orca runs on. Prints what
Orca said at each of these moments."""

import ast
import os
import re
import tempfile
from contextlib import ExitStack

from harness import SLOTS_PER_ROW, Player, arguments, check, desktop
from screen_reader import Orca, SpeechLog, tell

CATALOGUE = os.path.join(os.path.dirname(__file__), "..", "..", "po", "de.po")
# A German desktop: the game alone is started in it.
LANGUAGE_SETTINGS = ("LC_ALL", "LC_MESSAGES", "LANG", "LANGUAGE")
GERMAN = {"LANG": "de_DE.UTF-8"}


def catalogue_entries():
    """The catalogue's entries by context and English text: each entry's fields (msgstr,
    msgstr[1] ...) and the sources it was taken from."""
    entries = {}
    with open(CATALOGUE, encoding="utf-8") as catalogue:
        blocks = catalogue.read().split("\n\n")
    for block in blocks:
        fields, sources, field = {}, "", None
        for line in block.splitlines():
            if line.startswith("#:"):
                sources += line
            elif line.startswith('"'):
                fields[field] += ast.literal_eval(line)
            elif line and not line.startswith("#"):
                field, _, value = line.partition(" ")
                fields[field] = ast.literal_eval(value)
        if "msgid" in fields:
            entries[(fields.get("msgctxt"), fields["msgid"])] = (fields, sources)
    return entries


def filled(text, *values):
    """The text with Qt's %1, %2 ... replaced by the values."""
    for number, value in enumerate(values, start=1):
        text = text.replace(f"%{number}", value)
    return text


class GermanWords:
    """What the game says in German, as patterns of what Orca passes on."""

    def __init__(self):
        entries = catalogue_entries()

        def german(context, english, form="msgstr"):
            return entries[(context, english)][0][form]

        self.deal = filled(german("Commentary", "New deal: %n card face down.", "msgstr[1]"),
                           "36").replace("%n", "36")
        self._face_down = german("Card", "Row %1, column %2, face down")
        self._face_up = german("Card", "Row %1, column %2, %3")
        faces = {fields["msgstr"] for fields, sources in entries.values()
                 if "villagers.h" in sources}
        faces |= {german("Card", "Blue wild card"), german("Card", "Green wild card")}
        self._faces = "(" + "|".join(re.escape(face) for face in sorted(faces)) + ")"
        removed = re.escape(german("Commentary", "%1 removed.")).replace("%1", ".+")
        no_match = re.escape(german("Commentary", "No match: turned face down again."))
        self.outcome = re.compile(f"{removed}|{no_match}")

    @staticmethod
    def _place(slot):
        return str(slot // SLOTS_PER_ROW + 1), str(slot % SLOTS_PER_ROW + 1)

    def face_down(self, slot):
        """A face-down card taking the focus: Orca adds its role, "push button" or "button"."""
        return re.compile(re.escape(filled(self._face_down, *self._place(slot))) +
                          " (push )?button")

    def face_up(self, slot):
        return re.compile(filled(re.escape(self._face_up), *self._place(slot), self._faces))


def main():
    game, window_manager = arguments()
    words = GermanWords()
    with ExitStack() as stack:
        stack.enter_context(desktop(window_manager, accessibility=True))
        folder = stack.enter_context(tempfile.TemporaryDirectory())
        german = {name: value for name, value in os.environ.items()
                  if name not in LANGUAGE_SETTINGS}
        german.update(GERMAN)
        player = Player(game, env=german)
        stack.callback(player.stop)
        speech = SpeechLog(folder)
        stack.callback(speech.stop)
        orca = Orca(folder, speech)
        stack.callback(orca.stop)
        listen(player, orca, words)
    print(f"1 passed, 0 failed ({window_manager})")


def listen(player, orca, words):
    print("Orca is on; the game deals, in German.")
    orca.press(player, "ctrl+d")
    tell("Control+D", orca.until(words.deal))
    orca.press(player, "Tab")
    tell("Tab onto a face-down card", orca.until(words.face_down(0)))
    orca.press(player, "space")
    tell("Space on it", orca.until(words.face_up(0), then=0.5))
    orca.press(player, "Tab")
    tell("Tab onto the next", orca.until(words.face_down(1)))
    orca.press(player, "space")
    tell("Space on it", orca.until(words.outcome, timeout=10, then=0.5))
    orca.press(player, "ctrl+q")
    check(player.game.wait(timeout=10) == 0, "the game did not end cleanly")


if __name__ == "__main__":
    main()
