"""Small helpers for writing SVG text by hand.

Only features the game's SVG rasteriser draws correctly are used: plain shapes
and paths, linear and radial gradients in user-space units, group opacity,
stop opacity, transforms, strokes with round caps. No <use>, clip paths,
masks, filters, patterns or text.
"""

import math


def fmt(v):
    """Short decimal text for a number."""
    if isinstance(v, str):
        return v
    s = f"{v:.2f}".rstrip("0").rstrip(".")
    return "0" if s == "-0" else s


def attrs(**kw):
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        out.append(f'{k.rstrip("_").replace("_", "-")}="{fmt(v)}"')
    return " ".join(out)


def document(vb, body, defs=""):
    """A whole SVG file; vb = (min_x, min_y, width, height) in user units."""
    x, y, w, h = vb
    head = (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{fmt(w)}" height="{fmt(h)}" '
        f'viewBox="{fmt(x)} {fmt(y)} {fmt(w)} {fmt(h)}">\n'
    )
    d = f"<defs>\n{defs}</defs>\n" if defs else ""
    return head + d + body + "</svg>\n"


class Defs:
    """Collects gradient definitions with unique ids inside one file."""

    def __init__(self, prefix="g"):
        self.items = []
        self.prefix = prefix
        self.n = 0

    def _id(self):
        self.n += 1
        return f"{self.prefix}{self.n}"

    def linear(self, x1, y1, x2, y2, stops):
        gid = self._id()
        s = "".join(_stop(o, c, a) for o, c, a in _norm(stops))
        self.items.append(
            f'<linearGradient id="{gid}" gradientUnits="userSpaceOnUse" '
            f'{attrs(x1=x1, y1=y1, x2=x2, y2=y2)}>{s}</linearGradient>\n'
        )
        return f"url(#{gid})"

    def radial(self, cx, cy, r, stops, transform=None):
        gid = self._id()
        s = "".join(_stop(o, c, a) for o, c, a in _norm(stops))
        t = f' gradientTransform="{transform}"' if transform else ""
        self.items.append(
            f'<radialGradient id="{gid}" gradientUnits="userSpaceOnUse" '
            f"{attrs(cx=cx, cy=cy, r=r)}{t}>{s}</radialGradient>\n"
        )
        return f"url(#{gid})"

    def text(self):
        return "".join(self.items)


def _norm(stops):
    out = []
    for s in stops:
        if len(s) == 2:
            out.append((s[0], s[1], 1.0))
        else:
            out.append(s)
    return out


def _stop(offset, color, alpha):
    a = "" if alpha >= 1 else f' stop-opacity="{fmt(alpha)}"'
    return f'<stop offset="{fmt(offset * 100)}%" stop-color="{color}"{a}/>'


def circle(cx, cy, r, fill="none", **kw):
    return f"<circle {attrs(cx=cx, cy=cy, r=r, fill=fill, **kw)}/>\n"


def ellipse(cx, cy, rx, ry, fill="none", **kw):
    return f"<ellipse {attrs(cx=cx, cy=cy, rx=rx, ry=ry, fill=fill, **kw)}/>\n"


def rect(x, y, w, h, rx=0, fill="none", **kw):
    return f"<rect {attrs(x=x, y=y, width=w, height=h, rx=rx if rx else None, fill=fill, **kw)}/>\n"


def path(d, fill="none", **kw):
    return f'<path d="{d}" {attrs(fill=fill, **kw)}/>\n'


def poly(points, fill="none", **kw):
    pts = " ".join(f"{fmt(x)},{fmt(y)}" for x, y in points)
    return f'<polygon points="{pts}" {attrs(fill=fill, **kw)}/>\n'


def line(points, stroke, width, **kw):
    pts = " ".join(f"{fmt(x)},{fmt(y)}" for x, y in points)
    return (
        f'<polyline points="{pts}" fill="none" '
        f'{attrs(stroke=stroke, stroke_width=width, stroke_linecap="round", stroke_linejoin="round", **kw)}/>\n'
    )


def group(body, transform=None, opacity=None):
    a = attrs(transform=transform, opacity=opacity)
    return f"<g {a}>\n{body}</g>\n" if a else f"<g>\n{body}</g>\n"


def star_points(cx, cy, r_out, r_in, n=5, rot=-90):
    pts = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def rounded_star_path(cx, cy, r_out, r_in, n=5, rot=-90, round_=0.35):
    """A star whose tips and notches are softened with quadratic curves."""
    pts = star_points(cx, cy, r_out, r_in, n, rot)
    m = len(pts)
    d = []
    for i in range(m):
        p0 = pts[i - 1]
        p1 = pts[i]
        p2 = pts[(i + 1) % m]
        a = _lerp(p1, p0, round_ / 2)
        b = _lerp(p1, p2, round_ / 2)
        d.append(("M" if i == 0 else "L") + f"{fmt(a[0])},{fmt(a[1])}")
        d.append(f"Q{fmt(p1[0])},{fmt(p1[1])} {fmt(b[0])},{fmt(b[1])}")
    return " ".join(d) + " Z"


def _lerp(a, b, t):
    return (a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t)


def mix(c1, c2, t):
    """Blend two #rrggbb colours; t = 0 gives c1."""
    a = [int(c1[i : i + 2], 16) for i in (1, 3, 5)]
    b = [int(c2[i : i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(x + (y - x) * t):02x}" for x, y in zip(a, b))


def lighten(c, t):
    return mix(c, "#ffffff", t)


def darken(c, t):
    return mix(c, "#000000", t)
