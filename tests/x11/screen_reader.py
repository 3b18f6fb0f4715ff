#!/usr/bin/env python3
"""Plays the real program with Debian's screen reader, Orca, listening, its speech going through
speech-dispatcher to a log instead of a sound card, and checks what a blind player hears: a
face-down card taking the focus, a card turned up, a pair removed, the outcome of every turn,
and the window at the end of the game. Prints what Orca said at each of these moments.

The player uses the keyboard for the cards it hears about; the other cards are turned through
the screen reader's own press, to reach the end of the game sooner.
"""

import os
import re
import subprocess
import tempfile
import time

from harness import (PATIENCE, AccessibleGame, Memory, arguments, check, game_on_desktop, run,
                     wait_until)

SPEECH_SERVER = "speech-dispatcher"
# A speech-dispatcher output module that writes each message down rather than speak it.
SPEECH_CONFIGURATION = """\
AddModule "log" "sd_generic" "log.conf"
DefaultModule "log"
DefaultLanguage "en"
AudioOutputMethod "alsa"
AudioALSADevice "null"
LogDir "{folder}"
"""
# Orca asks for each text in the language its window is in: a language the module names no
# charset for is recoded to Latin-1 unless told otherwise, which mangles a German "ä".
LOG_MODULE = """\
GenericExecuteSynth "echo \\'$DATA\\' >> {log}"
GenericLanguage "en" "en" "utf-8"
GenericRecodeFallback "utf-8"
AddVoice "en" "MALE1" "en"
"""
# The events through which Orca hears the focus move and a turn told. Orca 43 asks for them
# before it says "Screen reader on.", Orca 48 only after.
HEARD_THROUGH = {"Object:StateChanged:Focused", "Object:StateChanged:Showing"}


def main():
    game, window_manager = arguments()
    with game_on_desktop(game, window_manager, accessibility=True) as player, \
            tempfile.TemporaryDirectory() as folder:
        speech = SpeechLog(folder)
        try:
            orca = Orca(folder, speech)
            try:
                listen(player, AccessibleGame(), orca)
            finally:
                orca.stop()
        finally:
            speech.stop()
    print(f"1 passed, 0 failed ({window_manager})")


def stop(process):
    process.terminate()
    try:
        process.wait(timeout=5)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait(timeout=5)


