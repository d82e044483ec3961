"""Room 2's eighteen items, each drawn centred on (0, 0) in a design box of about 100 x 100
units (scale with a transform). The same drawing serves the pick-up in its view, the icon on
the bar and the small copies; the three items with a close-up panel are their close-up
drawings made small (closeups.py)."""
import math

import closeups
import glyphs
from kit import depth as D
from kit import look as L
from kit.svg import OUTLINE, darken, lighten

BRASS = "#c9a13b"
GOLD = "#e0b540"
IRON = "#5d5f63"
STEEL = "#9aa2a8"
WOOD = "#8e5a30"
WOOD_LIGHT = "#b57c47"
TOKEN_COLOURS = {"triangle": "#b8432f", "square": "#3a6ea5", "hexagon": "#7a4fa0"}


def key(svg, colour, length=90, bow=20, teeth=2, ornate=False):
    """A key lying horizontally: bow on the left, bit on the right."""
    fill = svg.grad(lighten(colour, 0.35), darken(colour, 0.25))
    out = darken(colour, 0.6)
    x0 = -length / 2
    shaft_y = 0
    svg.rect(x0 + bow * 1.5, shaft_y - 4, length - bow * 1.5, 8, fill, out, 2, rx=3)
    for t in range(teeth):
        tx = length / 2 - 8 - t * 12
        svg.rect(tx - 4, shaft_y + 3, 8, 12 - t * 3, fill, out, 2)
    svg.circle(x0 + bow, shaft_y, bow, fill, out, 2.5)
    svg.circle(x0 + bow, shaft_y, bow * 0.45, darken(colour, 0.45) if not ornate else lighten(colour, 0.5), out, 2)
    if ornate:
        for k in range(4):
            a = math.pi / 4 + k * math.pi / 2
            svg.circle(x0 + bow + bow * 0.95 * math.cos(a), shaft_y + bow * 0.95 * math.sin(a), bow * 0.28, fill, out, 1.5)
    svg.line(x0 + bow * 1.6, shaft_y - 2, length / 2 - 4, shaft_y - 2, lighten(colour, 0.6), 1.5, opacity=0.8)
    D.glint(svg, x0 + bow * 0.6, shaft_y - bow * 0.55, bow * 0.35, 0.85)


def token(svg, name, r=40):
    """A carved wooden inlay token: a coloured shape on a thin wooden rim."""
    if name == "coin":
        svg.circle(0, 0, r * 0.9, svg.grad(lighten(GOLD, 0.4), darken(GOLD, 0.3)), darken(GOLD, 0.6), 2.5)
        svg.circle(0, 0, r * 0.68, None, darken(GOLD, 0.35), 2)
        svg.poly(glyphs.star_points(0, r * 0.04, r * 0.45), darken(GOLD, 0.15), darken(GOLD, 0.5), 1.5)
        D.glint(svg, -r * 0.45, -r * 0.45, r * 0.3, 0.8)
        return
    glyphs.shape(svg, name, 0, 0, r, sw=2.5, colour=TOKEN_COLOURS[name])
    # a bevel: the token is a raised piece of painted wood
    glyphs.shape(svg, name, 0, 0, r * 0.78, sw=1.2, colour=lighten(TOKEN_COLOURS[name], 0.12))
    hx, hy, hr = (-r * 0.12, r * 0.12, r * 0.32) if name == "triangle" else (-r * 0.3, -r * 0.25, r * 0.42)
    svg.circle(hx, hy, hr, D.alpha_radial(svg, "#ffffff", 0.35, 0.0), None)
    # a small carved dot marks it as a token, not a painting
    svg.circle(-r * 0.12, -r * 0.12 if name != "triangle" else r * 0.12, r * 0.1, lighten(TOKEN_COLOURS[name], 0.5), None)


def shown_small(svg, draw, scale, dy=0, *args):
    """A close-up drawing (closeups.py) at an item's size, without its fine textures."""
    svg.begin("scale(%s) translate(0,%s)" % (scale, dy))
    draw(svg, *args, fine=False)
    svg.end()


def letter(svg, state=1):
    if state == 1:
        shown_small(svg, closeups.letter_folded, 0.24)
    else:
        shown_small(svg, closeups.letter_open, 0.16, -10)


def notebook(svg, state=1):
    if state == 1:
        shown_small(svg, closeups.notebook_closed, 0.27)
    else:
        shown_small(svg, closeups.notebook_open, 0.21)


def crank(svg):
    fill = svg.grad(lighten(IRON, 0.35), darken(IRON, 0.3))
    svg.rect(-40, -30, 10, 58, fill, OUTLINE, 2, rx=3)          # square shaft end
    svg.rect(-40, -30, 72, 10, fill, OUTLINE, 2, rx=3)          # arm
    svg.rect(22, -30, 10, 44, fill, OUTLINE, 2, rx=3)           # grip post
    svg.rect(14, 6, 26, 34, svg.grad(lighten(WOOD_LIGHT, 0.3), darken(WOOD, 0.2)), OUTLINE, 2, rx=9)
    svg.line(-37, -27, 28, -27, lighten(IRON, 0.6), 1.5, opacity=0.8)
    D.glint(svg, 20, 12, 4, 0.6)


def knob(svg):
    svg.rect(-8, 12, 16, 26, svg.grad(lighten(BRASS, 0.3), darken(BRASS, 0.3)), OUTLINE, 2, rx=2)
    for y in (18, 24, 30):
        svg.line(-8, y, 8, y + 3, darken(BRASS, 0.5), 1.5)
    svg.ellipse(0, -4, 34, 24, svg.grad(lighten(WOOD_LIGHT, 0.35), darken(WOOD, 0.25)), OUTLINE, 2.5)
    svg.ellipse(-8, -12, 12, 6, lighten(WOOD_LIGHT, 0.5), None, opacity=0.6)
    D.glint(svg, -12, -14, 5, 0.7)


