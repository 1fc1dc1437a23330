"""The four windows as a screen reader finds them through AT-SPI: each a frame named by its
title, each group named by its title, each scroll bar and its edit box named by their label,
and each bar's value the number its edit box shows, also after a screen reader has set it.
Prints one line a fault and exits 1 if there was any."""

import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

MAIN = "Help with setting circles - Main Menu"
TOOLS = {
    "Calibrate Printer": ("Calibrate Printer", ["Printer's Resolution"],
                          ["Dots-per-inch horizontally", "Dots-per-inch vertically"]),
    "Altitude ": ("Altitude", ["Printer's Resolution", "Size of Strip", "Line Thickness",
                               "Annotate"],
                  ["Dots-per-inch horizontally", "Dots-per-inch vertically", "Width, mm",
                   "Length, mm"]),
    "Azimuth": ("Azimuth", ["Printer's Resolution", "Line thickness"],
                ["Dots-per-inch horizontally", "Dots-per-inch vertically"]),
}
faults = []


def wait_for(what, find, seconds=20):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        found = find()
        if found is not None:
            return found
        time.sleep(0.1)
    faults.append("not found: " + what)
    return None


def program():
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        if app is not None and app.get_name() == "korvane":
            return app
    return None


def descendants(node):
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child is not None:
            yield child
            yield from descendants(child)


def find(node, role, name):
    # By the role itself: its name differs between AT-SPI versions ("push button", "button").
    for child in descendants(node):
        if child.get_role() == role and child.get_name() == name:
            return child
    return None


def showing(node):
    return node.get_state_set().contains(Atspi.StateType.SHOWING)


def window(app, title):
    for i in range(app.get_child_count()):
        child = app.get_child_at_index(i)
        if child is not None and child.get_name() == title and showing(child):
            return child
    return None


# Through the interfaces themselves: newer bindings give an Accessible's own, other methods of
# the same names first.
def text_of(node):
    return Atspi.Text.get_text(node, 0, Atspi.Text.get_character_count(node)).strip()


def check_bar(frame, title, name, set_to=None):
    bar = find(frame, Atspi.Role.SCROLL_BAR, name)
    edit = find(frame, Atspi.Role.TEXT, name)
    if bar is None or edit is None:
        faults.append("%s: no scroll bar and edit box named %r" % (title, name))
        return
    if set_to is not None:
        Atspi.Value.set_current_value(bar, set_to)
        time.sleep(0.3)
    shown = text_of(edit)
    current = Atspi.Value.get_current_value(bar)
    if "%.1f" % current != shown:
        faults.append("%s: %r reads %s where the window shows %s" % (title, name, current, shown))
    step = Atspi.Value.get_minimum_increment(bar)
    if abs(step - 0.1) > 1e-9:
        faults.append("%s: %r steps by %s" % (title, name, step))


def check_window(app, button, title, groups, bars):
    main = window(app, MAIN)
    press = find(main, Atspi.Role.PUSH_BUTTON, button) if main is not None else None
    if press is None:
        faults.append("no button %r on the main menu" % button)
        return
    Atspi.Action.do_action(press, 0)
    frame = wait_for(title, lambda: window(app, title))
    if frame is None:
        return
    if frame.get_role() != Atspi.Role.FRAME:
        faults.append("%s is a %s, not a window's frame" % (title, frame.get_role_name()))
    for group in groups:
        if find(frame, Atspi.Role.PANEL, group) is None:
            faults.append("%s: no group named %r" % (title, group))
    for name in bars:
        check_bar(frame, title, name)
    check_bar(frame, title, bars[0], set_to=400.3)
    back = find(frame, Atspi.Role.PUSH_BUTTON, "Main Menu")
    if back is None:
        faults.append("%s: no Main Menu button" % title)
        return
    Atspi.Action.do_action(back, 0)
    wait_for(MAIN + " again", lambda: window(app, MAIN))


def main():
    app = wait_for("the program korvane", program)
    if app is None:
        return 1
    main_window = wait_for(MAIN, lambda: window(app, MAIN))
    if main_window is not None and main_window.get_role() != Atspi.Role.FRAME:
        faults.append("the main window is a %s, not a window's frame" % main_window.get_role_name())
    for button, (title, groups, bars) in TOOLS.items():
        check_window(app, button, title, groups, bars)
    for fault in faults:
        print("FAILED: " + fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
