"""The nameable pictures that the room's locks and their clues share, each drawn centred on
(cx, cy) within a radius r so that a dial, an engraving and a card show the same picture:
- four tools (the bench drawer's lock): hammer, wrench, saw, nut;
- six dice faces (the socket board's lock): one to six pips;
- four card suits (the locker's lock): spade, heart, club, diamond;
- six button marks (the puzzle box's sequence lock): star, ring, triangle, square, moon, cross;
- seven-segment digits, for numbering."""
import math

from common import BRASS, CREAM, INK, STEEL, metal
from kit import glyphs
from kit import paths as P
from kit.svg import darken, lighten

TOOLS = ["hammer", "wrench", "saw", "nut"]                     # dial states 1..4
SUITS = ["spade", "heart", "club", "diamond"]                  # dial states 1..4
MARKS = ["star", "ring", "triangle", "square", "moon", "cross"]  # buttons s1..s6

SUIT_COLOURS = {"spade": "#222a26", "heart": "#c0392b", "club": "#222a26", "diamond": "#c0392b"}
MARK_COLOURS = {"star": "#e0b43a", "ring": "#3f86c4", "triangle": "#d0553a", "square": "#4f9a58",
                "moon": "#d9d2b0", "cross": "#b05ab8"}


def _rot(points, cx, cy, angle):
    c, s = math.cos(angle), math.sin(angle)
    return [(cx + x * c - y * s, cy + x * s + y * c) for x, y in points]


def tool(svg, name, cx, cy, r, sw=2.0):
    steel = metal(svg, STEEL, 0.35)
    steel_out = darken(STEEL, 0.65)
    if name == "hammer":
        a = math.radians(-35)
        handle = _rot([(-0.11, -0.35), (0.11, -0.35), (0.13, 0.95), (-0.13, 0.95)], 0, 0, a)
        svg.poly([(cx + x * r, cy + y * r) for x, y in handle], svg.grad(lighten("#9a4a2a", 0.3), darken("#9a4a2a", 0.25)),
                 darken("#9a4a2a", 0.6), sw)
        head = _rot([(-0.78, -0.86), (0.42, -0.86), (0.5, -0.78), (0.5, -0.5), (0.42, -0.42), (-0.5, -0.42), (-0.78, -0.62)], 0, 0, a)
        svg.poly([(cx + x * r, cy + y * r) for x, y in head], steel, steel_out, sw)
    elif name == "wrench":
        svg.begin("translate(%.2f,%.2f) rotate(40)" % (cx, cy))
        R, n = 0.42 * r, 0.15 * r
        hy = -0.5 * r
        top = hy - math.sqrt(R * R - n * n)
        d = ("M%.2f,%.2f L%.2f,%.2f L%.2f,%.2f L%.2f,%.2f A%.2f,%.2f 0 1 1 %.2f,%.2f Z"
             % (-n, top, -n, hy, n, hy, n, top, R, R, -n, top))
        svg.rect(-0.15 * r, -0.3 * r, 0.3 * r, 1.25 * r, steel, steel_out, sw, rx=0.12 * r)
        svg.path(d, steel, steel_out, sw)
        svg.circle(0, 0.78 * r, 0.08 * r, darken(STEEL, 0.5), None)
        svg.end()
    elif name == "saw":
        blade = [(-0.95, -0.38), (0.35, -0.5), (0.35, 0.28), (-0.95, 0.05)]
        svg.poly([(cx + x * r, cy + y * r) for x, y in blade], steel, steel_out, sw)
        teeth = []
        for k in range(9):
            x0 = -0.95 + k * 0.144
            teeth += [(x0, 0.05 + k * 0.026), (x0 + 0.072, 0.16 + k * 0.026)]
        teeth.append((0.35, 0.28))
        svg.poly([(cx + x * r, cy + y * r) for x, y in teeth] + [(cx + 0.35 * r, cy + 0.2 * r), (cx - 0.95 * r, cy + 0.02 * r)],
                 darken(STEEL, 0.2), steel_out, sw * 0.6)
        hx = cx + 0.3 * r
        d = P.rect_d(hx, cy - 0.62 * r, 0.62 * r, 1.08 * r, 0.22 * r) + " " + P.ellipse_d(hx + 0.33 * r, cy - 0.12 * r, 0.14 * r, 0.3 * r)
        svg.path(d, svg.grad(lighten("#3f7a3c", 0.3), darken("#3f7a3c", 0.25)), darken("#3f7a3c", 0.6), sw, evenodd=True)
    elif name == "nut":
        pts = [(cx + 0.78 * r * math.cos(math.pi / 6 + k * math.pi / 3), cy + 0.78 * r * math.sin(math.pi / 6 + k * math.pi / 3))
               for k in range(6)]
        d = "M" + " L".join("%.2f,%.2f" % p for p in pts) + " Z"
        d += " M%.2f,%.2f a%.2f,%.2f 0 1 0 %.2f,0 a%.2f,%.2f 0 1 0 %.2f,0 Z" % (cx - 0.34 * r, cy, 0.34 * r, 0.34 * r, 0.68 * r,
                                                                            0.34 * r, 0.34 * r, -0.68 * r)
        svg.path(d, metal(svg, BRASS, 0.35), darken(BRASS, 0.6), sw, evenodd=True)
        svg.circle(cx, cy, 0.34 * r, None, darken(BRASS, 0.45), sw * 0.6)
    else:
        raise ValueError(name)


