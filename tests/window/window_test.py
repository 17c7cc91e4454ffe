"""The game as a player starts it: build/pamper in a real window, clicked by a real mouse.

    window_test.py PROGRAM CASE OUTPUT_FOLDER [PLAYTEST]

Each case is one test of ctest. Pictures and the game's log stay in the output folder.
"""

import json
import os
import random
import shutil
import sqlite3
import subprocess
import sys
import tempfile
import time
from contextlib import closing
from pathlib import Path

from real_window import Display, Failure, Game, record_play, wait_for

# Where the buttons stand on the game's 720x1280 screen, from its top left.
DAILY_CLAIM = (360, 990)
FIRST_LEVEL = (226, 820)
# The settings button of the map is lilac when nothing lies over it.
SETTINGS = (651, 63)
LILAC = "B79CFF"
# The left end of the daily reward's claim button, which is mint.
DAILY_CLAIM_EDGE = (200, 990)
MINT = "6FE0C2"
DAILY_PAY_OF_THE_FIRST_DAY = 100
NO_THANKS = (360, 1108)
# The map's shop, its first page's second gel look, which costs 120 coins, and the page's buy button.
SHOP = (536, 66)
SECOND_GEL = (273, 990)
BUY = (360, 1196)
# Shown open, the shop's card of that look has a mint band where the map is dark; the buy button's left end is mint.
BUY_EDGE = (150, 1196)
SECOND_GEL_PRICE = 120
# The Home button of a level.
LEVEL_HOME = (66, 64)
# The Yes of the quit prompt.
EXIT_YES = (486, 876)


def expect_coins_on_restart(program, display, data, output, coins, when):
    """Starts the game again on `data`: the map comes with no daily reward on the same day, and the coins are kept."""
    game = Game(program, display, data, output)
    try:
        wait_for("the map, with no daily reward on the same day", lambda: game.shows(*SETTINGS, LILAC), 30)
        game.picture(f"map-{when.replace(' ', '-')}")
        if game.stored("Coins") != coins:
            raise Failure(f"the coins {when} are {game.stored('Coins')}, not {coins}")
    finally:
        game.kill()


def starts_shows_the_map_and_takes_a_click(program, output):
    display = Display()
    data = Path(tempfile.mkdtemp(prefix="data-", dir=output))
    try:
        game = Game(program, display, data, output)
        try:
            # The map stores that every level is open when it starts, and then offers the day's coins.
            wait_for("the map", lambda: game.stored("GameLevels") == 24, 30)
            wait_for("the daily reward", lambda: game.shows(*DAILY_CLAIM_EDGE, MINT), 10)
            game.picture("map-with-daily-reward")
            if game.shows(*SETTINGS, LILAC):
                raise Failure("the daily reward does not cover the map")
            game.tap(*DAILY_CLAIM)
            wait_for("the day's coins", lambda: game.stored("Coins") == DAILY_PAY_OF_THE_FIRST_DAY, 10)
            # The popup goes after its coin flight; until then a press on the level does nothing.
            wait_for("the map to come clear", lambda: game.shows(*SETTINGS, LILAC), 10)
            clicked_level = lambda: any(name.endswith("L_1_Selection_Pressed") for name in game.events())
            wait_for("level 1 to start", lambda: clicked_level() or game.tap(*FIRST_LEVEL) or clicked_level(), 20)
            game.picture("level-1-loading")
            if game.quit() != 0:
                raise Failure(f"the game did not end cleanly:\n{game.log()}")
        finally:
            game.kill()

        # What was kept is there after a restart, and after the game is killed at any moment.
        for restart in ("after quitting", "after a kill"):
            expect_coins_on_restart(program, display, data, output, DAILY_PAY_OF_THE_FIRST_DAY, restart)
    finally:
        display.close()


def plays_on_whatever_its_data_folder_holds(program, output):
    display = Display()
    try:
        # A store that is no database is set aside, and the game starts afresh.
        damaged = output / "damaged"
        damaged.mkdir()
        (damaged / "store.sqlite").write_bytes(os.urandom(5000))
        game = Game(program, display, damaged, output)
        try:
            wait_for("the map", lambda: game.stored("GameLevels") == 24, 30)
            if not (damaged / "store.sqlite.damaged").exists():
                raise Failure("the damaged store was not set aside")
        finally:
            game.kill()

        # Where nothing can be written, play goes on in memory.
        unwritable = output / "a-file"
        unwritable.write_text("not a folder")
        game = Game(program, display, unwritable, output)
        try:
            wait_for("the daily reward on the map", lambda: game.shows(*DAILY_CLAIM_EDGE, MINT), 30)
            game.tap(*DAILY_CLAIM)
            wait_for("the map to come clear", lambda: game.shows(*SETTINGS, LILAC), 10)
            if "cannot save" not in game.log():
                raise Failure(f"nothing was said of the data folder:\n{game.log()}")
            if game.quit() != 0:
                raise Failure(f"the game did not end cleanly:\n{game.log()}")
        finally:
            game.kill()
    finally:
        display.close()


