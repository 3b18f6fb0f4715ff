"""Started where no graphical session answers, the game says that it needs one and ends with
status 1, rather than abort with the toolkit's advice to reinstall it: with DISPLAY unset, and
with DISPLAY naming an X server that has ended."""

import os
import subprocess

from harness import arguments, check, desktop

GAME, WINDOW_MANAGER = arguments()


def start(display):
    environment = {name: value for name, value in os.environ.items()
                   if name not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
    if display is not None:
        environment["DISPLAY"] = display
    return subprocess.run([GAME], env=environment, capture_output=True, text=True, timeout=30)


with desktop(WINDOW_MANAGER) as ended_display:
    pass

for display in (None, ended_display):
    where = "with DISPLAY unset" if display is None else f"at the ended server {display}"
    result = start(display)
    check(result.returncode == 1, f"{where}: the game ended with {result.returncode}")
    check("needs a graphical session" in result.stderr, f"{where}: it said {result.stderr!r}")
    check("Reinstalling" not in result.stderr, f"{where}: it said {result.stderr!r}")
print("passed")
