"""What the tests of the real program share: an X server of their own with a window manager, the
game started on it, and a player who clicks, types and looks at the screen as a person would.

Each test is run as `python3 <test> <path of the game> [window manager]`, openbox by default."""

import hashlib
import os
import re
import subprocess
import sys
import tempfile
import time
from contextlib import contextmanager

SCREEN = (800, 600)
BOARD_TITLE = "VORN Duomatch : Velmora"
ABOUT_TITLE = "About VORN Duomatch : Velmora"
BOARD_HEIGHT = 408
TURN_OVER = 1.6  # seconds: the one-second pause, and time to spare


def _slot_geometry():
    """The board's slot layout, read from the program's own header so that the two never part."""
    header = os.path.join(os.path.dirname(__file__), "..", "..", "windows", "slot_geometry.h")
    with open(header) as source:
        text = source.read()
    values = dict(re.findall(r"constexpr int (\w+) = (\d+);", text))
    return {name: int(value) for name, value in values.items()}


_GEOMETRY = _slot_geometry()
SLOT_MARGIN = _GEOMETRY["SlotMargin"]
SLOT_PITCH = _GEOMETRY["SlotPitch"]
SLOTS_PER_ROW = _GEOMETRY["SlotsPerRow"]
FRAME = _GEOMETRY["SlotFrameWidth"]
CARD = _GEOMETRY["CardPictureSize"]
SLOT = CARD + 2 * FRAME


def _application_id():
    """The id the game gives itself (and so its accessible application), read from the build."""
    build = os.path.join(os.path.dirname(__file__), "..", "..", "CMakeLists.txt")
    with open(build) as source:
        return re.search(r"set\(DUOMATCH_APP_ID (\S+)\)", source.read()).group(1)


APPLICATION_ID = _application_id()


def arguments():
    """The game to test and the window manager to test it under."""
    return sys.argv[1], sys.argv[2] if len(sys.argv) > 2 else "openbox"


def run(*command):
    # Bounded, so that a game that died or never showed its window fails the test at once.
    return subprocess.run(command, check=True, capture_output=True, text=True, timeout=30).stdout


def check(condition, message):
    if not condition:
        print("FAILED:", message)
        sys.exit(1)


def wait_for(condition, seconds=5):
    """Whether the condition comes true within the time: window managers answer requests in
    their own time."""
    deadline = time.monotonic() + seconds
    while not condition():
        if time.monotonic() > deadline:
            return False
        time.sleep(0.05)
    return True


def _start_x_server(folder):
    display_file = os.path.join(folder, "display")
    with open(display_file, "w") as out:
        server = subprocess.Popen(
            ["Xvfb", "-displayfd", str(out.fileno()), "-screen", "0",
             f"{SCREEN[0]}x{SCREEN[1]}x24", "-nolisten", "tcp"],
            pass_fds=(out.fileno(),), stderr=subprocess.DEVNULL)
    for _ in range(100):
        with open(display_file) as display:
            number = display.read().strip()
        if number:
            return server, ":" + number
        time.sleep(0.05)
    raise RuntimeError("the X server did not start")


def _start_session_bus():
    """A session bus of the test's own, on which the accessibility bus starts when first asked
    for, switched on as a screen reader would switch it on."""
    bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                           stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    os.environ["DBUS_SESSION_BUS_ADDRESS"] = bus.stdout.readline().strip()
    run("dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
        "org.freedesktop.DBus.Properties.Set", "string:org.a11y.Status", "string:IsEnabled",
        "variant:boolean:true")
    return bus


