"""Bough skins: branch, leaves behind, decorations in front, and a highlight.

Bough frame: 100 SVG units = 1 world unit, y down, origin (0, 0) where the
perch line meets the screen edge the bough grows from (the left edge; the
engine mirrors the right column). The branch runs along +x; everything left
of x = 0 is a stub hidden past the screen edge.
"""

import math
from svg import Defs, circle, ellipse, path, poly, line, group, document, rect
from svg import lighten, darken, mix, fmt, rounded_star_path
from birds import part_entry

BOX = (-34, -72, 294, 130)
PIVOT = (0, 0)
PERCHES = [62, 107, 152, 197]  # x of perches Slot1..Slot4, on the perch line y = 0

CURVY_TOP = "M-34,-4 C30,-3 120,-1 195,-1 C210,-1 221,-4 231,-10"
CURVY = (CURVY_TOP + " C227,-2 212,6 195,6 C140,8 60,12 -34,16 Z")
TWIG_UP = "M18,0 C22,-12 30,-24 44,-34"
TWIG_DOWN = "M128,5 C136,14 146,22 162,27"
TWIG_TIP = "M214,-3 C220,-10 224,-18 222,-28"


def leaf(x, y, length, angle, colour, vein=None, width=0.42):
    """A pointed leaf whose stem is at (x, y), pointing at angle degrees (0 = +x)."""
    L = length
    w = L * width
    d = (f"M0,0 C{fmt(L * 0.25)},{fmt(-w)} {fmt(L * 0.75)},{fmt(-w * 0.8)} {fmt(L)},0 "
         f"C{fmt(L * 0.75)},{fmt(w * 0.8)} {fmt(L * 0.25)},{fmt(w)} 0,0 Z")
    body = path(d, colour, stroke=darken(colour, 0.22), stroke_width=1.2, stroke_linejoin="round")
    if vein:
        body += path(f"M{fmt(L * 0.08)},0 L{fmt(L * 0.8)},0", stroke=vein, stroke_width=1.1,
                     stroke_linecap="round", opacity=0.8)
    return group(body, transform=f"translate({fmt(x)} {fmt(y)}) rotate({fmt(angle)})")


def blossom(x, y, r, petal, centre, rot=0):
    out = ""
    for i in range(5):
        a = math.radians(rot + i * 72 - 90)
        out += circle(x + math.cos(a) * r * 0.62, y + math.sin(a) * r * 0.62, r * 0.5, petal,
                      stroke=darken(petal, 0.12), stroke_width=0.9)
    out += circle(x, y, r * 0.32, centre)
    for i in range(5):
        a = math.radians(rot + i * 72 - 54)
        out += circle(x + math.cos(a) * r * 0.3, y + math.sin(a) * r * 0.3, r * 0.09, "#FFF1A8")
    return out


def sparkle(x, y, r, colour):
    d = (f"M{fmt(x)},{fmt(y - r)} Q{fmt(x + r * 0.18)},{fmt(y - r * 0.18)} {fmt(x + r)},{fmt(y)} "
         f"Q{fmt(x + r * 0.18)},{fmt(y + r * 0.18)} {fmt(x)},{fmt(y + r)} "
         f"Q{fmt(x - r * 0.18)},{fmt(y + r * 0.18)} {fmt(x - r)},{fmt(y)} "
         f"Q{fmt(x - r * 0.18)},{fmt(y - r * 0.18)} {fmt(x)},{fmt(y - r)} Z")
    return path(d, colour)


def _wood(defs, light, mid, dark, outline, marks):
    fill = defs.linear(0, -4, 0, 16, [(0, light), (0.45, mid), (1, dark)])
    out = ""
    for d, w in ((TWIG_UP, 6), (TWIG_DOWN, 5), (TWIG_TIP, 4.5)):
        out += path(d, stroke=outline, stroke_width=w + 2.6, stroke_linecap="round")
        out += path(d, stroke=mid, stroke_width=w, stroke_linecap="round")
    out += path(CURVY, fill, stroke=outline, stroke_width=2.2, stroke_linejoin="round")
    out += path("M-34,1 C40,1.5 130,3 200,2.5", stroke=lighten(light, 0.25), stroke_width=2,
                stroke_linecap="round", opacity=0.55)
    out += marks
    return out