def replays_what_the_playtest_did(program, output, playtest):
    # The playtest unlocks the bottom lips with an ad on its way to their level; the real game, given the same seed and
    # the same pointer events in real time, must end up with the same unlock.
    recording = output / "bottom-lips.jsonl"
    record_play(playtest, ["--category", "bottom-lips"], recording)
    display = Display()
    try:
        game = Game(program, display, output / "data", output, seed=1)
        try:
            # The playtest's first move is to decline the daily reward.
            unlocked = lambda: game.stored("Bottom_Lips_Selection") == 1
            game.replay(recording, ready=lambda: game.shows(*DAILY_CLAIM_EDGE, MINT), until=unlocked)
            wait_for("the unlock", unlocked, 10)
            game.picture("after-the-replay")
            if not any(name.endswith("Rewarded_Shown") for name in game.events()):
                raise Failure(f"no rewarded ad was shown: {game.events()}")
        finally:
            game.kill()
    finally:
        display.close()


def replays_level_one_to_the_claim_and_keeps_the_coins(program, output, playtest):
    # The playtest plays level 1 to its claim; the real game, clicked the same way in real time, must pay the same
    # coins and still hold them after a restart. The playtest plays at the pace that software drawing gives the real
    # window, so that a rub that takes so many frames there takes as many here.
    recording = output / "level-1.jsonl"
    lines = record_play(playtest, ["--level", "1", "--fps", "15"], recording)
    if not lines or not lines[0]["finished"]:
        raise Failure(f"the playtest did not finish level 1: {lines}")
    pay = lines[0]["coins"]
    display = Display()
    try:
        data = output / "data"
        game = Game(program, display, data, output, seed=1)
        try:
            paid = lambda: game.stored("Coins") == pay
            game.replay(recording, ready=lambda: game.shows(*DAILY_CLAIM_EDGE, MINT), until=paid)
            wait_for(f"the claim of {pay} coins", paid, 15)
            game.picture("level-1-claimed")
            if game.quit() != 0:
                raise Failure(f"the game did not end cleanly:\n{game.log()}")
        finally:
            game.kill()

        expect_coins_on_restart(program, display, data, output, pay, "after the restart")
    finally:
        display.close()


def replays_the_leg_level_to_its_claim(program, output, playtest):
    # The leg's wax strip peels only while it is held, and on from where each hold left it: the real game, held as the
    # playtest held it, must peel it off and go on through every step of the leg to the claim.
    recording = output / "level-6.jsonl"
    lines = record_play(playtest, ["--level", "6", "--fps", "15"], recording)
    if not lines or not lines[0]["finished"]:
        raise Failure(f"the playtest did not finish level 6: {lines}")
    pay = lines[0]["coins"]
    display = Display()
    try:
        game = Game(program, display, output / "data", output, seed=1)
        try:
            paid = lambda: game.stored("Coins") == pay
            game.replay(recording, ready=lambda: game.shows(*DAILY_CLAIM_EDGE, MINT), until=paid)
            try:
                wait_for(f"the claim of {pay} coins", paid, 15)
            finally:
                game.picture("level-6-at-the-end")
            if game.unseen_presses:
                raise Failure(f"{len(game.unseen_presses)} presses were made without the window showing what the "
                              f"playtest saw there, the first at {game.unseen_presses[0]['t']:.1f} s")
            if game.unsent_lifts:
                raise Failure(f"{len(game.unsent_lifts)} fingers were lifted before the window's game had sent what "
                              f"the playtest's had, the first at {game.unsent_lifts[0]['t']:.1f} s")
        finally:
            game.kill()
    finally:
        display.close()


def set_stored(data, **values):
    """Changes the store of a game that is not running, as a damaged or edited file would be."""
    # Closed here, not whenever Python gets round to it: the last connection to go takes the -wal and -shm with it.
    with closing(sqlite3.connect(data / "store.sqlite")) as store, store:
        for key, value in values.items():
            if value is None:
                store.execute("DELETE FROM store WHERE key = ?", (key,))
            else:
                store.execute("REPLACE INTO store VALUES (?, ?)", (key, value))


def buy_the_second_gel(game):
    """Opens the shop, chooses the look and buys it, each tap once what it is aimed at is drawn."""
    game.tap(*SHOP)
    wait_for("the shop", lambda: game.shows(*SECOND_GEL, MINT), 20)
    game.tap(*SECOND_GEL)
    wait_for("the buy button", lambda: game.shows(*BUY_EDGE, MINT), 20)
    game.tap(*BUY)


