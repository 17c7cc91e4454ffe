"""The real game in a real window, on a display of its own, played by real pointer events.

Xvfb gives the display, xdotool moves the mouse and clicks, and ImageMagick's import takes pictures. Everything the
game keeps is read back from its data folder: the store and the analytics file.
"""

import json
import os
import signal
import sqlite3
import subprocess
import tempfile
import time
from contextlib import closing
from pathlib import Path

# The screen that the game sees, whatever the size of its window.
SCREEN_WIDTH, SCREEN_HEIGHT = 720, 1280


class Failure(Exception):
    pass


# Waits are given as an idle machine needs them. One that runs many games side by side, or other work, draws them more
# slowly, and is given this many times as long: waiting only takes the time that the game needs.
PATIENCE = 4


def wait_for(what, condition, seconds, every=0.1):
    """Polls `condition` every so many seconds until it gives something true, and returns that; fails after
    `PATIENCE` times `seconds`."""
    due = time.monotonic() + seconds * PATIENCE
    while True:
        result = condition()
        if result:
            return result
        if time.monotonic() > due:
            raise Failure(f"waited {seconds * PATIENCE} s for {what}")
        time.sleep(every)


# How a replay keeps step with what is drawn. A press waits up to so many seconds (times `PATIENCE`) for the window to
# show what the playtest saw around the finger, on a grid of points so many pixels apart, each within so much of the
# colour in each channel, and so large a share of them: the glove that shows what to press may lie over it, at another
# point of its way.
SEEN_PATIENCE, SEEN_STRIDE, SEEN_TOLERANCE, SEEN_SHARE = 2, 8, 40, 0.6
# A finger that the playtest lifted the frame that its work was seen done stays down this many seconds longer, unless
# the work sent reports, which the replay waits for instead.
HOLDING_ON = 0.25
# A finger under which the playtest's game sent reports stays down until the window's game has sent as many, for up to
# so many seconds (times `PATIENCE`).
SENT_PATIENCE = 2


class Display:
    """A virtual X display of its own, on the first free number. It does not reset when its last client leaves, so
    that a game can be started again on it at once."""

    def __init__(self, width=1280, height=1024):
        read, write = os.pipe()
        self.server = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write), "-screen", "0", f"{width}x{height}x24", "-nolisten", "tcp",
             "-noreset"],
            pass_fds=[write], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write)
        with os.fdopen(read) as answer:
            number = answer.readline().strip()
        if not number:
            self.close()
            raise Failure("Xvfb did not start")
        self.name = f":{number}"

    def run(self, *command, **options):
        return subprocess.run(command, env=dict(os.environ, DISPLAY=self.name), check=True, capture_output=True,
                              text=True, timeout=30, **options).stdout

    def close(self):
        """Ends the server, by force if it does not go when asked."""
        self.server.terminate()
        try:
            self.server.wait(10)
        except subprocess.TimeoutExpired:
            self.server.kill()
            self.server.wait()


def record_play(playtest, what, recording, seed=1):
    """Lets the playtest play `what` (such as ["--level", "1"]) and keep its pointer events, for `Game.replay`.
    Returns the playtest's JSON lines; it may have stopped short, and the recording goes as far as it got."""
    with tempfile.TemporaryDirectory() as data:
        result = subprocess.run([str(playtest), *what, "--seed", str(seed), "--data-dir", data, "--record",
                                 str(recording)], capture_output=True, text=True, timeout=600)
    return [json.loads(line) for line in result.stdout.splitlines() if line.startswith("{")]


