"""Reading the real window from outside over the accessibility bus, for the tests that drive the
program as a person would (tests/wayland, tests/outside). Debian's interpreter: its GObject
bindings are not seen by another one."""

import signal
import subprocess
import sys
import time
import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402,F401 - the tests use it through this module

warnings.filterwarnings("ignore", category=DeprecationWarning)  # Atspi.Action's old names


def wait_for(what, probe, timeout=15.0):
    """What probe returns once it is true; the test fails when it is not within timeout."""
    deadline = time.monotonic() + timeout
    last = None
    while True:
        try:
            last = probe()
            if last:
                return last
        except Exception as e:  # noqa: BLE001 - the tree is still being built
            last = e
        if time.monotonic() > deadline:
            sys.exit("FAIL: no %s within %.0f s (last: %r)" % (what, timeout, last))
        time.sleep(0.05)


def check(condition, message):
    if not condition:
        sys.exit("FAIL: " + message)
    print("ok:", message)


def application(pid):
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        if app and app.get_process_id() == pid and app.get_child_count() > 0:
            return app
    return None


def walk(node):
    yield node
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child:
            yield from walk(child)


def find(root, role, name=None, description=None):
    for node in walk(root):
        if node.get_role_name() != role:
            continue
        if name is not None and node.get_name() != name:
            continue
        if description is not None and node.get_description() != description:
            continue
        return node
    return None


def end(proc, log_path):
    """Ends the program as a session's end would, with SIGTERM, and checks that it ends cleanly;
    otherwise its own output (not Qt's protocol trace) is shown."""
    if proc.poll() is None:
        proc.send_signal(signal.SIGTERM)
    try:
        status = proc.wait(10)
    except subprocess.TimeoutExpired:
        proc.kill()
        sys.exit("FAIL: the program did not end on SIGTERM")
    if status != 0:
        with open(log_path, errors="replace") as f:
            print("".join(line for line in f if not line.startswith("[")), end="")
    check(status == 0, "the program ends cleanly when the session ends it (status %d)" % status)