def keeps_a_claim_or_a_purchase_killed_right_after_it(program, output):
    display = Display()
    data = output / "data"
    try:
        # The day's coins are kept in the frame of the tap on Claim, before they are shown flying.
        game = Game(program, display, data, output)
        try:
            wait_for("the daily reward", lambda: game.shows(*DAILY_CLAIM_EDGE, MINT), 30)
            game.tap(*DAILY_CLAIM)
            tapped = time.monotonic()
            wait_for("the day's coins", lambda: game.stored("Coins") == DAILY_PAY_OF_THE_FIRST_DAY, 10, every=0.02)
            print(f"the day's coins were kept {time.monotonic() - tapped:.2f} s after the tap ended")
            if not game.shows(*DAILY_CLAIM_EDGE, MINT):
                raise Failure("the day's coins were kept only when the popup went")
        finally:
            game.kill()
        expect_coins_on_restart(program, display, data, output, DAILY_PAY_OF_THE_FIRST_DAY, "after a kill at the claim")

        # A look bought with coins: killed at once, or a moment later, the store holds the price paid and the look,
        # or neither. The last kill comes as soon as the look is seen kept: on a machine so busy that the game took
        # none of the others in time, it still shows that the shop was found.
        outcomes = []
        for delay in (0, 0.02, 0.05, 0.1, 0.3, "kept"):
            set_stored(data, Coins=1000, Gel1=None, gel=None)
            game = Game(program, display, data, output)
            try:
                wait_for("the map", lambda: game.shows(*SETTINGS, LILAC), 30)
                buy_the_second_gel(game)
                if delay == "kept":
                    wait_for("the look", lambda: game.stored("Gel1") == 1, 10, every=0.02)
                else:
                    time.sleep(delay)
            finally:
                game.kill()
            kept = (game.stored("Coins"), game.stored("Gel1"), game.stored("gel"))
            if kept not in ((1000, None, None), (1000 - SECOND_GEL_PRICE, 1, 1)):
                when = "once it was kept" if delay == "kept" else f"{delay} s after the purchase"
                raise Failure(f"killed {when}, the store holds coins, look and choice {kept}")
            outcomes.append(kept[1] == 1)
        print(f"of {len(outcomes)} kills after a purchase, {sum(outcomes)} came after it was kept, the others before")
        if not any(outcomes):
            game.picture("no-purchase")
            raise Failure("no purchase was made: the shop was not where it was looked for")
    finally:
        display.close()


def refuses_a_second_copy_on_the_same_folder(program, output):
    display = Display()
    data = output / "data"
    try:
        # A lock file that is a folder neither stops the game saving nor lets a second copy in; nor does deleting it
        # while the game plays.
        (data / "in-use.lock").mkdir(parents=True)
        first = Game(program, display, data, output)
        try:
            wait_for("the daily reward", lambda: first.shows(*DAILY_CLAIM_EDGE, MINT), 30)
            env = dict(os.environ, DISPLAY=display.name)
            started = time.monotonic()
            fails_in_one_line([str(program), "--data-dir", str(data)], env, "another copy")
            if time.monotonic() - started > 5:
                raise Failure("the second copy took its time to give up")
            (data / "in-use.lock").rmdir()
            fails_in_one_line([str(program), "--data-dir", str(data)], env, "another copy")
            # The first plays on, and pays its claim.
            first.tap(*DAILY_CLAIM)
            wait_for("the day's coins", lambda: first.stored("Coins") == DAILY_PAY_OF_THE_FIRST_DAY, 10)
            lines = [line for line in first.log().splitlines() if line.startswith(("warning:", "error:"))]
            if any("cannot save" in line or "cannot hold" in line for line in lines):
                raise Failure(f"the first copy spoke of its folder: {lines}")
        finally:
            first.kill()
        # A killed game leaves the folder free.
        again = Game(program, display, data, output)
        try:
            wait_for("the map, with no daily reward on the same day", lambda: again.shows(*SETTINGS, LILAC), 30)
        finally:
            again.kill()
    finally:
        display.close()


def set_writable(folder, writable):
    for path in [folder, *folder.iterdir()]:
        path.chmod(path.stat().st_mode | 0o200 if writable else path.stat().st_mode & ~0o222)


def read_only(folder):
    """A command prefix that runs a program with `folder` unwritable: bound read-only in a view of the mounts of its
    own for root, whom file modes do not stop, and by its modes for anyone else, until `set_writable` puts them
    back."""
    if os.geteuid() != 0:
        set_writable(folder, False)
        return []
    script = 'mount --bind "$0" "$0" && mount -o remount,bind,ro "$0" && exec "$@"'
    return ["unshare", "--mount", "--propagation", "private", "sh", "-c", script, str(folder)]


