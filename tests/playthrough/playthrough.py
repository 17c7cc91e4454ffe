#!/usr/bin/env python3
"""Plays the whole map with the playtest, and checks what each level paid.

    playthrough.py PLAYTEST [--remote FILE] [--seed N [--home]]

First all 25 levels are played straight through. Each must finish with no logged error and pay something into the
wallet. With a seed, the map is then played again as a child would (and, with --home, each level is left half way at a
random moment and then played through), and each level must pay what it paid the first time, or twice that after an ad:
anything else is a coin paid twice, or one lost. A level that lasted past its moment for Home must have had Home pressed.
"""

import argparse
import json
import subprocess
import sys


def play(playtest, *options):
    result = subprocess.run([playtest, "--all", *options], capture_output=True, text=True, timeout=1800)
    lines = [json.loads(line) for line in result.stdout.splitlines() if line.startswith("{")]
    problems = [line for line in result.stderr.splitlines() if "error" in line.lower()]
    if result.returncode != 0 or len(lines) != 25:
        sys.exit(f"playtest {' '.join(options)} exited with {result.returncode} after {len(lines)} levels:\n"
                 + "\n".join(problems[:20]))
    pay, coins = {}, 0
    home = "--home" in options
    for line in lines:
        if not line["finished"] or line["errors"]:
            sys.exit(f"level {line['level']} did not finish cleanly: {line}")
        # Home is reached in a moment: an end that showed within a second of the moment for Home came first.
        if home and not line["home"] and (line["ended_at"] is None or line["ended_at"] > line["home_due"] + 1):
            sys.exit(f"level {line['level']} went on past its moment for Home, and Home was never pressed: {line}")
        pay[line["level"]] = line["coins"] - coins
        coins = line["coins"]
    return pay


def main():
    arguments = argparse.ArgumentParser()
    arguments.add_argument("playtest")
    arguments.add_argument("--remote")
    arguments.add_argument("--seed", type=int)
    arguments.add_argument("--home", action="store_true")
    options = arguments.parse_args()
    remote = ["--remote", options.remote] if options.remote else []

    plain = play(options.playtest, *remote)
    unpaid = [level for level, coins in plain.items() if coins <= 0]
    if unpaid:
        sys.exit(f"these levels paid nothing: {unpaid}")
    if options.seed is None:
        print(f"25 levels paid {sum(plain.values())} coins in all")
        return

    child = play(options.playtest, *remote, "--sloppy", "--seed", str(options.seed), *(["--home"] if options.home else []))
    wrong = {level: (coins, plain[level]) for level, coins in child.items() if coins not in (plain[level], 2 * plain[level])}
    if wrong:
        sys.exit("these levels paid other than once or twice their reward (paid, reward): " + json.dumps(wrong))
    print(f"25 levels played as a child would, with seed {options.seed}, each paid once")


if __name__ == "__main__":
    main()
