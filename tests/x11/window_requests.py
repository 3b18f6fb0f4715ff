#!/usr/bin/env python3
"""Asks each window of the game, through the window manager, for what window managers offer
every window: full screen, maximising, minimising and closing. A window takes only what it has a
button for and is soon back in its normal state, at its place and with its size. A window over
the board goes down only along with the board, which brings it back; a modal one stays modal and
above the window it blocks, which takes no input; the score window follows the board."""

import time

from harness import (ABOUT_TITLE, BOARD_TITLE, PATIENCE, Role, above, accessible_child, accessible_window,
                     arguments, check, find_window, game_on_desktop, minimised, run, shown,
                     showing, wait_for, wait_until, window_geometry, window_states)

SETTLE = 0.5  # seconds: time for the window manager to carry a request out


def full_screen(window):
    run("wmctrl", "-i", "-r", window, "-b", "add,fullscreen")


def maximise(window):
    run("wmctrl", "-i", "-r", window, "-b", "add,maximized_vert,maximized_horz")


def minimise(window):
    run("xdotool", "windowminimize", window)


def close(window):
    run("wmctrl", "-i", "-c", window)


REFUSED = {
    BOARD_TITLE: (full_screen, maximise),
    "Score": (full_screen, maximise, minimise, close),
    ABOUT_TITLE: (full_screen, maximise, minimise, close),
    "Disclaimer": (full_screen, maximise, minimise, close),
}


def main():
    game, window_manager = arguments()
    with game_on_desktop(game, window_manager, accessibility=True) as player:
        player.choose("Players", "Two")
        refuses_all(player, BOARD_TITLE)
        refuses_all(player, "Score")
        score_follows_the_board(player)

        player.key("ctrl+a")
        refuses_all(player, ABOUT_TITLE)
        goes_down_with_the_board(player, ABOUT_TITLE)
        blocks(player, ABOUT_TITLE, BOARD_TITLE, lambda: menu_opens(player, "File", SETTLE))

        player.press(ABOUT_TITLE, Role.PUSH_BUTTON, "Disclaimer")
        refuses_all(player, "Disclaimer")
        goes_down_with_the_board(player, "Disclaimer")
        blocks(player, "Disclaimer", ABOUT_TITLE,
               lambda: closes(player, ABOUT_TITLE, "Okay!", SETTLE))

        closed_by(player, "Disclaimer", "OK")
        closed_by(player, ABOUT_TITLE, "Okay!")
        check(menu_opens(player, "File"), "the board takes no input once About has closed")
    print(f"1 passed, 0 failed ({window_manager})")


def refuses_all(player, title):
    for request in REFUSED[title]:
        window = find_window(title)
        place = window_geometry(window)
        kept = window_states(window) & {"MODAL", "SKIP_TASKBAR"}
        request(window)
        time.sleep(SETTLE)
        # A window over the board goes down along with it; the board's task-bar button, which
        # activates it, brings both back.
        if minimised(player.window):
            run("wmctrl", "-i", "-a", player.window)
        check(wait_for(lambda: shown(window) and not minimised(window) and
                       not window_states(window) & {"FULLSCREEN", "MAXIMIZED_VERT",
                                                    "MAXIMIZED_HORZ", "HIDDEN"} and
                       window_geometry(window) == place),
              f"\"{title}\" did not refuse {request.__name__}: it is in {window_states(window)} "
              f"at {window_geometry(window)}, not at {place}")
        check(kept <= window_states(window),
              f"\"{title}\" lost {kept - window_states(window)} as it refused {request.__name__}")


def score_follows_the_board(player):
    score = find_window("Score")
    place = window_geometry(score)
    minimise(player.window)
    check(wait_for(lambda: not shown(score)), "the score window stayed beside a minimised board")
    run("wmctrl", "-i", "-a", player.window)
    check(wait_for(lambda: shown(score) and window_geometry(score) == place),
          "the score window did not come back with the board")


def goes_down_with_the_board(player, title):
    """The board's minimise button takes the window over it along, and the board's task-bar
    button brings both back."""
    window = find_window(title)
    place = window_geometry(window)
    minimise(player.window)
    went_down = wait_for(lambda: minimised(player.window) and not shown(window))
    time.sleep(SETTLE)
    check(went_down and minimised(player.window),
          f"the board did not stay minimised with \"{title}\" open")
    run("wmctrl", "-i", "-a", player.window)
    check(wait_for(lambda: shown(window) and window_geometry(window) == place),
          f"\"{title}\" did not come back with the board")


def blocks(player, title, blocked_title, try_input):
    """The modal window stays modal after the requests, and above the window it blocks, which a
    click neither raises nor reaches."""
    window = find_window(title)
    check("MODAL" in window_states(window), f"\"{title}\" lost its modal state")
    check(not try_input(), f"\"{blocked_title}\" took input while \"{title}\" was open")
    check(above(window, find_window(blocked_title)),
          f"\"{title}\" went below \"{blocked_title}\" when \"{blocked_title}\" was clicked")


# Whether a click opens the board's menu, or closes the window, within the time: a short one
# where it must not, and where it must, as long as a busy machine may need.
def menu_opens(player, menu, seconds=PATIENCE):
    player.press(BOARD_TITLE, Role.MENU_ITEM, menu)
    entries = accessible_child(accessible_window(BOARD_TITLE), Role.MENU_ITEM, menu)[0]
    opened = wait_for(lambda: showing(entries), seconds)
    if opened:
        player.key("Escape")
    return opened


def closes(player, title, button, seconds):
    window = find_window(title)
    player.press(title, Role.PUSH_BUTTON, button)
    return wait_for(lambda: not shown(window), seconds)


def closed_by(player, title, button):
    """Presses the window's button, which must close it, however long a busy machine takes; a
    failure tells what was seen instead."""
    window = find_window(title)
    player.press(title, Role.PUSH_BUTTON, button)
    wait_until(lambda: not shown(window), f"{button} to close \"{title}\"")


if __name__ == "__main__":
    main()
