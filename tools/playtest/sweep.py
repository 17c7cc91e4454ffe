#!/usr/bin/env python3
"""Plays every level and category over many seeds and frame rates, plain and with Home, and checks each play.

A play passes when the playtest exits with 0 and prints its one line, finished and with no error, and the coins it
paid are the level's plain reward, or twice it after a doubled claim. With --home, Home must have been pressed, at
the moment chosen for it or at the first sight of the level's end if that came sooner, the wallet must hold nothing of
the level when Home has brought the player back to the map (or the claim's pay, when Home was chosen to follow the
claim), and nothing of the level may happen between Home and its next opening.

    tools/playtest/sweep.py [--playtest build/playtest] [--seeds 100-139] [--fps 13,24,60] [--modes plain,home]
                            [--hands sloppy,straight] [--jobs 6] [--rewards FILE] [--log FILE] [--only level-5,ear,...]
                            [--follow-glove] [--check-hints] [--table FILE]

The plain rewards are measured first, from one plain `--all` play and one plain play of each category, unless
--rewards gives them as a JSON object (`{"level-1": 80, ..., "ear": 0}`). One line of figures follows, then each
failure with the command that repeats it. Ctrl-C stops the sweep and reports the plays that were over.

With --follow-glove every play copies the glove alone inside each level, and --check-hints checks the hints as it
goes. --table writes one line a play, by level or category, frame rate and hand: passed, or the first cause of its
failure.
"""

import argparse
import collections
import concurrent.futures
import json
import os
import signal
import subprocess
import sys
import threading

CATEGORIES = ["ear", "face", "legs", "teeth", "upper-lips", "bottom-lips", "older-ear"]
LEVELS = range(1, 26)
ERRANDS = [f"level-{n}" for n in LEVELS] + CATEGORIES
# No play takes more than a few seconds of the processor; one that runs this long has hung.
TIMEOUT_SECONDS = 600


def errand_arguments(errand):
    return ["--level", errand[len("level-"):]] if errand.startswith("level-") else ["--category", errand]


def line_name(line):
    return f"level-{line['level']}" if "level" in line else line.get("category")


def parse_range(text):
    numbers = []
    for part in text.split(","):
        first, _, last = part.partition("-")
        numbers += range(int(first), int(last or first) + 1)
    return numbers


def measure_rewards(playtest):
    """The coins that a plain, careful play pays for each level and category, on a fresh wallet."""
    rewards = {}
    result = subprocess.run([playtest, "--all"], capture_output=True, text=True, timeout=TIMEOUT_SECONDS)
    if result.returncode != 0:
        sys.exit(f"the plain --all play failed with {result.returncode}:\n{result.stderr}")
    before = 0
    for text in result.stdout.splitlines():
        line = json.loads(text)
        rewards[line_name(line)] = line["coins"] - before
        before = line["coins"]
    for category in CATEGORIES:
        result = subprocess.run([playtest, "--category", category], capture_output=True, text=True,
                                timeout=TIMEOUT_SECONDS)
        if result.returncode != 0:
            sys.exit(f"the plain play of {category} failed with {result.returncode}:\n{result.stderr}")
        rewards[category] = json.loads(result.stdout.splitlines()[0])["coins"]
    missing = set(ERRANDS) - set(rewards)
    if missing:
        sys.exit(f"no plain reward measured for {', '.join(sorted(missing))}")
    return rewards


def ran_on_after_home(events):
    """The events that came between Home and the level's opening again, if the opening does not follow Home at once.

    The level opened again reports what it reported when first opened; the ads that unlocked it are not seen twice.
    """
    kept = [event for event in events if "_Rewarded_" not in event]
    home = next((index for index, event in enumerate(kept) if event.endswith("_Home_Pressed")), None)
    if home is None:
        return []
    first, again = kept[1:home], kept[home + 1:]
    opening = first[:2]
    if again[:len(opening)] == opening:
        return []
    start = next((index for index in range(len(again)) if again[index:index + len(opening)] == opening), len(again))
    return again[:start] or again[:len(opening)]


