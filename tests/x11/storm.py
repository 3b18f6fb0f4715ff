"""A seeded storm of everything a player and a screen reader can do, mixed: clicks on the cards
and between them, Tab, the arrows, Space and Enter, the menu shortcuts, menu choices with the
mouse and through the accessibility bus, the buttons of About, Disclaimer and the result windows
clicked and pressed, the board minimised and restored, and the screen reader's presses on the
cards, during the pause too. After every event the game is looked at from outside: at most two
cards face up, and never the same two still up once their pause is over; every card either on
the board or gone, and gone only from the board; one check mark, on the mode the score window
shows; at most one of each window; the score window on screen exactly in two-player mode while
the board is.

Run as `storm.py <game> [window manager]`, the window manager openbox, icewm, or mutter or kwin
for their Wayland desktops, nested, with the game on their XWayland: STORM_EVENTS events (2000 unless set), from the seed
STORM_SEED (one drawn afresh unless set), which a failure prints so that it can be run again."""

import os
import random
import subprocess
import sys
import time

from Xlib import X, error as x_error
from Xlib.display import Display

from harness import (ABOUT_TITLE, BOARD_TITLE, PATIENCE, TURN_OVER, TURN_PAUSE, SLOTS_PER_ROW,
                     AccessibleGame, accessible_desktop, arguments, extents, find_window,
                     minimised, run, window_states, Player)

GAME, WINDOW_MANAGER = arguments()
EVENTS = int(os.environ.get("STORM_EVENTS", "2000"))
SEED = int(os.environ.get("STORM_SEED", str(random.SystemRandom().randrange(1 << 32))))
SLOTS = SLOTS_PER_ROW * SLOTS_PER_ROW
WINDOWS = (BOARD_TITLE, ABOUT_TITLE, "Disclaimer", "Score", "You did it!", "The Winner's Circle")
# Buttons of the windows over the board, by window: the button that closes it comes last.
BUTTONS = {ABOUT_TITLE: ("Disclaimer", "Okay!"), "Disclaimer": ("OK",),
           "You did it!": ("OK",), "The Winner's Circle": ("OK",)}
# WM_STATE's value for a minimised window.
ICONIC_STATE = 3
# How long the window manager and the game may take to come to a state the storm asked for,
# however busy the machine: only a fault that lasts that long is one.
SETTLING = PATIENCE

random_events = random.Random(SEED)
history = []


def fail(message):
    print(f"FAILED at event {len(history)} of seed {SEED} under {WINDOW_MANAGER}: {message}")
    print("the last events:", "; ".join(history[-25:]))
    print(f"run again with STORM_SEED={SEED} STORM_EVENTS={len(history)}")
    sys.exit(1)


