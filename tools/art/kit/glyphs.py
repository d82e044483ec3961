"""Nameable pictures that dials and their clues share in every room: shapes, weather signs,
the numbers 1 to 10 (pen-stroke digits) and dot cards of 1 to 10 dots. Each is drawn centred
on (cx, cy) within a radius r, so a dial, a painting and a letter can show the same picture
at any size."""
import math

from kit.svg import OUTLINE, darken, lighten

SHAPE_NAMES = ["circle", "triangle", "square", "star"]        # shw1 dial states 1..4
WEATHER_NAMES = ["sun", "moon", "cloud", "bolt"]              # shw2 dial states 1..4

SHAPE_COLOURS = {"circle": "#c9473c", "triangle": "#3f7fb8", "square": "#4f9a58", "star": "#e0b43a", "hexagon": "#7a4fa0"}
WEATHER_COLOURS = {"sun": "#f0b53a", "moon": "#d9d2b0", "cloud": "#e9eef2", "bolt": "#f4d23c"}
DOT_COLOURS = ["#b8382f", "#c46a2a", "#b89a22", "#5d8f2e", "#2f8a6a",
               "#2f7aa0", "#3d55a8", "#6a45a0", "#9a3f8a", "#7a4a2a"]


def star_points(cx, cy, r, inner=0.45, n=5, rot=-90):
    """The corners of an n-pointed star of radius r, its inner corners at `inner` of r, its
    first point at `rot` degrees (-90: straight up)."""
    pts = []
    for i in range(2 * n):
        a = math.radians(rot) + i * math.pi / n
        rr = r if i % 2 == 0 else r * inner
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return pts


def shape(svg, name, cx, cy, r, sw=3, colour=None):
    c = colour or SHAPE_COLOURS[name]
    fill = svg.grad(lighten(c, 0.25), darken(c, 0.2))
    out = darken(c, 0.55)
    if name == "circle":
        svg.circle(cx, cy, r * 0.82, fill, out, sw)
    elif name == "triangle":
        svg.poly([(cx, cy - r * 0.92), (cx + r * 0.92, cy + r * 0.7), (cx - r * 0.92, cy + r * 0.7)], fill, out, sw)
    elif name == "square":
        s = r * 0.74
        svg.rect(cx - s, cy - s, 2 * s, 2 * s, fill, out, sw, rx=r * 0.06)
    elif name == "star":
        svg.poly(star_points(cx, cy + r * 0.06, r * 0.98), fill, out, sw)
    elif name == "hexagon":
        pts = [(cx + r * 0.86 * math.cos(math.pi / 6 + k * math.pi / 3), cy + r * 0.86 * math.sin(math.pi / 6 + k * math.pi / 3))
               for k in range(6)]
        svg.poly(pts, fill, out, sw)
    else:
        raise ValueError(name)


def weather(svg, name, cx, cy, r, sw=3):
    c = WEATHER_COLOURS[name]
    out = darken(c, 0.6)
    if name == "sun":
        for k in range(8):
            a = k * math.pi / 4
            x1, y1 = cx + r * 0.58 * math.cos(a), cy + r * 0.58 * math.sin(a)
            x2, y2 = cx + r * 0.95 * math.cos(a), cy + r * 0.95 * math.sin(a)
            svg.line(x1, y1, x2, y2, darken(c, 0.25), sw * 1.8)
        svg.circle(cx, cy, r * 0.48, svg.grad(lighten(c, 0.35), darken(c, 0.1)), out, sw)
    elif name == "moon":
        ro = r * 0.8
        d = ("M%.1f,%.1f A%.1f,%.1f 0 1 0 %.1f,%.1f A%.1f,%.1f 0 1 1 %.1f,%.1f Z"
             % (cx + ro * 0.35, cy - ro * 0.94, ro, ro, cx + ro * 0.35, cy + ro * 0.94,
                ro * 0.78, ro * 0.78, cx + ro * 0.35, cy - ro * 0.94))
        svg.path(d, svg.grad(lighten(c, 0.3), darken(c, 0.2)), out, sw)
    elif name == "cloud":
        d = ("M%.1f,%.1f" % (cx - r * 0.85, cy + r * 0.45)
             + " A%.1f,%.1f 0 0 1 %.1f,%.1f" % (r * 0.3, r * 0.3, cx - r * 0.55, cy - r * 0.08)
             + " A%.1f,%.1f 0 0 1 %.1f,%.1f" % (r * 0.42, r * 0.42, cx + r * 0.18, cy - r * 0.3)
             + " A%.1f,%.1f 0 0 1 %.1f,%.1f" % (r * 0.36, r * 0.36, cx + r * 0.78, cy + r * 0.05)
             + " A%.1f,%.1f 0 0 1 %.1f,%.1f Z" % (r * 0.22, r * 0.22, cx + r * 0.85, cy + r * 0.45))
        svg.path(d, svg.grad("#ffffff", "#b9c6d0"), "#4a5a66", sw)
    elif name == "bolt":
        pts = [(0.15, -1.0), (-0.55, 0.12), (-0.05, 0.12), (-0.25, 1.0), (0.6, -0.2), (0.08, -0.2), (0.4, -1.0)]
        svg.poly([(cx + x * r * 0.9, cy + y * r * 0.9) for x, y in pts], svg.grad(lighten(c, 0.3), darken(c, 0.15)), out, sw)
    else:
        raise ValueError(name)


