#!/usr/bin/env python3
"""Plays level 1 with one picture or sound of the build damaged or missing, and checks that the playtest fails on it.

    damaged_assets.py PLAYTEST

The game draws a picture that cannot be read as a clear one, and plays nothing for such a sound; either is one error
in the log naming the file, and the playtest, which counts errors, must then fail.
"""

import json
import os
import random
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

# Shown on the map, and heard at its first button, on the way to level 1.
PICTURE = Path("art/menus/map/orb_pink.png")
SOUND = Path("sound/effects/button_click.wav")


def mirror(built, folder, changed):
    """Links `folder` to the built assets, but for the file `changed`, which is left for the caller to write."""
    for entry in built.iterdir():
        if entry.name == changed.parts[0] and len(changed.parts) > 1:
            (folder / entry.name).mkdir()
            mirror(entry, folder / entry.name, Path(*changed.parts[1:]))
        elif entry.name != changed.parts[0]:
            (folder / entry.name).symlink_to(entry)


def play_with(playtest, changed, damage):
    with tempfile.TemporaryDirectory(prefix="damaged-") as scratch:
        lonely = Path(scratch) / "playtest"
        shutil.copy(playtest, lonely)
        (Path(scratch) / "assets").mkdir()
        built = Path(playtest).resolve().parent / "assets"
        mirror(built, Path(scratch) / "assets", changed)
        whole = (built / changed).read_bytes()
        bytes = damage(whole)
        if bytes is not None:
            (Path(scratch) / "assets" / changed).write_bytes(bytes)
        result = subprocess.run([lonely, "--level", "1"], capture_output=True, text=True, timeout=300)
        lines = [json.loads(line) for line in result.stdout.splitlines() if line.startswith("{")]
        return result.returncode, lines, result.stderr.splitlines()


def main():
    playtest = sys.argv[1]
    noise = random.Random(7).randbytes(20000)
    cases = [
        ("a picture with a random body", PICTURE, lambda whole: whole[:100] + noise),
        ("a missing picture", PICTURE, lambda whole: None),
        ("a sound with a random body", SOUND, lambda whole: whole[:12] + noise),
        ("a sound cut short", SOUND, lambda whole: whole[:len(whole) // 2]),
        ("a missing sound", SOUND, lambda whole: None),
    ]
    failures = []
    for what, changed, damage in cases:
        code, lines, errors = play_with(playtest, changed, damage)
        named = [line for line in errors if changed.stem in line]
        if code == 0 or not lines or lines[0]["errors"] < 1 or len(named) != 1:
            failures.append(f"{what}: exit {code}, lines {lines[:1]}, log {errors[:5]}")
    if failures:
        sys.exit("the playtest did not fail on a damaged asset, or not in one line naming it:\n" + "\n".join(failures))
    print(f"the playtest failed on each of {len(cases)} damaged assets, naming it once")


if __name__ == "__main__":
    main()
