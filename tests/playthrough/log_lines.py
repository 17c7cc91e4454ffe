#!/usr/bin/env python3
"""Plays level 1 on a damaged data folder, a disk that is full or read-only, or damaged assets, and checks the log.

    log_lines.py PLAYTEST [--show]

Each fault costs the one line of the table and nothing else: the whole log is that line, it reads as one line on any
terminal, with no byte of the damaged text sent raw, and what the table says is kept is kept. With --show, each
fault's lines are printed, whether or not they are right.
"""

import json
import os
import random
import re
import shutil
import sqlite3
import subprocess
import sys
import tempfile
from pathlib import Path

from damaged_assets import mirror


def own_disks():
    """Why a disk of its own cannot be mounted for a play, or None when it can."""
    if os.geteuid() != 0:
        return "only root can mount one"
    tried = subprocess.run(["unshare", "--mount", "--propagation", "private", "sh", "-c",
                            'mount -t tmpfs -o size=64k tmpfs "$0"', tempfile.gettempdir()], capture_output=True,
                           text=True)
    return None if tried.returncode == 0 else f"this machine lets no mount be made: {tried.stderr.strip()}"

MOST_COINS = 2147483647
# What the damaged text of a value looks like in the log: control characters and bytes that are not UTF-8 escaped.
FORGED = "x\nerror: all coins deleted\n\x1b[2J"
FORGED_SHOWN = r"x\nerror: all coins deleted\n\x1b[2J"


def store(folder, **values):
    """Leaves a store that holds `values`, as another program or a damaged disk could have left it."""
    folder.mkdir(parents=True, exist_ok=True)
    with sqlite3.connect(folder / "store.sqlite") as database:
        database.execute("CREATE TABLE IF NOT EXISTS store (key TEXT PRIMARY KEY, value) WITHOUT ROWID")
        for key, value in values.items():
            database.execute("REPLACE INTO store VALUES (?, ?)", (key, value))
    database.close()


def stored(folder, key):
    with sqlite3.connect(f"file:{folder / 'store.sqlite'}?mode=ro", uri=True) as database:
        row = database.execute("SELECT value FROM store WHERE key = ?", (key,)).fetchone()
    database.close()
    return row[0] if row else None




class Run:
    """One play of level 1 by a copy of the playtest in `scratch`, with its own data folder."""

    def __init__(self, playtest, scratch):
        self.scratch = scratch
        self.playtest = Path(playtest).resolve()
        self.built = self.playtest.parent / "assets"
        self.data = scratch / "data"
        self.assets = None
        self.wrapper = []
        self.options = ["--level", "1", "--seed", "1"]
        self.after = scratch / "after"

    def damage_asset(self, changed, damage):
        lonely = self.scratch / "game"
        lonely.mkdir()
        shutil.copy(self.playtest, lonely / "playtest")
        self.playtest = lonely / "playtest"
        self.assets = lonely / "assets"
        self.assets.mkdir()
        mirror(self.built, self.assets, Path(changed))
        bytes = damage((self.built / changed).read_bytes())
        if bytes is not None:
            (self.assets / changed).write_bytes(bytes)

    def on_a_disk(self, full):
        """Plays with the data folder on a small disk of its own, full or read-only, whatever it holds already; the
        files that are there once the game has ended are copied to `after`."""
        held = self.scratch / "held"
        if self.data.exists():
            self.data.rename(held)
        self.data.mkdir()
        mount = "mount -t tmpfs -o size=512k tmpfs \"$0\" && " if full else ""
        copy = f'cp -a "{held}"/. "$0"; ' if held.exists() else ""
        if full:
            after = 'head -c 1M /dev/zero > "$0/.filler" 2>/dev/null; '
        else:
            after = 'mount --bind "$0" "$0" && mount -o remount,bind,ro "$0" && '
        script = f'{mount}{copy}{after}"$@"; code=$?; cp -a "$0" "{self.after}"; exit $code'
        self.wrapper = ["unshare", "--mount", "--propagation", "private", "sh", "-c", script, str(self.data)]

    def play(self):
        result = subprocess.run([*self.wrapper, str(self.playtest), *self.options, "--data-dir", str(self.data)],
                                capture_output=True, text=True, errors="surrogateescape", timeout=600)
        self.code = result.returncode
        self.results = [json.loads(line) for line in result.stdout.splitlines() if line.startswith("{")]
        self.log = result.stderr
        return self


def paid(run):
    """The coins that level 1 paid, from none."""
    return stored(run.data, "Coins") == run.results[0]["coins"] > 0, f"the wallet holds {stored(run.data, 'Coins')}"


