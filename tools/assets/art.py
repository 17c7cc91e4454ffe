#!/usr/bin/env python3
"""Cuts the SVG sheets of assets/art into PNG sprites and writes their index. See docs/art.md."""

import argparse
import copy
import json
import math
import re
import subprocess
import sys
import xml.etree.ElementTree as ET
from pathlib import Path

from products import ASSETS, AssetError, Product, build_products, write_if_changed

SVG = "{http://www.w3.org/2000/svg}"
ART = ASSETS / "art"
LARGEST_TEXTURE = 4096
REFERENCE = re.compile(r'(?:url\(#|href="#)([^)"]+)')
ET.register_namespace("", SVG[1:-1])


def off_power_of_two(texels):
    """Software GL builds a separate shader for a texture with a side that is a power of two, so no sprite has one."""
    return texels + 1 if 1 < texels < LARGEST_TEXTURE and texels & (texels - 1) == 0 else texels


def numbers(text):
    return [float(word) for word in text.replace(",", " ").split()]


def as_text(element):
    return ET.tostring(element, encoding="unicode")


class Sheet:
    def __init__(self, path):
        self.name = path.relative_to(ART).with_suffix("").as_posix()
        self.root = ET.parse(path).getroot()
        self.ids = {}
        self.style = ""
        self._take(self.root, set())

    def _take(self, root, seen):
        for name in root.get("data-include", "").split():
            if name not in seen:
                seen.add(name)
                self._take(ET.parse(ART / f"{name}.svg").getroot(), seen)
        self.ids.update({e.get("id"): e for e in root.iter() if e.get("id")})
        self.style += "".join(e.text or "" for e in root.iter(SVG + "style"))

    def sprites(self, chain=None):
        """Yields the path from the root to each sprite's element."""
        chain = chain or [self.root]
        for child in chain[-1]:
            if child.get("data-sprite"):
                yield chain + [child]
            yield from self.sprites(chain + [child])

    def variables(self, classes):
        values = {}
        rules = re.findall(r"([^{}]+)\{([^}]*)\}", re.sub(r"/\*.*?\*/", "", self.style, flags=re.S))
        for wanted in [":root"] + ["." + name for name in classes]:
            for selectors, body in rules:
                if wanted in (selector.strip() for selector in selectors.split(",")):
                    values.update((k, v.strip()) for k, v in re.findall(r"(--[\w-]+)\s*:([^;]+)", body))
        return values

    def document(self, chain, variant, box, size):
        """One sprite as an SVG of its own, holding only the definitions that it uses."""
        classes = [name for e in chain for name in e.get("class", "").split()] + ([variant] if variant else [])
        values = {"--variant": variant} | self.variables(classes)

        def lookup(match):
            if match[1] not in values:
                raise AssetError(f"{self.name}: {match[1]} has no value in {chain[-1].get('data-sprite')} {variant}")
            return values[match[1]]

        def resolved(text):
            while "var(--" in text:
                text = re.sub(r"var\((--[\w-]+)\)", lookup, text)
            return text

        body = copy.deepcopy(chain[-1])
        for ancestor in reversed(chain[1:-1]):
            wrapper = ET.Element(SVG + "g", {k: v for k, v in ancestor.attrib.items() if k != "id"})
            wrapper.append(body)
            body = wrapper
        drawing = resolved(as_text(body))
        style = resolved(re.sub(r"--[\w-]+\s*:[^;}]+;?", "", self.style))

        known = {e.get("id") for e in body.iter()}
        definitions = []
        pending = REFERENCE.findall(drawing + style)
        while pending:
            name = pending.pop()
            if name in known:
                continue
            if name not in self.ids:
                raise AssetError(f"{self.name}: nothing has the id '{name}'")
            known.add(name)
            definitions.append(resolved(as_text(self.ids[name])))
            pending += REFERENCE.findall(definitions[-1])

        attributes = {"stroke-linecap": "round", "stroke-linejoin": "round", "color-interpolation-filters": "sRGB"}
        attributes.update((k, v) for k, v in self.root.attrib.items() if not k.startswith("data-"))
        attributes.update({"width": size[0], "height": size[1], "viewBox": " ".join(map(str, box)),
                           "preserveAspectRatio": "none", "class": " ".join(classes)})
        head = " ".join(f'{k}="{v}"' for k, v in attributes.items())
        return f'<svg xmlns="{SVG[1:-1]}" {head}><style>{style}</style><defs>{"".join(definitions)}</defs>{drawing}</svg>'

    def cut(self):
        """Yields each sprite's name, index entry and SVG text."""
        for chain in self.sprites():
            def setting(name, default=""):
                return next((e.get("data-" + name) for e in reversed(chain) if e.get("data-" + name) is not None), default)

            x, y, w, h = box = numbers(setting("box", self.root.get("viewBox")))
            unit = float(setting("unit", 128))
            density = float(setting("density", 1.5))
            px, py = numbers(setting("pivot")) or (x + w / 2, y + h / 2)
            vx, vy, vw, vh = numbers(self.root.get("viewBox", "0 0 0 0"))
            ox, oy = numbers(setting("origin")) or (vx + vw / 2, vy + vh / 2)
            size = [off_power_of_two(max(1, math.ceil(side * density))) for side in (w, h)]
            if max(size) > LARGEST_TEXTURE:
                raise AssetError(f"{self.name}/{chain[-1].get('data-sprite')}: {size} texels is too large")
            points = {}
            for point in filter(str.strip, setting("points").split(";")):
                label, at_x, at_y = point.split()
                points[label] = [(float(at_x) - px) / unit, (py - float(at_y)) / unit]
            entry = {"size": [w / unit, h / unit], "drawn": [w, h], "texels": size,
                     "pivot": [(px - x) / w, 1 - (py - y) / h], "home": [(px - ox) / unit, (oy - py) / unit],
                     "border": numbers(setting("border", "0 0 0 0")), "points": points}
            for variant in setting("variants").split() or [""]:
                name = f"{self.name}/{chain[-1].get('data-sprite')}" + (f"_{variant}" if variant else "")
                yield name, entry, self.document(chain, variant, box, size)


