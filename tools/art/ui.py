"""User-interface pictures, sized in pixels of a 1080 x 1920 reference canvas.

Every file's viewBox is its reference size (1 SVG unit = 1 reference pixel).
Text is never drawn here: the game writes labels and numbers with its font.
"""

import math
from svg import Defs, circle, ellipse, path, poly, line, group, document, rect
from svg import lighten, darken, mix, fmt, rounded_star_path, star_points
import birds

OUTLINE = "#5A3A22"
CREAM = "#FFF7E6"
CARAMEL = "#F0A94E"


# ------------------------------------------------------------ building blocks

def wide_button(d, w, h, top, bottom, lip):
    """A rounded candy button: body with a darker lip below and a soft shine."""
    r = (h - 10) / 2
    out = rect(3, 10, w - 6, h - 13, r, lip)
    out += rect(3, 3, w - 6, h - 13, r, d.linear(0, 3, 0, h - 10, [(0, top), (1, bottom)]),
                stroke=darken(lip, 0.2), stroke_width=3)
    out += rect(r * 0.6, 9, w - r * 1.2, (h - 13) * 0.36, (h - 13) * 0.18, "#FFFFFF", opacity=0.35)
    return out


def round_base(d, size, top, bottom, lip, rim="#FFFFFF"):
    c = size / 2
    r = c - 8
    out = circle(c, c + 5, r, lip)
    out += circle(c, c, r, d.radial(c - r * 0.3, c - r * 0.4, r * 1.5, [(0, top), (1, bottom)]),
                  stroke=rim, stroke_width=6)
    out += circle(c, c, r + 3, "none", stroke=darken(lip, 0.15), stroke_width=2)
    out += ellipse(c, c - r * 0.55, r * 0.55, r * 0.22, "#FFFFFF", opacity=0.3)
    return out


def booster(d, icon_body):
    return round_base(d, 170, "#8EDBFF", "#3C9FE6", "#2A72B8") + icon_body


def tile(d, size, colour):
    out = rect(4, 10, size - 8, size - 14, 26, darken(colour, 0.25))
    out += rect(4, 4, size - 8, size - 14, 26, d.linear(0, 4, 0, size - 10, [(0, lighten(colour, 0.25)), (1, colour)]),
                stroke=darken(colour, 0.3), stroke_width=3)
    out += rect(16, 10, size - 32, 18, 9, "#FFFFFF", opacity=0.3)
    return out


def white_glyph(body_d, outline=None, width=5):
    """A white shape with a dark outline drawn first (readable on any colour)."""
    o = outline or "#24406A"
    return path(body_d, "#FFFFFF", stroke=o, stroke_width=width, stroke_linejoin="round")


def coin_body(cx, cy, r, d):
    out = circle(cx, cy + r * 0.1, r, "#C77A12")
    out += circle(cx, cy, r, d.radial(cx - r * 0.3, cy - r * 0.4, r * 1.6, [(0, "#FFF1A0"), (0.5, "#FFCF3A"), (1, "#F0A51C")]),
                  stroke="#B96E0E", stroke_width=max(2, r * 0.08))
    out += circle(cx, cy, r * 0.72, "none", stroke="#E0951A", stroke_width=max(1.5, r * 0.07))
    out += path(rounded_star_path(cx, cy + r * 0.04, r * 0.42, r * 0.19, 5, -90, 0.35), "#F7B52A",
                stroke="#D98A12", stroke_width=max(1, r * 0.04))
    out += ellipse(cx - r * 0.35, cy - r * 0.45, r * 0.28, r * 0.14, "#FFFFFF", opacity=0.6,
                   transform=f"rotate(-30 {fmt(cx - r * 0.35)} {fmt(cy - r * 0.45)})")
    return out


def star_shape(cx, cy, r, fill, stroke, d=None, shine=True):
    out = path(rounded_star_path(cx, cy + r * 0.06, r, r * 0.48, 5, -90, 0.3), fill, stroke=stroke,
               stroke_width=r * 0.09, stroke_linejoin="round")
    if shine:
        out += path(rounded_star_path(cx - r * 0.12, cy - r * 0.12, r * 0.42, r * 0.2, 5, -90, 0.3), "#FFFFFF",
                    opacity=0.45)
    return out


# ------------------------------------------------------------ icons

def icon_hint(d):
    bulb = d.radial(78, 62, 46, [(0, "#FFFBD0"), (0.6, "#FFE45C"), (1, "#F5B92A")])
    out = circle(85, 72, 50, "#FFF6A0", opacity=0.35)
    out += path("M85,34 C108,34 122,52 122,70 C122,86 110,94 104,104 L66,104 C60,94 48,86 48,70 "
                "C48,52 62,34 85,34 Z", bulb, stroke="#B5801A", stroke_width=5, stroke_linejoin="round")
    out += rect(66, 104, 38, 12, 4, "#D6DCE6", stroke="#6E7A8C", stroke_width=4)
    out += rect(69, 116, 32, 12, 5, "#B8C0CC", stroke="#6E7A8C", stroke_width=4)
    out += path("M72,86 L78,94 L85,84 L92,94 L98,86", stroke="#E39A1A", stroke_width=4, stroke_linecap="round",
                stroke_linejoin="round")
    out += path("M78,94 V104 M92,94 V104", stroke="#C98A1A", stroke_width=3, stroke_linecap="round")
    out += ellipse(70, 56, 7, 11, "#FFFFFF", opacity=0.8, transform="rotate(30 70 56)")
    return out


def icon_add_bough():
    out = path("M26,108 C60,100 96,96 128,90", stroke="#5A3419", stroke_width=16, stroke_linecap="round")
    out += path("M26,108 C60,100 96,96 128,90", stroke="#A8703F", stroke_width=10, stroke_linecap="round")
    out += path("M70,100 C74,88 84,80 96,76", stroke="#5A3419", stroke_width=9, stroke_linecap="round")
    out += path("M70,100 C74,88 84,80 96,76", stroke="#A8703F", stroke_width=5, stroke_linecap="round")
    out += group(path("M0,0 C8,-10 24,-10 32,0 C24,10 8,10 0,0 Z", "#6ACB55", stroke="#2F7A2A", stroke_width=3),
                 transform="translate(94 77) rotate(-35)")
    out += group(path("M0,0 C8,-10 24,-10 32,0 C24,10 8,10 0,0 Z", "#8BDB6C", stroke="#2F7A2A", stroke_width=3),
                 transform="translate(44 102) rotate(-120)")
    # plus badge
    out += circle(118, 52, 24, "#5BC85E", stroke="#FFFFFF", stroke_width=5)
    out += line([(118, 40), (118, 64)], "#FFFFFF", 8) + line([(106, 52), (130, 52)], "#FFFFFF", 8)
    return out


