"""What the tests of the real program share: an X server of their own with a window manager, the
game started on it, and a player who clicks, types and looks at the screen as a person would, or,
on an accessible desktop, reaches the game as a screen reader does (see AccessibleGame).

Each test is run as `python3 <test> <path of the game> [window manager]`, openbox by default."""

import hashlib
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time
from contextlib import contextmanager

import gi

gi.require_version("Atspi", "2.0")
# pylint: disable=wrong-import-position
from gi.repository import Atspi

# Controls are told apart by their role's constant: the names of roles change between releases
# of AT-SPI (a push button is "button" from 2.56 on).
Role = Atspi.Role

SCREEN = (800, 600)
BOARD_TITLE = "VORN Duomatch : Velmora"
ABOUT_TITLE = "About VORN Duomatch : Velmora"
_SOURCES = os.path.join(os.path.dirname(__file__), "..", "..")


def _constants(header):
    """The integer constants a header of the program or its tests names, read from it so that
    the two never part."""
    with open(os.path.join(_SOURCES, header)) as source:
        text = source.read()
    return {name: int(value) for name, value in re.findall(r"constexpr int (\w+) = (\d+);", text)}


# Seconds: the longest a wait for what is sure to come lasts before the test gives up. On two
# cores, or on a machine busy with other builds, what takes a quiet machine a fraction of a
# second can take tens of seconds; a wait ends as soon as its state comes, so only a test that
# fails waits that long.
PATIENCE = 180
# The accessibility bus's calls, a card's name read among them, wait as long: libatspi gives a
# program 800 ms to answer, and reads a name it has no answer for as "", which a busy machine
# would turn into a card with no name.
Atspi.set_timeout(PATIENCE * 1000, PATIENCE * 1000)
# Seconds: how long a turn's cards stay on view, as the other tests expect it; and the longest a
# turn may take to be resolved, however busy the machine.
TURN_PAUSE = _constants("tests/rules/turn_pause.h")["TurnPause"] / 1000
TURN_OVER = TURN_PAUSE + PATIENCE

_GEOMETRY = _constants("windows/drawing/slot_geometry.h")
SLOT_MARGIN = _GEOMETRY["SlotMargin"]
SLOT_PITCH = _GEOMETRY["SlotPitch"]
SLOTS_PER_ROW = _GEOMETRY["SlotsPerRow"]
SLOTS = SLOTS_PER_ROW * SLOTS_PER_ROW
FRAME = _GEOMETRY["SlotFrameWidth"]
CARD = _GEOMETRY["CardPictureSize"]
SLOT = CARD + 2 * FRAME
# The board's inside, below its menu bar: width, height.
BOARD_INSIDE = (_GEOMETRY["BoardInsideWidth"], _GEOMETRY["BoardInsideHeight"])


def _application_id():
    """The id the game gives itself (and so its accessible application), read from the build."""
    with open(os.path.join(_SOURCES, "CMakeLists.txt")) as source:
        return re.search(r"set\(DUOMATCH_APP_ID (\S+)\)", source.read()).group(1)


APPLICATION_ID = _application_id()


def icon_sizes():
    """The sizes the icon is drawn at, read from the program's own header."""
    with open(os.path.join(_SOURCES, "windows", "drawing", "icon_sizes.h")) as source:
        listed = re.search(r"IconSizes\{([\d, ]+)\}", source.read()).group(1)
    return [int(size) for size in listed.split(",")]


