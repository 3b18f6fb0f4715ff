"""The Debian package as a player's system sees it. Unpacked into a folder of its own: the desktop
entry and the metainfo pass their validators, the strictest among them, and one that fetches the
screenshots from docs/ served as the project page serves it; both read back in every language of
po/; a software centre's catalogue made from the package shows the screenshots, the translated
summary, the developer and the icons; the entry, the metainfo, the icons and the running game's windows all carry the one
application id that ties them together; the game is built hardened; and the game started from
the package shows its board and deals.

Run as `python3 installed_game.py <duomatch_*.deb>`."""

import configparser
import functools
import gzip
import http.server
import os
import platform
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import threading
import time
import xml.etree.ElementTree as ElementTree

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "x11"))
from harness import check, game_on_desktop, icon_sizes, run  # noqa: E402
from translations import XML_LANG, check_translations  # noqa: E402

GAME = "usr/games/duomatch"
DOCS = os.path.join(os.path.dirname(__file__), "..", "..", "docs")
# Where docs/ is published, and so where the metainfo's screenshots are.
PROJECT_PAGE = "https://www.example.org/velmora-circle/duomatch/"


def png_size(path):
    with open(path, "rb") as picture:
        head = picture.read(24)
    check(head[:8] == b"\x89PNG\r\n\x1a\n", f"{path} is not a PNG picture")
    return struct.unpack(">II", head[16:24])


def validate(*command):
    """Runs a validator and prints what it said; returns its words for the caller to judge."""
    result = subprocess.run(command, capture_output=True, text=True, timeout=120)
    said = (result.stdout + result.stderr).strip()
    print("$", " ".join(os.path.basename(part) for part in command))
    if said:
        print(said)
    check(result.returncode == 0, f"{command[0]} failed")
    return said


def desktop_entry(root):
    folder = os.path.join(root, "usr/share/applications")
    entries = os.listdir(folder)
    check(len(entries) == 1 and entries[0].endswith(".desktop"),
          f"one desktop entry expected, found {entries}")
    path = os.path.join(folder, entries[0])
    check(validate("desktop-file-validate", path) == "", "desktop-file-validate is not silent")
    parser = configparser.ConfigParser(interpolation=None)
    parser.optionxform = str
    parser.read(path)
    return entries[0].removesuffix(".desktop"), parser["Desktop Entry"]


def check_entry(root, app_id, entry):
    check(entry["Exec"] == "/" + GAME, f"the entry starts {entry['Exec']}, not /{GAME}")
    check(os.access(os.path.join(root, GAME), os.X_OK), f"{GAME} is not in the package")
    check(entry["Icon"] == app_id, f"the entry's icon is {entry['Icon']}, not {app_id}")
    check(entry["StartupWMClass"] == app_id, "the entry expects another window class")
    check({"Game", "CardGame"} <= set(entry["Categories"].split(";")), "the entry's categories")
    for size in icon_sizes():
        icon = os.path.join(root, f"usr/share/icons/hicolor/{size}x{size}/apps/{app_id}.png")
        check(os.path.isfile(icon), f"no {size} x {size} icon")
        check(png_size(icon) == (size, size), f"the {size} x {size} icon is {png_size(icon)}")
    scalable = os.path.join(root, f"usr/share/icons/hicolor/scalable/apps/{app_id}.svg")
    check(ElementTree.parse(scalable).getroot().tag == "{http://www.w3.org/2000/svg}svg",
          "no scalable icon")
    check(os.path.isfile(os.path.join(root, "usr/share/man/man6/duomatch.6.gz")), "no manual page")


def check_metainfo(root, app_id, version):
    path = os.path.join(root, f"usr/share/metainfo/{app_id}.metainfo.xml")
    check(os.path.isfile(path), f"no metainfo named {app_id}")
    validate("appstreamcli", "validate", "--pedantic", "--no-net", path)
    component = ElementTree.parse(path).getroot()
    check(component.findtext("id") == app_id, "the metainfo has another id")
    check(component.findtext("launchable[@type='desktop-id']") == app_id + ".desktop",
          "the metainfo launches another desktop entry")
    check(component.find("releases/release").get("version") == version,
          f"the newest release in the metainfo is not the package's version {version}")
    # The screenshots are pictures of docs/, published under the same names.
    for image in component.iterfind("screenshots/screenshot/image"):
        picture = os.path.join(DOCS, image.text.rsplit("/", 1)[1])
        check(os.path.isfile(picture), f"{image.text} is not a picture of docs/")
        size = (int(image.get("width")), int(image.get("height")))
        check(size == png_size(picture), f"{image.text} is not {size} as the metainfo says")


class QuietDocs(http.server.SimpleHTTPRequestHandler):
    def log_message(self, format, *args):  # pylint: disable=redefined-builtin
        """The validator's requests are its own business; its verdict is what counts."""


def check_screenshots_served(metainfo):
    """appstream-util, strictest with the metainfo's texts; then fetching every screenshot and
    measuring it, here from docs/ served locally at the addresses the metainfo gives under the
    project page. Its strictest check of the screenshots would have them 16:9, which the board
    with Score beside it fills only with a third of the picture empty desktop: the pictures are
    the game's windows alone instead, as the desktops' own software centres show others."""
    validate("appstream-util", "validate-strict", "--nonet", metainfo)
    serve_docs = functools.partial(QuietDocs, directory=DOCS)
    with http.server.ThreadingHTTPServer(("127.0.0.1", 0), serve_docs) as server:
        threading.Thread(target=server.serve_forever, daemon=True).start()
        with open(metainfo, encoding="utf-8") as original:
            text = original.read()
        check(PROJECT_PAGE in text, f"the screenshots are not under {PROJECT_PAGE}")
        with tempfile.TemporaryDirectory() as folder:
            served = os.path.join(folder, os.path.basename(metainfo))
            with open(served, "w", encoding="utf-8") as copy:
                copy.write(text.replace(PROJECT_PAGE, f"http://127.0.0.1:{server.server_port}/"))
            validate("appstream-util", "validate", served)
        server.shutdown()