def icon_reload():
    # a ring with two arrow heads
    out = ""
    for colour, w in (("#24406A", 26), ("#FFFFFF", 15)):
        out += path("M124,86 A40,40 0 0 1 56,112", stroke=colour, stroke_width=w, stroke_linecap="round")
        out += path("M46,84 A40,40 0 0 1 114,58", stroke=colour, stroke_width=w, stroke_linecap="round")
    out += poly([(100, 38), (134, 52), (106, 76)], "#FFFFFF", stroke="#24406A", stroke_width=5, stroke_linejoin="round")
    out += poly([(70, 132), (36, 118), (64, 94)], "#FFFFFF", stroke="#24406A", stroke_width=5, stroke_linejoin="round")
    return out


def gear_path(cx, cy, r_out, r_in, teeth):
    pts = []
    for i in range(teeth * 4):
        a = 2 * math.pi * i / (teeth * 4)
        r = r_out if (i % 4) in (1, 2) else r_in
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return "M" + " L".join(f"{fmt(x)},{fmt(y)}" for x, y in pts) + " Z"


def icon_gear(c, scale):
    d = gear_path(c, c, 38 * scale, 28 * scale, 8)
    out = path(d, "#FFFFFF", stroke="#24406A", stroke_width=5, stroke_linejoin="round")
    out += circle(c, c, 12 * scale, "#4AA3E6", stroke="#24406A", stroke_width=4)
    return out


def icon_shop(c):
    out = rect(c - 32, c - 6, 64, 40, 8, "#FFFFFF", stroke="#24406A", stroke_width=5)
    out += rect(c - 12, c + 8, 24, 26, 5, "#FFB84A", stroke="#24406A", stroke_width=4)
    # awning in stripes
    out += path(f"M{c - 40},{c - 6} L{c - 32},{c - 30} L{c + 32},{c - 30} L{c + 40},{c - 6} Z", "#FFFFFF",
                stroke="#24406A", stroke_width=5, stroke_linejoin="round")
    for i in range(4):
        x0 = c - 32 + i * 16
        out += poly([(x0, c - 28), (x0 + 8, c - 28), (x0 + 10 - 2 * (1.5 - i), c - 8), (x0 - 2 - 2 * (1.5 - i), c - 8)],
                    "#F2566E")
    out += path(f"M{c - 40},{c - 6} L{c - 32},{c - 30} L{c + 32},{c - 30} L{c + 40},{c - 6} Z",
                stroke="#24406A", stroke_width=5, stroke_linejoin="round")
    return out


def icon_music(c):
    out = path(f"M{c - 12},{c + 20} V{c - 26} L{c + 24},{c - 34} V{c + 12}", stroke="#24406A", stroke_width=14,
               stroke_linejoin="round", stroke_linecap="round")
    out += path(f"M{c - 12},{c + 20} V{c - 26} L{c + 24},{c - 34} V{c + 12}", stroke="#FFFFFF", stroke_width=6,
                stroke_linejoin="round", stroke_linecap="round")
    out += ellipse(c - 22, c + 22, 14, 11, "#FFFFFF", stroke="#24406A", stroke_width=4, transform=f"rotate(-20 {c - 22} {c + 22})")
    out += ellipse(c + 14, c + 14, 14, 11, "#FFFFFF", stroke="#24406A", stroke_width=4, transform=f"rotate(-20 {c + 14} {c + 14})")
    return out


def icon_sfx(c):
    out = path(f"M{c - 34},{c - 12} H{c - 18} L{c + 2},{c - 30} V{c + 30} L{c - 18},{c + 12} H{c - 34} Z", "#FFFFFF",
               stroke="#24406A", stroke_width=5, stroke_linejoin="round")
    for r in (16, 30):
        out += path(f"M{c + 8 + r * 0.2},{c - r} A{r},{r} 0 0 1 {c + 8 + r * 0.2},{c + r}", stroke="#24406A",
                    stroke_width=11, stroke_linecap="round")
        out += path(f"M{c + 8 + r * 0.2},{c - r} A{r},{r} 0 0 1 {c + 8 + r * 0.2},{c + r}", stroke="#FFFFFF",
                    stroke_width=5, stroke_linecap="round")
    return out


def icon_vibration(c):
    out = rect(c - 18, c - 32, 36, 64, 9, "#FFFFFF", stroke="#24406A", stroke_width=5)
    out += rect(c - 11, c - 23, 22, 40, 3, "#7FD0F5")
    out += circle(c, c + 24, 3, "#24406A")
    for s in (-1, 1):
        for k, r in enumerate((28, 38)):
            x = c + s * r
            out += path(f"M{x},{c - 16 + k * 4} q{s * 6},8 0,16 q{-s * 6},8 0,16", stroke="#24406A",
                        stroke_width=8, stroke_linecap="round")
            out += path(f"M{x},{c - 16 + k * 4} q{s * 6},8 0,16 q{-s * 6},8 0,16", stroke="#FFFFFF",
                        stroke_width=3.5, stroke_linecap="round")
    return out


def moon_glyph(cx, cy, size, fill, outline):
    return birds.marking_shape("moon", cx, cy, size, fill, None).replace(
        "/>", f' stroke="{outline}" stroke-width="4" stroke-linejoin="round"/>', 1)


def icon_moon(c):
    out = moon_glyph(c, c, 70, "#FFE27A", "#7A5A10")
    out += path(rounded_star_path(c + 24, c - 22, 10, 4, 4, -90, 0.2), "#FFFFFF")
    return out


