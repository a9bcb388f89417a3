"""The bird rig: per-colour body, head, blink, wing and tail, a shared glow.

All parts are drawn in one bird frame: 100 SVG units = 1 world unit, y down,
origin (0, 0) at the point between the feet where the bird grips its perch.
The bird faces +x (right).
"""

from svg import Defs, circle, ellipse, path, poly, line, group, document, rounded_star_path
from svg import lighten, darken, mix, fmt

# code, name, body colour, dark shade (wing, tail, outline), marking, crest
COLOURS = [
    (0, "red", "#E63B3B", "#B02430", "heart", "tuft"),
    (1, "orange", "#F8892B", "#C95E16", "star", "spike"),
    (2, "yellow", "#FBD232", "#D39A12", "bolt", "curl"),
    (3, "lime", "#A6DA3C", "#6FA31E", "leaf", "plume"),
    (4, "green", "#2E9F52", "#1D7439", "plus", "tuft"),
    (5, "teal", "#19B3A5", "#0D8177", "drop", "spike"),
    (6, "sky", "#5BC4F5", "#2B8FCB", "moon", "curl"),
    (7, "blue", "#2F58D8", "#1D389E", "diamond", "plume"),
    (8, "purple", "#A84FD8", "#7630A6", "triangle", "tuft"),
    (9, "pink", "#F47CC0", "#CC4A93", "spots", "spike"),
    (10, "brown", "#9A6338", "#6A4021", "chevrons", "curl"),
    (11, "grey", "#D3D8E0", "#858E9C", "ring", "plume"),
]

EYE = "#2A2035"
BEAK = "#FFB43A"
BEAK_DARK = "#D9821C"
FEET = "#F29A35"
BELLY = "#FFF6E2"

# Part boxes in the bird frame (min_x, min_y, width, height) and pivots.
BOX = {
    "glow": (-48, -80, 96, 92),
    "tail": (-33, -26, 24, 33),
    "body": (-23, -45, 44, 49),
    "wing": (-26, -40, 33, 35),
    "head": (-18, -75, 50, 54),
}
PIVOT = {
    "glow": (0, -34),
    "tail": (-13, -17),
    "body": (0, 0),
    "wing": (-5, -31),
    "head": (4, -27),
}
Z = {"glow": 0, "tail": 1, "body": 2, "wing": 4, "head": 3, "blink": 5}


