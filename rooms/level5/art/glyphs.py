"""The library's nameable pictures, each drawn centred on (cx, cy) within a radius r so that a dial,
a clue, a tile, a card and a slot show the same picture at any size:
- the five sky signs of the cryptex dials (sun, moon, star, planet, comet),
- the Roman numerals I to X of the clock dials,
- the six emblems of the picture tiles and memory cards (pictures 2 to 7),
- the fifteen outlines of the inlay pieces and their slots,
- the four emblems of the medallions and the chest's sockets."""
import math

from kit.glyphs import star_points
from kit.svg import darken, lighten
from scenery import GOLD, GOLD_DARK, GOLD_LIGHT, INK, IVORY, gold_fill

# --- sky signs (the first dial lock: states 1 to 5) ---------------------------------------------
SKY = ["sun", "moon", "star", "planet", "comet"]
SKY_COLOURS = {"sun": "#f0a830", "moon": "#dfe3f0", "star": "#f6d44a", "planet": "#5fb3a8", "comet": "#8fc4f4"}


def sky(svg, name, cx, cy, r, sw=None):
    c = SKY_COLOURS[name]
    sw = sw if sw is not None else max(1.0, r * 0.06)
    fill = svg.grad(lighten(c, 0.4), darken(c, 0.15))
    out = darken(c, 0.6)
    if name == "sun":
        for k in range(12):
            a = k * math.pi / 6
            ln = 0.98 if k % 2 == 0 else 0.8
            svg.poly([(cx + r * 0.5 * math.cos(a - 0.16), cy + r * 0.5 * math.sin(a - 0.16)),
                      (cx + r * ln * math.cos(a), cy + r * ln * math.sin(a)),
                      (cx + r * 0.5 * math.cos(a + 0.16), cy + r * 0.5 * math.sin(a + 0.16))], darken(c, 0.05), out, sw * 0.7)
        svg.circle(cx, cy, r * 0.52, fill, out, sw)
    elif name == "moon":
        ro = r * 0.82
        d = ("M%.1f,%.1f A%.1f,%.1f 0 1 0 %.1f,%.1f A%.1f,%.1f 0 1 1 %.1f,%.1f Z"
             % (cx + ro * 0.3, cy - ro * 0.95, ro, ro, cx + ro * 0.3, cy + ro * 0.95, ro * 0.76, ro * 0.76,
                cx + ro * 0.3, cy - ro * 0.95))
        svg.path(d, fill, out, sw)
    elif name == "star":
        svg.poly(star_points(cx, cy + r * 0.06, r * 0.98, 0.42), fill, out, sw)
    elif name == "planet":
        svg.path("M%.1f,%.1f A%.1f,%.1f 0 0 1 %.1f,%.1f" % (cx - r * 0.95, cy + r * 0.05, r * 0.95, r * 0.32, cx + r * 0.95,
                                                         cy - r * 0.05), None, darken(GOLD, 0.1), sw * 2.2)
        svg.circle(cx, cy, r * 0.58, fill, out, sw)
        svg.path("M%.1f,%.1f A%.1f,%.1f 0 0 0 %.1f,%.1f" % (cx - r * 0.95, cy + r * 0.05, r * 0.95, r * 0.32, cx + r * 0.95,
                                                         cy - r * 0.05), None, GOLD_LIGHT, sw * 2.2)
        svg.path("M%.1f,%.1f A%.1f,%.1f 0 0 0 %.1f,%.1f" % (cx - r * 0.95, cy + r * 0.05, r * 0.95, r * 0.32, cx + r * 0.95,
                                                         cy - r * 0.05), None, GOLD_DARK, sw * 0.6)
    elif name == "comet":
        hx, hy = cx + r * 0.42, cy - r * 0.42
        for k, wd in ((-1, 0.24), (0, 0.34), (1, 0.24)):
            off = k * r * 0.2
            svg.poly([(hx - r * 0.2 + off * 0.7, hy - r * 0.2 - off * 0.7), (cx - r * 0.95 + off, cy + r * 0.95 - off * 0.2),
                      (hx + r * 0.2 + off * 0.7, hy + r * 0.2 - off * 0.7)], lighten(c, 0.25), None, opacity=0.55 + wd)
        svg.circle(hx, hy, r * 0.3, fill, out, sw)
    else:
        raise ValueError(name)


# --- Roman numerals (the second dial lock: states 1 to 10) ---------------------------------------
ROMAN = ["I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X"]


