#!/usr/bin/env python3
"""Opens every window a player can open at once and looks at each as the window manager and a
screen reader see it: its place and size, whether it has a task-bar button, whether it carries
the program's icon, and whether the place the window tells the screen reader is where it is."""

from harness import (ABOUT_TITLE, BOARD_INSIDE, BOARD_TITLE, Role, accessible_window, arguments,
                     check, extents, find_window, game_on_desktop, window_geometry,
                     window_property, window_states)

WINDOWS = [
    # title, inside (left, top, width, height), menu bar above it, task-bar button, program icon
    (BOARD_TITLE, (46, 41, *BOARD_INSIDE), True, True, True),
    ("Score", (471, 84, 121, 57), False, False, False),
    (ABOUT_TITLE, (169, 55, 446, 387), False, False, True),
    ("Disclaimer", (115, 126, 446, 91), False, True, True),
]


def main():
    game, window_manager = arguments()
    with game_on_desktop(game, window_manager, accessibility=True) as player:
        player.choose("Players", "Two")
        player.key("ctrl+a")
        player.press(ABOUT_TITLE, Role.PUSH_BUTTON, "Disclaimer")
        program_icon = window_property(player.window, "_NET_WM_ICON")
        check(program_icon, "the board has no icon")
        for title, inside, menu_bar, task_bar, icon in WINDOWS:
            window = find_window(title)
            left, top, width, height = window_geometry(window)
            below_menu_bar = (left, top + height - inside[3], width, inside[3])
            check(below_menu_bar == inside and (menu_bar or height == inside[3]),
                  f"\"{title}\" is at {left}, {top}, {width} x {height}: its inside is not at "
                  f"{inside}")
            check(("SKIP_TASKBAR" not in window_states(window)) == task_bar,
                  f"\"{title}\" {'has no' if task_bar else 'has a'} task-bar button")
            check((window_property(window, "_NET_WM_ICON") == program_icon) == icon,
                  f"\"{title}\" {'lacks' if icon else 'carries'} the program's icon")
            told = extents(accessible_window(title))
            check(told == (left, top, width, height),
                  f"\"{title}\" tells a screen reader it is at {told}, but it is at "
                  f"{(left, top, width, height)}")
    print(f"1 passed, 0 failed ({window_manager})")


if __name__ == "__main__":
    main()
