"""Room 3's small items, each drawn centred on (0, 0) in a box of about 100 x 100 item units.
`sw` is the outline width in item units, so the same drawing serves the 64-unit icon (thick
outlines) and a large close-up (thin ones). The items that have close-up panels (3, 4, 5, 8
and 9) are drawn by objects.py."""
import math

from kit import depth
from kit.svg import darken, lighten

import palette as P


def metal(svg, c, a=0.45, b=0.35, direction="diag"):
    return svg.grad(lighten(c, a), darken(c, b), direction)


def key_bow(svg, colour, bx, by, r, style, sw):
    """A key's bow seen face on, centred on bx, by."""
    fill = metal(svg, colour)
    out = darken(colour, 0.62)
    if style == "round":
        svg.circle(bx, by, r, fill, out, sw * 1.1)
        svg.circle(bx, by, r * 0.42, darken(colour, 0.5), out, sw)
    elif style == "square":
        svg.rect(bx - r, by - r, r * 2, r * 2, fill, out, sw * 1.1, rx=r * 0.3)
        svg.rect(bx - r * 0.4, by - r * 0.4, r * 0.8, r * 0.8, darken(colour, 0.5), out, sw, rx=2)
    elif style == "ornate":
        for k in range(4):
            a = math.pi / 4 + k * math.pi / 2
            svg.circle(bx + r * 0.78 * math.cos(a), by + r * 0.78 * math.sin(a), r * 0.45, fill, out, sw)
        svg.circle(bx, by, r * 0.8, fill, out, sw * 1.1)
        svg.circle(bx, by, r * 0.35, lighten(colour, 0.55), out, sw * 0.8)
    depth.glint(svg, bx - r * 0.45, by - r * 0.45, r * 0.35, 0.7)


def key(svg, colour, length=92, bow="round", bow_r=17, teeth=(10, 6, 12), sw=2.0):
    """A key lying across: bow on the left, bit on the right."""
    fill = metal(svg, colour)
    out = darken(colour, 0.62)
    x0 = -length / 2.0
    bx = x0 + bow_r
    shaft_x = bx + bow_r * 0.8
    svg.rect(shaft_x, -4, length / 2.0 - shaft_x, 8, fill, out, sw, rx=2)
    tx = length / 2.0 - 6
    for i, t in enumerate(teeth):
        svg.rect(tx - 5 - i * 10, 2, 8, t, fill, out, sw * 0.9)
    key_bow(svg, colour, bx, 0, bow_r, bow, sw)
    if bow == "ornate":
        svg.rect(shaft_x - 2, -7, 6, 14, fill, out, sw * 0.8, rx=2)
    svg.line(shaft_x + 3, -1.5, length / 2.0 - 4, -1.5, "#ffffff", sw * 0.8, opacity=0.55)


def zipper_pull(svg, sw=2.0):
    """Item 1: a leather zip pull with its metal hook."""
    svg.circle(0, -30, 11, None, darken(P.STEEL, 0.45), sw * 2.2)
    svg.circle(0, -30, 11, None, lighten(P.STEEL, 0.35), sw * 0.9)
    svg.rect(-9, -22, 18, 16, metal(svg, P.STEEL), darken(P.STEEL, 0.6), sw, rx=3)
    svg.path("M-16,-8 L16,-8 L12,38 Q0,46 -12,38 Z", svg.grad(lighten(P.CORAL, 0.25), darken(P.CORAL, 0.35)),
             darken(P.CORAL, 0.6), sw)
    svg.path("M-11,-3 L11,-3 L8,33 Q0,39 -8,33 Z", None, lighten(P.CORAL, 0.45), sw * 0.6, opacity=0.8)
    svg.circle(0, 24, 4, darken(P.CORAL, 0.55), None)


def screwdriver(svg, sw=2.0, angle=-35, tip_at_origin=False):
    """Item 6: a screwdriver with a mustard handle; the blade points along `angle` (degrees).
    tip_at_origin: draw it with the blade's tip at (0, 0) instead of its middle."""
    svg.begin("rotate(%s)%s" % (angle, " translate(-54,0)" if tip_at_origin else ""))
    svg.rect(2, -4, 44, 8, metal(svg, P.STEEL, direction="down"), darken(P.STEEL, 0.6), sw, rx=2)
    svg.poly([(46, -4), (54, -2), (54, 2), (46, 4)], metal(svg, P.STEEL), darken(P.STEEL, 0.6), sw)
    svg.rect(-50, -11, 54, 22, svg.grad(lighten(P.MUSTARD, 0.35), darken(P.MUSTARD, 0.3), "down"), darken(P.MUSTARD, 0.6), sw, rx=10)
    for x in (-38, -26, -14):
        svg.line(x, -8, x, 8, darken(P.MUSTARD, 0.4), sw * 0.9)
    svg.rect(-4, -8, 8, 16, metal(svg, P.STEEL, direction="down"), darken(P.STEEL, 0.6), sw, rx=2)
    depth.highlight(svg, -46, -10, 48, 8, 0.5, rx=4)
    svg.end()


