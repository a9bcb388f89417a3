#!/usr/bin/env python3
"""Lays out the web build as a static site (scripts/web calls this).

    assemble_site.py GAME_DIR ICON_DIR SITE_DIR

GAME_DIR holds plumora.js/.wasm/.data (the web build's src/app), ICON_DIR the
icon PNGs at 180, 192 and 512 pixels (the icon tool's output). SITE_DIR is
made anew: the page, the game, the manifest, the icons and the service
worker, whose cache is named after a hash of every other file, so each new
version of the site replaces the offline copy of the last one.
"""
import hashlib
import json
import pathlib
import shutil
import sys

HERE = pathlib.Path(__file__).resolve().parent / "site"
GAME_FILES = ["plumora.js", "plumora.wasm", "plumora.data"]
PAGE_FILES = ["index.html", "manifest.webmanifest"]
ICON_SIZES = [180, 192, 512]


def main(argv):
    if len(argv) != 4:
        sys.exit(__doc__)
    game, icons, site = (pathlib.Path(a) for a in argv[1:])
    if site.exists():
        shutil.rmtree(site)
    (site / "icons").mkdir(parents=True)
    files = []
    for name in GAME_FILES:
        shutil.copyfile(game / name, site / name)
        files.append(name)
    for name in PAGE_FILES:
        shutil.copyfile(HERE / name, site / name)
        files.append(name)
    for size in ICON_SIZES:
        shutil.copyfile(icons / f"{size}.png", site / "icons" / f"{size}.png")
        files.append(f"icons/{size}.png")
    digest = hashlib.sha256()
    for name in sorted(files):
        digest.update(name.encode() + b"\0" + (site / name).read_bytes())
    version = digest.hexdigest()[:16]
    worker = (HERE / "sw.js").read_text()
    worker = worker.replace("@VERSION@", version).replace("@FILES@", json.dumps(["./"] + files))
    (site / "sw.js").write_text(worker)
    (site / "version.txt").write_text(version + "\n")
    print(site)


if __name__ == "__main__":
    main(sys.argv)