def slot_place(slot):
    """The top-left pixel of the slot's frame, from the top-left corner of the board's inside."""
    return (SLOT_MARGIN + SLOT_PITCH * (slot % SLOTS_PER_ROW),
            SLOT_MARGIN + SLOT_PITCH * (slot // SLOTS_PER_ROW))


def arguments():
    """The game to test and the window manager to test it under."""
    return sys.argv[1], sys.argv[2] if len(sys.argv) > 2 else "openbox"


def run(*command):
    # Bounded, so that a game that died or never showed its window fails the test rather than
    # hang it.
    return subprocess.run(command, check=True, capture_output=True, text=True,
                          timeout=PATIENCE).stdout


def check(condition, message):
    if not condition:
        print("FAILED:", message)
        sys.exit(1)


# What a failed wait reports of the desktop as it was then, each a function that describes one
# part of it: the windows on screen, the game's process, the cards (see wait_until).
_DESCRIPTIONS = {}


def _describe_screen():
    titles = []
    for window in subprocess.run(["xdotool", "search", "--onlyvisible", "--name", ""],
                                 capture_output=True, text=True, timeout=PATIENCE).stdout.split():
        title = subprocess.run(["xdotool", "getwindowname", window], capture_output=True,
                               text=True, timeout=PATIENCE).stdout.strip()
        if title and _is_the_games(window):
            titles.append(title)
    pointer = subprocess.run(["xdotool", "getmouselocation"], capture_output=True, text=True,
                             timeout=PATIENCE).stdout.strip()
    return f"the game's windows on screen: {titles}; the pointer at {pointer}"


def seen_instead():
    """What the desktop shows now, as far as it can be told: for a wait that failed."""
    described = []
    for describe in list(_DESCRIPTIONS.values()):
        try:
            described.append(describe())
        except Exception as error:  # pylint: disable=broad-except
            # A desktop that fails may fail to be described too; that is worth telling as well.
            described.append(f"({type(error).__name__}: {error})")
    return "; ".join(described)


def wait_for(condition, seconds=PATIENCE):
    """Whether the condition comes true within the time: window managers answer requests in
    their own time."""
    deadline = time.monotonic() + seconds
    while not condition():
        if time.monotonic() > deadline:
            return False
        time.sleep(0.05)
    return True


def _start_x_server(folder):
    """An X server that stays as it is when its last client leaves: by default it would reset
    then, and a client that connects meanwhile, such as a window manager slow to start while
    the harness looks at the screen, would find no display."""
    display_file = os.path.join(folder, "display")
    with open(display_file, "w") as out, open(os.path.join(folder, "Xvfb.out"), "w") as printed:
        server = subprocess.Popen(
            ["Xvfb", "-displayfd", str(out.fileno()), "-screen", "0",
             f"{SCREEN[0]}x{SCREEN[1]}x24", "-nolisten", "tcp", "-noreset"],
            pass_fds=(out.fileno(),), stdout=printed, stderr=subprocess.STDOUT)
    number = []

    def numbered():
        with open(display_file) as display:
            number[:] = [display.read().strip()]
        return number[0]

    if not wait_for(numbered):
        raise RuntimeError("the X server did not start" + _ended(server, folder, "Xvfb"))
    return server, ":" + number[0]


def _ended(process, folder, name):
    """What a helper of the desktop that has ended printed, and how it ended; "" while it runs."""
    if process.poll() is None:
        return ""
    with open(os.path.join(folder, f"{name}.out"), errors="replace") as out:
        return f"; {name} ended with status {process.returncode}, printing {out.read().strip()!r}"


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


def _start_window_manager(window_manager, folder, server):
    # With settings of the test's own (none: each manager's defaults), not the user's.
    settings = dict(os.environ, XDG_CONFIG_HOME=folder, ICEWM_PRIVCFG=folder)
    with open(os.path.join(folder, f"{window_manager}.out"), "w") as out:
        manager = subprocess.Popen([window_manager], env=settings, stdout=out,
                                   stderr=subprocess.STDOUT)
    if not wait_for(lambda: manager.poll() is not None or
                    window_property("root", "_NET_SUPPORTING_WM_CHECK")) or \
            manager.poll() is not None:
        raise RuntimeError(f"{window_manager} did not start on {os.environ['DISPLAY']}" +
                           _ended(manager, folder, window_manager) +
                           (_ended(server, folder, "Xvfb") or "; Xvfb still runs"))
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
            helpers.append(_start_window_manager(window_manager, folder, server))
            _DESCRIPTIONS["screen"] = _describe_screen
            yield display
        finally:
            _DESCRIPTIONS.pop("screen", None)
            for helper in reversed(helpers):
                helper.kill()
                helper.wait()
            # Asked to end rather than killed, the server removes its socket and lock file.
            server.terminate()
            server.wait()


def mutter_nests():
    """Whether mutter runs nested in an X server: from 50 on it runs only on a screen of its own,
    a real one or, headless, a virtual monitor, which no X server shows."""
    return "--nested" in subprocess.run(["mutter", "--help"], capture_output=True, text=True,
                                        timeout=PATIENCE, check=False).stdout


def _compositor_command(compositor, folder, socket, session):
    """The compositor nested in the X server of DISPLAY, or mutter headless, with a Wayland socket
    and an XWayland of its own, starting the session script once both are up."""
    if compositor == "mutter":
        if mutter_nests():
            return ["mutter", "--wayland", "--nested", "--wayland-display", socket, session]
        return ["mutter", "--wayland", "--headless", "--virtual-monitor",
                f"{SCREEN[0]}x{SCREEN[1]}", "--wayland-display", socket, session]
    return [_kwin(folder), "--x11-display", os.environ["DISPLAY"], "--xwayland", "--socket", socket,
            "--width", str(SCREEN[0]), "--height", str(SCREEN[1]), session]


def _kwin(folder):
    """KWin's program as it can start here."""
    kwin = os.path.join(folder, "kwin_wayland")
    if os.path.exists(kwin):
        return kwin
    kwin = shutil.which("kwin_wayland")
    try:
        subprocess.run([kwin, "--version"], capture_output=True, timeout=PATIENCE, check=False)
    except PermissionError:
        # Where the file capability that KWin carries cannot be granted (a container), a copy
        # without it starts; KWin takes its own platform plugin only under its own name.
        kwin = shutil.copy(kwin, os.path.join(folder, "kwin_wayland"))
    return kwin


def _kwin_version(folder):
    printed = subprocess.run([_kwin(folder), "--version"], capture_output=True, text=True,
                             timeout=PATIENCE, check=False).stdout
    return tuple(int(part) for part in re.search(r"(\d+)\.(\d+)", printed).groups())


def _gnome_settings(folder, attached_modal_dialogs):
    """Settings of the test's own for mutter (its defaults, or GNOME's attached modal dialogs),
    read from compiled schemas rather than from any user's settings."""
    schemas = os.path.join(folder, "schemas")
    shutil.copytree("/usr/share/glib-2.0/schemas", schemas)
    os.remove(os.path.join(schemas, "gschemas.compiled"))
    with open(os.path.join(schemas, "90_duomatch-test.gschema.override"), "w") as override:
        override.write("[org.gnome.mutter]\n"
                       f"attach-modal-dialogs={str(attached_modal_dialogs).lower()}\n")
    run("glib-compile-schemas", schemas)
    return {"GSETTINGS_SCHEMA_DIR": schemas, "GSETTINGS_BACKEND": "memory"}


def _start_compositor(compositor, folder, attached_modal_dialogs):
    """Starts the compositor, and points DISPLAY, XAUTHORITY and WAYLAND_DISPLAY at its
    displays as a Wayland desktop points them for the programs started in it."""
    report = os.path.join(folder, "session-environment")
    session = os.path.join(folder, "session")
    with open(session, "w") as script:
        # mutter takes the session's end for its own; the script lasts as long as the test's
        # folder, since the compositors start it in a process group of its own.
        script.write(f"#!/bin/sh\nenv -0 > {report}.part && mv {report}.part {report}\n"
                     f"while [ -e {session} ]; do sleep 1; done\n")
    os.chmod(session, 0o755)
    settings = dict(os.environ, XDG_CONFIG_HOME=folder)
    if compositor == "mutter":
        settings.update(_gnome_settings(folder, attached_modal_dialogs))
    settings.pop("WAYLAND_DISPLAY", None)
    # In a group of its own, so that the session script and XWayland end along with it.
    with open(os.path.join(folder, f"{compositor}.out"), "w") as out:
        compositor_process = subprocess.Popen(
            _compositor_command(compositor, folder, "wayland-duomatch", session), env=settings,
            stdout=out, stderr=subprocess.STDOUT, start_new_session=True)
    if not wait_for(lambda: compositor_process.poll() is not None or os.path.exists(report)) \
            or not os.path.exists(report):
        failure = f"{compositor} did not start" + _ended(compositor_process, folder, compositor)
        os.killpg(compositor_process.pid, signal.SIGKILL)
        raise RuntimeError(failure)
    with open(report) as environment:
        values = dict(line.partition("=")[::2] for line in environment.read().split("\0") if line)
    for name in ("DISPLAY", "WAYLAND_DISPLAY", "XAUTHORITY"):
        if values.get(name):
            os.environ[name] = values[name]
        else:
            os.environ.pop(name, None)
    return compositor_process


# The pointer's buttons as the kernel numbers them, by X's numbers.
_BUTTONS = {1: 0x110, 2: 0x112, 3: 0x111}
_MODIFIERS = {"ctrl": "Control_L", "shift": "Shift_L", "alt": "Alt_L", "super": "Super_L"}


class _RemoteDesktop:
    """The seat of a headless mutter, driven through its remote desktop service on the session
    bus as a remote viewer drives it: the pointer moved from the screen's top left corner, where
    a long move up and left puts it, and keys by their X names."""

    def __init__(self):
        from gi.repository import Gio, GLib  # pylint: disable=import-outside-toplevel
        self.glib = GLib
        self.bus = Gio.bus_get_sync(Gio.BusType.SESSION)
        self.flags = Gio.DBusCallFlags.NONE
        self.session = self._call("/org/gnome/Mutter/RemoteDesktop",
                                  "org.gnome.Mutter.RemoteDesktop", "CreateSession",
                                  reply="(o)").unpack()[0]
        self._session("Start")
        # Where the pointer is, once it has been put in the corner: it moves by differences.
        self.pointer = None
        self.held = set()
        # The seat gains its keyboard and pointer with their first events; a program that is
        # already running when they come loses the first key it is sent.
        self.keys("shift")
        self.move(0, 0)

    def _call(self, path, interface, method, arguments=None, reply=None):
        return self.bus.call_sync("org.gnome.Mutter.RemoteDesktop", path, interface, method,
                                  arguments, self.glib.VariantType(reply) if reply else None,
                                  self.flags, PATIENCE * 1000, None)

    def _session(self, method, signature=None, *values):
        self._call(self.session, "org.gnome.Mutter.RemoteDesktop.Session", method,
                   self.glib.Variant(signature, values) if signature else None)

    def move(self, x, y):
        # The compositor may stop the pointer short of where it was sent, at a window's edge or
        # the screen's: unless a drag is on, each move starts again from the corner.
        if self.pointer is None or not self.held:
            self._session("NotifyPointerMotionRelative", "(dd)", -10.0 * SCREEN[0],
                          -10.0 * SCREEN[1])
            self.pointer = (0, 0)
        self._session("NotifyPointerMotionRelative", "(dd)", float(x - self.pointer[0]),
                      float(y - self.pointer[1]))
        self.pointer = (x, y)

    def button(self, number, pressed):
        self._session("NotifyPointerButton", "(ib)", _BUTTONS[number], pressed)
        if pressed:
            self.held.add(number)
        else:
            self.held.discard(number)

    def keys(self, combination):
        from Xlib import XK  # pylint: disable=import-outside-toplevel
        symbols = [XK.string_to_keysym(_MODIFIERS.get(name.lower(), name))
                   for name in combination.split("+")]
        for symbol in symbols:
            self._session("NotifyKeyboardKeysym", "(ub)", symbol, True)
        for symbol in reversed(symbols):
            self._session("NotifyKeyboardKeysym", "(ub)", symbol, False)

    def xdotool(self, actions):
        """Carries out xdotool's pointer and key actions that the desktop tests make."""
        actions = list(actions)
        while actions:
            action = actions.pop(0)
            if action == "mousemove":
                self.move(int(actions.pop(0)), int(actions.pop(0)))
            elif action in ("mousedown", "mouseup"):
                self.button(int(actions.pop(0)), action == "mousedown")
            elif action == "click":
                repeat, delay = 1, 0.0
                while actions[0].startswith("--"):
                    option, value = actions.pop(0), actions.pop(0)
                    if option == "--repeat":
                        repeat = int(value)
                    else:
                        delay = int(value) / 1000
                number = int(actions.pop(0))
                for time_ in range(repeat):
                    if time_:
                        time.sleep(delay)
                    self.button(number, True)
                    self.button(number, False)
            elif action == "key":
                while actions and actions[0] not in ("mousemove", "mousedown", "mouseup",
                                                     "click", "key"):
                    self.keys(actions.pop(0))
            else:
                raise ValueError(f"no remote desktop action for xdotool's {action!r}")

    def stop(self):
        self._session("Stop")


class Seat(str):
    """Where a player's pointer and keys reach a Wayland desktop, and what its screen shows. The
    text names the X display that takes them, for xdotool: the outer X server of a nested
    compositor; a headless mutter has none, and is reached through its remote desktop service,
    its text naming its own XWayland."""

    remote = None
    # Whether XWayland hands the input that xdotool sends it through XTEST to its programs: KWin
    # from 6.7 on takes that input from XWayland and drops it.
    xtest_reaches_clients = True

    def xdotool(self, *actions):
        """xdotool's pointer and key actions, made at the desktop's seat."""
        if self.remote is None:
            run("env", f"DISPLAY={self}", "xdotool", *actions)
        else:
            self.remote.xdotool(actions)

    def screen(self):
        """What the compositor shows, 8-bit RGB, row by row: the outer X server's screen; for a
        headless mutter, its XWayland's windows, each drawn at its place from the bottom one up,
        which is what that desktop shows of them."""
        if self.remote is None:
            return subprocess.run(["import", "-display", self, "-window", "root", "-depth", "8",
                                   "rgb:-"], check=True, capture_output=True,
                                  timeout=PATIENCE).stdout
        return _xwayland_screen()


def _xwayland_screen():
    from Xlib import X, error as x_error  # pylint: disable=import-outside-toplevel
    from Xlib.display import Display  # pylint: disable=import-outside-toplevel
    width, height = SCREEN
    shown = bytearray(width * height * 3)
    display = Display()
    try:
        root = display.screen().root
        for window in root.query_tree().children:
            try:
                if window.get_attributes().map_state != X.IsViewable:
                    continue
                place = window.get_geometry()
                image = window.get_image(0, 0, place.width, place.height, X.ZPixmap, 0xffffffff)
            except x_error.XError:
                continue  # gone meanwhile, or never drawn
            left, right = max(place.x, 0), min(place.x + place.width, width)
            if right <= left:
                continue
            for row in range(max(place.y, 0), min(place.y + place.height, height)):
                # X's pixels are blue, green, red and a byte unused.
                start = ((row - place.y) * place.width + left - place.x) * 4
                pixels = image.data[start:start + (right - left) * 4]
                line = bytearray((right - left) * 3)
                line[0::3], line[1::3], line[2::3] = pixels[2::4], pixels[1::4], pixels[0::4]
                shown[(row * width + left) * 3:(row * width + right) * 3] = line
    finally:
        display.close()
    return bytes(shown)


@contextmanager
def wayland_desktop(compositor, attached_modal_dialogs=False):
    """A Wayland desktop of the test's own: the compositor (mutter or kwin) nested in an X server,
    or mutter headless where it no longer nests, with its XWayland, and an accessible session
    bus. While the block lasts, DISPLAY, WAYLAND_DISPLAY and XAUTHORITY point at the
    compositor's displays, as for any program started on that desktop; the block gets the
    desktop's Seat, whose text names the outer X server of a nested compositor: it shows the
    compositor's screen at its top left and takes the input that the compositor passes on to
    its native clients."""
    with tempfile.TemporaryDirectory() as folder:
        server, display = _start_x_server(folder)
        os.environ["DISPLAY"] = display
        os.environ["XDG_RUNTIME_DIR"] = folder
        stops = []
        try:
            bus = _start_session_bus()
            stops.append(lambda: (bus.kill(), bus.wait()))
            compositor_process = _start_compositor(compositor, folder, attached_modal_dialogs)
            stops.append(lambda: (os.killpg(compositor_process.pid, signal.SIGKILL),
                                  compositor_process.wait()))
            seat = Seat(display)
            seat.xtest_reaches_clients = compositor != "kwin" or _kwin_version(folder) < (6, 7)
            if compositor == "mutter" and not mutter_nests():
                seat = Seat(os.environ["DISPLAY"])
                seat.remote = _RemoteDesktop()
            _DESCRIPTIONS["screen"] = _describe_screen
            yield seat
        finally:
            _DESCRIPTIONS.pop("screen", None)
            for stop in reversed(stops):
                stop()
            os.environ.pop("WAYLAND_DISPLAY", None)
            os.environ.pop("XAUTHORITY", None)
            server.terminate()
            server.wait()


@contextmanager
def accessible_desktop(window_manager):
    """An accessible desktop of the test's own: the X window manager, or the Wayland compositor
    (mutter or kwin) with the game started on its XWayland, as it starts there by itself. The
    block gets the compositor's Seat, for the Player to give its input through, or None under an
    X window manager."""
    if window_manager in ("mutter", "kwin"):
        os.environ.pop("QT_QPA_PLATFORM", None)
        with wayland_desktop(window_manager) as seat:
            yield seat
    else:
        with desktop(window_manager, accessibility=True):
            yield None


def window_geometry(window):
    """The window's inside on the screen: left, top, width, height."""
    values = {}
    for line in run("xwininfo", "-id", window).splitlines():
        if ":" in line:
            key, _, value = line.strip().partition(":")
            values[key] = value.strip()
    return (int(values["Absolute upper-left X"]), int(values["Absolute upper-left Y"]),
            int(values["Width"]), int(values["Height"]))


def shown_windows(title):
    """The windows with the title that are on screen now, perhaps none. xdotool gives up with an
    X error when a window it is looking at is destroyed under it, as window managers destroy
    windows of their own while they start; the search is then simply made again."""
    for _ in range(20):
        search = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{title}$"],
                                capture_output=True, text=True, timeout=PATIENCE)
        if "X Error" not in search.stderr:
            return [window for window in search.stdout.split() if _is_the_games(window)]
        time.sleep(0.05)
    raise RuntimeError(f"xdotool kept failing: {search.stderr}")


def _is_the_games(window):
    """Whether the window is one of the game's own, by its class: a compositor that draws the
    frames of X11 windows in a program of its own (mutter from 44 on) gives each frame the title
    of the window inside it."""
    answer = subprocess.run(["xprop", "-id", window, "WM_CLASS"], capture_output=True,
                            text=True, timeout=PATIENCE)
    return f'"{APPLICATION_ID}"' in answer.stdout


def find_window(title, seconds=PATIENCE):
    """The game's window with the title, once it is on screen."""
    windows = []

    def on_screen():
        windows[:] = shown_windows(title)
        return windows

    wait_until(on_screen, f"the window {title!r}", seconds)
    return windows[0]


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
                            timeout=PATIENCE)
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
        if child.getRole() == role and child.name == name:
            return child
        found = accessible_child(child, role, name)
        if found is not None:
            return found
    return None


