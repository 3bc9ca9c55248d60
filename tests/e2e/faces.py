#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Prints the faces of the keys of a running window, read through the accessibility tree.

Usage: faces.py [TITLE]   (default "Pelisato")

One line per named control under the window titled TITLE:
    ID <TAB> X,Y,W,H <TAB> ROLE <TAB> NAME
ID is the accessible id (the widget's objectName) or "-" when the toolkit does not export it;
X,Y,W,H is the control's rectangle relative to the window's client area; NAME is the accessible
name with a line break written as the two characters backslash and n, so each control stays on
one line. Exits 1 when no such window is on the accessibility bus.
Needs the system python with python3-gi and gir1.2-atspi-2.0, and a running accessibility bus.
"""
import sys

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402


def window_titled(title):
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        if app is None:
            continue
        for j in range(app.get_child_count()):
            window = app.get_child_at_index(j)
            if window is not None and window.get_name() == title:
                return window
    return None


def walk(node):
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child is None:
            continue
        yield child
        yield from walk(child)


def accessible_id(node):
    try:
        return node.get_accessible_id() or "-"
    except (AttributeError, gi.repository.GLib.Error):
        return "-"


def main():
    title = sys.argv[1] if len(sys.argv) > 1 else "Pelisato"
    window = window_titled(title)
    if window is None:
        print(f"faces.py: no window titled {title!r} on the accessibility bus", file=sys.stderr)
        return 1
    for node in walk(window):
        name = node.get_name()
        if not name:
            continue
        box = node.get_extents(Atspi.CoordType.WINDOW)
        print("\t".join([accessible_id(node), f"{box.x},{box.y},{box.width},{box.height}",
                         node.get_role_name(), name.replace("\n", "\\n")]))
    return 0


if __name__ == "__main__":
    sys.exit(main())
