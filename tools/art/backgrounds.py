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
from birds import marking_shape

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
        out += glow(d, 830, 250, 260, "#BFC8FF", 0.35) + marking_shape("moon", 830, 250, 150, "#FFF3C8", None)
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


def beach(dark, loading):
    d = Defs("e")
    if not dark:
        out = sky(d, [(0, "#7CCBF2"), (0.5, "#C6ECF8"), (0.72, "#FFE9D2"), (0.76, "#FFF1DE")])
        out += glow(d, 820, 260, 300, "#FFF4C0", 0.85) + circle(820, 260, 74, "#FFEE9A")
        out += circle(820, 260, 58, "#FFDC5E")
        out += cloud(200, 300, 1.1, "#FFFFFF", 0.9) + cloud(980, 560, 0.8, "#FFFFFF", 0.7)
        out += cloud(90, 860, 0.6, "#FFFFFF", 0.5)
        sea_top, sea = "#7FD8E0", "#3FB9CF"
        sand_top, sand = "#FBE3B0", "#F3CD8A"
        wave = "#E9FBFF"
        gull = "#6C7A8C"
    else:
        out = sky(d, [(0, "#101C3E"), (0.5, "#1F3466"), (0.75, "#35427A")])
        out += stars_field(33, 80, 20, 1250, "#FFF6D8")
        out += glow(d, 300, 300, 240, "#C8D2FF", 0.35) + marking_shape("moon", 300, 300, 140, "#FFF4CE", None)
        out += cloud(900, 420, 1.0, "#2B3C70", 0.7)
        sea_top, sea = "#2C5C86", "#1E4570"
        sand_top, sand = "#B79E7E", "#8E7A62"
        wave = "#9FC4E6"
        gull = None
    out += rect(0, 1420, W, 300, 0, d.linear(0, 1420, 0, 1720, [(0, sea_top), (1, sea)]))
    if dark:
        for i, w in enumerate((60, 110, 160, 120, 80)):
            out += rect(300 - w / 2, 1440 + i * 38, w, 7, 3.5, "#FFF4CE", opacity=0.45 - i * 0.06)
    for y, x0 in ((1470, 80), (1520, 420), (1580, 160), (1600, 760), (1490, 700)):
        out += path(f"M{x0},{y} q30,-12 60,0 t60,0", stroke=wave, stroke_width=5, stroke_linecap="round",
                    opacity=0.7)
    sand_d = f"M-20,1690 C200,1650 420,1700 600,1680 C780,1660 900,1640 1100,1670 V1930 H-20 Z"
    out += path(sand_d, d.linear(0, 1650, 0, 1920, [(0, sand_top), (1, sand)]))
    out += path("M-20,1700 C200,1660 420,1710 600,1690 C780,1670 900,1650 1100,1680", stroke=wave,
                stroke_width=8, stroke_linecap="round", opacity=0.8)
    # starfish and shells
    out += path(rounded_star_path(880, 1810, 30, 13, 5, -70, 0.45), "#FF8F6B" if not dark else "#9A5E55")
    out += ellipse(240, 1840, 22, 16, "#FFD9E4" if not dark else "#8D7A80")
    out += path("M222,1840 L240,1826 L258,1840", stroke="#F2A7BC" if not dark else "#6E5E66", stroke_width=3,
                stroke_linecap="round")
    out += palm(70, 1760, 1.0, dark)
    out += palm(1030, 1790, -0.85, dark)
    if gull:
        for x, y, k in ((360, 520, 1.0), (440, 480, 0.7), (640, 640, 0.8)):
            out += path(f"M{x - 18 * k},{y} q{9 * k},-10 {18 * k},0 q{9 * k},-10 {18 * k},0", stroke=gull,
                        stroke_width=4, stroke_linecap="round")
    return out, d