def plays_a_saved_game_from_a_folder_it_cannot_write(program, output):
    display = Display()
    data = output / "data"
    try:
        game = Game(program, display, data, output)
        try:
            wait_for("the daily reward", lambda: game.shows(*DAILY_CLAIM_EDGE, MINT), 30)
            game.tap(*DAILY_CLAIM)
            wait_for("the map to come clear", lambda: game.shows(*SETTINGS, LILAC), 10)
            if game.quit() != 0:
                raise Failure(f"the game did not end cleanly:\n{game.log()}")
        finally:
            game.kill()
        set_stored(data, Coins=880)
        before = {path.name: path.read_bytes() for path in data.iterdir()}
        game.log_path.write_text("")
        for run in ("first", "second"):
            game = Game(program, display, data, output, wrapper=read_only(data))
            try:
                # The saved day is read: no second daily reward on the same day.
                wait_for("the map, with no daily reward on the same day", lambda: game.shows(*SETTINGS, LILAC), 30)
                shop_button = "{:02X}{:02X}{:02X}".format(*game.colour_at(*SHOP))
                # The saved coins buy a look, and the shop makes way for the map; had the game started from nothing,
                # the coin shop would open over it.
                buy_the_second_gel(game)
                try:
                    wait_for("the map again", lambda: game.shows(*SETTINGS, LILAC) and game.shows(*SHOP, shop_button),
                             10)
                except Failure:
                    raise Failure("the saved coins did not buy the look") from None
                finally:
                    game.picture(f"read-only-{run}-after-buying")
                if game.quit() != 0:
                    raise Failure(f"the game did not end cleanly:\n{game.log()}")
            finally:
                game.kill()
        # The sound libraries of a machine without a sound card may say more; the game itself says one thing.
        lines = [line for line in game.log().splitlines() if line.startswith(("warning:", "error:"))]
        if len(lines) != 2 or not all("cannot save" in line for line in lines):
            raise Failure(f"wanted one line a run about the folder, got {lines}")
        after = {path.name: path.read_bytes() for path in data.iterdir()}
        if after != before:
            raise Failure(f"the folder changed: {sorted(before)} became {sorted(after)}")
    finally:
        if data.exists() and os.geteuid() != 0:
            set_writable(data, True)
        display.close()


def damage_journal(data, kind, older):
    """Damages the log of the store's last changes, `store.sqlite-wal`, as a disk or a careless hand may: its header is
    32 bytes, and each page in it comes after a header of 24."""
    journal = data / "store.sqlite-wal"
    (data / "store.sqlite-shm").unlink(missing_ok=True)
    if kind == "missing":
        journal.unlink()
        return
    blob = bytearray(journal.read_bytes())
    if kind == "truncated to nothing":
        blob = bytearray()
    elif kind == "cut off inside a page":
        blob = blob[:32 + 24 + 1000]
    elif kind == "its header damaged":
        blob[13] ^= 0x5A
    elif kind == "a page that fails its checksum":
        blob[32 + 24 + 700] ^= 1
    elif kind == "random bytes":
        blob = bytearray(os.urandom(len(blob)))
    elif kind == "from an earlier session":
        blob = bytearray(older)
    journal.write_bytes(bytes(blob))


def damage_store(data, kind):
    """Damages the store itself, its log of changes lost with it."""
    store = data / "store.sqlite"
    for side in ("store.sqlite-wal", "store.sqlite-shm"):
        (data / side).unlink(missing_ok=True)
    if kind == "truncated":
        os.truncate(store, 4096 + 100)
    elif kind == "random bytes":
        store.write_bytes(os.urandom(store.stat().st_size))
    elif kind == "a damaged block":
        blob = bytearray(store.read_bytes())
        blob[4096:8192] = os.urandom(4096)
        store.write_bytes(bytes(blob))
    elif kind == "100 MB of random bytes":
        with open(store, "wb") as out:
            for _ in range(100):
                out.write(os.urandom(1 << 20))
    elif kind == "another kind of table":
        store.unlink()
        with closing(sqlite3.connect(store)) as other:
            other.execute("CREATE TABLE store (name TEXT, coins INTEGER)")
    elif kind == "zero bytes":
        os.truncate(store, 0)


JOURNAL_DAMAGE = {"missing": 0, "truncated to nothing": 0, "cut off inside a page": 1, "its header damaged": 1,
                  "a page that fails its checksum": 1, "random bytes": 1, "from an earlier session": 1}
STORE_DAMAGE = ("truncated", "random bytes", "a damaged block", "100 MB of random bytes", "another kind of table",
                "zero bytes")