def _start_window_manager(window_manager, folder):
    # With settings of the test's own (none: each manager's defaults), not the user's.
    settings = dict(os.environ, XDG_CONFIG_HOME=folder, ICEWM_PRIVCFG=folder)
    manager = subprocess.Popen([window_manager], env=settings, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    if not wait_for(lambda: window_property("root", "_NET_SUPPORTING_WM_CHECK")):
        raise RuntimeError(f"{window_manager} did not start")
    return manager


@contextmanager
def desktop(window_manager="openbox", accessibility=False):
    """An X server of the test's own with the window manager running on it; DISPLAY points at it
    for as long as the block lasts. With accessibility, programs started meanwhile publish their
    windows and controls to a bus of the test's own (see accessible_window)."""
    with tempfile.TemporaryDirectory() as folder:
        server, display = _start_x_server(folder)
        os.environ["DISPLAY"] = display
        os.environ["DBUS_SESSION_BUS_ADDRESS"] = "disabled:"
        os.environ["XDG_RUNTIME_DIR"] = folder
        helpers = []
        try:
            if accessibility:
                helpers.append(_start_session_bus())
            helpers.append(_start_window_manager(window_manager, folder))
            yield display
        finally:
            for helper in reversed(helpers):
                helper.kill()
                helper.wait()
            server.kill()


def window_geometry(window):
    """The window's inside on the screen: left, top, width, height."""
    values = {}
    for line in run("xwininfo", "-id", window).splitlines():
        if ":" in line:
            key, _, value = line.strip().partition(":")
            values[key] = value.strip()
    return (int(values["Absolute upper-left X"]), int(values["Absolute upper-left Y"]),
            int(values["Width"]), int(values["Height"]))


def find_window(title):
    """The game's window with the title, once it is on screen."""
    return run("xdotool", "search", "--sync", "--onlyvisible", "--name", f"^{title}$").split()[0]


def window_property(window, name):
    """The text of the window's X property, without its name; "" when the window has none. The
    window "root" is the screen's root window."""
    text = run("xprop", *(["-root"] if window == "root" else ["-id", window]), "-notype", name)
    return "" if "not found" in text or "no such atom" in text else text.partition(name)[2]


def window_states(window):
    """The states that _NET_WM_STATE holds, without their prefix: "MODAL", "SKIP_TASKBAR" ..."""
    return set(re.findall(r"_NET_WM_STATE_(\w+)", window_property(window, "_NET_WM_STATE")))


def minimised(window):
    return "Iconic" in window_property(window, "WM_STATE")


def shown(window):
    """Whether the window is on screen; a window that has gone is not."""
    answer = subprocess.run(["xwininfo", "-id", window], capture_output=True, text=True,
                            timeout=30)
    return "IsViewable" in answer.stdout


def stacking():
    """The managed windows from the bottom one to the top one."""
    return [int(window, 16) for window in
            re.findall(r"0x[0-9a-f]+", window_property("root", "_NET_CLIENT_LIST_STACKING"))]


def above(window, other):
    order = stacking()
    return order.index(int(window)) > order.index(int(other))


def accessible_window(title):
    """The game's window with the title, as the accessibility bus of an accessible desktop shows
    it to a screen reader, once it is there."""
    import pyatspi  # The bus address is known only once the desktop is up.

    found = []

    def look():
        for application in pyatspi.Registry.getDesktop(0):
            if application is not None and application.name == APPLICATION_ID:
                found.extend(window for window in application if window.name == title)
        return found

    check(wait_for(look), f"no accessible window \"{title}\"")
    return found[0]


def extents(accessible):
    """The place of an accessible window or control on the screen: left, top, width, height."""
    import pyatspi

    box = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return box.x, box.y, box.width, box.height


def showing(accessible):
    """Whether a screen reader is told that the accessible window or control is on screen."""
    import pyatspi

    return accessible.getState().contains(pyatspi.STATE_SHOWING)


def accessible_child(accessible, role, name):
    """The first control below the accessible one with the role and name, depth first."""
    for child in accessible:
        if child is None:
            continue
        if child.getRoleName() == role and child.name == name:
            return child
        found = accessible_child(child, role, name)
        if found is not None:
            return found
    return None


class Player:
    """The game started on the desktop, and a player sitting at it."""

    def __init__(self, game_path):
        self.game = subprocess.Popen([game_path])
        self.window = find_window(BOARD_TITLE)
        left, top, _, height = window_geometry(self.window)
        # The board's inside lies below its menu bar.
        self.inside = (left, top + height - BOARD_HEIGHT)

    def stop(self):
        if self.game.poll() is None:
            self.game.kill()

    def slot_corner(self, slot):
        """The top-left pixel of the slot's frame."""
        return (self.inside[0] + SLOT_MARGIN + SLOT_PITCH * (slot % SLOTS_PER_ROW),
                self.inside[1] + SLOT_MARGIN + SLOT_PITCH * (slot // SLOTS_PER_ROW))

    def slot_centre(self, slot):
        x, y = self.slot_corner(slot)
        return x + SLOT // 2, y + SLOT // 2

    def click(self, slot):
        self.click_at(*self.slot_centre(slot))

    @staticmethod
    def click_at(x, y):
        run("xdotool", "mousemove", str(x), str(y), "click", "1")

    def press(self, window_title, role, name):
        """Clicks the middle of a control, found on an accessible desktop: a button, a menu."""
        window = accessible_window(window_title)
        control = []

        def on_screen():
            control[:] = [accessible_child(window, role, name)]
            return control[0] is not None and extents(control[0])[2] > 0

        check(wait_for(on_screen), f"no {role} \"{name}\" on screen in \"{window_title}\"")
        left, top, width, height = extents(control[0])
        self.click_at(left + width // 2, top + height // 2)

    def choose(self, menu, item):
        """Chooses the item of the board's menu with the mouse."""
        self.press(BOARD_TITLE, "menu item", menu)
        self.press(BOARD_TITLE, "menu item", item)

    def key(self, keys):
        run("xdotool", "windowactivate", "--sync", self.window)
        run("xdotool", "key", keys)

    def look(self):
        """What each slot shows: a digest of the picture inside its frame."""
        shot = subprocess.run(["import", "-window", "root", "-depth", "8", "rgb:-"],
                              check=True, capture_output=True, timeout=30).stdout
        views = []
        for slot in range(SLOTS_PER_ROW * SLOTS_PER_ROW):
            x, y = self.slot_corner(slot)
            x, y = x + FRAME, y + FRAME
            rows = b"".join(shot[((y + row) * SCREEN[0] + x) * 3:((y + row) * SCREEN[0] + x + CARD) * 3]
                            for row in range(CARD))
            views.append(hashlib.sha1(rows).hexdigest())
        return views


@contextmanager
def game_on_desktop(game_path, window_manager="openbox", accessibility=False):
    """The game on a desktop of its own, killed at the end if it has not ended by itself."""
    with desktop(window_manager, accessibility):
        player = Player(game_path)
        try:
            yield player
        finally:
            player.stop()