def palm(x, y, s, dark):
    trunk = "#B58556" if not dark else "#4E4050"
    leaf = "#4DB563" if not dark else "#28544E"
    leaf2 = "#6CCB74" if not dark else "#336660"
    body = path("M0,0 C6,-90 20,-180 50,-260", stroke=trunk, stroke_width=26, stroke_linecap="round")
    for i in range(6):
        body += path(f"M{-6 + i * 3},{-40 - i * 40} l16,-6", stroke=darken(trunk, 0.2), stroke_width=4,
                     stroke_linecap="round", opacity=0.6)
    for ang, c in ((-160, leaf), (-120, leaf2), (-60, leaf), (-20, leaf2), (20, leaf), (-90, leaf2)):
        body += group(path("M0,0 C40,-30 110,-30 150,10 C100,-6 50,0 0,0 Z", c),
                      transform=f"translate(50 -260) rotate({ang + 90})")
    body += circle(46, -250, 12, "#8A5A33" if not dark else "#3A2E3A") + circle(62, -246, 11, "#8A5A33" if not dark else "#3A2E3A")
    sx = s
    return group(body, transform=f"translate({x} {y}) scale({fmt(sx)} {fmt(abs(s))})")


def waterfall(dark, loading):
    d = Defs("w")
    if not dark:
        out = sky(d, [(0, "#9ADFF0"), (0.4, "#D4F2EA"), (1, "#D8F0D0")])
        cliff, cliff2, water, mist, pool, moss = "#9CC9A8", "#84B893", "#E9FAFF", "#FFFFFF", "#74CFE0", "#6DBB6A"
        rock = "#A7B5B8"
        out += cloud(180, 200, 1.0, "#FFFFFF", 0.85) + cloud(900, 330, 0.9, "#FFFFFF", 0.75)
    else:
        out = sky(d, [(0, "#0F1E3A"), (0.45, "#1D3A5A"), (1, "#1A3A48")])
        out += stars_field(44, 70, 20, 600, "#FFF6D8")
        cliff, cliff2, water, mist, pool, moss = "#2B4E58", "#24434C", "#9FD2E8", "#A8C8E0", "#2A5E78", "#2A5646"
        rock = "#3E5560"
        out += circle(170, 180, 52, "#FFF4CE") + glow(d, 170, 180, 200, "#C8D2FF", 0.3)
    # far cliffs framing a tall fall, soft and low in contrast
    out += path("M-20,260 C120,240 240,300 330,330 L390,1500 L-20,1500 Z", cliff)
    out += path("M1100,240 C960,230 840,290 750,330 L690,1500 L1100,1500 Z", cliff)
    out += path("M-20,420 C80,400 180,450 250,480 L300,1500 L-20,1500 Z", cliff2)
    out += path("M1100,400 C1000,390 900,440 830,480 L780,1500 L1100,1500 Z", cliff2)
    fall = d.linear(0, 330, 0, 1500, [(0, water, 0.75), (0.7, water, 0.5), (1, mist, 0.7)])
    out += path("M330,330 C420,320 660,320 750,330 L700,1500 L380,1500 Z", fall)
    for x in (390, 470, 540, 610, 680):
        out += path(f"M{x},{360} L{x + (540 - x) * 0.08},{1450}", stroke=lighten(water, 0.5) if not dark else "#C8E6F4",
                    stroke_width=6, stroke_linecap="round", opacity=0.3)
    out += rect(0, 1500, W, 420, 0, d.linear(0, 1500, 0, 1920, [(0, pool), (1, darken(pool, 0.15))]))
    out += ellipse(540, 1510, 420, 70, mist, opacity=0.75) + ellipse(540, 1490, 300, 50, mist, opacity=0.8)
    for x, y, rx in ((150, 1720, 70), (880, 1760, 80), (520, 1850, 60)):
        out += ellipse(x, y, rx, rx * 0.35, moss)
        out += path(f"M{x},{y} L{x + rx * 0.8},{y - rx * 0.15} L{x + rx * 0.75},{y + rx * 0.1} Z",
                    darken(pool, 0.1))
    out += circle(170, 1700, 12, "#FF9EC2" if not dark else "#A06C88")
    out += ellipse(40, 1560, 110, 60, rock) + ellipse(1060, 1580, 120, 70, rock)
    out += ellipse(60, 1540, 80, 30, moss, opacity=0.8) + ellipse(1040, 1555, 90, 30, moss, opacity=0.8)
    if dark:
        out += fireflies(45, 14, 1400, 1900)
    return out, d