class SpeechLog:
    """A speech server of the test's own that writes down what it is asked to say."""

    def __init__(self, folder):
        configuration = os.path.join(folder, "speech")
        os.makedirs(os.path.join(configuration, "modules"))
        self.log = os.path.join(folder, "spoken.log")
        with open(os.path.join(configuration, "speechd.conf"), "w") as out:
            out.write(SPEECH_CONFIGURATION.format(folder=folder))
        with open(os.path.join(configuration, "modules", "log.conf"), "w") as out:
            out.write(LOG_MODULE.format(log=self.log))
        socket = os.path.join(folder, "speech.socket")
        self.address = "unix_socket:" + socket
        self.server = subprocess.Popen(
            [SPEECH_SERVER, "--run-single", "--timeout", "0", "--communication-method",
             "unix_socket", "--socket-path", socket, "--config-dir", configuration],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        deadline = time.monotonic() + 10
        while not os.path.exists(socket):
            check(time.monotonic() < deadline, "speech-dispatcher did not start")
            time.sleep(0.05)

    def stop(self):
        stop(self.server)

    def lines(self):
        if not os.path.exists(self.log):
            return []
        with open(self.log, "rb") as log:
            return [spoken(line.rstrip(b"\n")) for line in log]


def spoken(line):
    """A line of the log as text. The log module recodes a text to Latin-1 unless the language
    Orca asks for is one it names a charset for, and Orca 48 asks for its own locale's, "C"
    under C or POSIX. Naming that one as UTF-8 instead would mangle the keys Orca echoes."""
    try:
        return line.decode("utf-8")
    except UnicodeDecodeError:
        return line.decode("latin-1")


class Orca:
    """The screen reader, and what it has said since last asked.

    Orca will not start while another process named orca runs for the same user, such as the
    player's own screen reader or another test's, and it looks for one with pgrep. This test's
    Orca and the game it reads have a session bus and an accessibility bus of their own, where
    no other Orca can reach them, so it starts with a pgrep of its own on its path, which finds
    none. Nothing else would keep it apart everywhere: a process namespace takes a user
    namespace for a normal user, which the kernel refuses inside a chroot."""

    def __init__(self, folder, speech):
        self.speech = speech
        self.heard = 0
        self.printed = os.path.join(folder, "orca.out")
        alone = os.path.join(folder, "alone")
        os.mkdir(alone)
        finder = os.path.join(alone, "pgrep")
        with open(finder, "w") as finds_none:
            finds_none.write("#!/bin/sh\n# No process matched.\nexit 1\n")
        os.chmod(finder, 0o755)
        with open(self.printed, "w") as out:
            self.process = subprocess.Popen(
                ["orca", "--user-prefs", os.path.join(folder, "orca")],
                env=dict(os.environ, SPEECHD_ADDRESS=speech.address,
                         PATH=os.pathsep.join([alone, os.environ["PATH"]])),
                stdout=out, stderr=subprocess.STDOUT)
        self.until("Screen reader on.")
        wait_until(lambda: HEARD_THROUGH <= listened_events(), "Orca to listen",
                   seen=lambda: f"Orca asked for {listened_events()}{self.ended()}")

    def stop(self):
        stop(self.process)

    def ended(self):
        """What went wrong when Orca has ended: its exit status and what it printed."""
        if self.process.poll() is None:
            return ""
        with open(self.printed, errors="replace") as out:
            printed = out.read().strip()
        return f"; Orca ended with status {self.process.returncode}, printing: {printed!r}"

    def quiet(self, still=1.0, timeout=PATIENCE):
        """Waits until Orca has said nothing for a while. It looks at every key before the game
        gets it, and the toolkit gives it only a tenth of a second to answer: keys pressed while
        it is busy can be lost, so a player waits to hear each one out."""
        deadline = time.monotonic() + timeout
        count, since = -1, time.monotonic()
        while time.monotonic() - since < still:
            check(time.monotonic() < deadline, "Orca never fell quiet" + self.ended())
            now = len(self.speech.lines())
            if now != count:
                count, since = now, time.monotonic()
            time.sleep(0.1)

    def press(self, player, key):
        self.quiet()
        player.key(key)

    def until(self, words, timeout=PATIENCE, then=0.0):
        """What was said since last asked, up to the line with the words, and for some seconds
        after it."""
        heard = words.search if isinstance(words, re.Pattern) else lambda line: words in line
        deadline = time.monotonic() + timeout
        while True:
            said = self.speech.lines()[self.heard:]
            if any(heard(line) for line in said):
                break
            ended = self.ended()
            check(not ended and time.monotonic() < deadline,
                  f"Orca did not say {words!r}, but {said}{ended}")
            time.sleep(0.05)
        time.sleep(then)
        said = self.speech.lines()[self.heard:]
        self.heard += len(said)
        return said


def listened_events():
    """The events that programs have asked the accessibility bus's registry for."""
    bus = run("dbus-send", "--session", "--print-reply=literal", "--dest=org.a11y.Bus",
              "/org/a11y/bus", "org.a11y.Bus.GetAddress").strip()
    reply = run("dbus-send", f"--bus={bus}", "--print-reply", "--dest=org.a11y.atspi.Registry",
                "/org/a11y/atspi/registry", "org.a11y.atspi.Registry.GetRegisteredEvents")
    return set(re.findall(r'string "([^"]*)"', reply))


def tell(moment, said):
    print(f"{moment}:")
    for line in said:
        print(f"    {line}")


def place(slot):
    return f"Row {slot // 6 + 1}, column {slot % 6 + 1}"


def face_down_card(slot):
    """What Orca says of a face-down card taking the focus: Orca 43 names its role "push button",
    Orca 48 "button"."""
    return re.compile(re.escape(f"{place(slot)}, face down") + " (push )?button")


def listen(player, game, orca):
    print("Orca is on; the game deals.")
    game.choose("File", "Deal!")
    orca.until("New deal")
    orca.press(player, "Tab")
    tell("Tab onto a face-down card", orca.until(face_down_card(0)))

    # Cards turned through the screen reader until two face down are known to be a pair; the
    # focused card is left alone, so that the focus moves to the pair.
    print("Cards turned through the screen reader until a pair is known ...")
    memory = Memory()
    present = game.present()
    while memory.known_pair(present) is None:
        first = memory.choose(set(present) - {0})
        memory.saw(first, game.turn_up(first))
        second = memory.choose(set(present) - {0}, besides=first)
        memory.saw(second, game.turn_up(second, first))
        game.wait_for_the_turn(second)
        present = game.present()
        memory.keep(present)
    first, twin = memory.known_pair(present)
    face = memory.faces[first]

    # The player goes to the pair's cards and turns each with Space.
    game.cards()[first].queryAction().doAction(1)
    orca.until(face_down_card(first))
    orca.press(player, "space")
    tell("Space on a face-down card", orca.until(f"{place(first)}, {face}", then=0.5))
    game.cards()[twin].queryAction().doAction(1)
    orca.until(face_down_card(twin))
    orca.press(player, "space")
    tell("Space on its twin", orca.until(f"The pair of {face} removed.", then=0.5))

    # The rest of the game, to its end.
    present = game.present()
    memory.keep(present)
    print(f"The {len(present)} cards left turned to the end of the game ...")
    while len(present) > 1:
        _, _, second = memory.play_turn(game, present)
        game.wait_for_the_turn(second)
        present = game.present()
        memory.keep(present)
        if len(present) > 1:
            # A player hears each turn's outcome out before the next; the last is heard with
            # the end of the game, before or after its window.
            heard = "removed." if second not in present else "No match: turned face down again."
            orca.until(heard)
    said = orca.until("You did it!", then=2)
    end = next(index for index, line in enumerate(said) if "You did it!" in line)
    tell("The end of the game", said[max(end - 3, 0):])
    check(any("removed." in line for line in said), "Orca did not tell the last turn")
    check(any("You found all the matches in only" in line for line in said[end:]),
          "Orca did not read the tries of the game")
    orca.press(player, "Tab")
    orca.press(player, "space")
    orca.quiet()
    try:
        game.choose("File", "Quit")
    except Exception:  # pylint: disable=broad-except
        # The game may end before it answers.
        pass
    check(player.game.wait(timeout=PATIENCE) == 0, "the game did not end cleanly")


if __name__ == "__main__":
    main()
