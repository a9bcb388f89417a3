"""Completion burst, tutorial hand, level-2 markers, confetti, and the clip table.

Frames: 100 SVG units = 1 world unit, y down; each file is centred on its pivot
unless noted.
"""

import math
from svg import Defs, circle, ellipse, path, poly, line, group, document, rect
from svg import lighten, darken, mix, fmt, rounded_star_path, star_points
from birds import part_entry


def _centred(role, rel, half_w, half_h, z=0):
    return part_entry(role, rel, (-half_w, -half_h, 2 * half_w, 2 * half_h), (0, 0), z)


def ring():
    d = Defs("r")
    g = d.radial(0, 0, 70, [(0, "#FFFFFF", 0), (0.72, "#FFF6B8", 0), (0.8, "#FFF6B8", 0.9),
                            (0.86, "#FFFFFF", 1), (0.92, "#FFE37A", 0.8), (1, "#FFD24A", 0)])
    return document((-72, -72, 144, 144), circle(0, 0, 70, g), d.text())


def burst():
    d = Defs("u")
    out = ""
    for i in range(12):
        a = math.radians(i * 30)
        w = math.radians(7 if i % 2 == 0 else 5)
        r0, r1 = 22, (86 if i % 2 == 0 else 66)
        pts = [(math.cos(a - w) * r0, math.sin(a - w) * r0), (math.cos(a) * r1, math.sin(a) * r1),
               (math.cos(a + w) * r0, math.sin(a + w) * r0)]
        out += poly(pts, "#FFF3A6", stroke="#FFF3A6", stroke_width=4, stroke_linejoin="round",
                    opacity=0.85 if i % 2 == 0 else 0.6)
    out += circle(0, 0, 40, d.radial(0, 0, 40, [(0, "#FFFFFF", 0.95), (1, "#FFF3A6", 0)]))
    return document((-92, -92, 184, 184), out, d.text())


def sparkle_svg(colour, core="#FFFFFF"):
    r = 20
    d = (f"M0,{-r} Q{r * 0.16},{-r * 0.16} {r},0 Q{r * 0.16},{r * 0.16} 0,{r} "
         f"Q{-r * 0.16},{r * 0.16} {-r},0 Q{-r * 0.16},{-r * 0.16} 0,{-r} Z")
    out = path(d, colour) + circle(0, 0, 5, core, opacity=0.9)
    return document((-22, -22, 44, 44), out)


def star_svg():
    out = path(rounded_star_path(0, 1.5, 17, 7.5, 5, -90, 0.35), "#FFD43B", stroke="#F0A512",
               stroke_width=2, stroke_linejoin="round")
    out += path(rounded_star_path(-2, -2, 7, 3, 5, -90, 0.35), "#FFF5C0", opacity=0.8)
    return document((-20, -20, 40, 40), out)


def feather_svg():
    # white so the engine can tint it with the colour of the departing birds
    shape = "M0,-24 C9,-16 10,2 3,14 L0,20 L-3,14 C-10,2 -9,-16 0,-24 Z"
    out = path(shape, "#FFFFFF", stroke="#D8DCE6", stroke_width=1.4, stroke_linejoin="round")
    out += path("M0,-18 L0,24", stroke="#C8CCD8", stroke_width=1.6, stroke_linecap="round")
    for y in (-10, -3, 4):
        out += path(f"M0,{y} L6,{y - 5}", stroke="#E2E5EC", stroke_width=1.1, stroke_linecap="round")
        out += path(f"M0,{y + 2} L-6,{y - 3}", stroke="#E2E5EC", stroke_width=1.1, stroke_linecap="round")
    return document((-13, -27, 26, 54), out)


def puff_svg():
    d = Defs("p")
    g = d.radial(0, 0, 32, [(0, "#FFFFFF", 0.95), (0.6, "#FFFFFF", 0.6), (1, "#FFFFFF", 0)])
    return document((-33, -33, 66, 66), circle(0, 0, 32, g), d.text())


