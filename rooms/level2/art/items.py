"""Room 2's eighteen items, each drawn centred on (0, 0) in a design box of about 100 x 100
units (scale with a transform). The same drawing serves the pick-up in its view, the icon on
the bar and the small copies."""
import math

import glyphs
from kit import depth as D
from kit import look as L
from kit.svg import OUTLINE, darken, lighten

BRASS = "#c9a13b"
GOLD = "#e0b540"
IRON = "#5d5f63"
STEEL = "#9aa2a8"
PAPER = "#f1e4c6"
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


def letter(svg, state=1):
    if state == 1:
        # folded in three, with a wax seal
        svg.rect(-46, -32, 92, 64, svg.grad(lighten(PAPER, 0.4), darken(PAPER, 0.12)), OUTLINE, 2, rx=3)
        L.speckle(svg, L.rect_d(-46, -32, 92, 64, 3), "#5a4020", 0.12, freq=1.2)
        svg.poly([(-46, -32), (0, 6), (46, -32)], svg.grad(PAPER, darken(PAPER, 0.18)), OUTLINE, 2)
        svg.circle(0, 6, 10, svg.grad("#d0483d", "#8a2620"), "#5a1a14", 2)
        D.glint(svg, -3, 3, 3, 0.6)
    else:
        # unfolded: four weather signs drawn in a row, left to right, well apart
        paper = L.rect_d(-56, -40, 112, 80, 2)
        svg.path(paper, svg.grad(lighten(PAPER, 0.5), darken(PAPER, 0.1)), OUTLINE, 2)
        L.speckle(svg, paper, "#5a4020", 0.12, freq=1.2)
        for y in (-13.5, 13.5):
            svg.line(-56, y, 56, y, darken(PAPER, 0.18), 1.2)
            svg.line(-56, y + 1, 56, y + 1, "#ffffff", 0.8, opacity=0.6)
        for i, n in enumerate(["moon", "sun", "cloud", "bolt"]):
            glyphs.weather(svg, n, -37.5 + i * 25, 0, 9.5, sw=1.2)


def notebook(svg, state=1):
    green = "#3f6e4a"
    if state == 1:
        cover = L.rect_d(-36, -46, 72, 92, 4)
        svg.path(cover, svg.grad(lighten(green, 0.25), darken(green, 0.3)), OUTLINE, 2)
        L.weave(svg, cover, "#000000", 0.15, step=2)
        svg.rect(-36, -46, 12, 92, darken(green, 0.35), OUTLINE, 2, rx=3)
        svg.rect(-12, -22, 38, 22, PAPER, OUTLINE, 1.5, rx=2)
        svg.rect(26, -8, 12, 16, "#a8452f", OUTLINE, 1.5, rx=2)  # the clasp
        L.sheen(svg, L.rect_d(-22, -43, 30, 86, 3), 0.18, "right")
    else:
        # open: two numbers on each page, clear of the fold
        svg.rect(-58, -40, 116, 80, svg.grad(lighten(green, 0.2), darken(green, 0.3)), OUTLINE, 2, rx=4)
        for x0 in (-54, 2):
            page = L.rect_d(x0, -36, 52, 72)
            svg.path(page, svg.grad("#fffaf0", PAPER, "down"), OUTLINE, 1.2)
            for y in range(-26, 34, 8):
                svg.line(x0 + 3, y, x0 + 49, y, "#9ab0c8", 0.6, opacity=0.7)
        svg.rect(-10, -36, 20, 72, D.alpha_linear(svg, "#000000", 0.0, 0.22, "right"), None)
        svg.rect(-10, -36, 10, 72, D.alpha_linear(svg, "#000000", 0.0, 0.25, "right"), None)
        svg.rect(0, -36, 10, 72, D.alpha_linear(svg, "#000000", 0.25, 0.0, "right"), None)
        for n, x in ((10, -38), (6, -17), (4, 17), (8, 38)):
            svg.circle(x, 0, 9, None, "#3a5a8a", 1.2)
            glyphs.number(svg, n, x, 0, 10 if n == 10 else 11, sw=1.4)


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
    svg.rect(-44, -14, 88, 46, svg.grad(lighten(WOOD_LIGHT, 0.2), darken(WOOD, 0.25)), OUTLINE, 2, rx=3)
    svg.rect(-48, -30, 96, 18, svg.grad(lighten(WOOD_LIGHT, 0.35), darken(WOOD_LIGHT, 0.1)), OUTLINE, 2, rx=3)
    svg.rect(-8, -16, 16, 16, svg.grad(lighten(BRASS, 0.3), darken(BRASS, 0.3)), OUTLINE, 2, rx=2)
    svg.rect(-30, 2, 60, 20, None, darken(WOOD, 0.3), 1.5, rx=2)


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
    svg.rect(-14, 26, 28, 10, darken(BRASS, 0.2), OUTLINE, 2, rx=2)
    svg.line(-36, -30, 30, -30, lighten(BRASS, 0.6), 2, opacity=0.8)
    D.glint(svg, -30, -28, 5, 0.8)


def tape(svg):
    svg.rect(-48, -30, 96, 60, svg.grad("#4a4a50", "#1d1d22"), "#0c0c10", 2.5, rx=5)
    svg.rect(-32, -16, 64, 26, "#d9d2c2", "#0c0c10", 1.5, rx=3)
    for cx in (-16, 16):
        svg.circle(cx, -3, 9, "#2a2a30", "#0c0c10", 1.5)
        svg.circle(cx, -3, 3.5, "#d9d2c2", None)
    svg.rect(-24, 18, 48, 8, "#2f2f36", "#0c0c10", 1.2, rx=2)
    L.sheen(svg, L.rect_d(-46, -28, 60, 14, 4), 0.25, "down")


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