def _bark_lines(colour, opacity=0.5):
    out = ""
    for x0, y0, l in ((8, 6, 22), (52, 7, 18), (96, 5, 26), (150, 5, 16), (186, 4, 12)):
        out += path(f"M{x0},{y0} q{l / 2},-2.5 {l},0", stroke=colour, stroke_width=1.4,
                    stroke_linecap="round", opacity=opacity)
    out += ellipse(132, 4, 4.5, 2.6, darken(colour, 0.1), opacity=0.7)
    out += ellipse(132, 4, 2.2, 1.2, lighten(colour, 0.3), opacity=0.6)
    return out


def _twig_glow_parts():
    # the stroke width must be a number: expand "w+WIDTH" per layer below
    return [(TWIG_UP, 6), (TWIG_DOWN, 5), (TWIG_TIP, 4.5)]


def highlight_curvy():
    out = ""
    for w, op in ((22, 0.25), (14, 0.45), (8, 0.9)):
        layer = path(CURVY, "#FFF4A8", stroke="#FFF4A8", stroke_width=w, stroke_linejoin="round")
        for d, tw in _twig_glow_parts():
            layer += path(d, stroke="#FFF4A8", stroke_width=tw + w, stroke_linecap="round")
        out += group(layer, opacity=op)
    return out


ROD = "M-34,-7 H222 A10,10 0 0 1 222,13 H-34 Z"


def highlight_rod(extra_paths=()):
    out = ""
    for w, op in ((22, 0.25), (14, 0.45), (8, 0.9)):
        layer = path(ROD, "#FFF4A8", stroke="#FFF4A8", stroke_width=w, stroke_linejoin="round")
        for d, tw in extra_paths:
            layer += path(d, stroke="#FFF4A8", stroke_width=tw + w, stroke_linecap="round")
        out += group(layer, opacity=op)
    return out


# ---------------------------------------------------------------- skins

def skin_natural():
    d = Defs("n")
    branch = _wood(d, "#B07A4C", "#8A5A34", "#6A4225", "#4E2F19", _bark_lines("#5A361C"))
    g1, g2, g3 = "#5DBB4C", "#48A23E", "#7CCB5B"
    back = (leaf(10, 10, 40, 120, g2, lighten(g2, 0.3)) + leaf(30, 8, 36, 70, g1, lighten(g1, 0.3))
            + leaf(-4, 6, 38, 150, g3, lighten(g3, 0.3)) + leaf(150, 24, 30, 95, g2, lighten(g2, 0.3))
            + leaf(160, 27, 28, 40, g1, lighten(g1, 0.3)) + leaf(140, 17, 26, 140, g3, lighten(g3, 0.3)))
    front = (leaf(44, -34, 30, -60, g1, lighten(g1, 0.3)) + leaf(42, -33, 28, -5, g3, lighten(g3, 0.3))
             + leaf(222, -28, 28, -95, g3, lighten(g3, 0.3)) + leaf(222, -27, 24, -30, g1, lighten(g1, 0.3))
             + leaf(230, -9, 22, 10, g2, lighten(g2, 0.3)))
    return branch, back, front, highlight_curvy(), d.text()


def skin_birch():
    d = Defs("r")
    marks = ""
    for x0, w in ((-10, 9), (24, 6), (58, 10), (98, 7), (138, 9), (176, 6), (206, 5)):
        marks += path(f"M{x0},{-1.5} q{w / 2},3 {w},0 q-{w / 2},3.5 -{w},1.5 z", "#3B3A3F", opacity=0.85)
        if x0 < 150:
            y = 5 - x0 * 0.01
            marks += path(f"M{x0 + 8},{fmt(y)} q{w / 2},-2 {w * 0.8},0.5", stroke="#55545A",
                          stroke_width=1.5, stroke_linecap="round", opacity=0.7)
    branch = _wood(d, "#FFFFFF", "#EEEBE2", "#CFC9BC", "#8E887C", marks)
    y1, y2, y3 = "#C5DE52", "#A9CC3A", "#E6D95A"
    back = (leaf(8, 10, 34, 115, y2, lighten(y2, 0.35), 0.55) + leaf(28, 8, 30, 65, y1, lighten(y1, 0.35), 0.55)
            + leaf(152, 24, 26, 90, y3, lighten(y3, 0.35), 0.55) + leaf(162, 27, 24, 35, y2, lighten(y2, 0.35), 0.55))
    front = (leaf(44, -34, 26, -55, y1, lighten(y1, 0.35), 0.55) + leaf(42, -33, 24, 0, y3, lighten(y3, 0.35), 0.55)
             + leaf(222, -28, 24, -90, y3, lighten(y3, 0.35), 0.55) + leaf(230, -9, 22, 15, y1, lighten(y1, 0.35), 0.55)
             + leaf(222, -27, 20, -30, y2, lighten(y2, 0.35), 0.55))
    return branch, back, front, highlight_curvy(), d.text()