def icon_sun(c):
    out = ""
    for i in range(8):
        a = math.radians(i * 45)
        out += line([(c + math.cos(a) * 28, c + math.sin(a) * 28), (c + math.cos(a) * 40, c + math.sin(a) * 40)],
                    "#B5701A", 11)
        out += line([(c + math.cos(a) * 28, c + math.sin(a) * 28), (c + math.cos(a) * 40, c + math.sin(a) * 40)],
                    "#FFE27A", 5)
    out += circle(c, c, 22, "#FFD23F", stroke="#B5701A", stroke_width=4)
    out += ellipse(c - 7, c - 8, 7, 4, "#FFFFFF", opacity=0.6)
    return out


def icon_clock(c, r):
    out = circle(c, c, r, "#FFFFFF", stroke="#2C7CC4", stroke_width=r * 0.22)
    for i in range(4):
        a = math.radians(i * 90)
        out += circle(c + math.cos(a) * r * 0.68, c + math.sin(a) * r * 0.68, r * 0.07, "#2C7CC4")
    out += line([(c, c), (c, c - r * 0.55)], "#24406A", r * 0.14)
    out += line([(c, c), (c + r * 0.4, c + r * 0.12)], "#24406A", r * 0.14)
    out += circle(c, c, r * 0.1, "#F2566E")
    return out


def icon_video(w, h, colour="#FFFFFF", outline="#24406A"):
    cx, cy = w / 2, h / 2
    out = rect(cx - w * 0.36, cy - h * 0.22, w * 0.5, h * 0.44, h * 0.09, colour, stroke=outline, stroke_width=h * 0.06)
    out += poly([(cx + w * 0.16, cy - h * 0.04), (cx + w * 0.36, cy - h * 0.18), (cx + w * 0.36, cy + h * 0.18),
                 (cx + w * 0.16, cy + h * 0.04)], colour, stroke=outline, stroke_width=h * 0.06, stroke_linejoin="round")
    out += poly([(cx - w * 0.16, cy - h * 0.1), (cx - w * 0.16, cy + h * 0.1), (cx + w * 0.0, cy)], outline,
                stroke=outline, stroke_width=h * 0.03, stroke_linejoin="round")
    return out


# ------------------------------------------------------------ pictures

def booster_undo():
    d = Defs("u")
    body = ("M70,44 L30,78 L70,112 L70,94 C98,92 118,102 130,126 C136,90 112,64 70,62 Z")
    return document((0, 0, 170, 170), booster(d, white_glyph(body, width=7)), d.text())


def booster_hint():
    d = Defs("h")
    return document((0, 0, 170, 170), booster(d, icon_hint(d)), d.text())


def booster_add():
    d = Defs("a")
    return document((0, 0, 170, 170), booster(d, icon_add_bough()), d.text())


def booster_reload():
    d = Defs("r")
    return document((0, 0, 170, 170), booster(d, group(icon_reload(), transform="translate(0 0)")), d.text())


def small_round(icon, top="#FFC46B", bottom="#F08A24", lip="#B85A10"):
    d = Defs("s")
    return document((0, 0, 130, 130), round_base(d, 130, top, bottom, lip) + icon, d.text())


def badge_count():
    d = Defs("c")
    out = circle(32, 34, 27, "#A3192B")
    out += circle(32, 32, 27, d.radial(26, 22, 34, [(0, "#FF8A8A"), (1, "#E8303E")]), stroke="#FFFFFF", stroke_width=5)
    out += ellipse(32, 19, 12, 5, "#FFFFFF", opacity=0.35)
    return document((0, 0, 64, 64), out, d.text())


def badge_watch_ad():
    d = Defs("v")
    out = circle(32, 34, 27, "#2E7D32")
    out += circle(32, 32, 27, d.radial(26, 22, 34, [(0, "#9AF08C"), (1, "#3DB548")]), stroke="#FFFFFF", stroke_width=5)
    out += group(icon_video(64, 64, "#FFFFFF", "#1F5E24"), transform="translate(1 1)")
    return document((0, 0, 64, 64), out, d.text())


def panel_frame():
    d = Defs("p")
    w, h = 900, 1100
    out = rect(10, 22, w - 20, h - 30, 70, "#000000", opacity=0.18)
    out += rect(10, 10, w - 20, h - 30, 70, d.linear(0, 0, 0, h, [(0, "#FFC978"), (1, "#E59A3E")]),
                stroke=OUTLINE, stroke_width=6)
    out += rect(38, 38, w - 76, h - 86, 50, d.linear(0, 40, 0, h, [(0, "#FFFDF5"), (1, "#FFF1D6")]),
                stroke="#C9833A", stroke_width=4)
    out += rect(60, 18, w - 120, 12, 6, "#FFFFFF", opacity=0.35)
    # small leaves at the corners, the game's nature motif
    for x, y, a in ((70, 70, -135), (830, 70, -45)):
        out += group(path("M0,0 C10,-14 34,-14 44,0 C34,14 10,14 0,0 Z", "#79C86A", stroke="#3F8A36", stroke_width=3),
                     transform=f"translate({x} {y}) rotate({a + 180})")
    return document((0, 0, w, h), out, d.text())


def ribbon():
    d = Defs("b")
    w, h = 760, 170
    red, dark = "#F25C6E", "#B02E45"
    out = poly([(20, 62), (120, 62), (120, 150), (20, 150), (60, 106)], dark, stroke="#7A1E30", stroke_width=4,
               stroke_linejoin="round")
    out += poly([(w - 20, 62), (w - 120, 62), (w - 120, 150), (w - 20, 150), (w - 60, 106)], dark,
                stroke="#7A1E30", stroke_width=4, stroke_linejoin="round")
    out += poly([(100, 128), (130, 150), (130, 128)], "#7A1E30")
    out += poly([(w - 100, 128), (w - 130, 150), (w - 130, 128)], "#7A1E30")
    out += path(f"M100,30 Q{w / 2},0 {w - 100},30 L{w - 100},128 Q{w / 2},98 100,128 Z",
                d.linear(0, 10, 0, 130, [(0, "#FF8A96"), (1, red)]), stroke="#7A1E30", stroke_width=5,
                stroke_linejoin="round")
    out += path(f"M120,44 Q{w / 2},16 {w - 120},44", stroke="#FFFFFF", stroke_width=5, stroke_linecap="round",
                opacity=0.45)
    return document((0, 0, w, h), out, d.text())