def rasterise(document):
    def make(target):
        subprocess.run(["rsvg-convert", "-o", target], input=document.encode(), check=True)
    return make


def contact_sheet(out, names, target, cell):
    command = ["montage", "-background", "#cfc3dc", "-font", "Quicksand-Bold", "-pointsize", "13"]
    for name in names:
        command += ["-label", name.split("/")[-1], out / f"{name}.png"]
    columns = max(1, min(len(names), 1600 // cell))
    subprocess.run(command + ["-tile", f"{columns}x", "-geometry", f"{cell}x{cell}+4+4", "-depth", "8", target], check=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", type=Path, default=ASSETS.parent / "build/assets/art")
    parser.add_argument("--only", default="", help="build just the sprites whose names start with this")
    parser.add_argument("--contact", type=Path, help="also write a contact sheet of the sprites built")
    parser.add_argument("--cell", type=int, default=250, help="the size of a contact sheet's cells")
    args = parser.parse_args()

    index, products = {}, []
    for path in sorted(ART.rglob("*.svg")):
        stem = path.relative_to(ART).with_suffix("").as_posix()
        if path.name.startswith("_") or not (stem.startswith(args.only) or args.only.startswith(stem)):
            continue
        try:
            for name, entry, document in Sheet(path).cut():
                if name in index:
                    raise AssetError(f"{name} is drawn twice")
                if name.startswith(args.only):
                    index[name] = entry
                    products.append(Product(f"{name}.png", document, rasterise(document)))
        except (ET.ParseError, ValueError) as error:
            raise AssetError(f"{path}: {error}") from error
    build_products(products, args.out, complete=not args.only)
    if not args.only:
        write_if_changed(args.out / "index.json", json.dumps(index))
    if args.contact:
        contact_sheet(args.out, list(index), args.contact, args.cell)


if __name__ == "__main__":
    try:
        main()
    except AssetError as error:
        sys.exit(f"art: {error}")
