#!/usr/bin/env python3
"""Plays the whole map on a data folder of 200 KB, then fills what is left of it, as other files or programs would, and
plays the map twice more. Each session must keep in the store every coin it showed, and start from what the one before
kept. The full disk costs at most the one line about the folder, said by whichever writer finds it full first (the
events, which keep no room of their own); the store loses nothing. A game started on a fresh folder of that full
disk says once that it cannot save, and leaves no store behind.

    small_disk.py PLAYTEST

A folder that small is a disk of its own in memory, which needs root to mount; elsewhere the test is skipped, and says
why.
"""

import json
import os
import sqlite3
import subprocess
import sys
import tempfile
from contextlib import closing
from pathlib import Path

SKIPPED = 77


def stored_coins(data):
    if not (data / "store.sqlite").exists():
        return None
    with closing(sqlite3.connect(f"file:{data / 'store.sqlite'}?mode=ro", uri=True)) as store:
        row = store.execute("SELECT value FROM store WHERE key = 'Coins'").fetchone()
    return row[0] if row else None


def fill(folder):
    """Writes a file into the folder until the disk takes no more."""
    filler = os.open(folder / "filler", os.O_WRONLY | os.O_CREAT | os.O_APPEND)
    try:
        while os.write(filler, bytes(4096)):
            pass
    except OSError:
        pass
    finally:
        os.close(filler)


def main(playtest):
    if os.geteuid() != 0:
        print("skipped: mounting a disk of 200 KB needs root")
        return SKIPPED
    with tempfile.TemporaryDirectory() as scratch:
        disk = Path(scratch) / "disk"
        disk.mkdir()
        mounted = subprocess.run(["mount", "-t", "tmpfs", "-o", "size=200k", "tmpfs", str(disk)], capture_output=True,
                                 text=True)
        if mounted.returncode != 0:
            print(f"skipped: a disk of 200 KB cannot be mounted here: {mounted.stderr.strip()}")
            return SKIPPED
        try:
            data = disk / "data"
            failures = []
            for session in ("first", "second, on a full disk", "third, on a full disk"):
                if session != "first":
                    fill(disk)
                result = subprocess.run([playtest, "--all", "--data-dir", str(data)], capture_output=True, text=True,
                                        timeout=900)
                lines = [json.loads(line) for line in result.stdout.splitlines() if line.startswith("{")]
                about_store = [line for line in result.stderr.splitlines()
                               if "saved game" in line or "cannot save" in line]
                shown, kept = lines[-1]["coins"] if lines else None, stored_coins(data)
                print(f"{session} session: {len(lines)} levels, showed {shown} coins, the store kept {kept}; "
                      f"{len(about_store)} lines of the store")
                if result.returncode != 0 or len(lines) != 25:
                    failures.append(f"the {session} session did not play the map: {result.stderr}")
                if shown != kept:
                    failures.append(f"the {session} session showed {shown} coins and kept {kept}")
                if len(about_store) > 1 or any("cannot save to" not in line for line in about_store):
                    failures += [f"the {session} session said: {line}" for line in about_store]
            # A fresh folder on the full disk has no room for a store: that is said once, and nothing is made of it.
            fresh = disk / "fresh"
            result = subprocess.run([playtest, "--level", "1", "--data-dir", str(fresh)], capture_output=True,
                                    text=True, timeout=900)
            about_store = [line for line in result.stderr.splitlines() if "saved game" in line or "cannot save" in line]
            left = sorted(path.name for path in fresh.glob("store.sqlite*"))
            print(f"a fresh folder on the full disk: {len(about_store)} lines of the store, and it left {left}")
            if len(about_store) != 1 or "cannot save" not in about_store[0] or left:
                failures.append(f"a fresh folder on the full disk gave {about_store} and left {left}")
        finally:
            subprocess.run(["umount", str(disk)])
    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