def marking_shape(kind, cx, cy, s, colour, bg):
    """A marking symbol of size s (about its height) centred on (cx, cy)."""
    k = s  # scale of the unit shapes below, drawn in -0.5..0.5

    def P(x, y):
        return f"{fmt(cx + x * k)},{fmt(cy + y * k)}"

    if kind == "heart":
        d = (
            f"M{P(0, 0.45)} C{P(-0.62, 0.05)} {P(-0.55, -0.5)} {P(-0.24, -0.48)} "
            f"C{P(-0.1, -0.47)} {P(0, -0.38)} {P(0, -0.27)} "
            f"C{P(0, -0.38)} {P(0.1, -0.47)} {P(0.24, -0.48)} "
            f"C{P(0.55, -0.5)} {P(0.62, 0.05)} {P(0, 0.45)} Z"
        )
        return path(d, colour)
    if kind == "star":
        return path(rounded_star_path(cx, cy + 0.04 * k, 0.56 * k, 0.24 * k, 5, -90, 0.3), colour)
    if kind == "bolt":
        pts = [(0.14, -0.52), (-0.32, 0.08), (-0.03, 0.08), (-0.14, 0.52), (0.32, -0.1), (0.03, -0.1)]
        return poly([(cx + x * k, cy + y * k) for x, y in pts], colour,
                    stroke=colour, stroke_width=0.06 * k, stroke_linejoin="round")
    if kind == "leaf":
        d = (f"M{P(-0.42, 0.42)} C{P(-0.5, -0.12)} {P(-0.05, -0.5)} {P(0.45, -0.45)} "
             f"C{P(0.5, 0.06)} {P(0.06, 0.5)} {P(-0.42, 0.42)} Z")
        vein = line([(cx - 0.3 * k, cy + 0.3 * k), (cx + 0.22 * k, cy - 0.22 * k)], bg, 0.08 * k)
        return path(d, colour) + vein
    if kind == "plus":
        w = 0.34
        return (path(_rrect_d(cx - w / 2 * k, cy - 0.48 * k, w * k, 0.96 * k, 0.12 * k), colour)
                + path(_rrect_d(cx - 0.48 * k, cy - w / 2 * k, 0.96 * k, w * k, 0.12 * k), colour))
    if kind == "drop":
        d = (f"M{P(0, -0.55)} C{P(0.2, -0.25)} {P(0.38, -0.04)} {P(0.38, 0.15)} "
             f"C{P(0.38, 0.37)} {P(0.2, 0.5)} {P(0, 0.5)} C{P(-0.2, 0.5)} {P(-0.38, 0.37)} {P(-0.38, 0.15)} "
             f"C{P(-0.38, -0.04)} {P(-0.2, -0.25)} {P(0, -0.55)} Z")
        return path(d, colour)
    if kind == "moon":
        d = (f"M{P(0.12, -0.5)} A{fmt(0.5 * k)},{fmt(0.5 * k)} 0 1 0 {P(0.46, 0.22)} "
             f"A{fmt(0.4 * k)},{fmt(0.4 * k)} 0 0 1 {P(0.12, -0.5)} Z")
        return path(d, colour)
    if kind == "diamond":
        pts = [(0, -0.55), (0.4, 0), (0, 0.55), (-0.4, 0)]
        return poly([(cx + x * k, cy + y * k) for x, y in pts], colour,
                    stroke=colour, stroke_width=0.08 * k, stroke_linejoin="round")
    if kind == "triangle":
        pts = [(0, -0.42), (0.46, 0.36), (-0.46, 0.36)]
        return poly([(cx + x * k, cy + y * k) for x, y in pts], colour,
                    stroke=colour, stroke_width=0.16 * k, stroke_linejoin="round")
    if kind == "spots":
        r = 0.19 * k
        return (circle(cx, cy - 0.26 * k, r, colour) + circle(cx - 0.27 * k, cy + 0.2 * k, r, colour)
                + circle(cx + 0.27 * k, cy + 0.2 * k, r, colour))
    if kind == "chevrons":
        w = 0.17 * k
        return (line([(cx - 0.38 * k, cy - 0.4 * k), (cx, cy - 0.1 * k), (cx + 0.38 * k, cy - 0.4 * k)], colour, w)
                + line([(cx - 0.38 * k, cy + 0.08 * k), (cx, cy + 0.38 * k), (cx + 0.38 * k, cy + 0.08 * k)], colour, w))
    if kind == "ring":
        return circle(cx, cy, 0.34 * k, "none", stroke=colour, stroke_width=0.2 * k)
    raise ValueError(kind)


def _rrect_d(x, y, w, h, r):
    return (f"M{fmt(x + r)},{fmt(y)} H{fmt(x + w - r)} Q{fmt(x + w)},{fmt(y)} {fmt(x + w)},{fmt(y + r)} "
            f"V{fmt(y + h - r)} Q{fmt(x + w)},{fmt(y + h)} {fmt(x + w - r)},{fmt(y + h)} "
            f"H{fmt(x + r)} Q{fmt(x)},{fmt(y + h)} {fmt(x)},{fmt(y + h - r)} "
            f"V{fmt(y + r)} Q{fmt(x)},{fmt(y)} {fmt(x + r)},{fmt(y)} Z")


def _body_fill(defs, base):
    return defs.radial(-8, -34, 36, [(0, lighten(base, 0.35)), (0.55, base), (1, darken(base, 0.12))])


