"""Started where no graphical session answers, the game says that it needs one and ends with
status 1, rather than abort with the toolkit's advice to reinstall it: with DISPLAY unset, with
DISPLAY naming an X server that has ended, and with no X display but a WAYLAND_DISPLAY that no
compositor answers at (a name with no socket, or the socket a compositor left behind), whether
the game chooses its platform or the player asks for Wayland by name."""

import os
import socket
import subprocess
import tempfile

from harness import arguments, check, desktop

GAME, WINDOW_MANAGER = arguments()


def start(display, **settings):
    environment = {name: value for name, value in os.environ.items()
                   if name not in ("DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET",
                                   "QT_QPA_PLATFORM")}
    if display is not None:
        environment["DISPLAY"] = display
    environment.update(settings)
    return subprocess.run([GAME], env=environment, capture_output=True, text=True, timeout=30)


with desktop(WINDOW_MANAGER) as ended_display:
    pass

with tempfile.TemporaryDirectory() as runtime:
    # Bound and closed: the file stays, and nothing listens at it.
    left_behind = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    left_behind.bind(os.path.join(runtime, "wayland-left"))
    left_behind.close()
    cases = {
        "with DISPLAY unset": (None, {}),
        f"at the ended server {ended_display}": (ended_display, {}),
        "with WAYLAND_DISPLAY naming no socket":
            (None, {"WAYLAND_DISPLAY": "wl-gone", "XDG_RUNTIME_DIR": runtime}),
        "with WAYLAND_DISPLAY naming a socket left behind":
            (None, {"WAYLAND_DISPLAY": "wayland-left", "XDG_RUNTIME_DIR": runtime}),
        "with Wayland asked for and no compositor":
            (None, {"QT_QPA_PLATFORM": "wayland", "XDG_RUNTIME_DIR": runtime}),
        "with Wayland asked for by a socket's path left behind":
            (None, {"QT_QPA_PLATFORM": "wayland",
                    "WAYLAND_DISPLAY": os.path.join(runtime, "wayland-left")}),
    }
    for where, (display, settings) in cases.items():
        result = start(display, **settings)
        check(result.returncode == 1, f"{where}: the game ended with {result.returncode}")
        check("needs a graphical session" in result.stderr, f"{where}: it said {result.stderr!r}")
        check("Reinstalling" not in result.stderr, f"{where}: it said {result.stderr!r}")
print("passed")