def keeps_its_coins_whatever_befalls_its_files(program, output, share):
    display = Display()
    report, failures = [], []
    try:
        cases = [("journal", kind) for kind in JOURNAL_DAMAGE] + [("store", kind) for kind in STORE_DAMAGE]
        for what, kind in share.of(cases):
            data = output / f"{what}-{kind.replace(' ', '-')}"
            # A claim, then a purchase in a later session, each ended by a kill. The log of changes that the purchase
            # left is what the damage meets; the store is damaged after a third session that starts soundly and keeps
            # its copy.
            game = Game(program, display, data, output)
            try:
                wait_for("the daily reward", lambda: game.shows(*DAILY_CLAIM_EDGE, MINT), 30)
                game.tap(*DAILY_CLAIM)
                wait_for("the day's coins", lambda: game.stored("Coins") == DAILY_PAY_OF_THE_FIRST_DAY, 10)
            finally:
                game.kill()
            older = (data / "store.sqlite-wal").read_bytes()
            set_stored(data, Coins=1000)
            game = Game(program, display, data, output)
            try:
                wait_for("the map", lambda: game.shows(*SETTINGS, LILAC), 30)
                buy_the_second_gel(game)
                wait_for("the look", lambda: game.stored("Gel1") == 1, 10)
            finally:
                game.kill()
            kept = tuple(game.stored(key) for key in ("Coins", "Gel1", "gel"))
            if what == "journal":
                damage_journal(data, kind, older)
            else:
                game = Game(program, display, data, output)
                try:
                    wait_for("the map", lambda: game.shows(*SETTINGS, LILAC), 30)
                finally:
                    game.kill()
                damage_store(data, kind)
            game.log_path.write_text("")
            game = Game(program, display, data, output)
            try:
                # The day's claim is kept: no daily reward shows.
                wait_for("the map, with no daily reward on the same day", lambda: game.shows(*SETTINGS, LILAC), 30)
                held = tuple(game.stored(key) for key in ("Coins", "Gel1", "gel"))
            except Failure as failure:
                held = str(failure)
            finally:
                game.kill()
            lines = [line for line in game.log().splitlines() if line.startswith(("warning:", "error:"))]
            report.append(f"{what} {kind}: {len(lines)} lines")
            wanted = JOURNAL_DAMAGE[kind] if what == "journal" else 1
            if held != kept or len(lines) != wanted:
                failures.append(f"with the {what} {kind}, the game went on from {held} of {kept}, saying {lines}")
        print(f"{share}: " + "; ".join(report))
        if failures:
            raise Failure("; ".join(failures))
    finally:
        display.close()


class Skipped(Exception):
    """The machine cannot run the case; it says why."""


SKIPPED = 77


class DiskImage:
    """A small ext4 disk in a file, mounted through a loop device. A copy of the file taken while the game plays is what
    the disk would hold if the power failed at that moment: what the game has only written, and not waited for, is
    still in the memory of the running system, and not in the file."""

    def __init__(self, path, mount_point, megabytes=32):
        if os.geteuid() != 0:
            raise Skipped("mounting a disk image needs root")
        missing = [tool for tool in ("mkfs.ext4", "mount", "umount") if not shutil.which(tool)]
        if missing:
            raise Skipped(f"{', '.join(missing)} missing")
        self.path, self.mount_point = Path(path), Path(mount_point)
        with open(self.path, "wb") as image:
            image.truncate(megabytes << 20)
        subprocess.run(["mkfs.ext4", "-q", "-F", str(self.path)], check=True, capture_output=True)
        self.mount_point.mkdir(parents=True)
        mounted = subprocess.run(["mount", "-o", "loop", str(self.path), str(self.mount_point)], capture_output=True,
                                 text=True)
        if mounted.returncode != 0:
            raise Skipped(f"a loop device cannot be mounted here: {mounted.stderr.strip()}")

    def stored_after_a_power_cut(self, folder, keys):
        """Copies the disk as it stands, and reads `keys` from the game's store as the copy holds it."""
        cut = self.path.with_name("cut.img")
        shutil.copyfile(self.path, cut)
        seen = self.mount_point.with_name("cut")
        seen.mkdir(exist_ok=True)
        # The copy's journal is played back on mounting, as it would be after the power came back.
        subprocess.run(["mount", "-o", "loop", str(cut), str(seen)], check=True, capture_output=True)
        try:
            held = Path(tempfile.mkdtemp(prefix="cut-", dir=self.path.parent))
            for path in (seen / folder.relative_to(self.mount_point)).glob("store.sqlite*"):
                shutil.copyfile(path, held / path.name)
        finally:
            subprocess.run(["umount", str(seen)], check=True)
            cut.unlink()
        try:
            # A store that the disk never got, or got only in part, holds nothing.
            with closing(sqlite3.connect(held / "store.sqlite")) as store:
                values = dict(store.execute("SELECT key, value FROM store"))
        except sqlite3.DatabaseError as error:
            return f"no store that can be read ({error})"
        finally:
            shutil.rmtree(held)
        return tuple(values.get(key) for key in keys)

    def close(self):
        # A game that failed may still hold a file there for a moment: the disk is then let go as soon as it can be.
        if subprocess.run(["umount", str(self.mount_point)], capture_output=True).returncode != 0:
            subprocess.run(["umount", "--lazy", str(self.mount_point)], capture_output=True)


