#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Waits for the next popup menu any program shows and prints its items, read through the
accessibility tree. Popup menus are not children of their application there, so the menu is
caught by the event that it became visible: start this before the menu is asked for.

Usage: menu_items.py [SECONDS]   (default 20)

Prints "listening" on standard error once it is ready, then one line per item of the menu:
    X,Y,W,H <TAB> STATE <TAB> NAME
X,Y,W,H is the item's rectangle on the screen; STATE is "enabled" or "disabled"; NAME is the
accessible name (the caption without its "&", a tab and the shortcut text written as one
space). Separators are left out. Exits 1 when no menu was shown in time.
Needs the system python with python3-gi and gir1.2-atspi-2.0, and a running accessibility bus.
"""
import sys

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402


def print_items(menu):
    for i in range(menu.get_child_count()):
        item = menu.get_child_at_index(i)
        if item is None or item.get_role() not in (Atspi.Role.MENU_ITEM, Atspi.Role.MENU):
            continue
        box = item.get_extents(Atspi.CoordType.SCREEN)
        enabled = item.get_state_set().contains(Atspi.StateType.ENABLED)
        name = (item.get_name() or "").replace("\t", " ")
        print(f"{box.x},{box.y},{box.width},{box.height}\t"
              f"{'enabled' if enabled else 'disabled'}\t{name}", flush=True)


def main():
    seconds = int(sys.argv[1]) if len(sys.argv) > 1 else 20
    loop = GLib.MainLoop()
    found = []

    def on_event(event):
        if event.detail1 != 1 or event.source.get_role() != Atspi.Role.POPUP_MENU:
            return
        print_items(event.source)
        found.append(True)
        loop.quit()

    listener = Atspi.EventListener.new(on_event)
    listener.register("object:state-changed:showing")
    GLib.timeout_add_seconds(seconds, loop.quit)
    print("listening", file=sys.stderr, flush=True)
    loop.run()
    return 0 if found else 1


if __name__ == "__main__":
    sys.exit(main())
