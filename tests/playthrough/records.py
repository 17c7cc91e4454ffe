#!/usr/bin/env python3
"""Holds the record that a play has just made against the one kept, and shows the first step where they part.

    records.py MADE KEPT

A record lists, step by step and at each press and lift, what came onto the screen and went off it, how each thing
looks, what was heard, sent and kept, and how long each step took. A difference is a change in what the child meets:
read it against the rules, and if it is meant, write the records again with `tools/playtest/records --rewrite`.
"""

import collections
import difflib
import os
import sys

CONTEXT = 3
# The most lines of the first step that parts that are shown.
SHOWN = 60


def steps(lines):
    """The record cut at each step: a list of (name, lines), the lines before the first step under the name ''."""
    cut = [("", [])]
    for line in lines:
        if line.startswith("step: "):
            cut.append((line[len("step: "):], []))
        cut[-1][1].append(line)
    return cut


def kind(line):
    """The leading word of a line, which says what kind of change it is."""
    words = line.split()
    return words[0].rstrip(":") if words else ""


def changed_kinds(made, kept):
    """How many lines of each kind were added or taken away, over the whole record."""
    counts = collections.Counter()
    for line in difflib.unified_diff(kept, made, n=0, lineterm=""):
        if line.startswith(("+++", "---", "@@")):
            continue
        counts[kind(line[1:])] += 1
    return counts


def first_difference(made, kept):
    """A message about the first step where the two records part, or None if they are the same."""
    made_steps, kept_steps = steps(made), steps(kept)
    for number, (ours, theirs) in enumerate(zip(made_steps, kept_steps)):
        if ours != theirs:
            break
    else:
        if len(made_steps) == len(kept_steps):
            return None
        number = min(len(made_steps), len(kept_steps))
    shown = lambda cut: cut[number][1] if number < len(cut) else ["(the record ends before this step)"]
    name = lambda cut: f'"{cut[number][0]}"' if number < len(cut) else "none"
    before = lambda cut: cut[number - 1][1][-CONTEXT:] if number > 0 else []
    diff = list(difflib.unified_diff(before(kept_steps) + shown(kept_steps), before(made_steps) + shown(made_steps),
                                     "kept", "made", n=CONTEXT, lineterm=""))[2:]
    if len(diff) > SHOWN:
        diff = diff[:SHOWN] + [f"... and {len(diff) - SHOWN} lines more"]
    counts = changed_kinds(made, kept)
    summary = ", ".join(f"{count} {word}" for word, count in sorted(counts.items()))
    return "\n".join([f"step {number}: kept {name(kept_steps)}, made {name(made_steps)}", *diff,
                      f"lines added or taken away in the whole record, by kind: {summary}"])


def main():
    made, kept = sys.argv[1:3]
    if not os.path.exists(made):
        sys.exit(f"no record was made at {made}: the play that writes it failed or did not run")
    if not os.path.exists(kept):
        sys.exit(f"no record is kept at {kept}: read {made} against the rules and run `tools/playtest/records --rewrite`")
    with open(made) as file:
        made_lines = file.read().splitlines()
    with open(kept) as file:
        kept_lines = file.read().splitlines()
    difference = first_difference(made_lines, kept_lines)
    if difference:
        sys.exit(f"{os.path.basename(kept)}: what the child meets has changed at\n{difference}\n"
                 f"(made: {made}; if the change is meant, `tools/playtest/records --rewrite`)")
    print(f"{os.path.basename(kept)}: {len(steps(made_lines)) - 1} steps as kept")


if __name__ == "__main__":
    main()