def keeps_every_coin_paid_when_the_power_fails(program, output, share):
    disk = DiskImage(output / "disk.img", output / "mounted")
    display = Display()
    data = disk.mount_point / "data"
    lost = []
    try:
        # The day's coins, and a look bought with coins, each cut off at moments after the store took them.
        cuts = share.of([(kind, delay) for kind in ("claim", "purchase") for delay in (0, 0.05, 0.2, 0.5, 1, 2, 3, 5)])
        for kind, delay in cuts:
            # A purchase needs the map clear, as it is once the day's coins are claimed.
            if not data.exists() and kind == "purchase":
                game = Game(program, display, data, output)
                try:
                    wait_for("the daily reward", lambda: game.shows(*DAILY_CLAIM_EDGE, MINT), 60)
                    game.tap(*DAILY_CLAIM)
                    wait_for("the day's coins", lambda: game.stored("Coins") == DAILY_PAY_OF_THE_FIRST_DAY, 30)
                finally:
                    game.kill()
            # The day's reward comes again where no claim is kept; the shop shows where one was made today.
            if data.exists() and kind == "claim":
                set_stored(data, Coins=1000, LastRewardClaim=None, DailyRewardDay=None)
            elif data.exists():
                set_stored(data, Coins=1000, Gel1=None, gel=None)
            game = Game(program, display, data, output)
            try:
                if kind == "claim":
                    wait_for("the daily reward", lambda: game.shows(*DAILY_CLAIM_EDGE, MINT), 30)
                    before = game.stored("Coins") or 0
                    game.tap(*DAILY_CLAIM)
                    wait_for("the day's coins", lambda: (game.stored("Coins") or 0) > before, 10, every=0.02)
                    keys = ("Coins",)
                else:
                    wait_for("the map", lambda: game.shows(*SETTINGS, LILAC), 30)
                    buy_the_second_gel(game)
                    wait_for("the look", lambda: game.stored("Gel1") == 1, 10, every=0.02)
                    keys = ("Coins", "Gel1", "gel")
                shown = tuple(game.stored(key) for key in keys)
                time.sleep(delay)
                held = disk.stored_after_a_power_cut(data, keys)
            finally:
                game.kill()
            if held != shown:
                lost.append(f"{kind} cut {delay} s after it was kept: the disk held {held}, the game {shown}")
        played = ", ".join(f"{kind} {delay} s" for kind, delay in cuts)
        print(f"{share}: {len(cuts)} power cuts ({played}), {len(lost)} with something lost")
        if lost:
            raise Failure("; ".join(lost))
        lines = [line for line in game.log().splitlines() if "saved game" in line or "cannot save" in line]
        if lines:
            raise Failure(f"the store spoke of trouble: {lines}")
    finally:
        display.close()
        disk.close()


def back_closes_the_settings_and_then_offers_to_quit(program, output):
    display = Display()
    try:
        game = Game(program, display, output / "data", output)
        try:
            wait_for("the daily reward", lambda: game.shows(*DAILY_CLAIM_EDGE, MINT), 30)
            game.press_back()
            wait_for("Back to close the daily reward", lambda: game.shows(*SETTINGS, LILAC), 10)
            game.tap(*SETTINGS)
            wait_for("the settings' shade", lambda: not game.shows(*SETTINGS, LILAC), 10)
            time.sleep(0.5)
            game.picture("settings")
            game.press_back()
            wait_for("Back to close the settings", lambda: game.shows(*SETTINGS, LILAC), 10)
            # Nothing else came up, behind the settings or in their place, and the game goes on.
            time.sleep(1)
            game.picture("after-back")
            if not game.shows(*SETTINGS, LILAC) or game.process.poll() is not None:
                raise Failure(f"the map is not clear and running after Back:\n{game.log()}")
            game.press_back()
            wait_for("the quit prompt's shade", lambda: not game.shows(*SETTINGS, LILAC), 10)
            time.sleep(0.5)
            game.picture("quit-prompt")
            game.tap(*EXIT_YES)
            try:
                code = game.process.wait(10)
            except subprocess.TimeoutExpired:
                raise Failure("one tap on Yes did not quit") from None
            if code != 0:
                raise Failure(f"the game did not end cleanly:\n{game.log()}")
            # Without a sound device, that is said in one line of the game's own.
            about_sound = [line for line in game.log().splitlines() if "ALSA" in line or "sound" in line]
            if len(about_sound) > 1:
                raise Failure(f"more than one line about the sound: {about_sound}")
        finally:
            game.kill()
    finally:
        display.close()