def forest(dark, loading):
    d = Defs("f")
    if not dark:
        out = sky(d, [(0, "#BDE8D4"), (0.5, "#E4F5E0"), (1, "#CFEAC0")])
        layers = [("#A8D5B4", "#C2E4C8"), ("#86C39A", "#A6D7B0"), ("#5FAA78", "#84C596")]
        trunk = "#8B6B4E"
        ground, ground2 = "#7DBA66", "#5FA552"
        for i, x in enumerate((260, 540, 820)):
            out += poly([(x - 40, -10), (x + 40, -10), (x + 160, 1500), (x - 120, 1500)], "#FFFBE0",
                        opacity=0.22)
    else:
        out = sky(d, [(0, "#0E2230"), (0.5, "#173A44"), (1, "#1C3F3A")])
        out += stars_field(55, 60, 20, 700, "#FFF6D8")
        out += circle(820, 230, 60, "#FFF4CE") + glow(d, 820, 230, 230, "#C8E8FF", 0.3)
        layers = [("#1F4650", "#285560"), ("#1A3C44", "#224C54"), ("#143238", "#1C4046")]
        trunk = "#2A2A2E"
        ground, ground2 = "#1F4036", "#17342C"
    # pines rising from the bottom, three layers, denser at the sides
    for li, (c, cl) in enumerate(layers):
        y = 1500 + li * 130
        for k, x in enumerate(range(-60 + li * 50, W + 120, 150 - li * 10)):
            centre_dist = abs(x - W / 2) / (W / 2)
            s = (0.9 + 0.6 * centre_dist) * (1.0 + li * 0.15) * (0.85 + 0.2 * ((k * 7) % 3) / 2)
            out += pine(x, y - 20 * ((k * 5) % 3), s, trunk, c, cl)
    out += path("M-20,1800 C300,1770 700,1790 1100,1760 V1930 H-20 Z", ground)
    out += path("M-20,1860 C300,1840 700,1860 1100,1840 V1930 H-20 Z", ground2)
    # mushrooms and ferns
    for x, y, s in ((150, 1830, 1.0), (930, 1815, 0.8), (860, 1850, 0.6)):
        cap = "#F0605A" if not dark else "#7C3A40"
        out += group(rect(-7, -4, 14, 24, 6, "#FFF3E0" if not dark else "#8E8A80")
                     + path("M-28,0 C-28,-30 28,-30 28,0 Z", cap)
                     + circle(-10, -12, 4.5, "#FFFFFF", opacity=0.85) + circle(8, -16, 3.5, "#FFFFFF", opacity=0.85),
                     transform=f"translate({x} {y}) scale({s})")
    if dark:
        out += fireflies(57, 26, 1100, 1900)
    else:
        out += flowers(58, 14, 1820, 1910, ["#FFFFFF", "#FFE07A"])
    return out, d


