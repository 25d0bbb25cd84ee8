#!/usr/bin/python3
"""Types calculations into the real program with real keys (xdotool on a private X server), as a
person would, and reads the window back over the accessibility bus: each string gives the
calculation it means, a key that cannot go in says why in the status bar, an undo leaves the next
digit typing over, Ctrl+V of a copied result enters that number, and a click into a field lets
it be typed again.

On X11 the program is a client of that X server; with "wayland" (under weston_session.sh
--keyboard) it is a native client of Weston, which runs as a window of the X server and takes its
keys.

usage: weston_session.sh --x11 | --keyboard  typed_test.py VENDILO [x11 | wayland]"""

import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "support"))
from atspi_probe import Atspi, application, check, end, find, wait_for, walk  # noqa: E402

# Each starts with a digit: after a result, a digit starts a new calculation.
TYPED = [
    ("5-3=", "2/1"),
    ("1 1/2 + 2 2/3 =", "25/6"),
    ("1/2+1/3*2=", "10/6"),
    ("3/-4+1/4=", "-2/4"),
    ("1/2+1/3=-1/4=", "14/24"),
    ("3 - 1 3/8 =", "13/8"),
    ("1 /2+1/3=", "5/6"),
]


def text(node):
    return Atspi.Text.get_text(node, 0, -1).rstrip("\n")


class Window:
    def __init__(self, app, keys_display):
        self.app = app
        self.env = dict(os.environ, DISPLAY=keys_display)

    def xdotool(self, *args):
        subprocess.run(["xdotool"] + list(args), check=True, env=self.env)

    def type(self, keys):
        # One key at a time, as typed: each is judged where the one before left the focus.
        for k in keys:
            self.xdotool("type", "--delay", "30", k)
        time.sleep(0.2)

    def key(self, *names):
        self.xdotool("key", "--delay", "30", *names)
        time.sleep(0.2)

    def field(self, name):
        return find(self.app, "text", name=name)

    def result(self):
        numerator = find(self.app, "label", description="Result numerator").get_name()
        denominator = find(self.app, "label", description="Result denominator").get_name()
        minus = next((n for n in walk(self.app) if n.get_name() == "Result minus sign"), None)
        negative = minus is not None and minus.get_state_set().contains(Atspi.StateType.SHOWING)
        return ("-" if negative else "") + numerator + "/" + denominator

    def status(self):
        """Status panel 1: the first label of the status bar."""
        bar = next(n for n in walk(self.app) if n.get_name() == "Status bar")
        return find(bar, "label").get_name()


def main():
    program = sys.argv[1]
    mode = sys.argv[2] if len(sys.argv) > 2 else "x11"
    wayland = mode == "wayland"
    keys_display = os.environ["WESTON_SESSION_KEYBOARD" if wayland else "DISPLAY"]
    env = dict(os.environ, QT_QPA_PLATFORM="wayland" if wayland else "xcb", LANG="C.UTF-8")
    log_path = os.path.join(os.environ["WESTON_SESSION_DIR"], "vendilo.log")
    with open(log_path, "wb") as log:
        proc = subprocess.Popen([program], env=env, stdout=log, stderr=subprocess.STDOUT)
    try:
        app = wait_for("application on the accessibility bus", lambda: application(proc.pid))
        w = Window(app, keys_display)
        first = wait_for("first numerator", lambda: w.field("First number numerator"))
        if wayland:
            # Weston gives the keyboard to the window it maps; the window starts in txt1U.
            wait_for("the focus in the first numerator",
                     lambda: first.get_state_set().contains(Atspi.StateType.FOCUSED))
        else:
            # No window manager gives the window the keyboard: the X focus is put on it.
            wid = wait_for("X window", lambda: subprocess.run(
                ["xdotool", "search", "--onlyvisible", "--pid", str(proc.pid)],
                capture_output=True, text=True, env=w.env).stdout.split()[-1])
            w.xdotool("windowfocus", "--sync", wid)
            wait_for("the focus in the first numerator",
                     lambda: first.get_state_set().contains(Atspi.StateType.FOCUSED))

        for keys, shown in TYPED:
            w.type(keys)
            wait_for("%s after %r" % (shown, keys), lambda: w.result() == shown, 5)
            check(True, "%r typed shows %s" % (keys, shown))

        # A fourth digit is refused, and the status bar says why.
        w.type("7/8+1/123")
        w.type("4")
        second = w.field("Second number denominator")
        wait_for("the refusal", lambda: w.status() == "At most 3 digits per field", 5)
        check(text(second) == "123", "a fourth digit leaves 123 and says why")

        # Ctrl+Z brings back the second denominator's start; the next digit types over it.
        w.key("ctrl+z")
        wait_for("the undo", lambda: text(second) == "1", 5)
        w.type("4=")
        wait_for("7/8 + 1/4", lambda: w.result() == "36/32", 5)
        check(True, "after Ctrl+Z a digit types over the denominator: 7/8 + 1/4 = 36/32")

        # The result copied and pasted into a field with Ctrl+V goes in as that number.
        w.key("ctrl+shift+c")
        w.key("ctrl+v")
        numerator = w.field("Second number numerator")
        wait_for("36/32 as the second number",
                 lambda: (text(numerator), text(second)) == ("36", "32"), 5)
        check(True, "Ctrl+V of the copied result enters 36/32 as the second number")

        if not wayland:
            # A click into a field that is typed again edits it, whatever came before.
            extents = numerator.get_extents(Atspi.CoordType.SCREEN)
            w.xdotool("mousemove", str(extents.x + extents.width // 2),
                      str(extents.y + extents.height // 2), "click", "1")
            time.sleep(0.3)
            w.type("1=")
            wait_for("7/8 + 1/32", lambda: w.result() == "232/256", 5)
            check(True, "a click into the second numerator and 1= give 7/8 + 1/32 = 232/256")
    finally:
        end(proc, log_path)


if __name__ == "__main__":
    main()