def button(top, bottom, lip, w=480, h=150, icon=""):
    d = Defs("w")
    return document((0, 0, w, h), wide_button(d, w, h, top, bottom, lip) + icon, d.text())


def close_button():
    d = Defs("x")
    out = circle(55, 59, 46, "#9E1E2E")
    out += circle(55, 55, 46, d.radial(45, 40, 60, [(0, "#FF8C8C"), (1, "#E8384A")]), stroke="#FFFFFF", stroke_width=6)
    out += line([(38, 38), (72, 72)], "#8A1424", 16) + line([(72, 38), (38, 72)], "#8A1424", 16)
    out += line([(38, 38), (72, 72)], "#FFFFFF", 10) + line([(72, 38), (38, 72)], "#FFFFFF", 10)
    return document((0, 0, 110, 110), out, d.text())


def switch(on):
    d = Defs("t")
    w, h = 180, 90
    col = ("#7BE07A", "#3DB548", "#23812C") if on else ("#D7DCE4", "#AAB3C0", "#7A8494")
    out = rect(4, 10, w - 8, h - 14, (h - 14) / 2, col[2])
    out += rect(4, 4, w - 8, h - 14, (h - 14) / 2, d.linear(0, 4, 0, h, [(0, col[0]), (1, col[1])]),
                stroke=col[2], stroke_width=3)
    kx = w - 45 if on else 45
    out += circle(kx, 43, 31, "#000000", opacity=0.15)
    out += circle(kx, 39, 31, d.radial(kx - 8, 28, 40, [(0, "#FFFFFF"), (1, "#E6EAF0")]), stroke=col[2], stroke_width=3)
    if on:
        out += line([(34, 39), (44, 49), (62, 30)], "#FFFFFF", 8)
    else:
        out += circle(w - 46, 39, 14, "none", stroke="#FFFFFF", stroke_width=7)
    return document((0, 0, w, h), out, d.text())


def icon_tile(colour, icon):
    d = Defs("i")
    return document((0, 0, 110, 110), tile(d, 110, colour) + icon, d.text())


def coin():
    d = Defs("k")
    return document((0, 0, 80, 80), coin_body(40, 38, 34, d), d.text())


def coin_stack():
    d = Defs("k")
    out = ""
    for i, (x, y) in enumerate(((80, 118), (80, 100), (80, 82), (80, 64))):
        out += ellipse(x, y + 10, 46, 16, "#C77A12", stroke="#8E5208", stroke_width=3)
        out += rect(x - 46, y - 4, 92, 14, 0, "#E89A1E")
        out += ellipse(x, y - 4, 46, 16, d.radial(x - 10, y - 10, 50, [(0, "#FFF1A0"), (1, "#F7BE2E")]),
                       stroke="#B96E0E", stroke_width=3)
    out += coin_body(40, 112, 28, d) + coin_body(124, 118, 26, d)
    out += coin_body(96, 46, 30, d)
    return document((0, 0, 160, 160), out, d.text())


def gold_bar():
    d = Defs("g")
    w, h = 320, 96
    out = rect(30, 20, w - 40, 60, 30, "#3A2414", opacity=0.25)
    out += rect(30, 16, w - 40, 60, 30, d.linear(0, 16, 0, 76, [(0, "#8A5A34"), (1, "#5E3A20")]),
                stroke="#FFD36A", stroke_width=4)
    out += rect(70, 24, w - 100, 12, 6, "#FFFFFF", opacity=0.15)
    out += coin_body(46, 46, 38, d)
    return document((0, 0, w, h), out, d.text())


def star_filled():
    d = Defs("s")
    out = path(rounded_star_path(70, 76, 62, 30, 5, -90, 0.3), "#C77A12")
    out += path(rounded_star_path(70, 72, 62, 30, 5, -90, 0.3),
                d.radial(56, 50, 80, [(0, "#FFF3A0"), (0.55, "#FFD23F"), (1, "#F5A623")]),
                stroke="#B86E0A", stroke_width=5, stroke_linejoin="round")
    out += path(rounded_star_path(60, 58, 22, 10, 5, -90, 0.3), "#FFFFFF", opacity=0.5)
    return document((0, 0, 140, 140), out, d.text())


def star_empty():
    out = path(rounded_star_path(70, 76, 62, 30, 5, -90, 0.3), "#9C8A74", opacity=0.5)
    out += path(rounded_star_path(70, 72, 62, 30, 5, -90, 0.3), "#E9E0D2", stroke="#A8957C", stroke_width=5,
                stroke_linejoin="round")
    out += path(rounded_star_path(70, 74, 40, 19, 5, -90, 0.3), "#D8CCBA")
    return document((0, 0, 140, 140), out)