def roman(svg, n, cx, cy, h, colour=INK, sw=None):
    """The numeral n (1 to 10) in serif strokes, h high, centred on (cx, cy); its width is kept
    within 1.5 h by narrowing long numerals."""
    text = ROMAN[n - 1]
    widths = {"I": 0.22, "V": 0.62, "X": 0.62}
    gap = 0.14
    total = sum(widths[ch] for ch in text) + gap * (len(text) - 1)
    squeeze = min(1.0, 1.5 / total)
    u = h * squeeze
    sw = sw if sw is not None else max(1.5, h * 0.11)
    x = cx - total * u / 2
    top, bot = cy - h / 2, cy + h / 2
    for ch in text:
        w = widths[ch] * u
        if ch == "I":
            svg.line(x + w / 2, top, x + w / 2, bot, colour, sw)
            serif = (x - w * 0.3, x + w * 1.3)
        elif ch == "V":
            svg.poly([(x, top), (x + w / 2, bot), (x + w, top)], None, colour, sw, closed=False)
            serif = None
            svg.line(x - w * 0.12, top, x + w * 0.22, top, colour, sw * 0.6)
            svg.line(x + w * 0.78, top, x + w * 1.12, top, colour, sw * 0.6)
        else:
            svg.line(x, top, x + w, bot, colour, sw)
            svg.line(x + w, top, x, bot, colour, sw)
            serif = None
            for sx in (x, x + w):
                svg.line(sx - w * 0.16, top, sx + w * 0.16, top, colour, sw * 0.6)
                svg.line(sx - w * 0.16, bot, sx + w * 0.16, bot, colour, sw * 0.6)
        if serif:
            svg.line(serif[0], top, serif[1], top, colour, sw * 0.6)
            svg.line(serif[0], bot, serif[1], bot, colour, sw * 0.6)
        x += w + gap * u


# --- the six emblems of the picture tiles and cards (pictures 2 to 7) -------------------------------
EMBLEMS = ["key", "quill", "hourglass", "crown", "candle", "flask"]


