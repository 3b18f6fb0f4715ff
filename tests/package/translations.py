"""The menu entry and the metainfo read back in every language of po/LINGUAS: each carries all
its translatable texts in that language, and a desktop started with LANGUAGE=de shows the German
entry, read as GLib reads menu entries for a desktop's menus.

Run as `python3 translations.py <desktop entry> <metainfo>`; installed_game.py runs the same
checks on the package's files."""

import configparser
import os
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "x11"))
from harness import check  # noqa: E402

PO = os.path.join(os.path.dirname(__file__), "..", "..", "po")
XML_LANG = "{http://www.w3.org/XML/1998/namespace}lang"
ENTRY_KEYS = ("GenericName", "Comment", "Keywords")
METAINFO_TEXTS = ("summary", "description/p", "description/ul/li", "screenshots/screenshot/caption")
# GLib's own reading of the entry: the system's Python, which has its bindings.
GLIB_READS = """
import sys
import gi
gi.require_version("Gio", "2.0")
from gi.repository import Gio
entry = Gio.DesktopAppInfo.new(sys.argv[1])
print(entry.get_generic_name())
print(entry.get_description())
"""


def languages():
    with open(os.path.join(PO, "LINGUAS")) as listed:
        return listed.read().split()


def read_entry(path):
    parser = configparser.ConfigParser(interpolation=None)
    parser.optionxform = str
    parser.read(path, encoding="utf-8")
    return parser["Desktop Entry"]


def check_entry(entry, language):
    for key in ENTRY_KEYS:
        text = entry.get(f"{key}[{language}]", "")
        check(text and text != entry[key],
              f"the menu entry's {key} is not translated into {language}")
    check(entry[f"Keywords[{language}]"].endswith(";"),
          f"the {language} keywords are not a list ending in ';'")
    check(f"Name[{language}]" not in entry,
          f"the game's name is translated into {language}")


def language_and_region(tag):
    """A language tag as gettext catalogues name it (pt_BR, zh_CN) or as newer msgfmt writes it
    into XML (pt-BR, zh-Hans-CN), without its script: ("pt", "br"), ("zh", "cn")."""
    return tuple(part.lower() for part in re.split("[-_]", tag) if len(part) != 4)


def check_metainfo(component, language):
    for path in METAINFO_TEXTS:
        english = [text for text in component.iterfind(path) if XML_LANG not in text.attrib]
        translated = [text for text in component.iterfind(path) if XML_LANG in text.attrib and
                      language_and_region(text.get(XML_LANG)) == language_and_region(language)]
        check(len(translated) == len(english),
              f"{len(translated)} of the metainfo's {len(english)} {path} are in {language}")
        for original, translation in zip(english, translated):
            check(translation.text.strip() and translation.text != original.text,
                  f"the metainfo's {path} {original.text!r} is not translated into {language}")


def check_german_menu(desktop_path, entry):
    """The entry as GLib shows it in a German session, from a data folder holding it alone. GLib
    leaves out an entry whose program is missing, and the game checked here is not installed
    where the entry says: the copy starts a program that is there."""
    with open(desktop_path, encoding="utf-8") as original:
        lines = [line if not line.startswith("Exec=") else "Exec=/bin/true\n" for line in original]
    with tempfile.TemporaryDirectory() as data:
        os.mkdir(os.path.join(data, "applications"))
        name = os.path.basename(desktop_path)
        with open(os.path.join(data, "applications", name), "w", encoding="utf-8") as copy:
            copy.writelines(lines)
        session = dict(os.environ, XDG_DATA_DIRS=data, XDG_DATA_HOME=data, LANGUAGE="de",
                       LC_ALL="C.UTF-8")
        shown = subprocess.run(["/usr/bin/python3", "-c", GLIB_READS, name], env=session,
                               capture_output=True, text=True, check=True, timeout=60).stdout
    check(shown.splitlines() == [entry["GenericName[de]"], entry["Comment[de]"]],
          f"with LANGUAGE=de the menu shows {shown!r}")


def check_translations(desktop_path, metainfo_path):
    entry = read_entry(desktop_path)
    component = ElementTree.parse(metainfo_path).getroot()
    for language in languages():
        check_entry(entry, language)
        check_metainfo(component, language)
    check_german_menu(desktop_path, entry)
    return languages()


def main():
    read = check_translations(sys.argv[1], sys.argv[2])
    print(f"{len(read)} passed, 0 failed: the entry and the metainfo read back in", " ".join(read))


if __name__ == "__main__":
    main()