def gift(open_):
    d = Defs("x")
    w = h = 260
    red, red_dark, gold, gold_dark = "#F2566E", "#B52A44", "#FFD23F", "#C98A12"
    out = ellipse(130, 238, 96, 14, "#000000", opacity=0.15)
    if open_:
        out += circle(130, 120, 110, d.radial(130, 120, 110, [(0, "#FFF6B0", 0.9), (1, "#FFF6B0", 0)]))
        for i in range(9):
            a = math.radians(-160 + i * 17.5)
            out += poly([(130, 140), (130 + math.cos(a) * 120 - 8, 140 + math.sin(a) * 120),
                         (130 + math.cos(a) * 120 + 8, 140 + math.sin(a) * 120)], "#FFF3A6", opacity=0.5)
        out += coin_body(104, 112, 22, d) + coin_body(150, 100, 24, d) + coin_body(128, 130, 20, d)
    # box
    out += rect(46, 130, 168, 104, 14, d.linear(0, 130, 0, 234, [(0, "#FF7A8C"), (1, red)]), stroke=red_dark, stroke_width=5)
    out += rect(112, 130, 36, 104, 0, d.linear(0, 130, 0, 234, [(0, "#FFE27A"), (1, gold)]), stroke=gold_dark,
                stroke_width=4)
    if not open_:
        out += rect(34, 96, 192, 44, 14, d.linear(0, 96, 0, 140, [(0, "#FF8C9C"), (1, "#F04A62")]), stroke=red_dark,
                    stroke_width=5)
        out += rect(112, 96, 36, 44, 0, gold, stroke=gold_dark, stroke_width=4)
        out += path("M130,96 C100,50 60,66 76,92 C84,104 112,100 130,96 Z", gold, stroke=gold_dark, stroke_width=5)
        out += path("M130,96 C160,50 200,66 184,92 C176,104 148,100 130,96 Z", gold, stroke=gold_dark, stroke_width=5)
        out += circle(130, 94, 12, "#FFE27A", stroke=gold_dark, stroke_width=4)
        out += rect(48, 104, 60, 10, 5, "#FFFFFF", opacity=0.35)
    else:
        lid = (rect(-96, -22, 192, 44, 14, "#F04A62", stroke=red_dark, stroke_width=5)
               + rect(-18, -22, 36, 44, 0, gold, stroke=gold_dark, stroke_width=4))
        out += group(lid, transform="translate(100 72) rotate(-22)")
    out += rect(58, 140, 50, 8, 4, "#FFFFFF", opacity=0.35)
    return document((0, 0, w, h), out, d.text())


def dot(on):
    if on:
        out = circle(18, 19, 14, "#C98A12") + circle(18, 17, 14, "#FFD23F", stroke="#FFFFFF", stroke_width=3)
        out += circle(14, 13, 4, "#FFFFFF", opacity=0.7)
    else:
        out = circle(18, 18, 14, "#E4DED4", stroke="#B0A594", stroke_width=3)
    return document((0, 0, 36, 36), out)


def clock():
    return document((0, 0, 64, 64), icon_clock(32, 27))


def progress(fill):
    d = Defs("q")
    w, h = 700, 64
    if not fill:
        out = rect(4, 8, w - 8, h - 12, (h - 12) / 2, "#3A2414", opacity=0.3)
        out += rect(4, 4, w - 8, h - 12, (h - 12) / 2, d.linear(0, 4, 0, h, [(0, "#8A5A34"), (1, "#5E3A20")]),
                    stroke="#FFE2A0", stroke_width=4)
        out += rect(12, 12, w - 24, h - 28, (h - 28) / 2, "#3E2614")
    else:
        out = rect(12, 12, w - 24, h - 28, (h - 28) / 2, d.linear(0, 12, 0, h - 16, [(0, "#B8F27A"), (0.5, "#6BD34C"),
                                                                                     (1, "#3FA93A")]))
        out += rect(24, 15, w - 48, 8, 4, "#FFFFFF", opacity=0.45)
    return document((0, 0, w, h), out, d.text())


def no_internet():
    d = Defs("n")
    c = 110
    out = circle(c, c, 100, d.radial(c, c - 20, 110, [(0, "#FFFFFF"), (1, "#E4ECF4")]), stroke="#B8C6D6", stroke_width=5)
    for r, w in ((62, 16), (40, 16)):
        out += path(f"M{c - r},{c + 10 - r * 0.3} A{r},{r} 0 0 1 {c + r},{c + 10 - r * 0.3}", stroke="#8A9AB0",
                    stroke_width=w, stroke_linecap="round")
    out += circle(c, c + 34, 11, "#8A9AB0")
    out += circle(c + 52, c + 52, 32, "#E8384A", stroke="#FFFFFF", stroke_width=6)
    out += line([(c + 40, c + 40), (c + 64, c + 64)], "#FFFFFF", 9) + line([(c + 64, c + 40), (c + 40, c + 64)], "#FFFFFF", 9)
    return document((0, 0, 220, 220), out, d.text())


def shop_tab(active):
    d = Defs("t")
    w, h = 360, 110
    if active:
        fill = d.linear(0, 0, 0, h, [(0, "#FFD58A"), (1, "#F5A748")])
        stroke = OUTLINE
    else:
        fill = d.linear(0, 0, 0, h, [(0, "#E4D6C0"), (1, "#C9B699")])
        stroke = "#8E7A60"
    out = path(f"M6,{h + 4} V36 Q6,6 36,6 H{w - 36} Q{w - 6},6 {w - 6},36 V{h + 4} Z", fill, stroke=stroke,
               stroke_width=5, stroke_linejoin="round")
    out += rect(30, 16, w - 60, 12, 6, "#FFFFFF", opacity=0.4 if active else 0.25)
    return document((0, 0, w, h), out, d.text())


def shop_card():
    d = Defs("c")
    w, h = 300, 360
    out = rect(6, 14, w - 12, h - 18, 34, "#000000", opacity=0.15)
    out += rect(6, 6, w - 12, h - 18, 34, "#FFFFFF", stroke="#E0A45A", stroke_width=5)
    out += rect(24, 24, w - 48, 212, 22, d.linear(0, 24, 0, 236, [(0, "#DFF3FB"), (1, "#BFE3F2")]))
    out += rect(40, 32, w - 80, 14, 7, "#FFFFFF", opacity=0.5)
    return document((0, 0, w, h), out, d.text())


def lock():
    out = path("M22,38 V28 A18,18 0 0 1 58,28 V38", stroke="#6E7A8C", stroke_width=10, stroke_linecap="round")
    out += path("M22,38 V28 A18,18 0 0 1 58,28 V38", stroke="#B8C2D0", stroke_width=5, stroke_linecap="round")
    out += rect(12, 36, 56, 38, 10, "#FFC93F", stroke="#B07A10", stroke_width=4)
    out += circle(40, 52, 6, "#7A5208") + rect(37, 54, 6, 11, 3, "#7A5208")
    out += rect(18, 40, 44, 6, 3, "#FFFFFF", opacity=0.45)
    return document((0, 0, 80, 80), out)


