#!/usr/bin/env python3
"""The assets as the web build packs them (cmake/WebGame.cmake runs this).

    web_assets.py ASSETS OUT

OUT becomes a copy of ASSETS without the level tool's records (levels/), with
every sound re-encoded from WAV to Ogg Vorbis (oggenc, quality 4) and
sounds.json naming the new files: the same sounds at a fifth of the download.
The game reads Ogg through SDL_mixer as it reads WAV.
"""
import json
import pathlib
import shutil
import subprocess
import sys


def main(argv):
    if len(argv) != 3:
        sys.exit(__doc__)
    assets, out = pathlib.Path(argv[1]), pathlib.Path(argv[2])
    staging = out.with_name(out.name + ".new")
    if staging.exists():
        shutil.rmtree(staging)
    shutil.copytree(assets, staging, ignore=shutil.ignore_patterns("levels"))
    for wav in sorted((staging / "sounds").glob("*.wav")):
        subprocess.run(["oggenc", "--quiet", "-q", "4", "-o", str(wav.with_suffix(".ogg")), str(wav)],
                       check=True)
        wav.unlink()
    listing = staging / "sounds.json"
    sounds = json.loads(listing.read_text())
    for sound in sounds["sounds"]:
        if sound["file"].endswith(".wav"):
            sound["file"] = sound["file"][: -len(".wav")] + ".ogg"
    listing.write_text(json.dumps(sounds, indent=2) + "\n")
    if out.exists():
        shutil.rmtree(out)
    staging.rename(out)


if __name__ == "__main__":
    main(sys.argv)