def hand_svg():
    """A cartoon hand seen from the palm side: index finger up, the other fingers
    curled, the thumb folded across them."""
    skin, skin_dark, line_c = "#FFD6B5", "#F0B08A", "#B9744C"
    st = dict(stroke=line_c, stroke_width=3, stroke_linejoin="round")
    out = ""
    # sleeve cuff
    out += rect(-18, 86, 58, 18, 8, "#7CC8F2", **st)
    out += path("M-13,93 H35", stroke="#FFFFFF", stroke_width=3, stroke_linecap="round", opacity=0.7)
    # index finger, its base hidden by the palm
    out += rect(-10, 0, 20, 60, 10, skin, **st)
    out += ellipse(0, 8, 5.5, 4, "#FFF1E4", opacity=0.9)
    out += path("M-5,30 h10", stroke=skin_dark, stroke_width=2, stroke_linecap="round")
    # palm
    out += path("M-14,46 C-17,62 -15,80 -4,90 L28,90 C38,82 42,66 40,50 C36,40 -10,38 -14,46 Z", skin, **st)
    # three curled fingers, stacked to the right of the index finger
    for y in (44, 58, 72):
        out += rect(6, y, 36, 15, 7.5, skin, **st)
        out += path(f"M30,{y + 4} q5,3.5 0,7", stroke=skin_dark, stroke_width=2, stroke_linecap="round")
    # thumb folded across the curled fingers
    out += path("M-14,60 C-18,74 -10,84 4,82 C14,81 24,76 26,70 C22,65 10,70 2,66 C-4,63 -8,56 -14,60 Z",
                skin, **st)
    out += path("M16,72 q5,-1 7,-4", stroke=skin_dark, stroke_width=2, stroke_linecap="round")
    return document(HAND_BOX, out)


HAND_BOX = (-24, -4, 72, 112)


def marker_svg(good):
    d = Defs("m")
    base = "#3DBE5A" if good else "#E8474A"
    g = d.radial(-6, -8, 30, [(0, lighten(base, 0.35)), (0.7, base), (1, darken(base, 0.15))])
    out = circle(0, 2.5, 24, darken(base, 0.35), opacity=0.35)
    out += circle(0, 0, 24, "#FFFFFF") + circle(0, 0, 20, g)
    out += ellipse(-6, -10, 9, 5, "#FFFFFF", opacity=0.35)
    if good:
        out += line([(-9, 0), (-2.5, 7), (10, -7)], "#FFFFFF", 6.5)
    else:
        out += line([(-7.5, -7.5), (7.5, 7.5)], "#FFFFFF", 6.5) + line([(7.5, -7.5), (-7.5, 7.5)], "#FFFFFF", 6.5)
    return document((-27, -27, 54, 57), out, d.text())


CONFETTI = [
    ("strip", "#FF5C8A"), ("square", "#FFD23F"), ("dot", "#4FB8F5"), ("star", "#6BD16B"),
    ("squiggle", "#A45BE0"), ("triangle", "#FF9A3C"),
]


def confetti_svg(kind, c):
    st = dict(stroke=darken(c, 0.15), stroke_width=1)
    if kind == "strip":
        body = rect(-4, -9, 8, 18, 2, c, **st)
    elif kind == "square":
        body = rect(-6, -6, 12, 12, 2, c, **st)
    elif kind == "dot":
        body = circle(0, 0, 6.5, c, **st)
    elif kind == "star":
        body = path(rounded_star_path(0, 0.5, 8.5, 3.8, 5, -90, 0.3), c, **st)
    elif kind == "squiggle":
        body = path("M-7,-2 Q-3.5,-7 0,-2 Q3.5,3 7,-2", stroke=c, stroke_width=4, stroke_linecap="round")
    else:
        body = poly([(0, -7), (7, 6), (-7, 6)], c, stroke=c, stroke_width=2, stroke_linejoin="round")
    body += circle(-2, -3, 1.5, "#FFFFFF", opacity=0.6) if kind in ("square", "dot") else ""
    return document((-10, -10, 20, 20), body)