def used_tick():
    d = Defs("u")
    out = circle(40, 42, 34, "#23812C")
    out += circle(40, 40, 34, d.radial(32, 30, 44, [(0, "#9AF08C"), (1, "#3DB548")]), stroke="#FFFFFF", stroke_width=5)
    out += line([(24, 41), (35, 52), (57, 29)], "#FFFFFF", 9)
    return document((0, 0, 80, 80), out, d.text())


def arrow():
    """A plump arrow pointing right, for the move on the "How to play" page."""
    pts = [(8, 38), (62, 38), (62, 16), (112, 50), (62, 84), (62, 62), (8, 62)]
    out = poly([(x, y + 5) for x, y in pts], "#A8703F", stroke="#A8703F", stroke_width=10, stroke_linejoin="round")
    out += poly(pts, "#FFD45A", stroke="#C9833A", stroke_width=5, stroke_linejoin="round")
    return document((0, 0, 120, 100), out)


def video():
    d = Defs("v")
    out = rect(4, 10, 72, 62, 16, "#6A2FB0")
    out += rect(4, 6, 72, 62, 16, d.linear(0, 6, 0, 68, [(0, "#C38CFF"), (1, "#8A4FE0")]), stroke="#FFFFFF", stroke_width=4)
    out += group(icon_video(80, 76, "#FFFFFF", "#4A1F88"), transform="translate(0 -2)")
    return document((0, 0, 80, 80), out, d.text())


def laurel():
    w, h = 700, 300
    out = ""
    for side in (-1, 1):
        body = path("M0,0 C-60,-20 -120,-90 -130,-200", stroke="#B8862A", stroke_width=8, stroke_linecap="round")
        for i in range(7):
            t = i / 6
            x = -130 * t ** 1.2 - 6
            y = -200 * t ** 0.9
            ang = -60 - 60 * t
            for k, (a, c) in enumerate(((ang - 40, "#FFD23F"), (ang + 50, "#F5B52A"))):
                body += group(path("M0,0 C10,-14 36,-14 48,0 C36,14 10,14 0,0 Z", c, stroke="#B07A10", stroke_width=3),
                              transform=f"translate({fmt(x)} {fmt(y)}) rotate({fmt(a)})")
        tr = f"translate({w / 2 + side * 120} 270) scale({-side} 1)"
        out += group(body, transform=tr)
    out += path(f"M{w / 2 - 120},270 Q{w / 2},300 {w / 2 + 120},270", stroke="#F2566E", stroke_width=14,
                stroke_linecap="round")
    return document((0, 0, w, h), out)


def victory_burst():
    d = Defs("b")
    s = 800
    c = s / 2
    out = circle(c, c, 380, d.radial(c, c, 380, [(0, "#FFF8C8", 0.9), (0.6, "#FFF0A0", 0.35), (1, "#FFF0A0", 0)]))
    for i in range(16):
        a = math.radians(i * 22.5)
        w = math.radians(2.5)
        out += poly([(c + math.cos(a - w) * 90, c + math.sin(a - w) * 90), (c + math.cos(a - w * 2.6) * 380, c + math.sin(a - w * 2.6) * 380),
                     (c + math.cos(a + w * 2.6) * 380, c + math.sin(a + w * 2.6) * 380), (c + math.cos(a + w) * 90, c + math.sin(a + w) * 90)],
                    "#FFF3A6", opacity=0.55 if i % 2 == 0 else 0.3)
    for i in range(10):
        a = math.radians(i * 36 + 18)
        r = 300 if i % 2 else 250
        out += path(rounded_star_path(c + math.cos(a) * r, c + math.sin(a) * r, 18, 7, 4, -90, 0.2), "#FFFFFF",
                    opacity=0.9)
    return document((0, 0, s, s), out, d.text())


def toast():
    w, h = 720, 110
    out = rect(4, 10, w - 8, h - 14, (h - 14) / 2, "#1E2440", opacity=0.35)
    out += rect(4, 4, w - 8, h - 14, (h - 14) / 2, "#2E3658", opacity=0.88)
    out += rect(40, 14, w - 80, 10, 5, "#FFFFFF", opacity=0.12)
    return document((0, 0, w, h), out)


def attention():
    d = Defs("a")
    out = circle(24, 26, 20, "#B5701A")
    out += circle(24, 24, 20, d.radial(18, 16, 26, [(0, "#FFE27A"), (1, "#FFB02E")]), stroke="#FFFFFF", stroke_width=4)
    out += line([(24, 14), (24, 27)], "#7A3A10", 6) + circle(24, 34, 3.4, "#7A3A10")
    return document((0, 0, 48, 48), out, d.text())


def banner_placeholder():
    d = Defs("n")
    w, h = 1080, 170
    out = rect(0, 0, w, h, 0, d.linear(0, 0, 0, h, [(0, "#FFFFFF", 0.85), (1, "#EEF2F7", 0.85)]))
    out += rect(0, 0, w, 4, 0, "#D5DCE6")
    return document((0, 0, w, h), out, d.text())


def icon_no_ads():
    d = Defs("o")
    out = circle(80, 84, 70, "#9E1E2E")
    out += circle(80, 80, 70, d.radial(60, 56, 90, [(0, "#FFFFFF"), (1, "#E8EEF5")]), stroke="#E8384A", stroke_width=12)
    out += rect(44, 58, 72, 46, 10, "#5AB0EE", stroke="#24406A", stroke_width=5)
    out += poly([(72, 70), (72, 92), (90, 81)], "#FFFFFF")
    out += line([(34, 34), (126, 126)], "#E8384A", 12)
    return document((0, 0, 160, 160), out, d.text())


def eye_button():
    d = Defs("e")
    out = round_base(d, 130, "#B9E6FF", "#5AB0EE", "#2A72B8")
    out += path("M25,65 Q65,25 105,65 Q65,105 25,65 Z", "#FFFFFF", stroke="#24406A", stroke_width=5, stroke_linejoin="round")
    out += circle(65, 65, 15, "#4AA3E6", stroke="#24406A", stroke_width=4) + circle(60, 60, 4, "#FFFFFF")
    return document((0, 0, 130, 130), out, d.text())