def emblem(svg, name, cx, cy, r, sw=None):
    sw = sw if sw is not None else max(1.0, r * 0.06)
    if name == "key":
        g = gold_fill(svg)
        svg.begin("translate(%.1f,%.1f) rotate(-40)" % (cx, cy))
        svg.circle(-r * 0.5, 0, r * 0.36, g, GOLD_DARK, sw)
        svg.circle(-r * 0.5, 0, r * 0.15, IVORY, GOLD_DARK, sw * 0.7)
        svg.rect(-r * 0.16, -r * 0.09, r * 1.1, r * 0.18, g, GOLD_DARK, sw, rx=r * 0.04)
        svg.rect(r * 0.62, r * 0.05, r * 0.14, r * 0.3, g, GOLD_DARK, sw * 0.8)
        svg.rect(r * 0.82, r * 0.05, r * 0.12, r * 0.22, g, GOLD_DARK, sw * 0.8)
        svg.end()
    elif name == "quill":
        svg.begin("translate(%.1f,%.1f) rotate(35)" % (cx, cy))
        svg.path("M0,%.1f C%.1f,%.1f %.1f,%.1f 0,%.1f C%.1f,%.1f %.1f,%.1f 0,%.1f Z"
                 % (-r * 0.95, -r * 0.5, -r * 0.6, -r * 0.42, r * 0.4, r * 0.55, r * 0.3, r * 0.4, r * 0.48, -r * 0.6, -r * 0.95),
                 svg.grad("#ffffff", "#a9b8d8"), "#3a4a78", sw)
        svg.line(0, -r * 0.85, 0, r * 0.95, "#3a4a78", sw)
        for k in range(4):
            y = -r * 0.5 + k * r * 0.22
            svg.line(0, y, -r * 0.28, y - r * 0.12, "#6a7aa8", sw * 0.6)
            svg.line(0, y + r * 0.08, r * 0.26, y - r * 0.04, "#6a7aa8", sw * 0.6)
        svg.poly([(-r * 0.06, r * 0.7), (r * 0.06, r * 0.7), (0, r * 0.98)], INK, None)
        svg.end()
    elif name == "hourglass":
        wood = "#7a4630"
        svg.rect(cx - r * 0.62, cy - r * 0.9, r * 1.24, r * 0.16, svg.grad(lighten(wood, 0.3), darken(wood, 0.2)), INK, sw, rx=r * 0.05)
        svg.rect(cx - r * 0.62, cy + r * 0.74, r * 1.24, r * 0.16, svg.grad(lighten(wood, 0.3), darken(wood, 0.2)), INK, sw, rx=r * 0.05)
        svg.path("M%.1f,%.1f L%.1f,%.1f L%.1f,%.1f L%.1f,%.1f L%.1f,%.1f L%.1f,%.1f Z"
                 % (cx - r * 0.46, cy - r * 0.74, cx + r * 0.46, cy - r * 0.74, cx + r * 0.08, cy, cx + r * 0.46, cy + r * 0.74,
                    cx - r * 0.46, cy + r * 0.74, cx - r * 0.08, cy), "#dbe8f2", "#4a5a6a", sw, opacity=0.95)
        svg.poly([(cx - r * 0.3, cy - r * 0.45), (cx + r * 0.3, cy - r * 0.45), (cx, cy - r * 0.05)], "#e0a640", None)
        svg.poly([(cx - r * 0.4, cy + r * 0.72), (cx + r * 0.4, cy + r * 0.72), (cx, cy + r * 0.36)], "#e0a640", None)
        svg.line(cx, cy - r * 0.05, cx, cy + r * 0.4, "#e0a640", sw * 0.8)
    elif name == "crown":
        g = gold_fill(svg)
        pts = [(cx - r * 0.85, cy + r * 0.55), (cx - r * 0.9, cy - r * 0.45), (cx - r * 0.45, cy - r * 0.05), (cx, cy - r * 0.75),
               (cx + r * 0.45, cy - r * 0.05), (cx + r * 0.9, cy - r * 0.45), (cx + r * 0.85, cy + r * 0.55)]
        svg.poly(pts, g, GOLD_DARK, sw)
        svg.rect(cx - r * 0.88, cy + r * 0.42, r * 1.76, r * 0.28, g, GOLD_DARK, sw, rx=r * 0.06)
        for px, py in ((cx - r * 0.9, cy - r * 0.45), (cx, cy - r * 0.75), (cx + r * 0.9, cy - r * 0.45)):
            svg.circle(px, py, r * 0.11, "#fff3c4", GOLD_DARK, sw * 0.7)
        for k, col in ((-1, "#2f7ad8"), (0, "#d8303a"), (1, "#2f9a5a")):
            svg.circle(cx + k * r * 0.5, cy + r * 0.56, r * 0.09, col, INK, sw * 0.5)
    elif name == "candle":
        svg.ellipse(cx, cy + r * 0.82, r * 0.62, r * 0.14, gold_fill(svg), GOLD_DARK, sw)
        svg.rect(cx - r * 0.24, cy - r * 0.3, r * 0.48, r * 1.1, svg.grad("#fffaf0", "#d8c8a4", "right"), "#8a7a5a", sw)
        svg.path("M%.1f,%.1f Q%.1f,%.1f %.1f,%.1f Q%.1f,%.1f %.1f,%.1f Z"
                 % (cx, cy - r * 0.98, cx + r * 0.3, cy - r * 0.55, cx, cy - r * 0.38, cx - r * 0.3, cy - r * 0.55, cx, cy - r * 0.98),
                 svg.radial("#fffbe8", "#ff9a2a", cx=0.5, cy=0.7, r=0.7), "#c05a10", sw * 0.6)
        svg.line(cx, cy - r * 0.38, cx, cy - r * 0.3, INK, sw)
    elif name == "flask":
        green = "#3fa860"
        svg.path("M%.1f,%.1f L%.1f,%.1f L%.1f,%.1f A%.1f,%.1f 0 1 1 %.1f,%.1f L%.1f,%.1f Z"
                 % (cx - r * 0.16, cy - r * 0.9, cx + r * 0.16, cy - r * 0.9, cx + r * 0.16, cy - r * 0.3, r * 0.6, r * 0.6,
                    cx - r * 0.16, cy - r * 0.3, cx - r * 0.16, cy - r * 0.9), "#d8eef0", "#2a5a4a", sw)
        svg.path("M%.1f,%.1f A%.1f,%.1f 0 0 0 %.1f,%.1f Z" % (cx - r * 0.56, cy + r * 0.12, r * 0.58, r * 0.58, cx + r * 0.56, cy + r * 0.12),
                 svg.grad(lighten(green, 0.3), darken(green, 0.3), "down"), None)
        svg.rect(cx - r * 0.22, cy - r * 0.98, r * 0.44, r * 0.16, "#8a5a3a", INK, sw * 0.8, rx=r * 0.04)
        svg.path("M%.1f,%.1f Q%.1f,%.1f %.1f,%.1f" % (cx - r * 0.34, cy + r * 0.02, cx - r * 0.4, cy + r * 0.3, cx - r * 0.2, cy + r * 0.45),
                 None, "#ffffff", sw * 1.2, opacity=0.6)
    else:
        raise ValueError(name)


