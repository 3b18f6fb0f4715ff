"""Started where no graphical session answers, the game says that it needs one and ends with
status 1, rather than abort with the toolkit's advice to reinstall it: with DISPLAY unset, with
DISPLAY naming an X server that has ended, and with no X display but a WAYLAND_DISPLAY that no
compositor answers at (a name with no socket, or the socket a compositor left behind), whether
the game chooses its platform or the player asks for Wayland by name."""

import errno
import os
import socket
import subprocess
import tempfile
from contextlib import contextmanager

from harness import PATIENCE, arguments, check, desktop

GAME, WINDOW_MANAGER = arguments()
SOCKETS = "/tmp/.X11-unix"


def start(display, **settings):
    environment = {name: value for name, value in os.environ.items()
                   if name not in ("DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET",
                                   "QT_QPA_PLATFORM")}
    if display is not None:
        environment["DISPLAY"] = display
    environment.update(settings)
    return subprocess.run([GAME], env=environment, capture_output=True, text=True,
                          timeout=PATIENCE)


def refused(address):
    """Whether a connection to the socket's address finds no server, and how it fared."""
    with socket.socket(socket.AF_UNIX, socket.SOCK_STREAM) as client:
        try:
            client.connect(address)
        except OSError as error:
            return error.errno in (errno.ECONNREFUSED, errno.ENOENT), error.strerror
    return False, "a server answered"


@contextmanager
def held(number):
    """The display's number kept from every X server while the block lasts, or None when one
    has it: its lock file, which the servers of this system respect, names this process, and
    its abstract socket, which the X library tries before the file in /tmp and which a server
    of the machine around a chroot offers through the chroot's walls, is bound here and never
    listened on."""
    lock = f"/tmp/.X{number}-lock"
    try:
        descriptor = os.open(lock, os.O_WRONLY | os.O_CREAT | os.O_EXCL, 0o444)
    except FileExistsError:
        yield None
        return
    try:
        os.write(descriptor, f"{os.getpid():10d}\n".encode())
        os.close(descriptor)
        with socket.socket(socket.AF_UNIX, socket.SOCK_STREAM) as abstract:
            try:
                abstract.bind(f"\0{SOCKETS}/X{number}")
            except OSError:
                yield None
                return
            yield number
    finally:
        os.remove(lock)


@contextmanager
def ended_display():
    """A display whose X server has ended, its number held by the test meanwhile. Should another
    server have taken that number since, the next number that no server has stands in for it."""
    with desktop(WINDOW_MANAGER) as display:
        pass
    number = int(display.lstrip(":"))
    while True:
        with held(number) as holding:
            if holding is not None and not os.path.exists(f"{SOCKETS}/X{number}"):
                for address in (f"\0{SOCKETS}/X{number}", f"{SOCKETS}/X{number}"):
                    nobody, how = refused(address)
                    check(nobody, f"{address!r} at :{number} answers: {how}")
                yield f":{number}"
                return
        number += 1


with ended_display() as ended, tempfile.TemporaryDirectory() as runtime:
    # Bound and closed: the file stays, and nothing listens at it.
    left_behind = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    left_behind.bind(os.path.join(runtime, "wayland-left"))
    left_behind.close()
    cases = {
        "with DISPLAY unset": (None, {}),
        f"at the ended server {ended}": (ended, {}),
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