class Player:
    """The game started on the desktop, and a player sitting at it. On a Wayland desktop whose
    XWayland passes no input sent through XTEST on to its programs, given the desktop's Seat, the
    player's clicks and keys go through the compositor, as a mouse's and a keyboard's do."""

    def __init__(self, game_path, seat=None, **start):
        """seat: the compositor's seat the player's input goes through, where XTEST does not
        reach the game; start: how to start the game, as subprocess.Popen takes it (env,
        stderr ...)."""
        self.seat = seat
        self.game = subprocess.Popen([game_path], **start)
        _DESCRIPTIONS["game"] = self._described
        try:
            self.window = find_window(BOARD_TITLE)
        except BaseException:
            # Left running, the game would hold the test's output open until the test times out.
            self.stop()
            raise
        left, top, _, height = window_geometry(self.window)
        # The board's inside lies below its menu bar.
        self.inside = (left, top + height - BOARD_INSIDE[1])

    def _described(self):
        status = self.game.poll()
        return "the game runs" if status is None else f"the game ended with status {status}"

    def stop(self):
        _DESCRIPTIONS.pop("game", None)
        if self.game.poll() is None:
            self.game.kill()

    def slot_corner(self, slot):
        """The top-left pixel of the slot's frame."""
        x, y = slot_place(slot)
        return self.inside[0] + x, self.inside[1] + y

    def slot_centre(self, slot):
        x, y = self.slot_corner(slot)
        return x + SLOT // 2, y + SLOT // 2

    def click(self, slot):
        self.click_at(*self.slot_centre(slot))

    def xdotool(self, *actions):
        """xdotool's pointer and key actions in one run, made where they reach the game."""
        if self.seat is None or self.seat.xtest_reaches_clients:
            run("xdotool", *actions)
        else:
            self.seat.xdotool(*actions)

    def click_at(self, x, y):
        if self.seat is None or self.seat.xtest_reaches_clients:
            run("xdotool", "mousemove", str(x), str(y), "click", "1")
        else:
            # The compositor takes a click only once the pointer's arrival has reached it.
            self.seat.xdotool("mousemove", str(x), str(y))
            self.seat.xdotool("click", "1")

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
        self.press(BOARD_TITLE, Role.MENU_ITEM, menu)
        self.press(BOARD_TITLE, Role.MENU_ITEM, item)

    def key(self, keys):
        run("xdotool", "windowactivate", "--sync", self.window)
        if self.seat is None or self.seat.xtest_reaches_clients:
            run("xdotool", "key", keys)
        else:
            self.seat.xdotool("key", keys)

    def type(self, keys):
        """Keys pressed into whichever window has the keyboard."""
        self.xdotool("key", *keys.split())

    @staticmethod
    def shoot():
        """The whole screen, 8-bit RGB, row by row."""
        return subprocess.run(["import", "-window", "root", "-depth", "8", "rgb:-"],
                              check=True, capture_output=True, timeout=PATIENCE).stdout

    @staticmethod
    def pixel(shot, x, y):
        start = (y * SCREEN[0] + x) * 3
        return tuple(shot[start:start + 3])

    def look(self, shot=None):
        """What each slot shows: a digest of the picture inside its frame."""
        shot = shot or self.shoot()
        views = []
        for slot in range(SLOTS):
            x, y = self.slot_corner(slot)
            x, y = x + FRAME, y + FRAME
            rows = b"".join(shot[((y + row) * SCREEN[0] + x) * 3:((y + row) * SCREEN[0] + x + CARD) * 3]
                            for row in range(CARD))
            views.append(hashlib.sha1(rows).hexdigest())
        return views

    def frame(self, shot, slot):
        """The pixels of the slot's frame, all the way round it, row by row."""
        x, y = self.slot_corner(slot)
        return [self.pixel(shot, x + i, y + j) for j in range(SLOT) for i in range(SLOT)
                if not (FRAME <= i < SLOT - FRAME and FRAME <= j < SLOT - FRAME)]