# --- the fifteen outlines of the inlay pieces --------------------------------------------------
def _poly_d(pts):
    return "M" + " L".join("%.1f,%.1f" % p for p in pts) + " Z"


def outline(name, cx, cy, r):
    """Path data of a piece's outline, fitting a circle of radius r."""
    if name == "circle":
        return "M%.1f,%.1f A%.1f,%.1f 0 1 1 %.1f,%.1f A%.1f,%.1f 0 1 1 %.1f,%.1f Z" % (
            cx - r * 0.86, cy, r * 0.86, r * 0.86, cx + r * 0.86, cy, r * 0.86, r * 0.86, cx - r * 0.86, cy)
    if name == "triangle":
        return _poly_d([(cx, cy - r * 0.92), (cx + r * 0.95, cy + r * 0.72), (cx - r * 0.95, cy + r * 0.72)])
    if name == "square":
        s = r * 0.72
        return _poly_d([(cx - s, cy - s), (cx + s, cy - s), (cx + s, cy + s), (cx - s, cy + s)])
    if name == "diamond":
        return _poly_d([(cx, cy - r * 0.98), (cx + r * 0.66, cy), (cx, cy + r * 0.98), (cx - r * 0.66, cy)])
    if name == "pentagon":
        return _poly_d([(cx + r * 0.9 * math.cos(-math.pi / 2 + k * 2 * math.pi / 5), cy + r * 0.08 + r * 0.9 * math.sin(-math.pi / 2 + k * 2 * math.pi / 5))
                        for k in range(5)])
    if name == "hexagon":
        return _poly_d([(cx + r * 0.9 * math.cos(k * math.pi / 3), cy + r * 0.9 * math.sin(k * math.pi / 3)) for k in range(6)])
    if name == "star":
        return _poly_d(star_points(cx, cy + r * 0.08, r * 0.98, 0.45))
    if name == "heart":
        return ("M%.1f,%.1f C%.1f,%.1f %.1f,%.1f %.1f,%.1f C%.1f,%.1f %.1f,%.1f %.1f,%.1f "
                "C%.1f,%.1f %.1f,%.1f %.1f,%.1f C%.1f,%.1f %.1f,%.1f %.1f,%.1f Z"
                % (cx, cy + r * 0.88, cx - r * 0.6, cy + r * 0.35, cx - r * 0.95, cy + r * 0.05, cx - r * 0.9, cy - r * 0.35,
                   cx - r * 0.85, cy - r * 0.8, cx - r * 0.2, cy - r * 0.9, cx, cy - r * 0.45,
                   cx + r * 0.2, cy - r * 0.9, cx + r * 0.85, cy - r * 0.8, cx + r * 0.9, cy - r * 0.35,
                   cx + r * 0.95, cy + r * 0.05, cx + r * 0.6, cy + r * 0.35, cx, cy + r * 0.88))
    if name == "crescent":
        ro = r * 0.9
        return ("M%.1f,%.1f A%.1f,%.1f 0 1 0 %.1f,%.1f A%.1f,%.1f 0 1 1 %.1f,%.1f Z"
                % (cx + ro * 0.35, cy - ro * 0.94, ro, ro, cx + ro * 0.35, cy + ro * 0.94, ro * 0.72, ro * 0.72, cx + ro * 0.35,
                   cy - ro * 0.94))
    if name == "cross":
        a, b = r * 0.3, r * 0.9
        return _poly_d([(cx - a, cy - b), (cx + a, cy - b), (cx + a, cy - a), (cx + b, cy - a), (cx + b, cy + a), (cx + a, cy + a),
                        (cx + a, cy + b), (cx - a, cy + b), (cx - a, cy + a), (cx - b, cy + a), (cx - b, cy - a), (cx - a, cy - a)])
    if name == "drop":
        return ("M%.1f,%.1f C%.1f,%.1f %.1f,%.1f %.1f,%.1f A%.1f,%.1f 0 1 1 %.1f,%.1f C%.1f,%.1f %.1f,%.1f %.1f,%.1f Z"
                % (cx, cy - r * 0.98, cx + r * 0.2, cy - r * 0.6, cx + r * 0.62, cy - r * 0.2, cx + r * 0.62, cy + r * 0.3,
                   r * 0.62, r * 0.62, cx - r * 0.62, cy + r * 0.3, cx - r * 0.62, cy - r * 0.2, cx - r * 0.2, cy - r * 0.6, cx,
                   cy - r * 0.98))
    if name == "clover":
        rr = r * 0.36
        d = ""
        for k, (dx, dy) in enumerate(((0, -0.45), (0.45, 0.08), (-0.45, 0.08))):
            px, py = cx + dx * r, cy + dy * r
            d += "M%.1f,%.1f A%.1f,%.1f 0 1 1 %.1f,%.1f A%.1f,%.1f 0 1 1 %.1f,%.1f Z " % (px - rr, py, rr, rr, px + rr, py, rr, rr, px - rr, py)
        d += _poly_d([(cx - r * 0.12, cy), (cx + r * 0.12, cy), (cx + r * 0.18, cy + r * 0.95), (cx - r * 0.18, cy + r * 0.95)])
        return d
    if name == "shield":
        return ("M%.1f,%.1f L%.1f,%.1f L%.1f,%.1f C%.1f,%.1f %.1f,%.1f %.1f,%.1f C%.1f,%.1f %.1f,%.1f %.1f,%.1f Z"
                % (cx - r * 0.78, cy - r * 0.85, cx + r * 0.78, cy - r * 0.85, cx + r * 0.78, cy - r * 0.1,
                   cx + r * 0.78, cy + r * 0.45, cx + r * 0.3, cy + r * 0.75, cx, cy + r * 0.95,
                   cx - r * 0.3, cy + r * 0.75, cx - r * 0.78, cy + r * 0.45, cx - r * 0.78, cy - r * 0.1))
    if name == "bolt":
        pts = [(0.2, -1.0), (-0.6, 0.15), (-0.06, 0.15), (-0.3, 1.0), (0.62, -0.22), (0.08, -0.22), (0.42, -1.0)]
        return _poly_d([(cx + x * r * 0.95, cy + y * r * 0.95) for x, y in pts])
    if name == "arrow":
        return _poly_d([(cx, cy - r * 0.95), (cx + r * 0.8, cy - r * 0.1), (cx + r * 0.3, cy - r * 0.1), (cx + r * 0.3, cy + r * 0.92),
                        (cx - r * 0.3, cy + r * 0.92), (cx - r * 0.3, cy - r * 0.1), (cx - r * 0.8, cy - r * 0.1)])
    raise ValueError(name)