def _head_fill(defs, base):
    return defs.radial(0, -47, 22, [(0, lighten(base, 0.4)), (0.6, base), (1, darken(base, 0.1))])


def body_svg(base, dark, mark):
    d = Defs("b")
    out = ""
    # feet: short legs and three toes each, gripping the perch line y = 0
    for fx in (-7, 5):
        out += line([(fx, -6), (fx, -1)], darken(FEET, 0.1), 3.2)
        out += line([(fx - 4, 0.5), (fx, -1.2), (fx + 4.2, 0.6)], FEET, 3.0)
        out += line([(fx, -1.2), (fx + 1, 1.3)], FEET, 2.8)
    out += ellipse(-1, -21.5, 19.5, 21, _body_fill(d, base), stroke=dark, stroke_width=1.8)
    belly_fill = d.radial(6, -20, 16, [(0, "#FFFDF6"), (1, mix(BELLY, base, 0.12))])
    out += ellipse(5.5, -16, 12.8, 12.8, belly_fill)
    out += marking_shape(mark, 6, -16, 16.5, darken(dark, 0.05), BELLY)
    return document(BOX["body"], out, d.text())


def _crest(kind, base, dark):
    return group(_crest_shape(kind, base, dark), transform="translate(-6 1)")


def _crest_shape(kind, base, dark):
    c = lighten(base, 0.1)
    st = dict(stroke=dark, stroke_width=1.6, stroke_linejoin="round")
    if kind == "tuft":
        return (ellipse(2, -58, 3.8, 9, c, transform="rotate(-28 2 -58)", **st)
                + ellipse(9, -60, 4, 10, c, **st)
                + ellipse(16, -58, 3.8, 9, c, transform="rotate(28 16 -58)", **st))
    if kind == "spike":
        return path("M-1,-50 L-1,-66 L6,-54 L10,-70 L15,-54 L22,-64 L20,-50 Z", c, **st)
    if kind == "curl":
        return path("M5,-53 C2,-66 10,-73 18,-70 C24,-68 24,-60 18,-59 C14,-58 13,-62 15,-64 "
                    "C12,-64 11,-58 14,-53 Z", c, **st)
    if kind == "plume":
        return path("M10,-55 C6,-66 -2,-72 -7,-72 C-3,-68 -2,-64 -2,-58 C-6,-62 -7,-61 -6,-57 "
                    "C-3,-52 3,-51 10,-53 Z", c, **st)
    raise ValueError(kind)


def head_svg(base, dark, crest, blink=False):
    d = Defs("h")
    fill = _head_fill(d, base)
    if blink:
        # same gradient as the head, so the lid matches the head where it covers the eye
        out = ellipse(12.5, -42.5, 5.6, 6.6, fill)
        out += path("M7.2,-42.6 Q12.5,-37.6 17.8,-42.6", stroke=EYE, stroke_width=2.2,
                    stroke_linecap="round")
        out += line([(8.4, -39.9), (7.0, -38.4)], EYE, 1.4)
        return document(BOX["head"], out, d.text())
    out = _crest(crest, base, dark)
    out += circle(5, -40, 16, fill, stroke=dark, stroke_width=1.8)
    out += ellipse(14, -33.5, 4.2, 2.7, "#FF7FA0", opacity=0.55)
    # beak: upper and lower halves
    out += path("M18.5,-41.5 Q27.5,-40.5 30.5,-37 Q24,-35.8 19,-35.8 Z", BEAK,
                stroke=BEAK_DARK, stroke_width=1.3, stroke_linejoin="round")
    out += path("M19,-35.8 Q24,-35.8 27.5,-36.6 Q24,-32.6 19.5,-33 Z", darken(BEAK, 0.08),
                stroke=BEAK_DARK, stroke_width=1.1, stroke_linejoin="round")
    # eye
    out += ellipse(12.5, -42.5, 4.3, 5.2, EYE)
    out += circle(13.8, -44.4, 1.7, "#FFFFFF")
    out += circle(11.4, -40.6, 0.8, "#FFFFFF", opacity=0.8)
    return document(BOX["head"], out, d.text())