@contextmanager
def game_on_desktop(game_path, window_manager="openbox", accessibility=False):
    """The game on a desktop of its own, killed at the end if it has not ended by itself."""
    with desktop(window_manager, accessibility):
        player = Player(game_path)
        try:
            yield player
        finally:
            player.stop()


def wait_until(condition, what, seconds=PATIENCE, seen=None):
    """Waits for the condition; a failure tells what was seen instead: what seen() returns, and
    the desktop as far as the harness can describe it."""
    started = time.monotonic()
    if not wait_for(condition, seconds):
        instead = "; ".join(part for part in ((seen() if seen else ""), seen_instead()) if part)
        check(False, f"timed out after {time.monotonic() - started:.0f} s waiting for {what}"
                     f"{'; seen instead: ' + instead if instead else ''}")


class AccessibleGame:
    """The game on an accessible desktop as a screen reader finds it: its windows, their menus
    and controls, and the board's cards, push buttons named by their place and what they show:
    FACE_DOWN, REMOVED or the name of the picture."""

    FACE_DOWN = "face down"
    REMOVED = "no card"

    def __init__(self):
        import pyatspi  # The bus address is known only once the desktop is up.
        self.pyatspi = pyatspi
        self.board = accessible_window(BOARD_TITLE)
        self.application = self.board.parent
        self._cards = None
        self._listeners = []
        _DESCRIPTIONS["cards"] = self._described

    @staticmethod
    def name(accessible):
        # Read afresh: a name may have changed since it was last read.
        accessible.clearCache()
        return accessible.name

    def has_state(self, accessible, state):
        accessible.clearCache()
        return accessible.getState().contains(state)

    def showing(self, accessible):
        return self.has_state(accessible, self.pyatspi.STATE_SHOWING)

    def shown_window(self, title):
        return next((window for window in self.application
                     if window is not None and self.name(window) == title and
                     self.showing(window)), None)

    def _described(self):
        """The cards face up and how many have gone, and the windows a screen reader is told of."""
        states = self.states()
        up = {slot: state for slot, state in enumerate(states)
              if state not in (self.FACE_DOWN, self.REMOVED)}
        windows = [self.name(window) for window in self.application
                   if window is not None and self.showing(window)]
        return (f"cards face up: {up}, {states.count(self.REMOVED)} gone; "
                f"windows shown to a screen reader: {windows}")

    def window(self, title, seconds=PATIENCE):
        """The shown window with the title, once it is there."""
        wait_until(lambda: self.shown_window(title) is not None, f"the window {title!r}", seconds)
        return self.shown_window(title)

    def has_window(self, title):
        return self.shown_window(title) is not None

    def find(self, root, role, name=None):
        """The first control under root with the role and name."""
        found = self.pyatspi.findDescendant(
            root, lambda control: control.getRole() == role and
            (name is None or self.name(control) == name))
        check(found is not None, f"no {role} {name!r}")
        return found

    def find_all(self, root, role):
        return self.pyatspi.findAllDescendants(root, lambda control: control.getRole() == role)

    def press(self, control):
        """The control's first action, its default: a push button's press."""
        control.queryAction().doAction(0)

    def listen(self, event):
        """The sources of the events of the kind from now on, as they arrive (see hear)."""
        sources = []
        self._listeners.append(lambda heard: sources.append(heard.source))
        self.pyatspi.Registry.registerEventListener(self._listeners[-1], event)
        return sources

    @staticmethod
    def hear():
        """Takes in the events that have arrived."""
        from gi.repository import GLib  # pylint: disable=import-outside-toplevel
        context = GLib.MainContext.default()
        while context.iteration(False):
            pass

    def choose(self, menu, item):
        """Chooses the item of the board's menu, as a screen reader's user would."""
        bar = self.find(self.board, Role.MENU_BAR)
        self.press(self.find(self.find(bar, Role.MENU_ITEM, menu), Role.MENU_ITEM, item))

    def cards(self):
        """The board's 36 cards, in the order of their slots."""
        if self._cards is None:
            self._cards = self.find_all(self.find(self.board, Role.FILLER, "Cards"),
                                        Role.PUSH_BUTTON)
            check(len(self._cards) == SLOTS, "the board has not 36 cards")
        return self._cards

    def state(self, slot):
        """What the card's name tells besides its place, which it must start with."""
        name = self.name(self.cards()[slot])
        place = f"Row {slot // SLOTS_PER_ROW + 1}, column {slot % SLOTS_PER_ROW + 1}, "
        check(name.startswith(place), f"slot {slot} is named {name!r}")
        return name[len(place):]

    def states(self):
        return [self.state(slot) for slot in range(SLOTS)]

    def present(self):
        return [slot for slot, state in enumerate(self.states()) if state != self.REMOVED]

    def is_up(self, slot):
        return self.state(slot) not in (self.FACE_DOWN, self.REMOVED)

    def wait_until_up(self, slot, first=None):
        """Waits for the card to show its face, which it returns. A turn's second card, turned
        after the first, shows it only through the pause, which a busy machine may let pass
        between two looks at it: the first card leaving the view then tells that the second was
        turned, its face unseen, None."""
        face = [None]

        def turned():
            state = self.state(slot)  # read once: the pause may end between two reads
            if state not in (self.FACE_DOWN, self.REMOVED):
                face[0] = state
                return True
            return first is not None and not self.is_up(first)

        wait_until(turned, f"slot {slot} to turn up" if first is None else
                   f"slot {slot} to turn up, or the turn it ends with slot {first} to be over")
        return face[0]

    def turn_up(self, slot, first=None):
        """Presses the card and waits for it to show its face, which it returns (see
        wait_until_up)."""
        self.press(self.cards()[slot])
        return self.wait_until_up(slot, first)

    def wait_for_the_turn(self, slot):
        """Waits until the turn's second card, shown through the pause, has gone or turned back."""
        wait_until(lambda: not self.is_up(slot), "the turn to be resolved", TURN_OVER)