class Game:
    """`build/pamper` with its own data folder, started from a working directory that is not the project's."""

    def __init__(self, program, display, data_folder, output_folder, extra_env=None, seed=None, wrapper=()):
        """`wrapper` goes before the command, such as a program that runs it in other conditions."""
        self.display = display
        self.data_folder = Path(data_folder)
        self.output_folder = Path(output_folder)
        self.log_path = self.output_folder / "game.log"
        # The presses of replays that were made without the window ever showing what the playtest saw there.
        self.unseen_presses = []
        # The lifts of replays before which the window's game never sent the reports that the playtest's had.
        self.unsent_lifts = []
        env = dict(os.environ, DISPLAY=display.name, **(extra_env or {}))
        env.pop("WAYLAND_DISPLAY", None)
        with open(self.log_path, "ab") as log:
            command = [*wrapper, str(program), "--data-dir", str(self.data_folder)]
            command += ["--seed", str(seed)] if seed else []
            self.process = subprocess.Popen(command, env=env,
                                            cwd=tempfile.gettempdir(), stdout=log, stderr=subprocess.STDOUT)
        try:
            self.window = wait_for("the game's window", self._find_window, 20)
        except BaseException:
            # The caller has no game to end yet.
            self.kill()
            raise

    def _find_window(self):
        if self.process.poll() is not None:
            raise Failure(f"the game ended with {self.process.returncode}:\n{self.log()}")
        try:
            found = self.display.run("xdotool", "search", "--onlyvisible", "--name", "Pamper Parlour").split()
        except subprocess.CalledProcessError:
            return None
        return found[0] if found else None

    def log(self):
        return self.log_path.read_text(errors="replace")

    def geometry(self):
        """The window's left, top, width and height in display pixels."""
        words = dict(line.split("=", 1) for line in
                     self.display.run("xdotool", "getwindowgeometry", "--shell", self.window).split())
        return int(words["X"]), int(words["Y"]), int(words["WIDTH"]), int(words["HEIGHT"])

    def to_display(self, x, y, geometry=None):
        """A point of the game's screen, from its top left, in display pixels: the picture is letterboxed. `geometry`
        spares asking for the window's, where it is known."""
        left, top, width, height = geometry or self.geometry()
        scale = min(width / SCREEN_WIDTH, height / SCREEN_HEIGHT)
        left += (width - SCREEN_WIDTH * scale) / 2
        top += (height - SCREEN_HEIGHT * scale) / 2
        return round(left + x * scale), round(top + y * scale)

    def tap(self, x, y, hold=0.15):
        """Presses the left button at (x, y) of the game's screen, from its top left, and lets go."""
        self.display.run("xdotool", "mousemove", *map(str, self.to_display(x, y)), "mousedown", "1")
        time.sleep(hold)
        self.display.run("xdotool", "mouseup", "1")

    def press_back(self):
        """Presses and lets go the game's Back key, Escape, sent to its window whatever has the keyboard."""
        self.display.run("xdotool", "key", "--window", self.window, "Escape")

    def replay(self, recording, ready=None, until=None, keep_step=True):
        """Plays pointer events recorded by the playtest (JSON lines of t, phase, x and y) at their own pace. Times
        count from the start of the game, or, when `ready` is given, the first event waits until it holds: the real
        game may take longer to come up than the playtest did. With `until`, it stops as soon as that holds.

        The playtest plays by what it sees, and the window's frames do not fall where its did, so the replay keeps
        step with what the game draws and sends: each press waits until the window shows around the finger what the
        playtest saw there; a finger under which the playtest's game sent reports (a step ended, a level done) stays
        down until the window's game has sent as many since the press, so that a hold lasts as long as its work does
        there; and another that the playtest lifted the very frame that its work was seen done stays a moment longer
        where it is, for the window's rules to see that work done too.
        Each carries on from there at the recording's pace. Without `keep_step` it keeps to the clock alone."""
        events = [json.loads(line) for line in Path(recording).read_text().splitlines() if line.strip()]
        start = time.monotonic()
        if ready and events:
            wait_for("the game to be ready for the recording", ready, 30)
            start = time.monotonic() - events[0]["t"]
        geometry = self.geometry()
        sent_at_press = 0
        for event in events:
            if until and until():
                return
            time.sleep(max(0.0, start + event["t"] - time.monotonic()))
            point = self.to_display(event["x"], event["y"], geometry)
            if keep_step and event["phase"] == "down" and event.get("seen"):
                self.display.run("xdotool", "mousemove", *map(str, point))
                if not self._waits_to_see(event["x"], event["y"], event["seen"], geometry):
                    self.unseen_presses.append(event)
                start = max(start, time.monotonic() - event["t"])
            if event["phase"] == "down":
                sent_at_press = len(self.events())
            if keep_step and event["phase"] == "up" and event.get("sent"):
                wanted = sent_at_press + event["sent"]
                if not self._waits_for(lambda: len(self.events()) >= wanted, SENT_PATIENCE):
                    self.unsent_lifts.append(event)
                start = max(start, time.monotonic() - event["t"])
            elif keep_step and event["phase"] == "up" and event.get("done at once"):
                time.sleep(HOLDING_ON)
                start += HOLDING_ON
            command = ["mousemove", *map(str, point)]
            if event["phase"] != "move":
                command += ["mousedown" if event["phase"] == "down" else "mouseup", "1"]
            self.display.run("xdotool", *command)

    def _waits_to_see(self, x, y, seen, geometry):
        """Waits, up to `SEEN_PATIENCE` seconds, until the window shows around (x, y) what a press of the recording
        saw there: true if it came to."""
        return self._waits_for(lambda: self.sees(x, y, seen, geometry), SEEN_PATIENCE)

    @staticmethod
    def _waits_for(condition, seconds):
        """Waits, up to `PATIENCE` times `seconds`, until `condition` holds: true if it came to."""
        due = time.monotonic() + seconds * PATIENCE
        while True:
            if condition():
                return True
            if time.monotonic() > due:
                return False
            time.sleep(0.02)

    def sees(self, x, y, seen, geometry=None):
        """Whether the window shows about the colours `seen` (as "RRGGBB", row by row from the top left) on the
        playtest's grid around (x, y) of the game's screen. Most of them must be there: the window draws with other
        means than the playtest, at another size, and a picture's edge may fall a pixel away: a point is there if one
        of the display's pixels at it or next to it shows its colour."""
        geometry = geometry or self.geometry()
        side = round(len(seen) ** 0.5)
        offsets = [SEEN_STRIDE * (i - side // 2) for i in range(side)]
        points = [self.to_display(x + dx, y + dy, geometry) for dy in offsets for dx in offsets]
        left, top = min(p[0] for p in points) - 1, min(p[1] for p in points) - 1
        width, height = max(p[0] for p in points) - left + 2, max(p[1] for p in points) - top + 2
        text = self.display.run("import", "-window", "root", "-crop", f"{width}x{height}+{left}+{top}", "-depth",
                                "8", "txt:-")
        shown = {}
        for line in text.splitlines()[1:]:
            where, _, rest = line.partition(":")
            column, row = map(int, where.split(","))
            values = rest.split("(", 1)[1].split(")", 1)[0].split(",")
            shown[column, row] = tuple(round(float(value)) for value in values[:3])
        def shows(px, py, wanted):
            near = (shown.get((px - left + dx, py - top + dy)) for dx in (-1, 0, 1) for dy in (-1, 0, 1))
            return any(have and all(abs(h - w) <= SEEN_TOLERANCE for h, w in zip(have, wanted)) for have in near)

        alike = sum(shows(px, py, bytes.fromhex(colour)) for (px, py), colour in zip(points, seen))
        return alike >= SEEN_SHARE * len(seen)

    def picture(self, name):
        """Saves a picture of the whole display into the output folder, and returns its path."""
        path = self.output_folder / f"{name}.png"
        self.display.run("import", "-window", "root", str(path))
        return path

    def colour_at(self, x, y):
        """The (red, green, blue) drawn at (x, y) of the game's screen, from its top left."""
        left, top = self.to_display(x, y)
        text = self.display.run("import", "-window", "root", "-crop", f"1x1+{left}+{top}", "-depth", "8", "txt:-")
        values = text.splitlines()[-1].split("(", 1)[1].split(")", 1)[0].split(",")
        return tuple(round(float(value)) for value in values[:3])

    def shows(self, x, y, colour, tolerance=24):
        """Whether (x, y) of the game's screen is drawn in about that colour, given as "RRGGBB"."""
        wanted = bytes.fromhex(colour)
        return all(abs(have - want) <= tolerance for have, want in zip(self.colour_at(x, y), wanted))

    def stored(self, key):
        """A value of the game's store, as it stands committed on disc; None while there is no readable store, as
        before the game has set a damaged one aside."""
        path = self.data_folder / "store.sqlite"
        if not path.exists():
            return None
        try:
            with closing(sqlite3.connect(f"file:{path}?mode=ro", uri=True, timeout=5)) as store:
                row = store.execute("SELECT value FROM store WHERE key = ?", (key,)).fetchone()
        except sqlite3.DatabaseError:
            return None
        return row[0] if row else None

    def events(self):
        """The names of the analytics events sent so far."""
        path = self.data_folder / "analytics.jsonl"
        if not path.exists():
            return []
        return [json.loads(line)["event"] for line in path.read_text().splitlines() if line.strip()]

    def quit(self, seconds=10):
        """Ends the game as a desktop does, and returns its exit code."""
        self.process.send_signal(signal.SIGTERM)
        return self.process.wait(seconds)

    def kill(self):
        if self.process.poll() is None:
            self.process.kill()
        self.process.wait(10)