def little_box(svg):
    shown_small(svg, closeups.little_box_top, 0.22, 20, 1)


def wrench(svg):
    fill = svg.grad(lighten(STEEL, 0.4), darken(STEEL, 0.35))
    svg.path("M-44,-30 L-28,-30 L-28,22 L40,22 L40,38 L-44,38 Z", fill, OUTLINE, 2.5)
    svg.line(-36, -24, -36, 30, lighten(STEEL, 0.6), 2, opacity=0.8)
    svg.line(-24, 26, 36, 26, lighten(STEEL, 0.6), 2, opacity=0.8)
    svg.poly(L.regular_points(-36, -30, 5, 6, 0), darken(STEEL, 0.4), None)


def gem(svg, colour):
    fill = svg.grad(lighten(colour, 0.45), darken(colour, 0.3))
    pts = [(-30, -14), (-16, -30), (16, -30), (30, -14), (0, 34)]
    svg.poly(pts, fill, darken(colour, 0.6), 2.5)
    svg.poly([(-30, -14), (30, -14)], None, darken(colour, 0.5), 1.5, closed=False)
    svg.poly([(-16, -30), (-8, -14), (0, 34), (8, -14), (16, -30)], None, darken(colour, 0.45), 1.5, closed=False)
    svg.poly([(-20, -24), (-10, -24), (-14, -16)], lighten(colour, 0.75), None, opacity=0.8)
    D.glint(svg, -14, -22, 7, 0.9)


def tee_handle(svg):
    fill = svg.grad(lighten(BRASS, 0.35), darken(BRASS, 0.3))
    svg.rect(-42, -34, 84, 16, fill, OUTLINE, 2.5, rx=8)
    svg.rect(-8, -20, 16, 50, fill, OUTLINE, 2.5, rx=3)
    # the shank ends in a cross of two blades: one seen flat, the other edge on down its middle
    svg.path("M-15,26 L15,26 L15,40 L6,48 L-6,48 L-15,40 Z", svg.grad(lighten(BRASS, 0.2), darken(BRASS, 0.35), "right"),
             OUTLINE, 2.2)
    svg.rect(-3, 24, 6, 26, darken(BRASS, 0.3), OUTLINE, 1.5, rx=1)
    svg.line(-36, -30, 30, -30, lighten(BRASS, 0.6), 2, opacity=0.8)
    D.glint(svg, -30, -28, 5, 0.8)


def tape(svg):
    """A video cassette seen from above: black shell, a label along its back edge, the two
    tape reels behind a smoked window."""
    x0, y0, w, h = -50, -29, 100, 58
    svg.rect(x0, y0, w, h, svg.grad("#4a4a52", "#17171c"), "#08080b", 2.2, rx=4)
    svg.rect(x0 + 6, y0 + 4, w - 12, 12, svg.grad("#f4eedc", "#cfc6ae", "down"), "#08080b", 1.2, rx=2)
    for k in range(3):
        svg.line(x0 + 12, y0 + 7.5 + k * 3, x0 + 40 - k * 8, y0 + 7.5 + k * 3, "#8a8272", 0.9, opacity=0.7)
    win = L.rect_d(x0 + 14, y0 + 22, w - 28, 24, 3)
    svg.path(win, "#24242a", "#08080b", 1.4)
    L.clip(svg, win)
    for cx, r in ((-19, 17), (19, 10)):      # the tape wound on its two reels, most of it on the left
        svg.circle(cx, y0 + 34, r, svg.radial("#5a4030", "#2a1c14"), "#140c08", 0.8)
        svg.circle(cx, y0 + 34, 5, "#e6e0d0", "#08080b", 0.8)
        for k in range(3):
            a = math.radians(k * 120 + 90)
            svg.line(cx, y0 + 34, cx + 4 * math.cos(a), y0 + 34 + 4 * math.sin(a), "#08080b", 1.1)
    svg.end()
    svg.path(win, D.alpha_linear(svg, "#ffffff", 0.3, 0.02, "diag"), None)
    for side in (-1, 1):
        for k in range(3):
            xx = side * (45.5 - k * 2.6)
            svg.line(xx, y0 + 24, xx, y0 + 48, "#000000", 1.2, opacity=0.55)
    svg.rect(x0 + 30, y0 + h - 7, w - 60, 4, "#0c0c10", None, rx=1.5)
    L.sheen(svg, L.rect_d(x0 + 2, y0 + 2, w * 0.55, 10, 3), 0.22, "down")


def draw_item(svg, n, state=1):
    if n == 1:
        letter(svg, state)
    elif n == 2:
        key(svg, BRASS, length=86, bow=15, teeth=2)
    elif n == 3:
        token(svg, "triangle")
    elif n == 4:
        token(svg, "hexagon")
    elif n == 5:
        token(svg, "square")
    elif n in (6, 10):
        token(svg, "coin")
    elif n == 7:
        notebook(svg, state)
    elif n == 8:
        crank(svg)
    elif n == 9:
        knob(svg)
    elif n == 11:
        little_box(svg)
    elif n == 12:
        wrench(svg)
    elif n == 13:
        key(svg, IRON, length=96, bow=20, teeth=3)
    elif n == 14:
        gem(svg, "#c2302c")
    elif n == 15:
        gem(svg, "#2f9a52")
    elif n == 16:
        tee_handle(svg)
    elif n == 17:
        key(svg, GOLD, length=96, bow=20, teeth=3, ornate=True)
    elif n == 18:
        tape(svg)
    else:
        raise ValueError(n)