def lonely_copy(program, output, changed, bytes):
    """A copy of the game whose assets are the built ones but for the file `changed`, which holds `bytes`, or is
    missing for None."""
    lonely = Path(tempfile.mkdtemp(prefix="lonely-", dir=output))
    shutil.copy(program, lonely / "pamper")

    def mirror(built, folder, changed):
        folder.mkdir()
        for entry in built.iterdir():
            if entry.name == changed.parts[0] and len(changed.parts) > 1:
                mirror(entry, folder / entry.name, Path(*changed.parts[1:]))
            elif entry.name != changed.parts[0]:
                (folder / entry.name).symlink_to(entry)

    mirror(program.parent / "assets", lonely / "assets", Path(changed))
    if bytes is not None:
        (lonely / "assets" / changed).write_bytes(bytes)
    return lonely / "pamper"


def opens_the_map_on_broken_settings(program, output):
    # A copy of the game whose settings turn off the switch that leaves the start screen, and ask for a wait too long
    # for any int: each is said once, and the game goes on as shipped.
    settings = json.loads((program.parent / "assets" / "settings.json").read_text())
    settings["ads"].update(splashSceneSwitch="Disable", splashSceneSwitchTime=1e300)
    lonely = lonely_copy(program, output, "settings.json", json.dumps(settings).encode())
    display = Display()
    try:
        game = Game(lonely, display, output / "data", output)
        try:
            wait_for("the map", lambda: game.stored("GameLevels") == 24, 30)
            wait_for("the daily reward on the map", lambda: game.shows(*DAILY_CLAIM_EDGE, MINT), 10)
            game.picture("map-on-broken-settings")
            for key in ("ads/splashSceneSwitch ", "ads/splashSceneSwitchTime "):
                if game.log().count(key) != 1:
                    raise Failure(f"{key.strip()} was not named once:\n{game.log()}")
            if game.quit() != 0:
                raise Failure(f"the game did not end cleanly:\n{game.log()}")
        finally:
            game.kill()
    finally:
        display.close()


def names_a_damaged_picture_or_font_once(program, output):
    noise = random.Random(7).randbytes(20000)
    # A picture of the map: the map comes all the same, with the picture clear, and the file is named once, however
    # often it is read.
    picture = Path("art/menus/map/orb_pink.png")
    built = program.parent / "assets" / picture
    lonely = lonely_copy(program, output, picture, built.read_bytes()[:100] + noise)
    display = Display()
    try:
        game = Game(lonely, display, output / "data", output)
        try:
            wait_for("the daily reward on the map", lambda: game.shows(*DAILY_CLAIM_EDGE, MINT), 30)
            game.tap(*DAILY_CLAIM)
            wait_for("the map to come clear", lambda: game.shows(*SETTINGS, LILAC), 10)
            game.picture("map-with-a-damaged-picture")
            shop_button = "{:02X}{:02X}{:02X}".format(*game.colour_at(*SHOP))
            # Into level 1 and Home again: the map's pictures are read once more.
            started = lambda: any(name.endswith("L_1_Started") for name in game.events())
            wait_for("level 1 to start", lambda: started() or game.tap(*FIRST_LEVEL) or started(), 20)
            time.sleep(1)
            home = lambda: any(name.endswith("Home_Pressed") for name in game.events())
            wait_for("Home to be pressed", lambda: home() or game.tap(*LEVEL_HOME) or home(), 20)
            wait_for("the map again", lambda: game.shows(*SHOP, shop_button), 20)
            time.sleep(0.5)
            game.picture("map-again")
            if game.quit() != 0:
                raise Failure(f"the game did not end cleanly:\n{game.log()}")
        finally:
            game.kill()
        lines = [line for line in game.log().splitlines() if line.startswith(("warning:", "error:"))]
        wanted = f"error: {lonely.parent / 'assets' / picture} cannot be read ("
        if len(lines) != 1 or not lines[0].startswith(wanted) or not lines[0].endswith("); it is drawn clear"):
            raise Failure(f"wanted the one line {wanted}...), got {lines}")
    finally:
        display.close()

    # The font: the game cannot write a word, and says which file is wrong and how.
    font = Path("fonts/Quicksand-Bold.ttf")
    display = Display()
    try:
        env = dict(os.environ, DISPLAY=display.name)
        for bytes, why in ((noise, "it is no font that can be read: "), (None, "No such file or directory")):
            lonely = lonely_copy(program, output, font, bytes)
            fails_in_one_line([str(lonely), "--data-dir", str(output / "data")], env,
                              f"error: the font {lonely.parent / 'assets' / font} cannot be read ({why}")
    finally:
        display.close()


