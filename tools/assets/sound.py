#!/usr/bin/env python3
"""Builds the SoX recipes and ABC tunes of assets/sound into WAV clips. See docs/sound.md."""

import argparse
import os
import re
import subprocess
import sys
import tempfile
from dataclasses import dataclass, field
from pathlib import Path

from products import ASSETS, AssetError, Product, build_products

SOUND = ASSETS / "sound"
SOUNDFONT = Path(os.environ.get("PAMPER_SOUNDFONT", "/usr/share/sounds/sf3/FluidR3Mono_GM.sf3"))
RATE = "44100"
LOUDEST_PEAK = -3.5
HEADROOM = ["gain", "-18"]  # SoX clips between effects, so work well below full scale
HEADING = re.compile(r"clip (?P<name>[a-z0-9_/]+) peak (?P<peak>-[\d.]+)(?: loop (?P<loop>[\d.]+))?")
LAYER = re.compile(r"(?P<level>-?[\d.]+) dB (?:steady|at (?P<hits>[^=]+?)) *= *(?P<sound>.+)")
HIT = re.compile(r"([\d.]+)([+-][\d.]+)?")


def run(*command):
    try:
        result = subprocess.run(command, capture_output=True, text=True)
    except FileNotFoundError as error:
        raise AssetError(f"{command[0]} is not installed") from error
    report = result.stdout + result.stderr
    # abc2midi, FluidSynth and a clipping SoX all carry on and exit with 0. Voices may differ in length.
    if result.returncode or re.search(r"error|warning in line(?!.*Track)|clipped", report, re.I):
        raise AssetError(f"{' '.join(map(str, command))}\n{report}")


def sox(*arguments):
    run("sox", "-R", "-D", *arguments)


def mix(sources, target, *effects):
    inputs = [word for source in sources for word in ("-v", "1", source)]
    sox(*(["-m"] if len(sources) > 1 else []), *inputs, target, *effects)


@dataclass
class Layer:
    level: float  # its peak in dB, relative to the other layers
    hits: list  # (seconds, semitones); none for a steady layer
    waves: list
    effects: list

    def render(self, stem, loop):
        """Returns the files to mix, one for each hit."""
        sound = f"{stem}.wav"
        if self.hits:
            chain = [*self.waves, *HEADROOM, *self.effects]
        else:
            # On the second time round the filters remember the loop's end, so the join is exact.
            chain = [str(loop), *self.waves, *HEADROOM, "repeat", "1", *self.effects, "trim", str(loop), str(loop)]
        sox("-r", RATE, "-n", "-b", "32", sound, "synth", *chain, "norm", str(self.level), *HEADROOM)
        files = []
        for number, (seconds, semitones) in enumerate(self.hits):
            files.append(f"{stem}_{number}.wav")
            sox(sound, files[-1], "speed", f"{semitones * 100}c", "rate", RATE, "pad", str(seconds))
        return files or [sound]


