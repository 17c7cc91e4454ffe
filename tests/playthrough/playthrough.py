#!/usr/bin/env python3
"""Plays the whole map with the playtest, and checks what each level paid and which steps it reported.

    playthrough.py PLAYTEST [--remote FILE] [--seed N [--home]] [--check-hints] [--records DIR]
                   [--fast-strokes] [--fps N]
    playthrough.py PLAYTEST --category NAME [--sloppy [--home]] [--check-hints] [--records DIR]
                   [--fast-strokes] [--fps N]

First all 25 levels are played straight through. Each must finish with no logged error and pay something into the
wallet. With a seed, the map is then played again as a child would (and, with --home, each level is left half way at a
random moment and then played through), and each level must pay what it paid the first time, or twice that after an ad:
anything else is a coin paid twice, or one lost. With --category, one entry of the category menu is played. A level
that lasted past its moment for Home must have had Home pressed.

Unless it was left half way, a level of the treatments, the leg, the lips or the teeth must report its start, its
activities and its end exactly as its rules give them, in that order: a step that ends early, late or twice shows here.

With --records, the straight play writes a record of what each level showed, played, sent and kept into DIR, for
the record tests to hold against the stored ones.

With --check-hints every play checks each act against the hints: each level must have been played by some acts, each
of them hinted or a step that the rules leave without a glove, and none of them a fault.
"""

import argparse
import json
import re
import subprocess
import sys


def reports(first, last):
    """The report at each step from activity `first` up to `last`: the one that ends, then the one that starts."""
    for activity in range(first, last):
        yield f"Activity_{activity}_Completed"
        yield f"Activity_{activity + 1}_Started"


# The level's start, its activities and its end, as each scene reports them. The nose sends its start and eight steps
# and the face decoration ends it. The leg opens its first step twice and reports each of its six steps. The teeth
# report the injection, six dirt steps, six of the injury phase (its five injuries and the hand-over), the pain check,
# the marker, the pliers, the socket tissue, the glue, its sucker, the cleaner, the braces and their wires: 23 in all,
# the first two before the level's start. The bottom lips report the injury, the pimples, eight worms and the glue; the
# upper lips eight worms and the glue. The ear treatment reports three steps and the ear decoration none.
NOSE = ["Started", "Activity_0_Started", *reports(0, 8), "Activity_8_Completed", "Completed"]
LEG = ["Started", "Activity_0_Completed", "Activity_1_Started", "Activity_1_Started", *reports(1, 6),
       "Activity_6_Completed", "Completed"]
TEETH = ["Activity_0_Started", "Activity_0_Completed", "Activity_1_Started", "Started", *reports(1, 22), "Completed"]
BOTTOM_LIPS = ["Activity_0_Started", "Started", *reports(0, 11), "Completed"]
UPPER_LIPS = ["Activity_0_Started", "Started", *reports(0, 9), "Completed"]
EAR_TREATMENT = [*reports(0, 3)]
LEVEL_STEPS = {5: NOSE, 6: LEG, 11: TEETH, 12: BOTTOM_LIPS, 18: UPPER_LIPS}
# What these levels pay when claimed once: the face and the leg 100, the teeth and the lips 50.
LEVEL_PAY = {5: 100, 6: 100, 11: 50, 12: 50, 18: 50}
CATEGORY_STEPS = {"ear": EAR_TREATMENT, "face": NOSE, "legs": LEG, "teeth": TEETH, "upper-lips": UPPER_LIPS,
                  "bottom-lips": BOTTOM_LIPS, "older-ear": []}
STEP = re.compile(r"_L_(\d+)_((Activity_\d+_)?(Started|Completed))$")


def steps_of(events, level):
    """The start, activity and end reports of that level, in the order sent."""
    found = [STEP.search(event) for event in events]
    return [match[2] for match in found if match and int(match[1]) == level]


def check_steps(events, expected, what):
    for level, steps in expected.items():
        sent = steps_of(events, level)
        if sent != steps:
            sys.exit(f"{what}: level {level} reported\n  {sent}\nwhere its rules give\n  {steps}")


def check_home(line):
    """Home is pressed at its moment, or at the first sight of the level's end if that comes sooner, or after the
    claim."""
    if not line["home"]:
        sys.exit(f"{line.get('level', line.get('category'))} was played with Home, and Home was never pressed: {line}")


def check_hints(lines, what):
    for line in lines:
        hints = line.get("hints")
        if not hints or hints["faults"] or hints["actions"] == 0 or hints["hinted"] + hints["unhinted"] != hints["actions"]:
            sys.exit(f"{what}: {line.get('level', line.get('category'))} broke the hints: {hints}")