def die(svg, pips, cx, cy, r, sw=2.0, face=CREAM, pip="#22302a"):
    """A die face: a rounded ivory square with 1 to 6 pips."""
    s = r * 0.8
    svg.rect(cx - s, cy - s, 2 * s, 2 * s, svg.grad(lighten(face, 0.5), darken(face, 0.12)), darken(face, 0.6), sw, rx=s * 0.28)
    q = s * 0.5
    spots = {1: [(0, 0)], 2: [(-q, -q), (q, q)], 3: [(-q, -q), (0, 0), (q, q)], 4: [(-q, -q), (q, -q), (-q, q), (q, q)],
             5: [(-q, -q), (q, -q), (0, 0), (-q, q), (q, q)], 6: [(-q, -q), (q, -q), (-q, 0), (q, 0), (-q, q), (q, q)]}[pips]
    colour = "#b8302a" if pips == 1 else pip
    for dx, dy in spots:
        svg.circle(cx + dx, cy + dy, s * (0.2 if pips == 1 else 0.16), colour, None)


def suit(svg, name, cx, cy, r, sw=2.0):
    c = SUIT_COLOURS[name]
    fill = svg.grad(lighten(c, 0.3), darken(c, 0.15))
    out = darken(c, 0.5) if name in ("heart", "diamond") else "#0a0f0c"
    if name == "diamond":
        svg.poly([(cx, cy - 0.92 * r), (cx + 0.62 * r, cy), (cx, cy + 0.92 * r), (cx - 0.62 * r, cy)], fill, out, sw)
    elif name == "heart":
        d = ("M%.2f,%.2f C%.2f,%.2f %.2f,%.2f %.2f,%.2f C%.2f,%.2f %.2f,%.2f %.2f,%.2f C%.2f,%.2f %.2f,%.2f %.2f,%.2f "
             "C%.2f,%.2f %.2f,%.2f %.2f,%.2f Z"
             % (cx, cy + 0.85 * r,
                cx - 0.3 * r, cy + 0.5 * r, cx - 0.9 * r, cy + 0.15 * r, cx - 0.85 * r, cy - 0.3 * r,
                cx - 0.8 * r, cy - 0.85 * r, cx - 0.1 * r, cy - 0.85 * r, cx, cy - 0.42 * r,
                cx + 0.1 * r, cy - 0.85 * r, cx + 0.8 * r, cy - 0.85 * r, cx + 0.85 * r, cy - 0.3 * r,
                cx + 0.9 * r, cy + 0.15 * r, cx + 0.3 * r, cy + 0.5 * r, cx, cy + 0.85 * r))
        svg.path(d, fill, out, sw)
    elif name == "spade":
        d = ("M%.2f,%.2f C%.2f,%.2f %.2f,%.2f %.2f,%.2f C%.2f,%.2f %.2f,%.2f %.2f,%.2f C%.2f,%.2f %.2f,%.2f %.2f,%.2f "
             "C%.2f,%.2f %.2f,%.2f %.2f,%.2f Z"
             % (cx, cy - 0.9 * r,
                cx - 0.3 * r, cy - 0.5 * r, cx - 0.88 * r, cy - 0.2 * r, cx - 0.84 * r, cy + 0.22 * r,
                cx - 0.8 * r, cy + 0.66 * r, cx - 0.18 * r, cy + 0.66 * r, cx, cy + 0.3 * r,
                cx + 0.18 * r, cy + 0.66 * r, cx + 0.8 * r, cy + 0.66 * r, cx + 0.84 * r, cy + 0.22 * r,
                cx + 0.88 * r, cy - 0.2 * r, cx + 0.3 * r, cy - 0.5 * r, cx, cy - 0.9 * r))
        svg.poly([(cx - 0.1 * r, cy + 0.3 * r), (cx + 0.1 * r, cy + 0.3 * r), (cx + 0.3 * r, cy + 0.92 * r), (cx - 0.3 * r, cy + 0.92 * r)],
                 fill, out, sw)
        svg.path(d, fill, out, sw)
    elif name == "club":
        svg.poly([(cx - 0.1 * r, cy + 0.2 * r), (cx + 0.1 * r, cy + 0.2 * r), (cx + 0.3 * r, cy + 0.92 * r), (cx - 0.3 * r, cy + 0.92 * r)],
                 fill, out, sw)
        for dx, dy in ((0, -0.5), (-0.45, 0.12), (0.45, 0.12)):
            svg.circle(cx + dx * r, cy + dy * r, 0.36 * r, fill, out, sw)
        svg.circle(cx, cy + 0.02 * r, 0.2 * r, fill, None)
    else:
        raise ValueError(name)