def wing_svg(base, dark):
    d = Defs("w")
    fill = d.linear(-4, -36, -18, -10, [(0, mix(base, dark, 0.45)), (1, dark)])
    shape = ("M-1,-32 C-7,-38 -19,-34 -23,-22 C-25,-15 -23,-8 -18,-8.5 "
             "C-10,-10 -1,-16 1.5,-24 C2.5,-27 1.5,-30.5 -1,-32 Z")
    out = path(shape, fill, stroke=darken(dark, 0.15), stroke_width=1.7, stroke_linejoin="round")
    hl = lighten(base, 0.3)
    out += path("M-4,-30 C-10,-31 -16,-27 -19,-20", stroke=hl, stroke_width=1.8,
                stroke_linecap="round", opacity=0.75)
    out += path("M-5,-23 C-10,-22 -14,-19 -17,-14", stroke=hl, stroke_width=1.6,
                stroke_linecap="round", opacity=0.55)
    return document(BOX["wing"], out, d.text())


def tail_svg(base, dark):
    d = Defs("t")
    fill = d.linear(-12, -17, -28, 2, [(0, dark), (1, mix(dark, base, 0.35))])
    st = dict(stroke=darken(dark, 0.15), stroke_width=1.6, stroke_linejoin="round")
    out = path("M-12,-19 C-20,-18 -27,-12 -31,-4 C-26,-4 -20,-8 -13,-12 Z", fill, **st)
    out += path("M-12,-16 C-19,-12 -24,-5 -26,4 C-21,2 -16,-4 -11,-10 Z", fill, **st)
    out += path("M-13,-21 C-21,-22 -28,-19 -31,-13 C-25,-11 -19,-13 -13,-15 Z", fill, **st)
    return document(BOX["tail"], out, d.text())


def glow_svg():
    d = Defs("g")
    fill = d.radial(0, -34, 46, [(0, "#FFFBD0", 0.95), (0.55, "#FFF08A", 0.7), (0.8, "#FFE15A", 0.3),
                                  (1, "#FFE15A", 0.0)])
    return document(BOX["glow"], ellipse(0, -34, 46, 44, fill), d.text())


def part_entry(role, rel_path, box, pivot_svg, z, scale=100.0):
    """Manifest entry: size and pivot of a part drawn in a rig frame (y down in SVG)."""
    x, y, w, h = box
    px, py = pivot_svg
    return {
        "role": role,
        "path": rel_path,
        "size": [round(w / scale, 4), round(h / scale, 4)],
        "pivot": [round((px - x) / w, 4), round((y + h - py) / h, 4)],
        "offset": [round(px / scale, 4), round(-py / scale, 4)],
        "z": z,
    }


def build(write):
    """Writes the bird files through write(rel_path, text); returns manifest entries and the colour table."""
    entries = []
    write("birds/glow.svg", glow_svg())
    entries.append(part_entry("bird/glow", "birds/glow.svg", BOX["glow"], PIVOT["glow"], Z["glow"]))
    table = []
    for code, name, base, dark, mark, crest in COLOURS:
        files = {
            "body": body_svg(base, dark, mark),
            "head": head_svg(base, dark, crest),
            "blink": head_svg(base, dark, crest, blink=True),
            "wing": wing_svg(base, dark),
            "tail": tail_svg(base, dark),
        }
        for part, text in files.items():
            rel = f"birds/{code:02d}_{name}_{part}.svg"
            write(rel, text)
            box_key = "head" if part == "blink" else part
            entries.append(part_entry(f"bird/{code}/{part}", rel, BOX[box_key], PIVOT[box_key], Z[part]))
        table.append({"code": code, "name": name, "colour": base, "dark": dark, "marking": mark,
                      "crest": crest})
    return entries, table