# Suggested procedural clips (seconds, world units, degrees). The engine's animation
# state machines play these; every value is a keyframe list [time, value].
CLIPS = {
    "bird/idle 1": {"loop": True, "length": 2.4, "tracks": {
        "body.scale_y": [[0, 1.0], [1.2, 1.03], [2.4, 1.0]],
        "head.rotation": [[0, 0], [0.6, 4], [1.2, 0], [1.8, -3], [2.4, 0]],
        "tail.rotation": [[0, 0], [0.3, 8], [0.6, 0]],
        "blink.visible": [[0, 0], [1.9, 1], [2.05, 0]]}},
    "bird/fly": {"loop": True, "length": 0.24, "tracks": {
        "wing.rotation": [[0, 10], [0.12, -65], [0.24, 10]],
        "wing.scale_y": [[0, 1.0], [0.12, 0.7], [0.24, 1.0]],
        "tail.rotation": [[0, 6], [0.12, -6], [0.24, 6]],
        "head.rotation": [[0, 6], [0.24, 6]]}},
    "bird/landing": {"loop": False, "length": 0.35, "next": "bird/idle 1", "tracks": {
        "wing.rotation": [[0, -45], [0.2, 0]],
        "body.scale_y": [[0, 0.86], [0.15, 1.06], [0.35, 1.0]],
        "body.scale_x": [[0, 1.1], [0.15, 0.96], [0.35, 1.0]]}},
    "bird/glow": {"loop": True, "length": 1.2, "tracks": {
        "glow.scale": [[0, 0.95], [0.6, 1.06], [1.2, 0.95]],
        "glow.alpha": [[0, 0.8], [0.6, 1.0], [1.2, 0.8]]}},
    "bough/animation": {"loop": False, "length": 0.6, "tracks": {
        "visual.rotation": [[0, 0], [0.1, -1.2], [0.3, 0.6], [0.6, 0]],
        "leaves_front.rotation": [[0, 0], [0.15, 2.5], [0.4, -1.5], [0.6, 0]]}},
    "bough/idle": {"loop": True, "length": 3.0, "tracks": {
        "leaves_front.rotation": [[0, 0], [1.5, 1.2], [3.0, 0]],
        "leaves_back.rotation": [[0, 0], [1.5, -0.8], [3.0, 0]]}},
    "bough/rung": {"loop": False, "length": 0.8, "tracks": {
        "visual.rotation": [[0, 0], [0.08, -2.5], [0.24, 1.6], [0.42, -0.8], [0.6, 0.3], [0.8, 0]],
        "leaves_front.rotation": [[0, 0], [0.12, 4], [0.35, -3], [0.6, 1], [0.8, 0]],
        "leaves_back.rotation": [[0, 0], [0.12, -3], [0.35, 2], [0.8, 0]]}},
    "bough/highlight": {"loop": True, "length": 1.0, "tracks": {
        "highlight.alpha": [[0, 0.75], [0.5, 1.0], [1.0, 0.75]]}},
    "finish 1": {"loop": False, "length": 1.234, "tracks": {
        "burst.scale": [[0, 0.2], [0.35, 1.0], [0.9, 1.15]],
        "burst.alpha": [[0, 0], [0.12, 1], [0.6, 0.8], [0.9, 0]],
        "burst.rotation": [[0, 0], [1.234, 25]],
        "ring.scale": [[0, 0.1], [0.5, 1.2], [0.8, 1.45]],
        "ring.alpha": [[0, 1], [0.5, 0.8], [0.8, 0]],
        "puff.scale": [[0, 0.4], [0.3, 1.3], [0.6, 1.6]],
        "puff.alpha": [[0, 0.9], [0.6, 0]],
        "sparkle*.scale": [[0.1, 0], [0.35, 1.1], [0.8, 0.6], [1.1, 0]],
        "star*.scale": [[0.15, 0], [0.4, 1], [1.0, 0.7], [1.234, 0]],
        "feather*.alpha": [[0, 1], [0.9, 1], [1.234, 0]]},
        "notes": "sparkle, star and feather copies are placed on a circle of radius 0.5 to 0.9 "
                 "around the origin and drift outward 0.4 units (feathers also fall 0.3 and spin)."},
}


def build(write):
    entries = []
    items = [
        ("effect/finish/ring", "effects/finish_ring.svg", ring(), 72, 72, 1),
        ("effect/finish/burst", "effects/finish_burst.svg", burst(), 92, 92, 0),
        ("effect/finish/puff", "effects/finish_puff.svg", puff_svg(), 33, 33, 2),
        ("effect/finish/sparkle", "effects/finish_sparkle.svg", sparkle_svg("#FFE066"), 22, 22, 3),
        ("effect/finish/sparkle_white", "effects/finish_sparkle_white.svg", sparkle_svg("#FFFFFF", "#FFF3A6"),
         22, 22, 3),
        ("effect/finish/star", "effects/finish_star.svg", star_svg(), 20, 20, 3),
    ]
    for role, rel, text, hw, hh, z in items:
        write(rel, text)
        entries.append(_centred(role, rel, hw, hh, z))
    write("effects/finish_feather.svg", feather_svg())
    entries.append(part_entry("effect/finish/feather", "effects/finish_feather.svg", (-13, -27, 26, 54), (0, 0), 4))
    write("effects/hand.svg", hand_svg())
    # drawn at 140 units per world unit: the hand is 0.8 units tall
    e = part_entry("hand", "effects/hand.svg", HAND_BOX, (0, 0), 0, scale=140.0)
    e["notes"] = "pivot at the fingertip; the art points up; flip it vertically to point down"
    entries.append(e)
    for good, name in ((True, "TrueBough"), (False, "FalseBough")):
        rel = f"effects/marker_{'true' if good else 'false'}.svg"
        write(rel, marker_svg(good))
        entries.append(part_entry(f"marker/{name}", rel, (-27, -27, 54, 57), (0, 0), 0))
    for i, (kind, c) in enumerate(CONFETTI):
        rel = f"effects/confetti_{i}_{kind}.svg"
        write(rel, confetti_svg(kind, c))
        entries.append(_centred(f"confetti/{i}", rel, 10, 10))
    return entries