@dataclass
class Clip:
    name: str
    peak: float  # dBFS
    loop: float  # seconds; 0 for a clip that plays once
    layers: list = field(default_factory=list)
    tune: str = ""
    then: list = field(default_factory=list)

    @staticmethod
    def from_heading(line):
        match = HEADING.fullmatch(line)
        if not match or float(match["peak"]) > LOUDEST_PEAK:
            raise ValueError(f"expected 'clip NAME peak DB [loop LENGTH]', at most {LOUDEST_PEAK} dB: {line}")
        return Clip(match["name"], float(match["peak"]), float(match["loop"] or 0))

    def play_tune(self, folder):
        if not SOUNDFONT.exists():
            raise AssetError(f"no sound font at {SOUNDFONT}; install one or set PAMPER_SOUNDFONT")
        abc, midi, played = (folder / f"tune.{suffix}" for suffix in ("abc", "mid", "wav"))
        abc.write_text(self.tune)
        run("abc2midi", abc, "-o", midi)
        run("fluidsynth", "-niq", "-r", RATE, "-O", "s32", "-g", "0.3", "-o", "synth.dynamic-sample-loading=1",
            "-o", "synth.lock-memory=0", "-o", "synth.reverb.room-size=0.55", "-F", played, SOUNDFONT, midi)
        return played

    def make(self, target):
        with tempfile.TemporaryDirectory() as scratch:
            folder = Path(scratch)
            sources = [self.play_tune(folder)] if self.tune else []
            for number, layer in enumerate(self.layers):
                sources += layer.render(folder / str(number), self.loop)
            whole, body, tail = (folder / f"{name}.wav" for name in ("whole", "body", "tail"))
            mix(sources, whole, "pad", "0", str(self.loop or 1), *self.then)
            if self.loop:
                # Whatever rings on past the end is laid over the beginning.
                sox(whole, body, "trim", "0", str(self.loop))
                sox(whole, tail, "trim", str(self.loop), str(self.loop))
                mix([body, tail], whole)
                finish = []
            else:
                finish = "highpass 40 norm -1 reverse silence 1 0 -54d fade h 0.02 reverse fade h 0.001".split()
            sox(whole, "-b", "16", "-t", "wavpcm", target, *finish, "norm", str(self.peak))


def read_layer(line, parts):
    match = LAYER.fullmatch(line)
    if not match:
        raise ValueError(f"expected 'LEVEL dB at TIMES = SOUND' or 'LEVEL dB steady = SOUND': {line}")
    hits = [HIT.fullmatch(word) for word in (match["hits"] or "").split()]
    if not all(hits):
        raise ValueError(f"expected times such as 0.2 or 0.2+5: {line}")
    waves, _, effects = parts.get(match["sound"], match["sound"]).partition("|")
    return Layer(float(match["level"]), [(float(hit[1]), float(hit[2] or 0)) for hit in hits], waves.split(), effects.split())


def recipe_lines(path):
    return filter(None, (line.partition("#")[0].strip() for line in path.read_text().splitlines()))


def read_recipes(path):
    parts = dict(map(str.strip, line.split("=", 1)) for line in recipe_lines(SOUND / "_parts.sox"))
    clips = []
    for line in recipe_lines(path):
        if line.startswith("clip ") or not clips:
            clips.append(Clip.from_heading(line))
        elif line.startswith("then "):
            clips[-1].then += line.split()[1:]
        else:
            clips[-1].layers.append(read_layer(line, parts))
    return clips


def read_tunes(path):
    clips = []
    for tune in re.split(r"^(?=X:)", path.read_text(), flags=re.M)[1:]:
        heading, tempo = re.search(r"^% (clip .*)", tune, re.M), re.search(r"^Q:.*=(\d+)", tune, re.M)
        if not heading or not tempo:
            raise ValueError(f"{tune.splitlines()[0]} needs a '% clip' line and a Q: field")
        clip = Clip.from_heading(heading[1])
        clip.loop *= 60 / int(tempo[1])
        clip.tune = tune
        clip.then = " ".join(re.findall(r"^% then (.*)", tune, re.M)).split()
        clips.append(clip)
    return clips


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", type=Path, default=ASSETS.parent / "build/assets/sound")
    parser.add_argument("--only", default="", help="build just the clips whose names start with this")
    args = parser.parse_args()

    builder = Path(__file__).read_text() + SOUNDFONT.name
    products = {}
    # Tunes come first because they take longest.
    for pattern, read in (("[!_]*.abc", read_tunes), ("[!_]*.sox", read_recipes)):
        for path in sorted(SOUND.glob(pattern)):
            try:
                for clip in read(path):
                    if clip.name in products:
                        raise ValueError(f"{clip.name} is made twice")
                    products[clip.name] = Product(f"{clip.name}.wav", builder + repr(clip), clip.make)
            except ValueError as error:
                raise AssetError(f"{path}: {error}") from error
    build_products([p for p in products.values() if p.name.startswith(args.only)], args.out, complete=not args.only)


if __name__ == "__main__":
    try:
        main()
    except AssetError as error:
        sys.exit(f"sound: {error}")