# Strokes of the digits in a box 1 wide and 1.6 high (top left at 0, 0).
DIGIT_STROKES = {
    "0": ["M0.5,0.08 C0.05,0.08 0.05,1.52 0.5,1.52 C0.95,1.52 0.95,0.08 0.5,0.08 Z"],
    "1": ["M0.25,0.38 L0.58,0.08 L0.58,1.52", "M0.28,1.52 L0.86,1.52"],
    "2": ["M0.12,0.42 C0.12,0.02 0.9,0.02 0.9,0.42 C0.9,0.8 0.12,1.08 0.1,1.52 L0.92,1.52"],
    "3": ["M0.12,0.22 C0.35,0.0 0.9,0.02 0.9,0.4 C0.9,0.68 0.62,0.76 0.42,0.76 C0.66,0.76 0.95,0.86 0.95,1.14 "
          "C0.95,1.58 0.32,1.6 0.08,1.36"],
    "4": ["M0.72,1.52 L0.72,0.08 L0.06,1.08 L0.96,1.08"],
    "5": ["M0.88,0.1 L0.22,0.1 L0.16,0.72 C0.42,0.55 0.92,0.6 0.92,1.06 C0.92,1.58 0.3,1.6 0.08,1.36"],
    "6": ["M0.82,0.16 C0.42,0.0 0.1,0.34 0.1,1.0 C0.1,1.4 0.3,1.54 0.52,1.54 C0.8,1.54 0.92,1.3 0.92,1.06 "
          "C0.92,0.8 0.72,0.62 0.5,0.62 C0.28,0.62 0.12,0.78 0.1,1.0"],
    "7": ["M0.08,0.1 L0.92,0.1 L0.38,1.52"],
    "8": ["M0.5,0.76 C0.18,0.76 0.16,0.08 0.5,0.08 C0.84,0.08 0.82,0.76 0.5,0.76 "
          "C0.1,0.76 0.08,1.54 0.5,1.54 C0.92,1.54 0.9,0.76 0.5,0.76 Z"],
    "9": ["M0.9,0.6 C0.9,0.82 0.72,0.98 0.5,0.98 C0.26,0.98 0.1,0.8 0.1,0.56 C0.1,0.28 0.28,0.08 0.5,0.08 "
          "C0.76,0.08 0.9,0.3 0.9,0.6 C0.9,1.2 0.6,1.56 0.18,1.44"],
}


def _scaled(d, x0, y0, s):
    """A stroke path of the unit digit box moved to (x0, y0) and scaled by s."""
    res, i = [], 0
    for t in d.replace(",", " ").split():
        if t[0].isalpha():
            res.append(t[0])
            t = t[1:]
            if not t:
                continue
        v = float(t)
        res.append("%.1f" % ((x0 + v * s) if i % 2 == 0 else (y0 + v * s)))
        i += 1
    return " ".join(res)


def number(svg, n, cx, cy, h, colour="#2b1a0e", sw=None):
    """The number n (1 to 10) drawn with pen strokes, h high, centred on (cx, cy)."""
    text = str(n)
    s = h / 1.6
    gap = 0.22 * s
    width = len(text) * s + (len(text) - 1) * gap
    x = cx - width / 2
    y = cy - h / 2
    sw = sw or max(2.0, h * 0.13)
    for ch in text:
        for stroke in DIGIT_STROKES[ch]:
            svg.path(_scaled(stroke, x, y, s), None, colour, sw)
        x += s + gap


