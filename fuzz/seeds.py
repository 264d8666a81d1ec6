#!/usr/bin/env python3
"""Gathers the fuzzers' starting inputs and the scene harness's dictionary.

    fuzz/seeds.py OUT

OUT/scene/ gets every scene and prefab the game ships and the scenario scripts' own assets; a
document longer than the harness's input limit is cut into documents of a few of its top-level
objects each, with its world block, so that the house's parts still seed. OUT/options/ gets the
samples under fuzz/seeds/options. OUT/scene.dict is fuzz/scene.dict with every key and short
string of those documents added, so that mutations speak the loader's vocabulary.
"""
import hashlib
import json
import pathlib
import shutil
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
# Kept in step with -max_len in scripts/fuzz.
MAX_LEN = 32768


def scene_files():
    yield from sorted((ROOT / "assets/scenes").glob("*.json"))
    yield from sorted((ROOT / "assets/prefabs").rglob("*.json"))
    for assets in sorted(ROOT.glob("tests/**/assets")):
        yield from sorted(assets.rglob("*.json"))


def pieces(doc):
    """Documents of at most MAX_LEN bytes made of a scene's top-level objects, in order."""
    head = {k: v for k, v in doc.items() if k != "objects"}
    batch = []
    for obj in doc["objects"]:
        trial = dict(head, objects=batch + [obj])
        if batch and len(json.dumps(trial)) > MAX_LEN:
            yield dict(head, objects=batch)
            batch = []
        batch.append(obj)
    if batch:
        yield dict(head, objects=batch)


def words(value, out):
    if isinstance(value, dict):
        for k, v in value.items():
            out.add(k)
            words(v, out)
    elif isinstance(value, list):
        for v in value:
            words(v, out)
    elif isinstance(value, str) and 0 < len(value) <= 40:
        out.add(value)


def dict_entry(token):
    """A libFuzzer dictionary line for the bytes of token."""
    out = []
    for b in token.encode():
        c = chr(b)
        out.append("\\" + c if c in '\\"' else c if 0x20 <= b < 0x7F else "\\x%02X" % b)
    return '"%s"\n' % "".join(out)


def put(folder, data):
    name = hashlib.sha1(data).hexdigest()
    (folder / name).write_bytes(data)


def main():
    out = pathlib.Path(sys.argv[1])
    scene = out / "scene"
    options = out / "options"
    for d in (scene, options):
        shutil.rmtree(d, ignore_errors=True)
        d.mkdir(parents=True)
    vocabulary = set()
    for f in scene_files():
        data = f.read_bytes()
        try:
            doc = json.loads(data)
        except ValueError:
            put(scene, data[:MAX_LEN])
            continue
        words(doc, vocabulary)
        if len(data) <= MAX_LEN:
            put(scene, data)
        elif isinstance(doc, dict) and isinstance(doc.get("objects"), list):
            for piece in pieces(doc):
                text = json.dumps(piece).encode()
                if len(text) <= MAX_LEN:
                    put(scene, text)
    for f in sorted((ROOT / "fuzz/seeds/options").iterdir()):
        put(options, f.read_bytes())
    base = (ROOT / "fuzz/scene.dict").read_text()
    # As JSON strings, quotes and all: a key is only ever met that way.
    extra = "".join(dict_entry(json.dumps(w)) for w in sorted(vocabulary))
    (out / "scene.dict").write_text(base + extra)
    print("seeds: %d scene, %d options; %d dictionary words from the assets"
          % (len(list(scene.iterdir())), len(list(options.iterdir())), len(vocabulary)))


if __name__ == "__main__":
    main()