def level_pill():
    d = Defs("l")
    w, h = 440, 100
    out = rect(6, 12, w - 12, h - 16, (h - 16) / 2, "#3A2414", opacity=0.25)
    out += rect(6, 6, w - 12, h - 16, (h - 16) / 2, d.linear(0, 6, 0, h, [(0, "#FFFDF5"), (1, "#FFE9C4")]),
                stroke="#C9833A", stroke_width=5)
    for x, a in ((40, -150), (w - 40, -30)):
        out += group(path("M0,0 C8,-11 27,-11 36,0 C27,11 8,11 0,0 Z", "#79C86A", stroke="#3F8A36", stroke_width=3),
                     transform=f"translate({x} 48) rotate({a + 180})")
    return document((0, 0, w, h), out, d.text())


def shop_icon_skins():
    out = path("M10,62 C30,56 56,52 86,46", stroke="#5A3419", stroke_width=14, stroke_linecap="round")
    out += path("M10,62 C30,56 56,52 86,46", stroke="#A8703F", stroke_width=8, stroke_linecap="round")
    for x, y, a, c in ((30, 52, -70, "#6ACB55"), (54, 48, -110, "#8BDB6C"), (70, 50, 60, "#6ACB55")):
        out += group(path("M0,0 C6,-9 20,-9 26,0 C20,9 6,9 0,0 Z", c, stroke="#2F7A2A", stroke_width=2.5),
                     transform=f"translate({x} {y}) rotate({a})")
    return document((0, 0, 96, 96), out)


def shop_icon_themes():
    d = Defs("m")
    out = rect(8, 14, 80, 66, 12, d.linear(0, 14, 0, 80, [(0, "#8FD3F4"), (1, "#E6F3C8")]), stroke="#24406A",
               stroke_width=5)
    out += path("M12,72 L36,46 L52,62 L62,52 L84,74 V76 H12 Z", "#6DBB5A")
    out += circle(66, 32, 8, "#FFD23F")
    out += rect(8, 14, 80, 66, 12, "none", stroke="#24406A", stroke_width=5)
    return document((0, 0, 96, 96), out, d.text())


# ------------------------------------------------------------ logo

# Letters of "Plumora" as round-capped strokes on a baseline, in the bird colours.
LETTERS = [
    ("M10,170 V20 H58 A44,44 0 0 1 58,108 H10", 112, "#E63B3B"),                     # P
    ("M14,8 V150 Q14,172 34,170", 60, "#F8892B"),                                  # l
    ("M14,70 V126 A38,38 0 0 0 90,126 V70 M90,70 V170", 120, "#FBD232"),           # u
    ("M14,170 V100 A34,34 0 0 1 82,100 V170 M82,100 A34,34 0 0 1 150,100 V170 M14,100 V70", 180, "#2E9F52"),  # m
    ("M60,70 A50,50 0 1 1 59.9,70", 136, "#19B3A5"),                                # o
    ("M14,170 V70 M14,120 Q14,72 70,72", 86, "#2F58D8"),                            # r
    ("M18,86 Q36,68 60,70 Q94,72 94,104 V170 M94,128 Q58,112 32,126 Q12,140 22,158 "
     "Q36,176 64,166 Q86,156 94,138", 112, "#A84FD8"),                              # a
]


def logo():
    w, h = 900, 360
    total = sum(adv for _, adv, _ in LETTERS) + 10 * (len(LETTERS) - 1)
    scale = 0.95
    x = (w - total * scale) / 2 + 14
    first_x = x
    base_y = 120
    strokes_outline, strokes_white, strokes_colour, shine = "", "", "", ""
    for d_, adv, colour in LETTERS:
        tr = f"translate({fmt(x)} {base_y}) scale({scale})"
        strokes_outline += group(path(d_, stroke="#3A2A5C", stroke_width=58, stroke_linecap="round",
                                      stroke_linejoin="round"), transform=tr)
        strokes_white += group(path(d_, stroke="#FFFFFF", stroke_width=46, stroke_linecap="round",
                                    stroke_linejoin="round"), transform=tr)
        strokes_colour += group(path(d_, stroke=colour, stroke_width=30, stroke_linecap="round",
                                     stroke_linejoin="round"), transform=tr)
        shine += group(path(d_, stroke=lighten(colour, 0.55), stroke_width=7, stroke_linecap="round",
                            stroke_linejoin="round", opacity=0.7),
                       transform=f"translate({fmt(x - 4)} {base_y - 5}) scale({scale})")
        x += (adv + 10) * scale
    shadow = group(strokes_outline, transform="translate(0 10)", opacity=0.3)
    out = shadow + strokes_outline + strokes_white + strokes_colour + shine
    # a small leaf sprouting from the l, and a bird sitting on the P
    out += group(path("M0,0 C10,-16 36,-16 48,0 C36,16 10,16 0,0 Z", "#79C86A", stroke="#3A2A5C", stroke_width=5),
                 transform=f"translate({fmt(first_x + (112 + 10) * scale + 18)} 96) rotate(-55)")
    bird_parts = ""
    for fn, args in ((birds.tail_svg, ("#FBD232", "#D39A12")), (birds.body_svg, ("#FBD232", "#D39A12", "bolt")),
                     (birds.head_svg, ("#FBD232", "#D39A12", "curl")), (birds.wing_svg, ("#FBD232", "#D39A12"))):
        bird_parts += _inner(fn(*args))
    out += group(bird_parts, transform=f"translate({fmt(first_x + 50 * scale)} 112) scale(1.5)")
    return document((0, 0, w, h), out)


def _inner(svg_text):
    """The drawing inside an SVG document, with its gradients inlined as a <defs> block."""
    body = svg_text.split(">", 1)[1]
    body = body.rsplit("</svg>", 1)[0]
    return body


# ------------------------------------------------------------ table