def crank(svg, sw=2.0, angle=0):
    """Item 10: a winding crank: square shaft (at the origin, into the page), steel arm, wooden grip.
    angle: where the arm points, in degrees clockwise from up."""
    svg.begin("rotate(%s)" % angle)
    svg.rect(-6, -44, 12, 50, metal(svg, P.STEEL, direction="right"), darken(P.STEEL, 0.6), sw, rx=4)
    svg.circle(0, -44, 15, svg.grad(lighten(P.WOOD_LIGHT, 0.35), darken(P.WOOD, 0.25)), darken(P.WOOD, 0.6), sw)
    depth.glint(svg, -5, -49, 6, 0.6)
    svg.end()
    svg.circle(0, 0, 12, metal(svg, P.STEEL), darken(P.STEEL, 0.6), sw)
    svg.rect(-5, -5, 10, 10, darken(P.STEEL, 0.45), None)


def crank_item(svg, sw=2.0):
    """Item 10 as it lies: the crank seen from the side, square shaft at the lower left,
    steel arm rising to the right, wooden grip standing on the arm's end."""
    svg.rect(-46, 18, 30, 11, metal(svg, P.STEEL, direction="down"), darken(P.STEEL, 0.6), sw, rx=1)
    svg.path("M-20,16 L26,-16 L32,-8 L-14,28 Z", metal(svg, P.STEEL, 0.5, 0.3), darken(P.STEEL, 0.6), sw)
    svg.circle(-17, 22, 9, metal(svg, P.STEEL), darken(P.STEEL, 0.6), sw)
    svg.rect(20, -46, 18, 36, svg.grad(lighten(P.WOOD_LIGHT, 0.35), darken(P.WOOD, 0.25), "right"), darken(P.WOOD, 0.6), sw, rx=8)
    depth.highlight(svg, 22, -44, 7, 30, 0.5, rx=3, direction="right")
    svg.circle(29, -12, 5, metal(svg, P.STEEL), darken(P.STEEL, 0.6), sw * 0.8)


def battery(svg, sw=2.0):
    """Items 11 to 14: a fat battery cell lying across, plus end on the right."""
    svg.rect(36, -8, 8, 16, metal(svg, P.STEEL, direction="down"), darken(P.STEEL, 0.6), sw, rx=2)
    svg.rect(-42, -18, 80, 36, svg.grad("#3a4656", "#141a22", "down"), "#0b0f14", sw, rx=6)
    svg.rect(10, -18, 28, 36, svg.grad(lighten(P.MUSTARD, 0.3), darken(P.MUSTARD, 0.25), "down"), darken(P.MUSTARD, 0.6), sw, rx=4)
    svg.line(24, -7, 24, 7, "#1d2633", sw * 1.4)
    svg.line(17, 0, 31, 0, "#1d2633", sw * 1.4)
    depth.highlight(svg, -40, -16, 76, 12, 0.35, rx=5)


def lever_tang(svg, x, y, sw=2.0, length=18):
    """The lever's fitting end: a flat steel blade that slides into a slot (not a square shaft),
    its tip at x, pointing left, centred on y."""
    svg.rect(x, y - 4, length, 8, metal(svg, darken(P.STEEL, 0.1), direction="down"), darken(P.STEEL, 0.65), sw, rx=1)
    svg.rect(x + 3, y - 1.2, length - 7, 2.4, darken(P.STEEL, 0.5), None)


def lever(svg, sw=2.0):
    """Item 16: a recliner lever lying flat: the flat blade that fits the chair's slot, a round
    collar, the chrome bar and its black ball grip."""
    lever_tang(svg, -46, 0, sw)
    svg.path("M-24,-4 L22,-6 L22,6 L-24,4 Z", metal(svg, P.STEEL, 0.55, 0.3, direction="down"), darken(P.STEEL, 0.6), sw)
    svg.circle(-25, 0, 8, metal(svg, P.STEEL), darken(P.STEEL, 0.6), sw)
    svg.circle(-25, 0, 2.6, darken(P.STEEL, 0.5), None)
    svg.circle(33, 0, 14, svg.radial("#5a6470", "#0e1218"), "#05070a", sw)
    depth.glint(svg, 28, -5, 5, 0.7)
    svg.line(-16, -2.5, 20, -3.5, "#ffffff", sw * 0.7, opacity=0.6)


def draw_item(svg, n, sw=2.0):
    """The simple items by number (the panel items 3, 4, 5, 8, 9 are drawn by objects.py)."""
    if n == 1:
        zipper_pull(svg, sw)
    elif n == 2:
        key(svg, P.IRON, length=92, bow="square", bow_r=16, teeth=(12, 6, 10), sw=sw)
    elif n == 6:
        screwdriver(svg, sw)
    elif n == 7:
        key(svg, P.STEEL, length=70, bow="round", bow_r=13, teeth=(8, 5), sw=sw)
    elif n == 10:
        crank_item(svg, sw)
    elif 11 <= n <= 14:
        battery(svg, sw)
    elif n == 15:
        key(svg, P.BRASS, length=74, bow="round", bow_r=15, teeth=(6, 10), sw=sw)
    elif n == 16:
        lever(svg, sw)
    elif n == 17:
        key(svg, "#e0b540", length=100, bow="ornate", bow_r=19, teeth=(14, 8, 12), sw=sw)
    else:
        raise ValueError(n)