# slot K (1 to 16) of the inlay board: its outline, and the item that fills it
SLOT_SHAPES = ["circle", "triangle", "square", "star", "heart", "diamond", "crescent", "hexagon",
               "cross", "drop", "pentagon", "heart", "clover", "shield", "bolt", "arrow"]
SLOT_ITEMS = [22, 31, 33, 37, 24, 25, 34, 35, 23, 27, 32, 36, 26, 29, 28, 30]
SHAPE_COLOURS = {"circle": "#d8443a", "triangle": "#3f86d0", "square": "#3f9a5a", "star": "#f0c040", "heart": "#e0507a",
                 "diamond": "#40b8c8", "crescent": "#f0e0a0", "hexagon": "#9a5ad0", "cross": "#e07a30", "drop": "#4a70e0",
                 "pentagon": "#d0d040", "clover": "#5ac060", "shield": "#c04060", "bolt": "#f0a020", "arrow": "#e8e8f0"}


def piece_shape(item):
    """The outline an inlay piece (items 22 to 37) has: the shape of the slot it fills."""
    return SLOT_SHAPES[SLOT_ITEMS.index(item)]


def enamel(svg, name, cx, cy, r, sw=None):
    """An inlay piece: the outline in coloured enamel with a gold rim and a glint."""
    sw = sw if sw is not None else max(1.0, r * 0.08)
    c = SHAPE_COLOURS[name]
    d = outline(name, cx, cy, r)
    svg.path(d, svg.grad(lighten(c, 0.35), darken(c, 0.3)), GOLD_DARK, sw * 1.6)
    svg.path(d, None, GOLD_LIGHT, sw * 0.5, opacity=0.8)
    svg.path(outline(name, cx - r * 0.08, cy - r * 0.1, r * 0.42), "#ffffff", None, opacity=0.28)