def check(run, rewards):
    """The failures of one play, each as (kind, detail), and what it showed of Home and the claim."""
    failures, shown = [], {}
    if run["returncode"] is None:
        return [("hang", f"killed after {TIMEOUT_SECONDS} s")], shown
    if run["returncode"] < 0:
        failures.append(("crash", f"signal {-run['returncode']}"))
    lines = []
    for text in run["stdout"].splitlines():
        try:
            lines.append(json.loads(text))
        except json.JSONDecodeError:
            failures.append(("output", f"not a JSON line: {text[:80]}"))
    if len(lines) != 1 or line_name(lines[0]) != run["errand"]:
        failures.append(("output", f"{len(lines)} lines for {run['errand']}"))
        return failures, shown
    line = lines[0]
    if not line["finished"]:
        stall = next((text for text in run["stderr"].splitlines() if "stalled" in text), "")
        failures.append(("stall", stall.strip()[:300]))
    # A stall is logged as one error of its own.
    if line["errors"] > (0 if line["finished"] else 1):
        first = next((text for text in run["stderr"].splitlines() if "error" in text.lower()), "")
        failures.append(("error", f"{line['errors']} errors, first: {first.strip()[:300]}"))
    if run["home"]:
        shown["home"] = line["home"]
    if not line["finished"]:
        return failures, shown
    # A stall or an error makes the playtest exit with 1; any other exit is a failure of its own.
    if run["returncode"] > 0 and not failures:
        failures.append(("exit", f"exit code {run['returncode']}"))

    reward = rewards[run["errand"]]
    # Home after a claim splits the line: the claim that Home followed, and the replay's.
    events = line["events"]
    home = next((index for index, event in enumerate(events) if event.endswith("_Home_Pressed")), None)
    before, after = (events[:home], events[home + 1:]) if run["home"] and home is not None else ([], events)
    claimed_first = run["home"] and line["home"] and line.get("home_moment", "part way") != "part way"
    paid_first = line.get("paid_at_home", 0) if claimed_first else 0
    doubled = any(event.endswith("_Claim_2x_Pressed") for event in after)
    shown["twice"] = doubled
    if line["coins"] - paid_first != (2 if doubled else 1) * reward:
        failures.append(("payment", f"paid {line['coins'] - paid_first} in the play through, the reward being "
                         f"{reward}, {'doubled' if doubled else 'claimed once'}"))
    if run["home"]:
        ended = line["ended_at"]
        shown["home_after_claim"] = claimed_first
        shown["home_at_end"] = line["home"] and not claimed_first and ended is not None and line["home_at"] >= ended
        if not line["home"]:
            failures.append(("home-not-pressed", f"Home due at {line['home_due']} s, the level ended at {ended} s"))
        if claimed_first:
            first_doubled = any(event.endswith("_Claim_2x_Pressed") for event in before)
            if paid_first != (2 if first_doubled else 1) * reward:
                failures.append(("paid-at-home", f"{paid_first} coins paid by the claim that Home followed, the "
                                 f"reward being {reward}"))
        if line["home"]:
            if not claimed_first and line.get("coins_at_home", 0) != 0:
                failures.append(("paid-before-replay", f"{line['coins_at_home']} coins once Home was pressed"))
            ran_on = ran_on_after_home(line["events"])
            if ran_on:
                failures.append(("ran-on-after-home", ", ".join(ran_on)[:300]))
    return failures, shown


def play(playtest, errand, seed, fps, home, sloppy, stop, extra=()):
    command = [playtest, *errand_arguments(errand), *(["--sloppy"] if sloppy else []), "--seed", str(seed), "--fps",
               str(fps), *extra]
    if home:
        command.append("--home")
    run = {"errand": errand, "seed": seed, "fps": fps, "home": home, "sloppy": sloppy, "command": " ".join(command)}
    if stop.is_set():
        return None
    with subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True,
                          start_new_session=True) as process:
        try:
            run["stdout"], run["stderr"] = process.communicate(timeout=TIMEOUT_SECONDS)
            run["returncode"] = process.returncode
        except subprocess.TimeoutExpired:
            os.killpg(process.pid, signal.SIGKILL)
            run["stdout"], run["stderr"] = process.communicate()
            run["returncode"] = None
    return run


def first_cause(run, failures):
    """The first thing that went wrong in a play, in a line: its first error, or else its first failure."""
    for text in run["stderr"].splitlines():
        if "error" in text.lower():
            return text.strip().removeprefix("error: ").split(" (see ")[0]
    return "; ".join(f"{kind}: {detail}" for kind, detail in failures)


