#!/usr/bin/python3
"""Runs Vendilo on the Wayland compositor of weston_session.sh, natively or through XWayland, and
checks, from outside, that its toplevel is fixed at the window's size (natively: as the protocol
tells the compositor), maps and paints, that a calculation made through the accessibility bus
shows its result, and that the program ends cleanly when asked to.

With "keyboard" (under weston_session.sh --keyboard) it also presses Num Lock on the seat's
keyboard and checks that the status bar follows it, and presses the maximize button of the
window's title bar and of a message box's, which must leave both as they are.

usage: weston_session.sh [--xwayland | --keyboard] wayland_test.py VENDILO [xwayland | keyboard]"""

import glob
import os
import re
import subprocess
import sys
import tempfile
import time

import gi

gi.require_version("GdkPixbuf", "2.0")
from gi.repository import GdkPixbuf  # noqa: E402

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "support"))
from atspi_probe import Atspi, application, check, end, find, wait_for  # noqa: E402


def press(node):
    for i in range(Atspi.Action.get_n_actions(node)):
        if Atspi.Action.get_action_name(node, i) == "Press":
            return Atspi.Action.do_action(node, i)
    sys.exit("FAIL: %r has no Press action" % node.get_name())


def set_text(field, value):
    """Puts value in front of the old text, then deletes the old text: replacing it in one step
    would leave the field empty for a moment, and an empty denominator is written back as 1."""
    old = len(Atspi.Text.get_text(field, 0, -1).rstrip("\n"))
    Atspi.EditableText.insert_text(field, 0, value, len(value))
    Atspi.EditableText.delete_text(field, len(value), len(value) + old)
    wait_for("%s in %s" % (value, field.get_name()),
             lambda: Atspi.Text.get_text(field, 0, -1).rstrip("\n") == value)


def screenshot(folder):
    before = set(glob.glob(os.path.join(folder, "*.png")))
    subprocess.run(["weston-screenshooter"], cwd=folder, check=True, timeout=10)
    (shot,) = set(glob.glob(os.path.join(folder, "*.png"))) - before
    return GdkPixbuf.Pixbuf.new_from_file(shot)


def painted_box(shot, background, skip=(0, 0, 0, 0)):
    """The box around every pixel that is not the desktop's background, outside the box skip,
    and the number of different colours inside it."""
    pixels = shot.get_pixels()
    stride, channels = shot.get_rowstride(), shot.get_n_channels()
    left, top, right, bottom = shot.get_width(), shot.get_height(), -1, -1
    colours = set()
    for y in range(shot.get_height()):
        row = pixels[y * stride:y * stride + shot.get_width() * channels]
        for x in range(shot.get_width()):
            rgb = bytes(row[x * channels:x * channels + 3])
            inside = skip[0] <= x < skip[0] + skip[2] and skip[1] <= y < skip[1] + skip[3]
            if rgb != background and not inside:
                left, right = min(left, x), max(right, x)
                top, bottom = min(top, y), max(bottom, y)
                colours.add(rgb)
    return (left, top, right - left + 1, bottom - top + 1), len(colours)


def changed_box(before, after, skip):
    """The box around every pixel that differs between two screenshots, outside the box skip."""
    a, b = before.get_pixels(), after.get_pixels()
    stride, channels = after.get_rowstride(), after.get_n_channels()
    left, top, right, bottom = after.get_width(), after.get_height(), -1, -1
    for y in range(after.get_height()):
        row = slice(y * stride, y * stride + after.get_width() * channels)
        if a[row] == b[row]:
            continue
        for x in range(after.get_width()):
            i = y * stride + x * channels
            inside = skip[0] <= x < skip[0] + skip[2] and skip[1] <= y < skip[1] + skip[3]
            if a[i:i + 3] != b[i:i + 3] and not inside:
                left, right = min(left, x), max(right, x)
                top, bottom = min(top, y), max(bottom, y)
    return left, top, right - left + 1, bottom - top + 1


def click(x, y):
    """A left click through the seat's pointer. The pointer leaves Weston's output first: only
    coming back in makes Weston look again for the surface under it."""
    env = dict(os.environ, DISPLAY=os.environ["WESTON_SESSION_KEYBOARD"])
    for args in (["mousemove", "--sync", "1200", "1000"], ["mousemove", "--sync", str(x), str(y)],
                 ["click", "1"]):
        subprocess.run(["xdotool"] + args, check=True, env=env)
        time.sleep(0.2)


def press_maximize(box):
    """Qt's own title bar (drawn on Wayland) puts its maximize button 40 pixels left of the
    frame's right edge, 15 below its top."""
    click(box[0] + box[2] - 40, box[1] + 15)