class Memory:
    """The faces a player has seen and where, and the cards that memory leads the player to."""

    def __init__(self):
        self.faces = {}

    def saw(self, slot, face):
        """face: None when the card turned unseen, which teaches nothing."""
        if face is not None:
            self.faces[slot] = face

    def keep(self, present):
        """Forgets the cards that have left the board."""
        self.faces = {slot: face for slot, face in self.faces.items() if slot in present}

    def known_pair(self, present):
        """Two cards on the board known to show the same face, if any."""
        for slot in sorted(present):
            for other in sorted(present):
                if other != slot and slot in self.faces and \
                        self.faces.get(other) == self.faces[slot]:
                    return slot, other
        return None

    def choose(self, present, face=None, besides=None, cost=lambda slot: slot):
        """A card on the board known to show the face, else the cheapest one not seen yet."""
        candidates = set(present) - {besides}
        twin = next((slot for slot in sorted(candidates)
                     if face is not None and self.faces.get(slot) == face), None)
        if twin is not None:
            return twin
        unseen = [slot for slot in candidates if slot not in self.faces] or list(candidates)
        return min(unseen, key=lambda slot: (cost(slot), slot))

    def play_turn(self, game, present):
        """Turns a known pair if there is one, else a card not seen yet and its twin if known,
        and remembers both faces; returns the first card, its face, and the second card."""
        pair = self.known_pair(present)
        first = pair[0] if pair else self.choose(present)
        face = game.turn_up(first)
        self.saw(first, face)
        second = pair[1] if pair else self.choose(present, face, besides=first)
        self.saw(second, game.turn_up(second, first))
        return first, face, second