class Storm:
    FACE_DOWN = "face down"
    REMOVED = "no card"

    def __init__(self, player):
        import pyatspi  # The bus address is known only once the desktop is up.
        self.at = pyatspi
        self.player = player
        self.game = AccessibleGame()
        self.name = self.game.name
        self.has_state = self.game.has_state
        self.board = self.game.board
        area = self.find(self.board, pyatspi.ROLE_FILLER, "Cards")
        self.cards = [card for card in area if card.getRole() == pyatspi.ROLE_PUSH_BUTTON]
        if len(self.cards) != SLOTS:
            fail(f"the board has {len(self.cards)} cards")
        bar = self.find(self.board, pyatspi.ROLE_MENU_BAR)
        self.menus = {}
        for title in ("File", "Players", "Help"):
            menu = self.find(bar, pyatspi.ROLE_MENU_ITEM, title)
            self.menus[title] = (menu, {self.name(item): item for item in menu[0]
                                        if item is not None})
        self.modes = {1: self.menus["Players"][1]["One"], 2: self.menus["Players"][1]["Two"]}
        # The X server, asked directly: a program started for each look would slow the storm.
        self.x = Display()
        self.atoms = {name: self.x.intern_atom(name)
                      for name in ("_NET_CLIENT_LIST", "_NET_WM_NAME", "UTF8_STRING",
                                   "WM_STATE")}
        self.minimised = False
        # The windows over the board when the storm last minimised it.
        self.over_the_minimised = set()
        # The faces the storm has seen, by slot, so that games come to their end now and then.
        self.seen = {}
        self.states = [self.REMOVED] * SLOTS
        # The two cards last seen face up together, and since when.
        self.pair_up = (None, 0.0)

    # What a screen reader finds.

    def find(self, root, role, name=None):
        found = self.at.findDescendant(root, lambda control: control.getRole() == role and (
            name is None or self.name(control) == name))
        if found is None:
            fail(f"no {role} {name!r}")
        return found

    def card_states(self):
        states = []
        for slot, card in enumerate(self.cards):
            name = self.name(card)
            place = f"Row {slot // SLOTS_PER_ROW + 1}, column {slot % SLOTS_PER_ROW + 1}, "
            if not name.startswith(place):
                fail(f"slot {slot} is named {name!r}")
            states.append(name[len(place):])
        return states

    # The events.

    def click_control(self, control):
        left, top, width, height = extents(control)
        if width > 0 and height > 0:
            self.player.click_at(left + width // 2, top + height // 2)

    def top_window(self):
        """The window over the board that takes the player's input, if any."""
        for title in ("Disclaimer", ABOUT_TITLE, "You did it!", "The Winner's Circle"):
            window = self.game.shown_window(title)
            if window is not None:
                return title, window
        return None, None

    def event(self):
        events = [(self.click_card, 20), (self.press_card, 20), (self.click_between, 3),
                  (self.key, 14), (self.shortcut, 1), (self.menu_by_mouse, 1),
                  (self.menu_by_screen_reader, 1), (self.window_button, 10),
                  (self.minimise_or_restore, 1)]
        if self.minimised:
            events.append((self.minimise_or_restore, 20))
        chosen = random_events.choices([event for event, _ in events],
                                       [weight for _, weight in events])[0]
        chosen()

    def card_to_turn(self):
        """Mostly a card that the faces seen so far lead to, else any slot."""
        if random_events.random() < 0.3:
            return random_events.randrange(SLOTS)
        present = [slot for slot, state in enumerate(self.states) if state != self.REMOVED]
        up = [slot for slot in present if self.states[slot] != self.FACE_DOWN]
        faces = {}
        for slot in present:
            if slot in self.seen and slot not in up:
                faces.setdefault(self.seen[slot], []).append(slot)
        if len(up) == 1:
            twins = faces.get(self.states[up[0]], [])
            unseen = [slot for slot in present if slot not in self.seen and slot not in up]
            return (twins or unseen or present)[0]
        pairs = [slots for slots in faces.values() if len(slots) > 1]
        if pairs:
            return pairs[0][0]
        unseen = [slot for slot in present if slot not in self.seen]
        return random_events.choice(unseen or present or list(range(SLOTS)))

    def click_card(self):
        slot = self.card_to_turn()
        history.append(f"click card {slot}")
        self.player.click(slot)

    def press_card(self):
        slot = self.card_to_turn()
        history.append(f"screen reader presses card {slot}")
        self.cards[slot].queryAction().doAction(0)

    def click_between(self):
        # Between the first two slots of a random row: on the board, on no card.
        row = random_events.randrange(SLOTS_PER_ROW)
        x, y = self.player.slot_corner(row * SLOTS_PER_ROW)
        history.append(f"click beside row {row}")
        self.player.click_at(x - 3, y + 20)

    def key(self):
        key = random_events.choice(["Tab", "shift+Tab", "Left", "Right", "Up", "Down", "space",
                                    "Return", "Escape"])
        history.append(f"key {key}")
        self.player.type(key)

    def shortcut(self):
        key = random_events.choices(["ctrl+d", "ctrl+a"], [1, 3])[0]
        history.append(f"shortcut {key}")
        self.player.type(key)

    @staticmethod
    def menu_choice():
        # Quit never: it would end the storm.
        return random_events.choices(
            [("File", "Deal!"), ("Players", "One"), ("Players", "Two"), ("Help", "About")],
            [1, 2, 2, 4])[0]

    def menu_by_mouse(self):
        menu, item = self.menu_choice()
        history.append(f"mouse chooses {menu} > {item}")
        title, entries = self.menus[menu]
        self.click_control(title)
        entry = entries[item]
        if self.wait_for_menu(entry):
            self.click_control(entry)

    def wait_for_menu(self, entry):
        """Whether the entry's menu opens before the board has kept still for longer than a turn's
        pause. A click on its title made in a pause opens it once that pause is over, and those
        of the turns that the clicks and presses held with it make, however long they take: the
        storm sends nothing meanwhile, as the inputs held behind the click would go to the open
        menu and choose whatever lay in it at their places, as they would for a player who
        clicked on without looking. Under a modal window, or on the minimised board, the click
        is lost: nothing is held, and the board keeps still."""
        states, still_since = self.card_states(), time.monotonic()
        deadline = still_since + 4 * PATIENCE
        while not self.has_state(entry, self.at.STATE_SHOWING):
            now = time.monotonic()
            if now - still_since > TURN_PAUSE + 1:
                return False
            if now > deadline:
                fail("the turns held with a click on a menu's title never end")
            time.sleep(0.05)
            current = self.card_states()
            if current != states:
                states, still_since = current, time.monotonic()
        return True

    def menu_by_screen_reader(self):
        menu, item = self.menu_choice()
        history.append(f"screen reader chooses {menu} > {item}")
        self.menus[menu][1][item].queryAction().doAction(0)

    def window_button(self):
        title, window = self.top_window()
        if window is None:
            return self.click_card()
        name = random_events.choice(BUTTONS[title])
        by_mouse = random_events.random() < 0.5
        history.append(f"{'click' if by_mouse else 'screen reader presses'} {title} > {name}")
        button = self.at.findDescendant(window, lambda control: control.getRole() ==
                                        self.at.ROLE_PUSH_BUTTON and self.name(control) == name)
        if button is None:
            # The window closed since it was found: a press of its last button takes a moment.
            history.append(f"{title} had gone")
        else:
            try:
                if by_mouse:
                    self.click_control(button)
                else:
                    button.queryAction().doAction(0)
            except Exception:  # pylint: disable=broad-except
                # The window may have closed between the finding of its button and the press: a
                # control that has gone answers for nothing. While the window is still there, the
                # failure is the game's.
                if self.game.shown_window(title) is not None:
                    raise
                history.append(f"{title} had gone")
        return None

    def minimise_or_restore(self):
        if self.minimised:
            history.append("restore the board")
            run("xdotool", "windowactivate", self.player.window)
        else:
            history.append("minimise the board")
            self.over_the_minimised = self.windows_over_the_board()
            run("xdotool", "windowminimize", self.player.window)
        self.minimised = not self.minimised

    def windows_over_the_board(self):
        return {title for title, count in self.shown_windows().items()
                if count and title not in (BOARD_TITLE, "Score")}

    # The look from outside.

    def shown_windows(self):
        """How many windows with each title the window manager has on screen."""
        root = self.x.screen().root
        clients = root.get_full_property(self.atoms["_NET_CLIENT_LIST"], X.AnyPropertyType)
        shown = {title: 0 for title in WINDOWS}
        for client in clients.value if clients else []:
            window = self.x.create_resource_object("window", client)
            try:
                if window.get_attributes().map_state != X.IsViewable or self.iconic(window):
                    continue
                title = window.get_full_property(self.atoms["_NET_WM_NAME"],
                                                 self.atoms["UTF8_STRING"])
            except x_error.XError:
                continue  # gone meanwhile
            if title is not None:
                name = title.value.decode()
                shown[name] = shown.get(name, 0) + 1
        return shown

    def iconic(self, window):
        """Whether the window manager holds the window as minimised: a compositor may keep such
        a window mapped, and not show it."""
        state = window.get_full_property(self.atoms["WM_STATE"], X.AnyPropertyType)
        return state is not None and state.value[0] == ICONIC_STATE

    def board_as_held(self):
        """What the window manager holds of the board, which tells who hid or showed it."""
        try:
            return (f"iconic: {minimised(self.player.window)}, "
                    f"states: {sorted(window_states(self.player.window))}")
        except subprocess.CalledProcessError:
            return "its window has gone"

    def faults(self):
        """What is wrong with the game as it is seen now."""
        faults = []
        states = self.states = self.card_states()
        for slot, state in enumerate(states):
            if state == self.REMOVED:
                self.seen.pop(slot, None)
            elif state != self.FACE_DOWN:
                self.seen[slot] = state
        up = [slot for slot, state in enumerate(states) if state not in (self.FACE_DOWN,
                                                                         self.REMOVED)]
        if len(up) > 2:
            faults.append(f"cards {up} face up together")
        now = time.monotonic()
        if len(up) == 2:
            if self.pair_up[0] != up:
                self.pair_up = (up, now)
            elif now - self.pair_up[1] > TURN_OVER + 1:
                faults.append(f"cards {up} still face up after their pause")
        else:
            self.pair_up = (None, now)
        for slot, card in enumerate(self.cards):
            gone = states[slot] == self.REMOVED
            if gone == self.has_state(card, self.at.STATE_VISIBLE):
                faults.append(f"slot {slot} says {states[slot]!r} but is "
                              f"{'shown' if gone else 'hidden'}")
        checked = [mode for mode, entry in self.modes.items()
                   if self.has_state(entry, self.at.STATE_CHECKED)]
        if len(checked) != 1:
            faults.append(f"the modes checked are {checked}")
        on_screen = self.shown_windows()
        for title, count in on_screen.items():
            if count > 1:
                faults.append(f"{count} windows {title!r}")
        board_shown = on_screen[BOARD_TITLE] == 1
        if board_shown and self.minimised and \
                self.windows_over_the_board() - self.over_the_minimised:
            # A window that an earlier input asked for came up over the minimised board, on a
            # busy machine only after the minimise: the window manager brings the board back to
            # show it, as it would for a player.
            history.append("the board came back with a window over it")
            self.minimised = False
        if board_shown == self.minimised:
            faults.append(f"the board is {'shown' if board_shown else 'not shown'} "
                          f"({self.board_as_held()}; on screen: "
                          f"{[title for title, count in on_screen.items() if count]})")
        score_due = checked == [2] and board_shown
        if (on_screen["Score"] == 1) != score_due:
            faults.append(f"the score window is {'shown' if on_screen['Score'] else 'not shown'}"
                          f" with the modes checked {checked} and the board "
                          f"{'shown' if board_shown else 'minimised'}")
        return faults

    def look(self):
        faults = self.faults()
        if faults:
            # The window manager and the game answer in their own time: only a fault that lasts
            # is one.
            deadline = time.monotonic() + SETTLING
            while faults and time.monotonic() < deadline:
                time.sleep(0.1)
                faults = self.faults()
        if faults:
            fail("; ".join(faults))


def storm():
    print(f"seed {SEED}, {EVENTS} events under {WINDOW_MANAGER}")
    with accessible_desktop(WINDOW_MANAGER) as seat:
        player = Player(GAME, seat)
        try:
            find_window(BOARD_TITLE)
            storm = Storm(player)
            started = time.monotonic()
            for _ in range(EVENTS):
                try:
                    storm.event()
                except Exception as error:  # pylint: disable=broad-except
                    # A screen reader's action that keeps it waiting ends in an error of the bus,
                    # and so does any call once the game has ended.
                    ended = player.game.poll()
                    fail(f"{type(error).__name__}: {error}" +
                         ("" if ended is None else f"; the game ended with {ended}"))
                if player.game.poll() is not None:
                    fail(f"the game ended with {player.game.returncode}")
                storm.look()
            print(f"passed: {EVENTS} events in {time.monotonic() - started:.0f} s")
        finally:
            player.stop()


storm()