def main():
    program = sys.argv[1]
    mode = sys.argv[2] if len(sys.argv) > 2 else "native"
    native = mode != "xwayland"
    background = bytes.fromhex(os.environ["WESTON_SESSION_BACKGROUND"])
    folder = os.environ["WESTON_SESSION_DIR"]
    env = dict(os.environ, QT_QPA_PLATFORM="wayland" if native else "xcb", LANG="C.UTF-8")
    if native:
        env["WAYLAND_DEBUG"] = "1"
    log_path = os.path.join(folder, "vendilo.log")
    shots = tempfile.mkdtemp(dir=folder)
    # A pointer drawn on the output (a compositor with a seat has one) is what the desktop shows
    # besides its background: it is left out of the window's box.
    pointer = wait_for("desktop background", lambda: (
        lambda b: b if b[2] <= 0 or b[2] * b[3] <= 32 * 32 else None)(
            painted_box(screenshot(shots), background)[0]))
    with open(log_path, "wb") as log:
        proc = subprocess.Popen([program], env=env, stdout=log, stderr=subprocess.STDOUT)
    try:
        app = wait_for("application on the accessibility bus", lambda: application(proc.pid))
        frame = wait_for("frame", lambda: find(app, "frame"))
        extents = frame.get_extents(Atspi.CoordType.SCREEN)
        width, height = extents.width, extents.height

        def protocol():
            with open(log_path, errors="replace") as f:
                return f.read()

        if native:
            # The toplevel is made, fixed at the window's size, and gets a buffer.
            wait_for("painted buffer",
                     lambda: re.search(r"wl_surface@\d+\.attach\(wl_buffer", protocol()))
            text = protocol()
            check("get_toplevel" in text, "an xdg_toplevel is created")
            size = "(%d, %d)" % (width, height)
            check("set_min_size" + size in text and "set_max_size" + size in text,
                  "the compositor is told minimum = maximum = %dx%d" % (width, height))
            check('set_app_id("org.vendilo.Vendilo")' in text,
                  "the app id is the desktop entry's id")
        check("qt.qpa" not in protocol(), "Qt warns of nothing on this platform")

        # The compositor shows it: the painted box holds the window and its decorations.
        box, colours = wait_for("window on the screen", lambda: (
            lambda b: b if b[0][2] >= width and b[0][3] >= height else None)(
                painted_box(screenshot(shots), background, pointer)))
        # The decorations and their shadow add no more than a few dozen pixels.
        check(box[2] <= width + 64 and box[3] <= height + 96,
              "a toplevel of %dx%d shows on the output as %dx%d" % (width, height, box[2], box[3]))
        check(colours >= 8, "the window is painted (%d colours)" % colours)

        # No keyboard has told the window that Num Lock is on.
        panel = wait_for("Num Lock panel", lambda: find(app, "label", description="Num Lock"))
        check(panel.get_name() == "", "the Num Lock panel is blank")
        if mode == "keyboard":
            for shown in ("NUM", ""):
                subprocess.run(["xdotool", "key", "Num_Lock"], check=True,
                               env=dict(os.environ, DISPLAY=os.environ["WESTON_SESSION_KEYBOARD"]))
                wait_for("%r in the Num Lock panel" % shown, lambda: panel.get_name() == shown)
                check(True, "Num Lock pressed: the panel shows %r" % shown)

        # 1/2 + 1/3 through the accessibility bus.
        for name, value in (("First number numerator", "1"), ("First number denominator", "2"),
                            ("Second number numerator", "1"),
                            ("Second number denominator", "3")):
            field = wait_for(name, lambda: find(app, "text", name=name))
            set_text(field, value)
        press(wait_for("Calculate button", lambda: find(app, "push button", name="Calculate")))
        numerator = wait_for("result", lambda: find(app, "label", description="Result numerator"))
        denominator = find(app, "label", description="Result denominator")
        wait_for("5/6", lambda: numerator.get_name() == "5" and denominator.get_name() == "6")
        check(True, "1/2 + 1/3 shows 5/6")

        if mode == "keyboard":
            # The title bar shows a maximize button even on a window of fixed size; pressed, it
            # must leave the window as it is (Weston ends a client that keeps its size when
            # maximized).
            press_maximize(box)
            wait_for("the request to maximize", lambda: protocol().count(".set_maximized()") == 1)
            time.sleep(1)
            check(proc.poll() is None, "the window's maximize button leaves the program running")
            now = painted_box(screenshot(shots), background, pointer)[0]
            check(now[:2] == box[:2], "and the window where it was")
            # The same for a message box: the division by zero's.
            subprocess.run(["xdotool", "key", "ctrl+d"], check=True,
                           env=dict(os.environ, DISPLAY=os.environ["WESTON_SESSION_KEYBOARD"]))
            divisor = find(app, "text", name="Second number numerator")
            # An emptied numerator is written back as 0.
            Atspi.EditableText.delete_text(divisor, 0, len(Atspi.Text.get_text(divisor, 0, -1)))
            wait_for("0 as the divisor",
                     lambda: Atspi.Text.get_text(divisor, 0, -1).rstrip("\n") == "0")
            time.sleep(0.5)
            before = screenshot(shots)
            press(find(app, "push button", name="Calculate"))
            alert = wait_for("message box", lambda: find(app, "alert"))
            # Where it shows: its bottom right corner is where the screen changed last (outside
            # the window's title bar, which greys as the window loses the focus), once a box of
            # its size has changed; its size is its own with the decorations the window's has.
            inner = alert.get_extents(Atspi.CoordType.WINDOW)
            outer = (inner.width + box[2] - width, inner.height + box[3] - height)
            changed = wait_for("message box on the screen", lambda: (
                lambda c: c if c[2] >= outer[0] and c[3] >= outer[1] else None)(
                    changed_box(before, screenshot(shots), (box[0], box[1], box[2], 30))))
            right, bottom = changed[0] + changed[2], changed[1] + changed[3]
            press_maximize((right - outer[0], bottom - outer[1]) + outer)
            wait_for("the message box's request to maximize",
                     lambda: protocol().count(".set_maximized()") == 2)
            time.sleep(1)
            check(proc.poll() is None, "the message box's maximize button leaves it running")
            press(wait_for("OK button", lambda: find(alert, "push button")))
            wait_for("message box closed", lambda: find(app, "alert") is None)
            check(True, "the message box closes")
    finally:
        end(proc, log_path)


if __name__ == "__main__":
    main()
