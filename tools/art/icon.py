#!/usr/bin/env python3
"""Writes assets/icon/plumora.svg, the game's icon, from the game's own art.

The icon is a red bird of the game (its tail, body, wing and head, which share
one coordinate system with the feet at the origin) perched on a piece of the
natural bough, over the light theme's sky. The pictures at each icon size are
rendered from this file at build time (plumora-icons).

Run from anywhere: python3 tools/art/icon.py
"""

import os
import re

HERE = os.path.dirname(os.path.abspath(__file__))
ART = os.path.normpath(os.path.join(HERE, "..", "..", "assets", "art"))
OUT = os.path.normpath(os.path.join(HERE, "..", "..", "assets", "icon", "plumora.svg"))

BIRD_PARTS = ["tail", "body", "wing", "head"]  # back to front, as the rig draws them
SIZE = 256


def inner(path, prefix):
    """The drawing inside a part's <svg> element, its ids made unique."""
    with open(path, encoding="utf-8") as f:
        text = f.read()
    body = text[text.index(">", text.index("<svg")) + 1:text.rindex("</svg>")]
    body = re.sub(r'id="([^"]+)"', lambda m: 'id="%s%s"' % (prefix, m.group(1)), body)
    return re.sub(r"url\(#([^)]+)\)", lambda m: "url(#%s%s)" % (prefix, m.group(1)), body)


def main():
    bird = "".join(inner(os.path.join(ART, "birds", "00_red_%s.svg" % part), "i%s" % part)
                   for part in BIRD_PARTS)
    branch = inner(os.path.join(ART, "boughs", "0_natural_branch.svg"), "ib")
    svg = f"""<svg xmlns="http://www.w3.org/2000/svg" width="{SIZE}" height="{SIZE}" viewBox="0 0 {SIZE} {SIZE}">
<defs>
<linearGradient id="sky" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="0" y2="{SIZE}"><stop offset="0%" stop-color="#8FD3F4"/><stop offset="60%" stop-color="#CDEFF7"/><stop offset="100%" stop-color="#E6F3C8"/></linearGradient>
</defs>
<rect x="8" y="8" width="{SIZE - 16}" height="{SIZE - 16}" rx="48" ry="48" fill="url(#sky)" stroke="#4E2F19" stroke-width="6"/>
<g transform="translate(-30 176) scale(1.15)">
{branch}
</g>
<g transform="translate(134 186) scale(2.0)">
{bird}
</g>
</svg>
"""
    os.makedirs(os.path.dirname(OUT), exist_ok=True)
    with open(OUT, "w", encoding="utf-8") as f:
        f.write(svg)


if __name__ == "__main__":
    main()