def skin_blossom():
    d = Defs("s")
    branch = _wood(d, "#8C5A4E", "#6B4039", "#4E2C28", "#38201C", _bark_lines("#3E221E", 0.6))
    p1, p2, c = "#FFC3D8", "#FFA6C6", "#F2558E"
    g = "#7DC060"
    back = (leaf(10, 10, 28, 120, g, lighten(g, 0.3)) + leaf(150, 24, 24, 80, g, lighten(g, 0.3))
            + blossom(14, 16, 12, p2, c, 10) + blossom(160, 28, 11, p1, c, 30) + blossom(-8, 4, 10, p1, c, 0))
    front = (blossom(44, -34, 12, p1, c, 20) + blossom(30, -20, 8, p2, c, 5) + blossom(222, -28, 12, p2, c, 40)
             + blossom(233, -10, 8, p1, c, 0) + blossom(96, 12, 7, p1, c, 15)
             + leaf(222, -26, 20, -20, g, lighten(g, 0.3)))
    return branch, back, front, highlight_curvy(), d.text()


def skin_golden():
    d = Defs("o")
    branch = _wood(d, "#FFE27A", "#F0B92E", "#C98A12", "#94600A", _bark_lines("#A8700E", 0.55))
    branch += sparkle(100, 1, 4, "#FFFFFF") + sparkle(185, 1, 3, "#FFFFFF")
    g1, g2 = "#F7C53A", "#FFDB6E"
    back = (leaf(10, 10, 36, 120, g1, "#FFF2B0") + leaf(30, 8, 32, 70, g2, "#FFF2B0")
            + leaf(150, 24, 28, 95, g1, "#FFF2B0") + leaf(160, 27, 26, 40, g2, "#FFF2B0"))
    front = (leaf(44, -34, 28, -60, g2, "#FFF2B0") + leaf(42, -33, 26, -5, g1, "#FFF2B0")
             + leaf(222, -28, 26, -95, g1, "#FFF2B0") + leaf(230, -9, 20, 10, g2, "#FFF2B0")
             + sparkle(60, -30, 6, "#FFFFFF") + sparkle(236, -32, 5, "#FFF6C8") + sparkle(20, 30, 5, "#FFF6C8")
             + sparkle(175, 36, 4, "#FFFFFF"))
    return branch, back, front, highlight_curvy(), d.text()


BAMBOO_SPRIG = "M40,-6 C44,-18 50,-26 58,-32"
BAMBOO_TIP = "M214,-6 C218,-16 222,-24 220,-34"


def skin_bamboo():
    d = Defs("m")
    fill = d.linear(0, -7, 0, 13, [(0, "#C8EB84"), (0.4, "#8FCB4A"), (1, "#5E9A2A")])
    out = ""
    for sd, w in ((BAMBOO_SPRIG, 4), (BAMBOO_TIP, 4)):
        out += path(sd, stroke="#3F6F1A", stroke_width=w + 2.4, stroke_linecap="round")
        out += path(sd, stroke="#7DB83E", stroke_width=w, stroke_linecap="round")
    out += path(ROD, fill, stroke="#3F6F1A", stroke_width=2.2, stroke_linejoin="round")
    for x in (-8, 40, 85, 130, 175, 214):
        out += rect(x - 2.5, -8.5, 5, 23, 2.5, "#6FA832", stroke="#3F6F1A", stroke_width=1.4)
    for x in (12, 58, 103, 148, 190):
        out += path(f"M{x},-3 H{x + 16}", stroke="#E4F7B8", stroke_width=2, stroke_linecap="round", opacity=0.7)
    g1, g2 = "#6CB83C", "#8ED15A"

    def blade(x, y, L, a, c):
        return leaf(x, y, L, a, c, lighten(c, 0.3), 0.2)

    back = (blade(6, 8, 46, 110, g1) + blade(20, 8, 42, 75, g2) + blade(150, 10, 40, 85, g1)
            + blade(160, 10, 36, 50, g2))
    front = (blade(58, -32, 40, -40, g2) + blade(57, -31, 36, 10, g1) + blade(220, -34, 36, -80, g1)
             + blade(220, -33, 32, -20, g2) + blade(230, 2, 26, 20, g1))
    hl = highlight_rod(((BAMBOO_SPRIG, 4), (BAMBOO_TIP, 4)))
    return out, back, front, hl, d.text()