def fails_in_one_line(command, env, what):
    result = subprocess.run(command, env=env, capture_output=True, text=True, timeout=30,
                            cwd=tempfile.gettempdir())
    lines = (result.stdout + result.stderr).strip().splitlines()
    if result.returncode == 0 or len(lines) != 1 or what not in lines[0]:
        raise Failure(f"wanted one line about {what!r} and a failure, got {result.returncode}: {lines}")


def without_a_display_says_so_and_fails(program, output):
    env = {key: value for key, value in os.environ.items()
           if key not in ("DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER")}
    fails_in_one_line([str(program), "--data-dir", str(output / "data")], env, "display")


def without_its_assets_says_so_and_fails(program, output):
    lonely = Path(tempfile.mkdtemp(prefix="lonely-", dir=output)) / "pamper"
    shutil.copy(program, lonely)
    display = Display()
    try:
        env = dict(os.environ, DISPLAY=display.name)
        fails_in_one_line([str(lonely), "--data-dir", str(output / "data")], env, "asset")
    finally:
        display.close()


def without_open_gl_es_3_says_so_and_fails(program, output):
    display = Display()
    try:
        # Mesa then offers nothing newer than OpenGL ES 2.
        env = dict(os.environ, DISPLAY=display.name, MESA_GLES_VERSION_OVERRIDE="2.0")
        fails_in_one_line([str(program), "--data-dir", str(output / "data")], env, "OpenGL ES 3")
    finally:
        display.close()


class Share:
    """Which rows of a long table a test plays, so that its shares run side by side: `i/n` is the i-th of n, every
    n-th row from the i-th on, and all of them together are the whole table."""

    def __init__(self, text="1/1"):
        self.index, self.count = map(int, text.split("/"))
        if not 1 <= self.index <= self.count:
            raise ValueError(f"no share {text}")

    def of(self, rows):
        return rows[self.index - 1::self.count]

    def __str__(self):
        return f"share {self.index} of {self.count}"


# The cases whose tables are played in shares: CASE:i/n.
SHARED = ("KeepsItsCoinsWhateverBefallsItsFiles", "KeepsEveryCoinPaidWhenThePowerFails")

CASES = {
    "StartsShowsTheMapAndTakesAClick": starts_shows_the_map_and_takes_a_click,
    "PlaysOnWhateverItsDataFolderHolds": plays_on_whatever_its_data_folder_holds,
    "KeepsAClaimOrAPurchaseKilledRightAfterIt": keeps_a_claim_or_a_purchase_killed_right_after_it,
    "RefusesASecondCopyOnTheSameFolder": refuses_a_second_copy_on_the_same_folder,
    "PlaysASavedGameFromAFolderItCannotWrite": plays_a_saved_game_from_a_folder_it_cannot_write,
    "ReplaysWhatThePlaytestDid": replays_what_the_playtest_did,
    "ReplaysLevelOneToTheClaimAndKeepsTheCoins": replays_level_one_to_the_claim_and_keeps_the_coins,
    "ReplaysTheLegLevelToItsClaim": replays_the_leg_level_to_its_claim,
    "KeepsItsCoinsWhateverBefallsItsFiles": keeps_its_coins_whatever_befalls_its_files,
    "KeepsEveryCoinPaidWhenThePowerFails": keeps_every_coin_paid_when_the_power_fails,
    "BackClosesTheSettingsAndThenOffersToQuit": back_closes_the_settings_and_then_offers_to_quit,
    "OpensTheMapOnBrokenSettings": opens_the_map_on_broken_settings,
    "NamesADamagedPictureOrFontOnce": names_a_damaged_picture_or_font_once,
    "WithoutADisplaySaysSoAndFails": without_a_display_says_so_and_fails,
    "WithoutItsAssetsSaysSoAndFails": without_its_assets_says_so_and_fails,
    "WithoutOpenGlEs3SaysSoAndFails": without_open_gl_es_3_says_so_and_fails,
}

if __name__ == "__main__":
    program, case, output = Path(sys.argv[1]).resolve(), sys.argv[2], Path(sys.argv[3]).resolve()
    case, _, share = case.partition(":")
    extra = [Path(sys.argv[4]).resolve()] if case.startswith("Replays") else []
    extra += [Share(share or "1/1")] if case in SHARED else []
    shutil.rmtree(output, ignore_errors=True)
    output.mkdir(parents=True)
    try:
        CASES[case](program, output, *extra)
    except Failure as failure:
        print(f"{case}: {failure} (pictures and log in {output})")
        sys.exit(1)
    except Skipped as reason:
        print(f"{case} is skipped: {reason}")
        sys.exit(SKIPPED)
