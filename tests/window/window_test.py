"""The game as a player starts it: build/pamper in a real window, clicked by a real mouse.

    window_test.py PROGRAM CASE OUTPUT_FOLDER [PLAYTEST]

Each case is one test of ctest. Pictures and the game's log stay in the output folder.
"""

import json
import os
import shutil
import subprocess
import sys
import tempfile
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
        for restart in ("after-quitting", "after-a-kill"):
            game = Game(program, display, data, output)
            try:
                wait_for("the map, with no daily reward on the same day", lambda: game.shows(*SETTINGS, LILAC), 30)
                game.picture(f"map-{restart}")
                if game.stored("Coins") != DAILY_PAY_OF_THE_FIRST_DAY:
                    raise Failure(f"the coins {restart} are {game.stored('Coins')}")
            finally:
                game.kill()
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

        game = Game(program, display, data, output)
        try:
            wait_for("the map, with no daily reward on the same day", lambda: game.shows(*SETTINGS, LILAC), 30)
            game.picture("map-after-the-restart")
            if game.stored("Coins") != pay:
                raise Failure(f"the coins after the restart are {game.stored('Coins')}, not {pay}")
        finally:
            game.kill()
    finally:
        display.close()


def opens_the_map_on_broken_settings(program, output):
    # A copy of the game whose settings turn off the switch that leaves the start screen, and ask for a wait too long
    # for any int: each is said once, and the game goes on as shipped.
    lonely = Path(tempfile.mkdtemp(prefix="broken-settings-", dir=output))
    shutil.copy(program, lonely / "pamper")
    (lonely / "assets").mkdir()
    built = program.parent / "assets"
    for entry in built.iterdir():
        if entry.name != "settings.json":
            (lonely / "assets" / entry.name).symlink_to(entry)
    settings = json.loads((built / "settings.json").read_text())
    settings["ads"].update(splashSceneSwitch="Disable", splashSceneSwitchTime=1e300)
    (lonely / "assets" / "settings.json").write_text(json.dumps(settings))
    display = Display()
    try:
        game = Game(lonely / "pamper", display, output / "data", output)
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


CASES = {
    "StartsShowsTheMapAndTakesAClick": starts_shows_the_map_and_takes_a_click,
    "PlaysOnWhateverItsDataFolderHolds": plays_on_whatever_its_data_folder_holds,
    "ReplaysWhatThePlaytestDid": replays_what_the_playtest_did,
    "ReplaysLevelOneToTheClaimAndKeepsTheCoins": replays_level_one_to_the_claim_and_keeps_the_coins,
    "OpensTheMapOnBrokenSettings": opens_the_map_on_broken_settings,
    "WithoutADisplaySaysSoAndFails": without_a_display_says_so_and_fails,
    "WithoutItsAssetsSaysSoAndFails": without_its_assets_says_so_and_fails,
    "WithoutOpenGlEs3SaysSoAndFails": without_open_gl_es_3_says_so_and_fails,
}

if __name__ == "__main__":
    program, case, output = Path(sys.argv[1]).resolve(), sys.argv[2], Path(sys.argv[3]).resolve()
    playtest = [Path(sys.argv[4]).resolve()] if case.startswith("Replays") else []
    shutil.rmtree(output, ignore_errors=True)
    output.mkdir(parents=True)
    try:
        CASES[case](program, output, *playtest)
    except Failure as failure:
        print(f"{case}: {failure} (pictures and log in {output})")
        sys.exit(1)