# Where the dots of a card with n dots sit, in a box -1..1 (x) by -1.3..1.3 (y).
DOT_LAYOUTS = {
    1: [(0, 0)],
    2: [(0, -0.7), (0, 0.7)],
    3: [(0, -0.8), (0, 0), (0, 0.8)],
    4: [(-0.5, -0.6), (0.5, -0.6), (-0.5, 0.6), (0.5, 0.6)],
    5: [(-0.5, -0.7), (0.5, -0.7), (0, 0), (-0.5, 0.7), (0.5, 0.7)],
    6: [(-0.5, -0.8), (0.5, -0.8), (-0.5, 0), (0.5, 0), (-0.5, 0.8), (0.5, 0.8)],
    7: [(-0.5, -0.85), (0.5, -0.85), (0, -0.42), (-0.5, 0), (0.5, 0), (-0.5, 0.85), (0.5, 0.85)],
    8: [(-0.5, -0.9), (0.5, -0.9), (-0.5, -0.3), (0.5, -0.3), (-0.5, 0.3), (0.5, 0.3), (-0.5, 0.9), (0.5, 0.9)],
    9: [(-0.55, -0.8), (0, -0.8), (0.55, -0.8), (-0.55, 0), (0, 0), (0.55, 0), (-0.55, 0.8), (0, 0.8), (0.55, 0.8)],
    10: [(-0.55, -0.95), (0, -0.95), (0.55, -0.95), (-0.4, -0.32), (0.4, -0.32),
         (-0.4, 0.32), (0.4, 0.32), (-0.55, 0.95), (0, 0.95), (0.55, 0.95)],
}


def dot_card(svg, n, cx, cy, h, sw=2):
    """A cream card h high with n coloured dots."""
    w = h * 0.72
    svg.rect(cx - w / 2, cy - h / 2, w, h, svg.grad("#fffaf0", "#e6d8bc"), OUTLINE, sw, rx=h * 0.08)
    c = DOT_COLOURS[n - 1]
    dr = h * (0.075 if n <= 6 else 0.062)
    for x, y in DOT_LAYOUTS[n]:
        svg.circle(cx + x * w * 0.6, cy + y * h * 0.36, dr, svg.grad(lighten(c, 0.3), darken(c, 0.2)), darken(c, 0.5), sw * 0.6)


SUIT_NAMES = ["spade", "heart", "diamond", "club"]
SUIT_COLOURS = {"spade": "#2c3a52", "heart": "#c8403a", "diamond": "#de7f26", "club": "#2f7a56"}


def suit(svg, name, cx, cy, r, sw=2.5, colour=None):
    """A playing-card suit sign (spade, heart, diamond, club) centred on (cx, cy) within r."""
    c = colour or SUIT_COLOURS[name]
    fill = svg.grad(lighten(c, 0.3), darken(c, 0.15))
    out = darken(c, 0.5)

    def p(x, y):
        return "%.1f,%.1f" % (cx + x * r, cy + y * r)
    if name == "heart":
        d = ("M%s C%s %s %s C%s %s %s C%s %s %s C%s %s %s Z"
             % (p(0, 0.9), p(-0.35, 0.55), p(-0.95, 0.15), p(-0.9, -0.3), p(-0.85, -0.85), p(-0.2, -0.95), p(0, -0.45),
                p(0.2, -0.95), p(0.85, -0.85), p(0.9, -0.3), p(0.95, 0.15), p(0.35, 0.55), p(0, 0.9)))
        svg.path(d, fill, out, sw)
    elif name == "diamond":
        svg.poly([(cx, cy - r * 0.95), (cx + r * 0.66, cy), (cx, cy + r * 0.95), (cx - r * 0.66, cy)], fill, out, sw)
    elif name == "spade":
        d = ("M%s C%s %s %s C%s %s %s C%s %s %s C%s %s %s Z"
             % (p(0, -0.95), p(-0.3, -0.55), p(-0.92, -0.2), p(-0.88, 0.22), p(-0.84, 0.66), p(-0.3, 0.68), p(0, 0.34),
                p(0.3, 0.68), p(0.84, 0.66), p(0.88, 0.22), p(0.92, -0.2), p(0.3, -0.55), p(0, -0.95)))
        svg.path("M%s L%s L%s Z" % (p(0, 0.3), p(0.3, 0.95), p(-0.3, 0.95)), fill, out, sw)
        svg.path(d, fill, out, sw)
    elif name == "club":
        svg.path("M%s L%s L%s Z" % (p(0, 0.25), p(0.3, 0.95), p(-0.3, 0.95)), fill, out, sw)
        for x, y in ((0, -0.48), (-0.45, 0.18), (0.45, 0.18)):
            svg.circle(cx + x * r, cy + y * r, r * 0.4, fill, out, sw)
        svg.circle(cx, cy + r * 0.02, r * 0.2, fill, None)
    else:
        raise ValueError(name)
