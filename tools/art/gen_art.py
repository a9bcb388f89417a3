#!/usr/bin/env python3
"""Writes every SVG of the game's art and assets/art/manifest.json.

Run from anywhere: python3 tools/art/gen_art.py
The output folder is found relative to this script (../../assets/art).
"""

import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.dont_write_bytecode = True  # keep the source folder free of caches

import birds  # noqa: E402
import boughs  # noqa: E402
import backgrounds  # noqa: E402
import effects  # noqa: E402
import ui  # noqa: E402

OUT = os.path.normpath(os.path.join(HERE, "..", "..", "assets", "art"))

CONVENTIONS = {
    "units": "World parts: size, offset and pivot in world units (the camera shows 10 units of "
             "height). UI parts: ui_size in pixels of a 1080x1920 reference canvas.",
    "axes": "x to the right, y up. offset is the position of the part's pivot relative to its "
            "rig origin. pivot is the pivot's place inside the image as fractions of its width "
            "(from the left edge) and height (from the bottom edge).",
    "drawing": "Draw the image of size w x h so that its pivot lands on offset; rotate and scale "
               "the part about its pivot. Parts of a rig are drawn by increasing z.",
    "bird_rig": "Origin: the point between the feet where the bird grips its perch. The art faces "
                "+x (right); the engine mirrors it with a negative x scale.",
    "bough_rig": "Origin: where the perch line meets the screen edge the bough grows from; the art "
                 "grows to +x (a left-column bough); the engine mirrors the right column. "
                 "Perch offsets are where a bird's origin sits.",
    "effect_rig": "Origin: the centre of the completion burst.",
}


def main():
    written = []

    def write(rel, text):
        full = os.path.join(OUT, rel)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w", encoding="utf-8") as f:
            f.write(text)
        written.append(rel)

    entries = []
    bird_entries, colour_table = birds.build(write)
    entries += bird_entries
    bough_entries, skins, perches = boughs.build(write)
    entries += bough_entries
    entries += effects.build(write)
    entries += backgrounds.build(write)
    entries += ui.build(write)

    manifest = {
        "format": 1,
        "conventions": CONVENTIONS,
        "bird": {
            "colours": colour_table,
            "parts": ["glow", "tail", "body", "head", "wing", "blink"],
            "height": 0.55,
            "notes": "blink uses the head's box, offset and pivot: draw it with the head's transform, "
                     "only while the eyes are closed. glow is shared by every colour and shown "
                     "while the bird's bough is selected.",
        },
        "bough": {"skins": skins, "perches": perches, "width": 2.44,
                  "effect_anchor": [1.3, 0.3],
                  "notes": "highlight is drawn behind the branch only while the bough is selected. "
                           "effect_anchor is where the completion effect's origin sits in the bough "
                           "frame (the middle of the four birds)."},
        "clips": effects.CLIPS,
        "entries": entries,
    }
    with open(os.path.join(OUT, "manifest.json"), "w", encoding="utf-8") as f:
        json.dump(manifest, f, indent=1)
        f.write("\n")
    # Files left from an earlier run whose role has gone would ship unnoticed: remove them.
    keep = set(written)
    for root, _dirs, files in os.walk(OUT):
        for name in files:
            rel = os.path.relpath(os.path.join(root, name), OUT)
            if rel.endswith(".svg") and rel not in keep:
                os.remove(os.path.join(root, name))
    print(f"{len(written)} SVG files and manifest.json written to {OUT}")


if __name__ == "__main__":
    main()