def play_category(playtest, category, sloppy, home, hinted, records, hand):
    options = ["--category", category, "--seed", "7", *(["--sloppy"] if sloppy else []), *(["--home"] if home else []),
               *(["--check-hints"] if hinted else []), *(["--records", records] if records else []), *hand]
    result = subprocess.run([playtest, *options], capture_output=True, text=True, timeout=900)
    lines = [json.loads(line) for line in result.stdout.splitlines() if line.startswith("{")]
    if result.returncode != 0 or len(lines) != 1 or not lines[0]["finished"] or lines[0]["errors"]:
        sys.exit(f"playtest {' '.join(options)} exited with {result.returncode}: {lines}\n{result.stderr[-3000:]}")
    if hinted:
        check_hints(lines, f"the {category} entry")
    if home:
        check_home(lines[0])
        print(f"the {category} entry, {'left by Home and ' if lines[0]['home'] else ''}played through")
        return
    # The menu sets no level number, so the entry is played as level 1.
    check_steps(lines[0]["events"], {1: CATEGORY_STEPS[category]}, f"the {category} entry")
    print(f"the {category} entry played through and reported its steps")


def play(playtest, *options, home=False):
    result = subprocess.run([playtest, "--all", *options], capture_output=True, text=True, timeout=1800)
    lines = [json.loads(line) for line in result.stdout.splitlines() if line.startswith("{")]
    problems = [line for line in result.stderr.splitlines() if "error" in line.lower()]
    if result.returncode != 0 or len(lines) != 25:
        sys.exit(f"playtest {' '.join(options)} exited with {result.returncode} after {len(lines)} levels:\n"
                 + "\n".join(problems[:20]))
    pay, coins = {}, 0
    for line in lines:
        if not line["finished"] or line["errors"]:
            sys.exit(f"level {line['level']} did not finish cleanly: {line}")
        if home:
            check_home(line)
        # A level whose claim Home followed pays that claim, and then the claim of its play through.
        claimed_first = home and line["home"] and line.get("home_moment", "part way") != "part way"
        first = line.get("paid_at_home", 0) if claimed_first else 0
        pay[line["level"]] = line["coins"] - coins - first
        if claimed_first:
            pay[line["level"], "before Home"] = first
        coins = line["coins"]
    if "--check-hints" in options:
        check_hints(lines, f"playtest {' '.join(options)}")
    # A level's first reports fall in the line of the level before it, which opened it at its claim.
    if not home:
        check_steps([event for line in lines for event in line["events"]], LEVEL_STEPS, f"playtest {' '.join(options)}")
    return pay


def main():
    arguments = argparse.ArgumentParser()
    arguments.add_argument("playtest")
    arguments.add_argument("--remote")
    arguments.add_argument("--seed", type=int)
    arguments.add_argument("--home", action="store_true")
    arguments.add_argument("--category", choices=CATEGORY_STEPS)
    arguments.add_argument("--sloppy", action="store_true")
    arguments.add_argument("--check-hints", action="store_true")
    arguments.add_argument("--records")
    arguments.add_argument("--fast-strokes", action="store_true")
    arguments.add_argument("--fps", type=int)
    options = arguments.parse_args()
    # How the player's hand moves, and how fast the machine draws.
    hand = [*(["--fast-strokes"] if options.fast_strokes else []), *(["--fps", str(options.fps)] if options.fps else [])]
    if options.category:
        return play_category(options.playtest, options.category, options.sloppy, options.home, options.check_hints,
                             options.records, hand)
    remote = ["--remote", options.remote] if options.remote else []
    remote += ["--check-hints"] if options.check_hints else []
    remote += hand

    plain = play(options.playtest, *remote, *(["--records", options.records] if options.records else []))
    unpaid = [level for level, coins in plain.items() if coins <= 0]
    if unpaid:
        sys.exit(f"these levels paid nothing: {unpaid}")
    mispaid = {level: (plain[level], coins) for level, coins in LEVEL_PAY.items() if plain[level] != coins}
    if mispaid:
        sys.exit("these levels paid other than their reward (paid, reward): " + json.dumps(mispaid))
    if options.seed is None:
        print(f"25 levels paid {sum(plain.values())} coins in all")
        return

    child = play(options.playtest, *remote, "--sloppy", "--seed", str(options.seed), *(["--home"] if options.home else []),
                 home=options.home)
    reward = {level: plain[level if isinstance(level, int) else level[0]] for level in child}
    wrong = {str(level): (coins, reward[level]) for level, coins in child.items()
             if coins not in (reward[level], 2 * reward[level])}
    if wrong:
        sys.exit("these levels paid other than once or twice their reward (paid, reward): " + json.dumps(wrong))
    print(f"25 levels played as a child would, with seed {options.seed}, each paid once")


if __name__ == "__main__":
    main()