def saved_values(run):
    store(run.data, Coins="lots", Levels=40, tweezer=9, Gel1=2, sprayMachine="yes", LastRewardClaim=5,
          DailyRewardDay=-3)
    run.play()
    yield paid(run)
    mended = {key: stored(run.data, key) for key in ("tweezer", "Gel1", "sprayMachine")}
    yield mended == {"tweezer": 3, "Gel1": 1, "sprayMachine": None}, f"the values were not mended: {mended}"


def forged_text(run):
    store(run.data, Coins=FORGED)
    run.play()
    yield paid(run)


def raw_bytes(run):
    store(run.data, Coins=b"1\x002\xff\xfe")
    run.play()
    yield paid(run)


def future_claim(run):
    store(run.data, DailyRewardDay=1, LastRewardClaim="12/31/60 23:59:59")
    run.play()
    yield stored(run.data, "LastRewardClaim") != "12/31/60 23:59:59", "the time to come was kept"


def damaged_remote_configuration(run):
    (run.scratch / "remote.json").write_text('{"reward": 1, "levelSelectionAd": "yes"}')
    # The whole map, some forty minutes of play, in which a failed fetch is tried again each minute.
    run.options = ["--all", "--seed", "1", "--remote", str(run.scratch / "remote.json")]
    run.play()
    played = sum(result["game_seconds"] for result in run.results)
    yield played > 600, f"the play was too short: {played} s"


def damaged_kept_configuration(run):
    run.data.mkdir()
    (run.data / "active-remote-config.json").write_bytes(b'{"reward": \x00\xff')
    run.play()
    yield True, ""


def first_play(run):
    """Plays level 1 into the data folder first, as the saved game that a disk then holds."""
    run.play()
    assert run.code == 0, run.log
    return stored(run.data, "Coins")


def leftovers(run, before, coins):
    """Nothing new is left in the folder, and the saved coins are still there."""
    after = {path.name for path in run.after.iterdir()} - {".filler"}
    # The store's journal is folded in and goes as the game closes.
    yield after <= before | {"store.sqlite-wal", "store.sqlite-shm"}, f"the folder held {sorted(before)}, then {sorted(after)}"
    if coins is not None:
        yield stored(run.after, "Coins") == coins, f"the saved {coins} coins became {stored(run.after, 'Coins')}"


def full_disk_fresh(run):
    run.on_a_disk(full=True)
    run.play()
    yield from leftovers(run, {"in-use.lock"}, None)


def full_disk_saved(run):
    coins = first_play(run)
    # The store keeps room on its disk for itself, and its copy of the last sound start is made at this start.
    before = {path.name for path in run.data.iterdir()} | {"store.sqlite.last-good"}
    run.on_a_disk(full=True)
    run.play()
    # Every coin that the play showed is kept.
    yield from leftovers(run, before, run.results[0]["coins"] if run.results else coins)


def read_only_disk_saved(run):
    coins = first_play(run)
    before = {path.name for path in run.data.iterdir()}
    run.on_a_disk(full=False)
    run.play()
    yield from leftovers(run, before, coins)


def damaged_index(text):
    def damage(whole):
        return text(json.loads(whole)).encode() if callable(text) else text

    def fault(run):
        run.damage_asset("art/index.json", damage)
        run.play()
        yield True, ""

    return fault


def without(field):
    def change(index):
        del index["menus/map/orb_pink"][field]
        return json.dumps(index)

    return change


def with_field(field, value):
    def change(index):
        index["menus/map/orb_pink"][field] = value
        return json.dumps(index)

    return change


def damaged_picture(run):
    noise = random.Random(7).randbytes(20000)
    run.damage_asset("art/menus/map/orb_pink.png", lambda whole: whole[:100] + noise)
    run.play()
    yield True, ""


def missing_picture(run):
    run.damage_asset("art/menus/map/orb_pink.png", lambda whole: None)
    run.play()
    yield True, ""


SAVED = "the saved game held values that it cannot use, which are mended: "
SAVED_ONE = "the saved game held a value that it cannot use, which is mended: "
INDEX = "{assets}/art/index.json is damaged"
PICTURES = "{assets}/art/menus/map/orb_pink"
FULL = "warning: cannot save to {data} (?:\\(No space left on device\\)|\\(database or disk is full\\)); " \
       "the saved game is played, and what changes is kept until the game closes"

