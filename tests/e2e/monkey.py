#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Random input for the monkey test, sent straight to the X server with XTEST (xdotool takes a
tenth of a second per click): clicks of the left, right and middle buttons anywhere in the
window, and now and then inside the popup a right click opened; keys with and without Ctrl or
Shift; typed strings. The events come from a generator seeded with SEED, so the same seed gives
the same events; events FIRST to FIRST + COUNT - 1 are sent, one line each appended to LOG.
Usage: monkey.py WIDTH HEIGHT SEED FIRST COUNT LOG
The window is at the screen's origin (the test's display runs no window manager)."""
import ctypes
import random
import sys
import time

KEYS = ["Return", "BackSpace", "Delete", "space", "Left", "Right", "Up", "Down", "Home", "End",
        "Escape", "Tab", "F6", "F7", "F8", "F9", "F10", "ctrl+z", "ctrl+y", "ctrl+a", "ctrl+c",
        "ctrl+x", "ctrl+v", "shift+Insert", "shift+Left", "Menu", "Caps_Lock"]
STRINGS = ["kanji", "aiueo", "nn", "ka", "123", "a b", "?!", "xtu", "vu"]
SHIFTED = {"?": "question", "!": "exclam"}
MODIFIERS = {"ctrl": "Control_L", "shift": "Shift_L"}
PAUSE = 0.008  # seconds between two events: fast, yet leaving the program time to run


def events(width, height, seed):
    """Yields (description, actions); an action is ("click", x, y, button) or ("key", name)."""
    rng = random.Random(seed)
    while True:
        kind = rng.randrange(100)
        if kind < 70:
            x, y = rng.randrange(width), rng.randrange(height)
            roll = rng.randrange(10)
            button = 2 if roll == 9 else 3 if roll >= 6 else 1
            actions = [("click", x, y, button)]
            text = f"click {button} {x},{y}"
            if button == 3 and rng.randrange(2) == 0:
                dx, dy = 8 + rng.randrange(120), 8 + rng.randrange(200)
                actions.append(("click", x + dx, y + dy, 1))
                text += f"; popup click +{dx},+{dy}"
            yield text, actions
        elif kind < 90:
            key = rng.choice(KEYS)
            yield f"key {key}", [("key", key)]
        else:
            string = rng.choice(STRINGS)
            yield f"type '{string}'", [("key", "shift+" + SHIFTED[c] if c in SHIFTED else
                                        "space" if c == " " else c) for c in string]


def main():
    width, height, seed, first, count = (int(a) for a in sys.argv[1:6])
    log = open(sys.argv[6], "a", encoding="utf-8")
    x11 = ctypes.CDLL("libX11.so.6")
    xtst = ctypes.CDLL("libXtst.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XStringToKeysym.restype = ctypes.c_ulong
    x11.XStringToKeysym.argtypes = [ctypes.c_char_p]
    x11.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
    x11.XFlush.argtypes = [ctypes.c_void_p]
    x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
    xtst.XTestFakeMotionEvent.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int,
                                          ctypes.c_int, ctypes.c_ulong]
    xtst.XTestFakeButtonEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int,
                                          ctypes.c_ulong]
    xtst.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int,
                                       ctypes.c_ulong]
    display = x11.XOpenDisplay(None)
    if not display:
        sys.exit("monkey.py: cannot open the display")

    def keycode(name):
        return x11.XKeysymToKeycode(display, x11.XStringToKeysym(name.encode()))

    def press(name):
        *modifiers, key = name.split("+")
        codes = [keycode(MODIFIERS[m]) for m in modifiers] + [keycode(key)]
        for code in codes:
            xtst.XTestFakeKeyEvent(display, code, 1, 0)
        for code in reversed(codes):
            xtst.XTestFakeKeyEvent(display, code, 0, 0)

    generator = events(width, height, seed)
    for _ in range(first):
        next(generator)
    for number in range(first, first + count):
        text, actions = next(generator)
        log.write(f"{number + 1}: {text}\n")
        log.flush()
        for action in actions:
            if action[0] == "click":
                _, x, y, button = action
                xtst.XTestFakeMotionEvent(display, -1, x, y, 0)
                xtst.XTestFakeButtonEvent(display, button, 1, 0)
                xtst.XTestFakeButtonEvent(display, button, 0, 0)
            else:
                press(action[1])
            x11.XSync(display, 0)
            time.sleep(PAUSE)


main()
