#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Reads and drives the program through the accessibility tree (AT-SPI), as a screen reader does.

Usage: accessible.py COMMAND [ARGUMENT]   (the program's window is titled "Pelisato")
  window          prints the window's role and name: "frame<TAB>Pelisato"
  key NAME        prints the role, the actions and the states of the control named NAME:
                  "push button<TAB>Press<TAB>checkable,checked,..." (states sorted)
  press NAME      runs the press action of the control named NAME
  text            prints the text area's text and caret: "TEXT<TAB>CARET"
  candidates      prints the rows of the candidate list: "NAME<TAB>selected" or "NAME<TAB>-"
Exits 1 (with a message) when what is asked for is not on the accessibility bus.
Needs the system python with python3-gi and gir1.2-atspi-2.0, and a running accessibility bus.
"""
import sys
import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

TITLE = "Pelisato"
# Atspi.Action's names are deprecated in favour of ones that clash with Atspi.Accessible's.
warnings.simplefilter("ignore", DeprecationWarning)


def fail(message):
    print(f"accessible.py: {message}", file=sys.stderr)
    sys.exit(1)


def walk(node):
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child is None:
            continue
        yield child
        yield from walk(child)


def application():
    """The application that shows the window titled TITLE."""
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        if app is None:
            continue
        for j in range(app.get_child_count()):
            window = app.get_child_at_index(j)
            if window is not None and window.get_name() == TITLE:
                return app, window
    fail(f"no window titled {TITLE!r} on the accessibility bus")


def first(nodes, what):
    for node in nodes:
        return node
    fail(f"no {what}")


def named(name):
    _, window = application()
    return first((n for n in walk(window) if n.get_name() == name), f"control named {name!r}")


def states(node):
    state_set = node.get_state_set()
    return sorted(s.value_nick for s in state_set.get_states())


def actions(node):
    if "Action" not in node.get_interfaces():
        return []
    return [Atspi.Action.get_action_name(node, i) for i in range(Atspi.Action.get_n_actions(node))]


def main():
    command = sys.argv[1] if len(sys.argv) > 1 else ""
    if command == "window":
        _, window = application()
        print(f"{window.get_role_name()}\t{window.get_name()}")
    elif command == "key":
        node = named(sys.argv[2])
        print("\t".join([node.get_role_name(), ",".join(actions(node)), ",".join(states(node))]))
    elif command == "press":
        node = named(sys.argv[2])
        if not actions(node):
            fail(f"{sys.argv[2]!r} has no action")
        Atspi.Action.do_action(node, 0)
    elif command == "text":
        _, window = application()
        area = first((n for n in walk(window) if n.get_role() == Atspi.Role.TEXT), "text area")
        count = Atspi.Text.get_character_count(area)
        print(f"{Atspi.Text.get_text(area, 0, count)}\t{Atspi.Text.get_caret_offset(area)}")
    elif command == "candidates":
        app, _ = application()
        lists = (n for n in walk(app) if n.get_role() == Atspi.Role.LIST and n.get_child_count())
        for row in walk(first(lists, "candidate list")):
            print(f"{row.get_name()}\t{'selected' if 'selected' in states(row) else '-'}")
    else:
        fail(f"unknown command {command!r}; see the usage at the top of the file")
    return 0


if __name__ == "__main__":
    sys.exit(main())