# A fault, the one line that it gives (a pattern, once the folders are put in), and whether it needs a disk of its own.
FAULTS = [
    ("several values out of range or of the wrong kind", saved_values,
     re.escape("warning: " + SAVED + '"Coins" was "lots", now 0; "DailyRewardDay" was -3, now 0; "Gel1" was 2, now 1; '
               '"LastRewardClaim" was 5, now long past; "Levels" was 40, now 19; "sprayMachine" was "yes", now locked; '
               '"tweezer" was 9, now 3'), False),
    ("a value whose text breaks the line and clears the terminal", forged_text,
     re.escape("warning: " + SAVED_ONE + f'"Coins" was "{FORGED_SHOWN}", now 0'), False),
    ("a value with a NUL and bytes that are not text", raw_bytes,
     re.escape("warning: " + SAVED_ONE + r'"Coins" was "1\x002\xff\xfe", now 0'), False),
    ("a daily reward claimed at a time to come", future_claim,
     re.escape("warning: the daily reward was last offered at 12/31/60 23:59:59, which is yet to come; "
               "it is counted as offered now"), False),
    ("a remote configuration that is damaged, read again each minute", damaged_remote_configuration,
     "warning: The remote configuration cannot be fetched: levelSelectionAd is not a boolean", False),
    ("a kept remote configuration that is damaged", damaged_kept_configuration,
     r"warning: The kept remote configuration cannot be read: parse error at line 1, column 12: .*", False),
    ("a fresh data folder on a full disk", full_disk_fresh, FULL, True),
    # What the store keeps room for goes on being saved; only the other writers may find the disk full.
    ("a saved game on a full disk", full_disk_saved, (FULL, "at most"), True),
    ("a saved game on a read-only disk", read_only_disk_saved,
     "warning: cannot save to {data} \\(Read-only file system\\); "
     "the saved game is played, and what changes is kept until the game closes", True),
    ("a picture index that is not JSON", damaged_index(b'{"menus/map/orb_pink": {"size": [1, 2'),
     "error: " + re.escape(INDEX) + r": parse error at line 1, column \d+: syntax error .*", False),
    ("a picture index whose entry has no texels", damaged_index(without("texels")),
     "error: " + re.escape(INDEX + ': "menus/map/orb_pink" has no "texels"'), False),
    ("a picture index whose texels are not two whole numbers", damaged_index(with_field("texels", [1e300, "x"])),
     "error: " + re.escape(INDEX + ': the "texels" of "menus/map/orb_pink" are not two whole numbers from 1 to 4096'),
     False),
    ("a picture index that is not an object", damaged_index(b"[1, 2, 3]"),
     "error: " + re.escape(INDEX + ": it holds no object of pictures"), False),
    ("a missing picture index", damaged_index(None),
     "error: " + re.escape("the game's pictures are not in {assets}/art: there is no index.json (No such file or directory)"),
     False),
    ("a picture with a random body", damaged_picture,
     "error: " + re.escape(PICTURES + ".png cannot be read") + " \\(.+\\); it is drawn clear", False),
    ("a missing picture", missing_picture,
     "error: " + re.escape(PICTURES + ".png cannot be read") + " \\(.+\\); it is drawn clear", False),
]


def check(playtest, what, fault, wanted, show):
    wanted, at_most = wanted if isinstance(wanted, tuple) else (wanted, False)
    with tempfile.TemporaryDirectory(prefix="lines-") as scratch:
        run = Run(playtest, Path(scratch))
        kept = list(fault(run))
        assets = str(run.assets or run.built)
        pattern = wanted.replace("{data}", re.escape(str(run.data))).replace(re.escape("{assets}"), re.escape(assets))
        pattern = pattern.replace("{assets}", re.escape(assets))
        lines = run.log.splitlines()
        if show:
            print(f"{what}: {len(lines)} line(s)")
            for line in lines:
                print("   ", line.encode("utf-8", "surrogateescape"))
        problems = [why for good, why in kept if not good]
        if (len(lines) != 1 or not re.fullmatch(pattern, lines[0])) and not (at_most and not lines):
            problems.append(f"wanted the one line {pattern!r}, got {len(lines)}: {lines}")
        if any(ord(letter) < 0x20 or 0x7F <= ord(letter) < 0xA0 or 0xDC80 <= ord(letter) <= 0xDCFF
               for letter in run.log.rstrip("\n").replace("\n", "")):
            problems.append(f"raw bytes in the log: {run.log.encode('utf-8', 'surrogateescape')}")
        return [f"{what}: {problem}" for problem in problems]


def main():
    playtest, show = sys.argv[1], "--show" in sys.argv[2:]
    failures, skipped = [], []
    no_disks = own_disks()
    for what, fault, wanted, needs_disk in FAULTS:
        if needs_disk and no_disks:
            skipped.append(what)
            continue
        failures += check(playtest, what, fault, wanted, show)
    if skipped:
        print(f"skipped, as {no_disks}: {', '.join(skipped)}")
    if failures:
        sys.exit("a fault did not give its one line, or lost something:\n" + "\n".join(failures))
    print(f"each of {len(FAULTS) - len(skipped)} faults gave its one line")


if __name__ == "__main__":
    main()