def items():
    c65 = 65
    return [
        ("ui/booster/undo", "ui/booster_undo.svg", booster_undo()),
        ("ui/booster/hint", "ui/booster_hint.svg", booster_hint()),
        ("ui/booster/add_bough", "ui/booster_add_bough.svg", booster_add()),
        ("ui/booster/reload", "ui/booster_reload.svg", booster_reload()),
        ("ui/button/settings", "ui/button_settings.svg", small_round(icon_gear(c65, 1.0), "#B9E6FF", "#5AB0EE", "#2A72B8")),
        ("ui/button/shop", "ui/button_shop.svg", small_round(icon_shop(c65))),
        ("ui/badge/count", "ui/badge_count.svg", badge_count()),
        ("ui/badge/watch_ad", "ui/badge_watch_ad.svg", badge_watch_ad()),
        ("ui/panel/frame", "ui/panel_frame.svg", panel_frame()),
        ("ui/panel/ribbon", "ui/panel_ribbon.svg", ribbon()),
        ("ui/panel/toast", "ui/panel_toast.svg", toast()),
        ("ui/button/green", "ui/button_green.svg", button("#8EEB78", "#3DB548", "#23812C")),
        ("ui/button/blue", "ui/button_blue.svg", button("#8ED4FF", "#3C9FE6", "#2366A8")),
        ("ui/button/lesson", "ui/button_lesson.svg", button("#8EEB78", "#3DB548", "#23812C", w=150, h=130)),
        ("ui/icon/arrow", "ui/icon_arrow.svg", arrow()),
        ("ui/button/bonus", "ui/button_bonus.svg",
         button("#FFC46B", "#F07A24", "#B5500E", icon=group(badge_inner_video(), transform="translate(28 24)"))),
        ("ui/button/close", "ui/button_close.svg", close_button()),
        ("ui/switch/on", "ui/switch_on.svg", switch(True)),
        ("ui/switch/off", "ui/switch_off.svg", switch(False)),
        ("ui/icon/music", "ui/icon_music.svg", icon_tile("#A86BE8", icon_music(55))),
        ("ui/icon/sfx", "ui/icon_sfx.svg", icon_tile("#F7973A", icon_sfx(52))),
        ("ui/icon/vibration", "ui/icon_vibration.svg", icon_tile("#2CC0B0", icon_vibration(55))),
        ("ui/icon/dark_theme", "ui/icon_dark_theme.svg", icon_tile("#3D4A8C", icon_moon(55))),
        ("ui/icon/light_theme", "ui/icon_light_theme.svg", icon_tile("#5BC4F5", icon_sun(55))),
        ("ui/coin", "ui/coin.svg", coin()),
        ("ui/coin_stack", "ui/coin_stack.svg", coin_stack()),
        ("ui/wallet/gold_bar", "ui/wallet_gold_bar.svg", gold_bar()),
        ("ui/star/filled", "ui/star_filled.svg", star_filled()),
        ("ui/star/empty", "ui/star_empty.svg", star_empty()),
        ("ui/gift/closed", "ui/gift_closed.svg", gift(False)),
        ("ui/gift/open", "ui/gift_open.svg", gift(True)),
        ("ui/gift/dot_on", "ui/gift_dot_on.svg", dot(True)),
        ("ui/gift/dot_off", "ui/gift_dot_off.svg", dot(False)),
        ("ui/icon/clock", "ui/icon_clock.svg", clock()),
        ("ui/progress/frame", "ui/progress_frame.svg", progress(False)),
        ("ui/progress/fill", "ui/progress_fill.svg", progress(True)),
        ("ui/icon/no_internet", "ui/icon_no_internet.svg", no_internet()),
        ("ui/shop/tab_active", "ui/shop_tab_active.svg", shop_tab(True)),
        ("ui/shop/tab_inactive", "ui/shop_tab_inactive.svg", shop_tab(False)),
        ("ui/shop/card", "ui/shop_card.svg", shop_card()),
        ("ui/icon/lock", "ui/icon_lock.svg", lock()),
        ("ui/icon/used", "ui/icon_used.svg", used_tick()),
        ("ui/icon/video", "ui/icon_video.svg", video()),
        ("ui/victory/laurel", "ui/victory_laurel.svg", laurel()),
        ("ui/victory/burst", "ui/victory_burst.svg", victory_burst()),
        ("ui/logo", "ui/logo.svg", logo()),
        ("ui/badge/attention", "ui/badge_attention.svg", attention()),
        ("ui/panel/banner", "ui/panel_banner.svg", banner_placeholder()),
        ("ui/panel/level_pill", "ui/panel_level_pill.svg", level_pill()),
        ("ui/icon/no_ads", "ui/icon_no_ads.svg", icon_no_ads()),
        ("ui/button/hide_ui", "ui/button_hide_ui.svg", eye_button()),
        ("ui/shop/icon_skins", "ui/shop_icon_skins.svg", shop_icon_skins()),
        ("ui/shop/icon_themes", "ui/shop_icon_themes.svg", shop_icon_themes()),
    ]


def badge_inner_video():
    d_ = rect(0, 0, 100, 92, 24, "#FFFFFF", opacity=0.3)
    return d_ + group(icon_video(100, 92, "#FFFFFF", "#A8420A"), transform="translate(0 0)")


NOTES = {
    "ui/progress/fill": "same box as the frame; show its left part (source width = progress x 700)",
    "ui/button/bonus": "the left 150 px carry a video icon; write the bonus amount to its right",
    "ui/panel/frame": "nine-slice friendly: corners of 90 px",
    "ui/logo": "the word drawn as shapes, with the yellow bird on the P",
    "ui/shop/tab_active": "stands on the panel below it: its bottom edge is open",
    "ui/panel/banner": "full-width strip behind the banner advert, at the bottom of the screen",
    "ui/panel/level_pill": "background of the \"LEVEL n\" label",
    "ui/button/lesson": "a lesson's number on the \"How to play\" page",
    "ui/badge/attention": "first child of the settings button until it is pressed once",
}
OPEN_EDGES = {"ui/shop/tab_active": "b", "ui/shop/tab_inactive": "b", "ui/panel/banner": "lrtb"}


def build(write):
    entries = []
    for role, rel, text in items():
        write(rel, text)
        vb = text.split('viewBox="', 1)[1].split('"', 1)[0].split()
        e = {"role": role, "path": rel, "ui_size": [float(vb[2]), float(vb[3])]}
        if role in NOTES:
            e["notes"] = NOTES[role]
        if role in OPEN_EDGES:
            e["open_edges"] = OPEN_EDGES[role]
        entries.append(e)
    return entries