# --- the four medallion emblems ---------------------------------------------------------------
MEDALLIONS = {8: "flame", 9: "drop", 10: "leaf", 11: "feather"}   # item -> emblem
SOCKETS = [10, 8, 9, 11]                                           # the box's sockets s1..s4 take these items
MEDALLION_COLOURS = {"flame": "#e0502a", "drop": "#3a78d8", "leaf": "#3a9a48", "feather": "#e8e4f4"}


def medallion_emblem(svg, name, cx, cy, r, colour=None, sw=None):
    """The emblem alone (a flame, a drop of water, a leaf, a feather) in colour, or engraved in one colour."""
    sw = sw if sw is not None else max(1.0, r * 0.07)
    c = colour or MEDALLION_COLOURS[name]
    fill = svg.grad(lighten(c, 0.35), darken(c, 0.25)) if colour is None else c
    out = darken(c, 0.55)
    if name == "flame":
        def tongue(k):
            pts = [(0, 0.9), (-0.72, 0.9), (-0.82, 0.2), (-0.45, -0.38), (-0.36, -0.1), (-0.26, 0.02), (-0.14, 0.02),
                   (-0.22, -0.42), (0.0, -0.72), (0.06, -0.96), (0.52, -0.5), (0.76, 0.0), (0.7, 0.36),
                   (0.64, 0.76), (0.34, 0.9), (0, 0.9)]
            p = [(cx + x * r * k, cy + (y * k + (1 - k) * 0.9) * r) for x, y in pts]
            d = "M%.1f,%.1f" % p[0]
            for i in range(1, len(p), 3):
                d += " C%.1f,%.1f %.1f,%.1f %.1f,%.1f" % (p[i] + p[i + 1] + p[i + 2])
            return d + " Z"
        svg.path(tongue(1.0), fill, out, sw)
        if colour is None:
            svg.path(tongue(0.55), "#ffd860", None)
    elif name == "drop":
        svg.path(outline("drop", cx, cy, r * 0.95), fill, out, sw)
        if colour is None:
            svg.path("M%.1f,%.1f Q%.1f,%.1f %.1f,%.1f" % (cx - r * 0.3, cy + r * 0.1, cx - r * 0.35, cy + r * 0.5, cx, cy + r * 0.6),
                     None, "#ffffff", sw * 1.4, opacity=0.7)
    elif name == "leaf":
        svg.path("M%.1f,%.1f C%.1f,%.1f %.1f,%.1f %.1f,%.1f C%.1f,%.1f %.1f,%.1f %.1f,%.1f Z"
                 % (cx - r * 0.7, cy + r * 0.7, cx - r * 0.9, cy - r * 0.3, cx - r * 0.1, cy - r * 0.95, cx + r * 0.8, cy - r * 0.8,
                    cx + r * 0.9, cy + r * 0.1, cx + r * 0.2, cy + r * 0.9, cx - r * 0.7, cy + r * 0.7), fill, out, sw)
        svg.path("M%.1f,%.1f Q%.1f,%.1f %.1f,%.1f" % (cx - r * 0.85, cy + r * 0.9, cx, cy, cx + r * 0.6, cy - r * 0.6),
                 None, out, sw)
    elif name == "feather":
        svg.begin("translate(%.1f,%.1f) rotate(30)" % (cx, cy))
        svg.path("M0,%.1f C%.1f,%.1f %.1f,%.1f 0,%.1f C%.1f,%.1f %.1f,%.1f 0,%.1f Z"
                 % (-r * 0.95, -r * 0.55, -r * 0.5, -r * 0.45, r * 0.5, r * 0.6, r * 0.45, r * 0.5, r * 0.5, -r * 0.5, -r * 0.95),
                 fill, out if colour is None else out, sw)
        svg.line(0, -r * 0.8, 0, r * 0.95, out, sw)
        for k in range(3):
            y = -r * 0.4 + k * r * 0.3
            svg.line(0, y, -r * 0.3, y - r * 0.16, out, sw * 0.7)
            svg.line(0, y + r * 0.1, r * 0.3, y - r * 0.06, out, sw * 0.7)
        svg.end()
    else:
        raise ValueError(name)
