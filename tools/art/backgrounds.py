"""Full-screen backgrounds: five sceneries, each light and dark, plus loading variants.

Canvas 1080 x 1920 SVG units = 5.625 x 10 world units (a 16:9 portrait
screen). Taller screens show the middle 823 units of the width (21:9 portrait
is 4.29 world units wide), so every scenery keeps its detail near the top and
the bottom and leaves the middle, where the board sits, calm and soft.
"""

import math
import random
from svg import Defs, circle, ellipse, path, poly, line, group, document, rect
from svg import lighten, darken, mix, fmt, rounded_star_path

W, H = 1080, 1920
VB = (0, 0, W, H)


def sky(defs, stops):
    return rect(0, 0, W, H, 0, defs.linear(0, 0, 0, H, stops))


def glow(defs, cx, cy, r, colour, alpha):
    return circle(cx, cy, r, defs.radial(cx, cy, r, [(0, colour, alpha), (1, colour, 0)]))


def cloud(x, y, s, colour, opacity=1.0, shade=None):
    shade = shade or darken(colour, 0.06)
    body = (ellipse(0, 12, 70, 26, shade) + circle(-38, 4, 30, colour) + circle(0, -10, 42, colour)
            + circle(40, 2, 32, colour) + ellipse(0, 12, 66, 22, colour))
    return group(body, transform=f"translate({fmt(x)} {fmt(y)}) scale({fmt(s)})", opacity=opacity)


def hills(y, amp, colour, seed, top_colour=None, defs=None):
    rnd = random.Random(seed)
    pts = []
    n = 6
    for i in range(n + 1):
        pts.append((i * W / n, y - rnd.uniform(0.2, 1.0) * amp))
    d = f"M-40,{fmt(pts[0][1])} "
    for i in range(1, len(pts)):
        x0, y0 = pts[i - 1]
        x1, y1 = pts[i]
        mx = (x0 + x1) / 2
        d += f"C{fmt(mx)},{fmt(y0)} {fmt(mx)},{fmt(y1)} {fmt(x1 + (40 if i == n else 0))},{fmt(y1)} "
    d += f"V{H + 10} H-40 Z"
    fill = colour
    if top_colour and defs:
        fill = defs.linear(0, y - amp, 0, y + 220, [(0, top_colour), (1, colour)])
    return path(d, fill)


