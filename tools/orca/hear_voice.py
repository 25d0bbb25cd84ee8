#!/usr/bin/python3
"""hear_voice.py - ../shared/tools/orca/hear.py with one option more: --voice LL sets Orca's
default voice to the synthesizer's voice of language LL (ru, lt, de, en), as a user does in
Orca's Preferences, Voice page, Person. Orca then asks speech-dispatcher for that language for
everything it says; its own words stay in the locale Orca runs in. Without --voice it is hear.py
unchanged. (The shared harness is read-only here, so the option lives beside the project.)

usage, from the project's root:
  tools/orca/hear_voice.py --voice ru --spd -s docs/journeys/russian.txt -- build/ui/vendilo
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
SHARED = os.environ.get("VENDILO_ORCA_TOOLS",
                        os.path.join(HERE, "..", "..", "..", "shared", "tools", "orca"))
SESSION = os.path.join(SHARED, "..", "atspi", "session.sh")
LAUNCH = os.path.join(HERE, "orca_with_voice.py")

if "SESSION_DIR" not in os.environ:
    os.execv(SESSION, [SESSION, "--", "/usr/bin/python3", os.path.abspath(__file__)] + sys.argv[1:])

voice = None
args = sys.argv[1:]
if "--voice" in args[: args.index("--") if "--" in args else len(args)]:
    i = args.index("--voice")
    voice = args[i + 1]
    del args[i:i + 2]
sys.argv = [sys.argv[0]] + args

sys.path.insert(0, SHARED)
import hear  # noqa: E402

_start = hear.start


def start(cmd, log, env=None):
    # Orca is started through its launcher; with a voice, through ours, which wraps it.
    if voice and any(str(c).endswith("orca_run.py") for c in cmd):
        env = dict(env or os.environ)
        env["VENDILO_ORCA_VOICE"] = voice
        cmd = ["/usr/bin/python3", LAUNCH, os.path.join(SHARED, "orca_run.py")] + list(cmd[2:])
    return _start(cmd, log, env)


hear.start = start
sys.exit(hear.main())