def check_software_centre(root, app_id):
    """A catalogue made from the package as the archive makes them for software centres."""
    with tempfile.TemporaryDirectory() as out:
        validate("appstreamcli", "compose", "--no-net", "--origin=duomatch", "--prefix=/usr",
                 f"--result-root={out}", root)
        with gzip.open(os.path.join(out, "usr/share/swcatalog/xml/duomatch.xml.gz")) as data:
            catalogue = ElementTree.parse(data).getroot()
        icons = os.listdir(os.path.join(out, "usr/share/swcatalog/icons/duomatch"))
    component = catalogue.find(f"component[id='{app_id}']")
    check(component is not None, "the catalogue has no component for the game")
    check(len(component.findall("screenshots/screenshot")) == 3, "the catalogue's screenshots")
    check(component.findtext(f"summary[@{XML_LANG}='de']"), "no German summary in the catalogue")
    # AppStream 1.0 reads the developer's name into a <developer>; older releases keep it as is.
    developer = component.findtext("developer/name") or component.findtext("developer_name")
    check(developer == "Corwin Ashdale", f"the catalogue names the developer {developer!r}")
    cached = {icon.get("width") for icon in component.iterfind("icon[@type='cached']")}
    check({"64", "128"} <= cached and {"64x64", "128x128"} <= set(icons),
          f"the catalogue's icons: {sorted(cached)}, {sorted(icons)}")


def toolchain_marks_control_flow():
    """Whether this system's compiler and C library can mark any program as protected."""
    with tempfile.TemporaryDirectory() as folder:
        source = os.path.join(folder, "empty.cpp")
        with open(source, "w") as empty:
            empty.write("int main() { return 0; }\n")
        program = os.path.join(folder, "empty")
        run("g++", "-fcf-protection", source, "-o", program)
        return "IBT, SHSTK" in run("readelf", "-n", program)


def check_hardening(root):
    """hardening-check on the game, and what it cannot see in it. Its Fortify line cannot say yes:
    the game's only fortifiable calls are libstdc++'s memcpy and memmove, whose sizes no compiler
    knows. Its stack-clash line says unknown: it looks for the probing loop of a frame of
    unknown size, and the game's frames larger than a page (one so far) are probed by a single
    store, looked for here. Where the C library's own start files carry no control-flow marking (Debian 12's),
    the linker drops the game's, as it does an empty program's; the compiler's landing pads are
    looked for here instead. Newer hardening-checks also look for arm64's branch protection,
    which no other processor has."""
    skips = ["--nofortify"]
    if not toolchain_marks_control_flow():
        skips.append("--nocfprotection")
    usage = subprocess.run(["hardening-check", "--help"], capture_output=True, text=True,
                           timeout=60)
    if "--nobranchprotection" in usage.stdout + usage.stderr and platform.machine() != "aarch64":
        skips.append("--nobranchprotection")
    game = os.path.join(root, GAME)
    print("$ hardening-check", *skips, GAME)
    report = subprocess.run(["hardening-check", *skips, game], capture_output=True, text=True,
                            timeout=120)
    print(report.stdout.strip())
    check(report.returncode == 0, "hardening-check failed")
    code = subprocess.run(["objdump", "-d", "--no-show-raw-insn", "-M", "intel", game],
                          capture_output=True, text=True, check=True, timeout=120).stdout
    probes = len(re.findall(r"sub +rsp,0x1000\n +[0-9a-f]+:\s+or +QWORD PTR \[rsp\],0x0", code))
    landing_pads = code.count("endbr64")
    print(f"stack-clash probes: {probes}; control-flow landing pads: {landing_pads}")
    check(probes > 0, "the game is not built with stack-clash protection")
    check(landing_pads > 0, "the game is not built with control-flow protection")


def check_game(root, app_id):
    with game_on_desktop(os.path.join(root, GAME)) as player:
        window_class = run("xprop", "-id", player.window, "WM_CLASS")
        check(window_class.strip().endswith(f'"{app_id}"'), f"the board's class: {window_class}")
        # Before the first deal every slot shows its own piece of the background.
        check(len(set(player.look())) > 1, "the board does not show its background")
        player.key("ctrl+d")
        time.sleep(0.5)
        check(len(set(player.look())) == 1, "a deal does not lay out 36 card backs")


def main():
    package = sys.argv[1]
    version = run("dpkg-deb", "--field", package, "Version").strip()
    with tempfile.TemporaryDirectory() as root:
        run("dpkg-deb", "--extract", package, root)
        app_id, entry = desktop_entry(root)
        check_entry(root, app_id, entry)
        check_metainfo(root, app_id, version)
        metainfo = os.path.join(root, f"usr/share/metainfo/{app_id}.metainfo.xml")
        languages = check_translations(
            os.path.join(root, f"usr/share/applications/{app_id}.desktop"), metainfo)
        print("translated:", " ".join(languages))
        # appstream-util has left Debian after 13; where it is, it has its say too.
        if shutil.which("appstream-util"):
            check_screenshots_served(metainfo)
        check_software_centre(root, app_id)
        check_hardening(root)
        check_game(root, app_id)
    print("ok:", package, "installs", app_id)


main()