def mark(svg, name, cx, cy, r, sw=2.0, colour=None):
    c = colour or MARK_COLOURS[name]
    fill = svg.grad(lighten(c, 0.3), darken(c, 0.2))
    out = darken(c, 0.6)
    if name == "star":
        svg.poly(glyphs.star_points(cx, cy + 0.05 * r, 0.95 * r), fill, out, sw)
    elif name == "ring":
        d = ("M%.2f,%.2f a%.2f,%.2f 0 1 0 %.2f,0 a%.2f,%.2f 0 1 0 %.2f,0 Z M%.2f,%.2f a%.2f,%.2f 0 1 0 %.2f,0 a%.2f,%.2f 0 1 0 %.2f,0 Z"
             % (cx - 0.8 * r, cy, 0.8 * r, 0.8 * r, 1.6 * r, 0.8 * r, 0.8 * r, -1.6 * r,
                cx - 0.42 * r, cy, 0.42 * r, 0.42 * r, 0.84 * r, 0.42 * r, 0.42 * r, -0.84 * r))
        svg.path(d, fill, out, sw, evenodd=True)
    elif name == "triangle":
        svg.poly([(cx, cy - 0.9 * r), (cx + 0.9 * r, cy + 0.72 * r), (cx - 0.9 * r, cy + 0.72 * r)], fill, out, sw)
    elif name == "square":
        s = 0.7 * r
        svg.rect(cx - s, cy - s, 2 * s, 2 * s, fill, out, sw, rx=0.08 * r)
    elif name == "moon":
        ro = 0.85 * r
        d = ("M%.2f,%.2f A%.2f,%.2f 0 1 0 %.2f,%.2f A%.2f,%.2f 0 1 1 %.2f,%.2f Z"
             % (cx + ro * 0.3, cy - ro * 0.95, ro, ro, cx + ro * 0.3, cy + ro * 0.95, ro * 1.25, ro * 1.25, cx + ro * 0.3, cy - ro * 0.95))
        svg.path(d, fill, out, sw)
    elif name == "cross":
        t = 0.3 * r
        svg.poly([(cx - t, cy - 0.85 * r), (cx + t, cy - 0.85 * r), (cx + t, cy - t), (cx + 0.85 * r, cy - t), (cx + 0.85 * r, cy + t),
                  (cx + t, cy + t), (cx + t, cy + 0.85 * r), (cx - t, cy + 0.85 * r), (cx - t, cy + t), (cx - 0.85 * r, cy + t),
                  (cx - 0.85 * r, cy - t), (cx - t, cy - t)], fill, out, sw)
    else:
        raise ValueError(name)


# Seven-segment digits: segments a (top), b (top right), c (bottom right), d (bottom), e (bottom
# left), f (top left), g (middle).
SEGMENTS = {0: "abcdef", 1: "bc", 2: "abged", 3: "abgcd", 4: "fgbc", 5: "afgcd", 6: "afgedc", 7: "abc", 8: "abcdefg", 9: "abcdfg"}


def digit(svg, n, cx, cy, h, colour=INK, thickness=None):
    """The digit n in seven segments, h high, centred on cx, cy."""
    w = h * 0.55
    t = thickness or h * 0.13
    x0, y0 = cx - w / 2, cy - h / 2
    spans = {
        "a": (x0 + t * 0.6, y0, w - t * 1.2, t), "d": (x0 + t * 0.6, y0 + h - t, w - t * 1.2, t),
        "g": (x0 + t * 0.6, cy - t / 2, w - t * 1.2, t),
        "f": (x0, y0 + t * 0.6, t, h / 2 - t * 0.9), "b": (x0 + w - t, y0 + t * 0.6, t, h / 2 - t * 0.9),
        "e": (x0, cy + t * 0.3, t, h / 2 - t * 0.9), "c": (x0 + w - t, cy + t * 0.3, t, h / 2 - t * 0.9),
    }
    for seg in SEGMENTS[n]:
        x, y, sw_, sh = spans[seg]
        svg.rect(x, y, sw_, sh, colour, None, rx=t * 0.45)


def face(svg, cx, cy, r, rim=BRASS):
    """The ivory face of a dial with its brass rim and tick marks."""
    svg.circle(cx, cy, r, metal(svg, rim, 0.42), darken(rim, 0.65), max(1.0, r * 0.04))
    for i in range(12):
        a = i * math.pi / 6
        svg.line(cx + (r - r * 0.05) * math.cos(a), cy + (r - r * 0.05) * math.sin(a), cx + (r - r * 0.13) * math.cos(a),
                 cy + (r - r * 0.13) * math.sin(a), darken(rim, 0.55), max(0.8, r * 0.03))
    svg.circle(cx, cy, r * 0.8, svg.radial("#fffaf0", "#d9ccaa"), darken(rim, 0.6), max(0.8, r * 0.03))


def dial_picture(svg, kind, k, cx, cy, r, sw=2.0):
    """Picture k (1-based) of the dial kind "tools", "dice" or "suits" inside radius r."""
    if kind == "tools":
        tool(svg, TOOLS[k - 1], cx, cy, r, sw)
    elif kind == "dice":
        die(svg, k, cx, cy, r, sw)
    elif kind == "suits":
        suit(svg, SUITS[k - 1], cx, cy, r, sw)
    else:
        raise ValueError(kind)