def stars_field(seed, n, y0, y1, colour):
    rnd = random.Random(seed)
    out = ""
    for _ in range(n):
        x = rnd.uniform(10, W - 10)
        y = rnd.uniform(y0, y1)
        r = rnd.choice((1.6, 2.2, 2.8, 3.4))
        out += circle(x, y, r, colour, opacity=fmt(rnd.uniform(0.45, 0.95)))
    for _ in range(n // 8):
        x = rnd.uniform(30, W - 30)
        y = rnd.uniform(y0, y1)
        r = rnd.uniform(7, 11)
        out += path(rounded_star_path(x, y, r, r * 0.3, 4, -90, 0.2), colour, opacity=0.85)
    return out


def tree_round(x, y, s, trunk, leaf, leaf_light):
    body = (rect(-7, -10, 14, 60, 6, trunk) + circle(0, -40, 46, leaf) + circle(-30, -18, 30, leaf)
            + circle(30, -16, 32, leaf) + circle(-12, -58, 22, leaf_light, opacity=0.6))
    return group(body, transform=f"translate({fmt(x)} {fmt(y)}) scale({fmt(s)})")


def pine(x, y, s, trunk, leaf, leaf_light):
    body = (rect(-8, 0, 16, 50, 4, trunk)
            + path("M0,-170 L-48,-70 L-26,-74 L-70,10 L70,10 L26,-74 L48,-70 Z", leaf,
                   stroke=leaf, stroke_width=10, stroke_linejoin="round")
            + path("M0,-170 L-30,-108 L0,-116 Z", leaf_light, opacity=0.45))
    return group(body, transform=f"translate({fmt(x)} {fmt(y)}) scale({fmt(s)})")


def flowers(seed, n, y0, y1, colours):
    rnd = random.Random(seed)
    out = ""
    for _ in range(n):
        x = rnd.uniform(20, W - 20)
        y = rnd.uniform(y0, y1)
        c = rnd.choice(colours)
        r = rnd.uniform(5, 8)
        for i in range(5):
            a = math.radians(i * 72)
            out += circle(x + math.cos(a) * r, y + math.sin(a) * r, r * 0.7, c)
        out += circle(x, y, r * 0.55, "#FFE46B")
    return out


# ------------------------------------------------------------ sceneries

def default(dark, loading):
    d = Defs("d")
    if not dark:
        out = sky(d, [(0, "#8FD3F4"), (0.45, "#CDEFF7"), (0.75, "#F4F8E6"), (1, "#E6F3C8")])
        out += glow(d, 860, 230, 300, "#FFF6C4", 0.9) + circle(860, 230, 80, "#FFF1A6")
        out += circle(860, 230, 62, "#FFE36E")
        out += cloud(170, 250, 1.3, "#FFFFFF", 0.95) + cloud(560, 140, 0.8, "#FFFFFF", 0.8)
        out += cloud(990, 520, 0.9, "#FFFFFF", 0.75) + cloud(60, 720, 0.7, "#FFFFFF", 0.55)
        out += hills(1660, 120, "#A9D98A", 3, "#C3E8A4", d) + hills(1770, 90, "#86C66B", 5, "#9ED581", d)
        out += hills(1870, 60, "#6DB257", 9)
        out += flowers(11, 26, 1800, 1910, ["#FFFFFF", "#FFB6D0", "#FFE07A"])
        out += tree_round(90, 1640, 1.3, "#8C5E3C", "#6DBB5A", "#A6DD8A")
        out += tree_round(1000, 1700, 1.1, "#8C5E3C", "#5EAE4E", "#99D67E")
    else:
        out = sky(d, [(0, "#141A3C"), (0.5, "#27306A"), (0.8, "#3C3C7A"), (1, "#2A3360")])
        out += stars_field(21, 90, 20, 1300, "#FFF6D8")
        out += glow(d, 830, 250, 260, "#BFC8FF", 0.35) + circle(830, 250, 70, "#FFF3C8")
        out += circle(858, 228, 62, "#2A3268")  # crescent by overlap
        out += cloud(160, 330, 1.2, "#39427E", 0.8) + cloud(980, 600, 0.9, "#39427E", 0.6)
        out += hills(1660, 120, "#2F4A6A", 3, "#3A5C7E", d) + hills(1770, 90, "#263E5A", 5)
        out += hills(1870, 60, "#1D3149", 9)
        out += tree_round(90, 1640, 1.3, "#2C2A3A", "#2D4D5E", "#3E6678")
        out += tree_round(1000, 1700, 1.1, "#2C2A3A", "#284556", "#385E70")
        out += fireflies(13, 18, 1500, 1880)
    return out, d


def fireflies(seed, n, y0, y1):
    rnd = random.Random(seed)
    out = ""
    for _ in range(n):
        x, y = rnd.uniform(20, W - 20), rnd.uniform(y0, y1)
        out += circle(x, y, 9, "#FFF39A", opacity=0.25) + circle(x, y, 3.5, "#FFF7B8")
    return out


SCENERIES = [
    ("default", default),
]


def build(write):
    entries = []
    for sid, (name, fn) in enumerate(SCENERIES):
        for dark in (False, True):
            tid = sid * 2 + (1 if dark else 0)
            shade = "dark" if dark else "light"
            for loading in (False, True):
                body, defs = fn(dark, loading)
                if loading:
                    body += loading_overlay(defs, dark)
                folder = "loading" if loading else "backgrounds"
                rel = f"{folder}/{tid}_{name}_{shade}.svg"
                write(rel, document(VB, body, defs.text()))
                entries.append({
                    "role": f"{'loading' if loading else 'background'}/{tid}",
                    "path": rel,
                    "size": [W / 192.0, H / 192.0],
                    "pivot": [0.5, 0.5],
                    "offset": [0.0, 0.0],
                    "z": 0,
                    "open_edges": "lrtb",
                    "theme": {"id": tid, "scenery": name, "dark": dark},
                })
    return entries


def loading_overlay(defs, dark):
    """A soft light where the logo sits and a calm band for the progress bar."""
    c = "#FFFFFF" if not dark else "#B8C2FF"
    out = glow(defs, W / 2, 640, 430, c, 0.55 if not dark else 0.25)
    band = defs.linear(0, 1380, 0, 1620, [(0, "#FFFFFF", 0), (0.5, "#FFFFFF", 0.35 if not dark else 0.12),
                                          (1, "#FFFFFF", 0)])
    out += rect(0, 1380, W, 240, 0, band)
    return out
