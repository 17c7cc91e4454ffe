"""Incremental building for the asset scripts: a file is made again only when its recipe changes."""

import hashlib
import json
import os
import shutil
import tempfile
from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass
from pathlib import Path
from typing import Callable

ASSETS = Path(__file__).resolve().parents[2] / "assets"


class AssetError(Exception):
    pass


@dataclass
class Product:
    name: str  # the path below the output folder
    recipe: str  # everything that the result depends on
    make: Callable[[Path], None]  # writes the file at the given path


def write_if_changed(path, text):
    if not path.exists() or path.read_text() != text:
        path.write_text(text)


def build_products(products, out, complete=True):
    """Brings `out` up to date. With `complete`, files that are no longer products are removed.

    PAMPER_ASSET_CACHE may name a folder through which several build folders share their results.
    """
    out.mkdir(parents=True, exist_ok=True)
    record = out / ".recipes.json"
    made = json.loads(record.read_text()) if record.exists() else {}
    cache = os.environ.get("PAMPER_ASSET_CACHE")

    def build(product):
        digest = hashlib.sha1(product.recipe.encode()).hexdigest()
        target = out / product.name
        if made.get(product.name) == digest and target.exists():
            return
        target.parent.mkdir(parents=True, exist_ok=True)
        cached = Path(cache, digest + target.suffix) if cache else None
        if cached and cached.exists():
            shutil.copyfile(cached, target)
        else:
            product.make(target)
            if cached:
                cached.parent.mkdir(parents=True, exist_ok=True)
                with tempfile.NamedTemporaryFile(dir=cache, delete=False) as partial:
                    partial.write(target.read_bytes())
                os.replace(partial.name, cached)
        made[product.name] = digest

    with ThreadPoolExecutor(os.cpu_count()) as pool:
        list(pool.map(build, products))
    if complete:
        for name in set(made) - {product.name for product in products}:
            (out / name).unlink(missing_ok=True)
            del made[name]
    write_if_changed(record, json.dumps(made, sort_keys=True))
