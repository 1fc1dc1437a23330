#!/usr/bin/python3
"""Prints the accessible tree of a running application as AT-SPI shows it, one object a line:
role, name, the text or value shown, and the description, tab-separated.
    e2e_accessible_tree.py APPLICATION_NAME"""
import sys

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402


# Through the interfaces themselves: newer bindings give an Accessible's own methods of the same
# names (get_text) first.
def shown(node):
    try:
        if node.get_text_iface() is not None:
            return Atspi.Text.get_text(node, 0, Atspi.Text.get_character_count(node))
    except Exception:  # an object without text
        pass
    try:
        if node.get_value_iface() is not None:
            return str(Atspi.Value.get_current_value(node))
    except Exception:
        pass
    return ""


def walk(node, depth):
    if node is None or depth > 40:
        return
    try:
        role = node.get_role_name()
        name = node.get_name() or ""
        description = node.get_description() or ""
    except Exception:
        return
    print("\t".join([role, name, shown(node), description]).replace("\n", " "))
    for index in range(node.get_child_count()):
        walk(node.get_child_at_index(index), depth + 1)


def main():
    wanted = sys.argv[1]
    desktop = Atspi.get_desktop(0)
    for index in range(desktop.get_child_count()):
        application = desktop.get_child_at_index(index)
        if application is not None and application.get_name() == wanted:
            walk(application, 0)
            return 0
    print("no application " + wanted, file=sys.stderr)
    return 1


if __name__ == "__main__":
    sys.exit(main())