def skin_candy():
    d = Defs("c")
    fill = d.linear(0, -7, 0, 13, [(0, "#FFFFFF"), (0.6, "#FFF1F6"), (1, "#F3C9DA")])
    out = path(ROD, fill, stroke="#C0457A", stroke_width=2.2, stroke_linejoin="round")
    for x in range(-34, 222, 22):
        x2 = min(x + 10, 222)
        out += poly([(x + 6, -6), (min(x2 + 6, 224), -6), (x2, 12), (x, 12)], "#F0508C",
                    opacity=0.9)
    out += path(ROD, stroke="#C0457A", stroke_width=2.2, stroke_linejoin="round")
    out += path("M-34,-2.5 H222", stroke="#FFFFFF", stroke_width=2.4, stroke_linecap="round", opacity=0.6)

    def lolly(x, y, r, c1, c2, stick_to):
        s = path(f"M{x},{y} L{stick_to[0]},{stick_to[1]}", stroke="#FFFFFF", stroke_width=3.2,
                 stroke_linecap="round")
        s += path(f"M{x},{y} L{stick_to[0]},{stick_to[1]}", stroke="#E0D6DA", stroke_width=1,
                  stroke_linecap="round")
        s += circle(x, y, r, c1, stroke=darken(c1, 0.25), stroke_width=1.4)
        s += path(f"M{x},{y} m0,-{r * 0.55} a{r * 0.55},{r * 0.55} 0 1 1 -{r * 0.4},{r * 0.9}",
                  stroke=c2, stroke_width=r * 0.28, stroke_linecap="round")
        s += circle(x - r * 0.35, y - r * 0.4, r * 0.18, "#FFFFFF", opacity=0.8)
        return s

    def sweet(x, y, c, a):
        body = (poly([(-13, -5), (-7, 0), (-13, 5)], lighten(c, 0.2), stroke=darken(c, 0.25), stroke_width=1.2,
                     stroke_linejoin="round")
                + poly([(13, -5), (7, 0), (13, 5)], lighten(c, 0.2), stroke=darken(c, 0.25), stroke_width=1.2,
                       stroke_linejoin="round")
                + ellipse(0, 0, 8, 6, c, stroke=darken(c, 0.25), stroke_width=1.2)
                + ellipse(-2, -2, 3, 1.6, "#FFFFFF", opacity=0.7))
        return group(body, transform=f"translate({x} {y}) rotate({a})")

    back = (lolly(22, -30, 12, "#7FD0F5", "#FFFFFF", (22, 0)) + sweet(150, 24, "#FFD23F", 20)
            + sweet(-10, 22, "#8EDB6A", -15))
    front = (lolly(224, -30, 11, "#FFB13B", "#FFF2C2", (220, 0)) + sweet(100, 20, "#B98BF0", -10)
             + circle(54, 16, 5, "#FF7FA6", stroke="#C0457A", stroke_width=1.2)
             + circle(190, 18, 4.5, "#7FE0C8", stroke="#2E9E86", stroke_width=1.2))
    hl = highlight_rod((("M22,-30 L22,0", 3.2), ("M224,-30 L220,0", 3.2)))
    hl += group(circle(22, -30, 22, "#FFF4A8") + circle(224, -30, 21, "#FFF4A8"), opacity=0.35)
    return out, back, front, hl, d.text()


SKINS = [
    (0, "natural", skin_natural),
    (1, "birch", skin_birch),
    (2, "blossom", skin_blossom),
    (3, "bamboo", skin_bamboo),
    (4, "candy", skin_candy),
    (5, "golden", skin_golden),
]

Z = {"highlight": 0, "leaves_back": 1, "branch": 2, "leaves_front": 3}


def build(write):
    entries = []
    skins = []
    for sid, name, fn in SKINS:
        branch, back, front, hl, defs = fn()
        parts = {"branch": document(BOX, branch, defs), "leaves_back": document(BOX, back),
                 "leaves_front": document(BOX, front), "highlight": document(BOX, hl)}
        for part, text in parts.items():
            rel = f"boughs/{sid}_{name}_{part}.svg"
            write(rel, text)
            e = part_entry(f"bough/{sid}/{part}", rel, BOX, PIVOT, Z[part])
            e["open_edges"] = "l"  # the stub left of x = 0 runs on past the screen edge
            entries.append(e)
        skins.append({"id": sid, "name": name})
    perches = [{"name": f"Slot{i + 1}", "offset": [x / 100.0, 0.0]} for i, x in enumerate(PERCHES)]
    return entries, skins, perches