def city(dark, loading):
    d = Defs("c")
    rnd = random.Random(7)
    if not dark:
        out = sky(d, [(0, "#8ED0F6"), (0.55, "#DDF1FB"), (0.8, "#FFE8E0"), (1, "#FFE0D0")])
        out += glow(d, 860, 280, 280, "#FFF4C0", 0.8) + circle(860, 280, 66, "#FFE278")
        out += cloud(200, 260, 1.1, "#FFFFFF", 0.9) + cloud(700, 160, 0.7, "#FFFFFF", 0.7)
        out += cloud(1000, 700, 0.7, "#FFFFFF", 0.5)
        far, near, win, win_off = "#BBD0E6", "#8FAAC8", "#E8F4FF", "#A6BCD6"
        street = "#8A96A8"
    else:
        out = sky(d, [(0, "#12163A"), (0.55, "#2A2A66"), (0.85, "#4B3A78"), (1, "#5A4280")])
        out += stars_field(66, 80, 20, 1100, "#FFF6D8")
        out += circle(250, 260, 60, "#FFF4CE") + glow(d, 250, 260, 220, "#C8D2FF", 0.3)
        far, near, win, win_off = "#2E3564", "#222850", "#FFD86B", "#3A4272"
        street = "#1A1E3C"
    # two rows of rounded buildings, tall at the sides, low in the middle
    for row, (colour, base_y, hmin, hmax) in enumerate(((far, 1640, 220, 420), (near, 1760, 160, 360))):
        x = -30 + row * 40
        while x < W + 30:
            bw = rnd.choice((110, 130, 150))
            side = abs(x + bw / 2 - W / 2) / (W / 2)
            bh = hmin + (hmax - hmin) * (0.35 + 0.65 * side) * rnd.uniform(0.8, 1.0)
            top = base_y - bh
            out += rect(x, top, bw - 12, bh + 300, 16, colour)
            if rnd.random() < 0.4:
                out += rect(x + bw / 2 - 16, top - 34, 20, 40, 6, colour)
            for wy in range(int(top + 26), int(base_y + 120), 52):
                for wx in range(int(x + 18), int(x + bw - 34), 34):
                    lit = rnd.random() < (0.55 if dark else 0.9)
                    out += rect(wx, wy, 18, 26, 5, win if lit else win_off,
                                opacity=(0.95 if dark else 0.75) if row == 1 else 0.6)
            x += bw
    out += rect(0, 1840, W, 80, 0, street)
    for x in range(20, W, 120):
        out += rect(x, 1872, 60, 8, 4, "#FFFFFF" if not dark else "#FFD86B", opacity=0.6)
    for x in (120, 960):
        out += tree_round(x, 1800, 0.8, "#7A5A44" if not dark else "#2A2A36", "#6DBB5A" if not dark else "#244A48",
                          "#A6DD8A" if not dark else "#2E5E5A")
    return out, d


SCENERIES = [
    ("default", default),
    ("beach", beach),
    ("waterfall", waterfall),
    ("forest", forest),
    ("city", city),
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


def _inner(svg_text):
    return svg_text.split(">", 1)[1].rsplit("</svg>", 1)[0]


def loading_overlay(defs, dark):
    """A soft light where the logo sits, a calm band for the progress bar, and a
    blossoming branch reaching in from the right for the loading bird to aim at."""
    c = "#FFFFFF" if not dark else "#B8C2FF"
    out = glow(defs, W / 2, 640, 430, c, 0.55 if not dark else 0.25)
    band = defs.linear(0, 1380, 0, 1620, [(0, "#FFFFFF", 0), (0.5, "#FFFFFF", 0.35 if not dark else 0.12),
                                          (1, "#FFFFFF", 0)])
    out += rect(0, 1380, W, 240, 0, band)
    import boughs
    branch, back, front, _hl, bdefs = boughs.skin_blossom()
    art = _inner(boughs.document(boughs.BOX, back)) + _inner(boughs.document(boughs.BOX, branch, bdefs))
    art += _inner(boughs.document(boughs.BOX, front))
    # mirrored so it grows from the right edge, 1 world unit = 192 canvas units
    out += group(art, transform=f"translate({W} 1180) scale(-1.92 1.92)", opacity=0.95)
    for x, y, k in ((220, 1010, 1.0), (300, 960, 0.7), (860, 880, 0.8)):
        c2 = "#6C7A8C" if not dark else "#C8D2F0"
        out += path(f"M{x - 18 * k},{y} q{9 * k},-10 {18 * k},0 q{9 * k},-10 {18 * k},0", stroke=c2,
                    stroke_width=4, stroke_linecap="round", opacity=0.7)
    return out
