#!/usr/bin/python3
"""orca_with_voice.py - runs ../shared/tools/orca/orca_run.py with Orca's default voice set to
the language in $VENDILO_ORCA_VOICE: the voice family that Orca's Preferences store when a Person
of that language is chosen (name and language of the synthesizer's voice).
usage: orca_with_voice.py ORCA_RUN PREFS_DIR DEBUG_FILE   (started by hear_voice.py)"""
import runpy
import sys

from orca import acss, settings, settings_manager

lang = __import__("os").environ["VENDILO_ORCA_VOICE"]
voices = dict(settings.voices)
voices[settings.DEFAULT_VOICE] = acss.ACSS(
    {"established": True,
     acss.ACSS.FAMILY: {"name": lang, "lang": lang, "dialect": "", "variant": None}})
_activate = settings_manager.SettingsManager.activate


def activate(self, prefsDir=None, customSettings={}):
    return _activate(self, prefsDir, dict(customSettings, voices=voices))


settings_manager.SettingsManager.activate = activate
orca_run = sys.argv[1]
sys.argv = [orca_run] + sys.argv[2:]
runpy.run_path(orca_run, run_name="__main__")