def write_table(path, table):
    order = {errand: index for index, errand in enumerate(ERRANDS)}
    rows = sorted(table, key=lambda item: (order.get(item[0]["errand"], len(order)), item[0]["fps"],
                                           item[0]["sloppy"], item[0]["seed"], item[0]["home"]))
    passed = sum(1 for _, failures in rows if not failures)
    with open(path, "w") as file:
        file.write(f"{passed} of {len(rows)} plays passed\n")
        for run, failures in rows:
            hand = "sloppy" if run["sloppy"] else "straight"
            verdict = "pass" if not failures else "FAIL " + first_cause(run, failures)
            file.write(f"{run['errand']:<12} {run['fps']:>2} fps {hand:<8} seed {run['seed']}"
                       f"{' home' if run['home'] else ''}  {verdict}\n")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--playtest", default="build/playtest")
    parser.add_argument("--seeds", default="100-139", help="e.g. 100-139 or 5,7,9")
    parser.add_argument("--fps", default="13,24,60")
    parser.add_argument("--modes", default="plain,home", help="plain, home or both")
    parser.add_argument("--hands", default="sloppy", help="sloppy, straight or both")
    parser.add_argument("--jobs", type=int, default=6)
    parser.add_argument("--rewards", help="a JSON file of the plain rewards, in place of measuring them")
    parser.add_argument("--log", help="a file for every play's command, exit code and line, as JSON lines")
    parser.add_argument("--only", help="the levels and categories to play, e.g. level-5,ear")
    parser.add_argument("--follow-glove", action="store_true", help="inside each level, copy the glove alone")
    parser.add_argument("--check-hints", action="store_true", help="check the hints in every play")
    parser.add_argument("--table", help="a file for one line a play: passed, or why not")
    options = parser.parse_args()
    extra = [*(["--follow-glove"] if options.follow_glove else []), *(["--check-hints"] if options.check_hints else [])]

    if options.rewards:
        with open(options.rewards) as file:
            rewards = json.load(file)
    else:
        rewards = measure_rewards(options.playtest)
    print("plain rewards: " + ", ".join(f"{errand} {rewards[errand]}" for errand in ERRANDS), flush=True)

    errands = options.only.split(",") if options.only else ERRANDS
    seeds, frame_rates = parse_range(options.seeds), parse_range(options.fps)
    modes = [mode == "home" for mode in options.modes.split(",")]
    hands = [hand == "sloppy" for hand in options.hands.split(",")]
    # Seed by seed, so that a sweep cut short has played whole seeds.
    plan = [(errand, seed, fps, home, sloppy) for seed in seeds for errand in errands for fps in frame_rates
            for home in modes for sloppy in hands]
    per_seed = len(plan) // len(seeds)

    stop = threading.Event()
    signal.signal(signal.SIGINT, lambda *_: stop.set())
    signal.signal(signal.SIGTERM, lambda *_: stop.set())
    kinds, figures, failed, over = collections.Counter(), collections.Counter(), [], collections.Counter()
    table = []
    log = open(options.log, "w") if options.log else None
    with concurrent.futures.ThreadPoolExecutor(options.jobs) as pool:
        futures = [pool.submit(play, options.playtest, *step, stop, extra) for step in plan]
        for future in concurrent.futures.as_completed(futures):
            run = future.result()
            if run is None:
                continue
            failures, shown = check(run, rewards)
            over[run["seed"]] += 1
            figures["runs"] += 1
            figures["twice" if shown.get("twice") else "once"] += "twice" in shown
            figures["home plays"] += run["home"]
            figures["home pressed"] += bool(shown.get("home"))
            figures["home at the end"] += bool(shown.get("home_at_end"))
            figures["home after claim"] += bool(shown.get("home_after_claim"))
            for kind, _ in failures:
                kinds[kind] += 1
            table.append((run, failures))
            if failures:
                failed.append((run, failures))
                for kind, detail in failures:
                    print(f"FAIL {kind}: {detail}\n    {run['command']}", flush=True)
            if log:
                log.write(json.dumps({key: run[key] for key in ("command", "returncode", "stdout")} |
                                     {"failures": failures}) + "\n")
                log.flush()
            if figures["runs"] % 200 == 0:
                print(f"... {figures['runs']} of {len(plan)} plays over", flush=True)
            if stop.is_set():
                for other in futures:
                    other.cancel()

    whole = sum(1 for seed in seeds if over[seed] == per_seed)
    summary = (f"runs {figures['runs']} of {len(plan)} ({whole} whole seeds); "
               f"failed {len(failed)} ({', '.join(f'{kind} {count}' for kind, count in sorted(kinds.items())) or 'none'}); "
               f"Home pressed in {figures['home pressed']} of {figures['home plays']} plays with Home, "
               f"{figures['home at the end']} of them at the first sight of the level's end, "
               f"{figures['home after claim']} after the claim; "
               f"paid once {figures['once']}, twice {figures['twice']}")
    print(summary)
    for run, failures in sorted(failed, key=lambda item: item[0]["command"]):
        print(f"  {'; '.join(kind for kind, _ in failures)}: {run['command']}")
    if options.table:
        write_table(options.table, table)
    return 1 if failed or figures["runs"] < len(plan) else 0


if __name__ == "__main__":
    sys.exit(main())
