"""Room 4's twenty-one items, each drawn centred on (0, 0) in a box of about 110 x 110 units
(scale with a transform). The same drawing serves the pick-up in its view, the icon on the bar
and the small copies; the eight close-up items are their close-up objects scaled down."""
import math

import objects
import signs
from common import BRASS, COPPER, INK, OAK, STEEL, metal
from kit import depth as D
from kit import paths as P
from kit.svg import darken, lighten

# How much each close-up object is scaled to make its item picture, per state.
OBJECT_SCALE = {2: {1: 0.26, 2: 0.24}, 4: {1: 0.24, 2: 0.2, 3: 0.2, 4: 0.19, 5: 0.24}, 5: {1: 0.3, 2: 0.17},
                10: {1: 0.3, 2: 0.24}, 13: {1: 0.22, 2: 0.22, 3: 0.22, 4: 0.22}, 16: {1: 0.28, 2: 0.27, 3: 0.23, 4: 0.2, 5: 0.18, 6: 0.18},
                17: {1: 0.34, 2: 0.18}, 19: {1: 0.25, 2: 0.23}}
OBJECT_SHIFT = {4: {2: (0, 24), 3: (0, 24), 4: (0, 18)}, 2: {2: (0, 14)}, 19: {2: (0, 14)}, 16: {k: (0, 0) for k in range(1, 7)},
                13: {k: (0, 8) for k in range(1, 5)}, 10: {1: (0, -6), 2: (-20, -6)}}


def screwdriver(svg):
    svg.begin("rotate(-8)")
    D.contact_shadow(svg, 0, 14, 56, 7, 0.5)
    svg.rect(-4, -3.5, 50, 7, metal(svg, STEEL, 0.45), darken(STEEL, 0.65), 1.5, rx=2)
    svg.poly([(44, -3.5), (54, -2), (54, 2), (44, 3.5)], metal(svg, STEEL, 0.3), darken(STEEL, 0.65), 1.5)
    svg.rect(-12, -7, 10, 14, metal(svg, BRASS, 0.4), darken(BRASS, 0.6), 1.5, rx=2)
    handle = P.rect_d(-54, -10, 44, 20, 8)
    svg.path(handle, svg.grad("#e86a4a", "#9a2a1a", "down"), "#5a140a", 2)
    for y in (-4, 2):
        svg.line(-48, y, -16, y, "#f49a80", 2, opacity=0.6)
    D.gloss(svg, handle, 0.45, "down")
    svg.end()


def winding_key(svg):
    fill = metal(svg, BRASS, 0.45)
    out = darken(BRASS, 0.6)
    svg.rect(-6, -4, 52, 8, fill, out, 1.8, rx=2)
    svg.rect(40, -9, 14, 18, fill, out, 2, rx=2)
    svg.rect(44, -4, 6, 8, "#2a1a0c", None)
    for sy in (-1, 1):
        d = "M-4,0 C-20,%d -54,%d -50,%d C-46,%d -20,%d -4,0 Z" % (sy * 6, sy * 44, sy * 8, sy * 2, sy * 2)
        svg.path(d, fill, out, 2)
    svg.circle(-6, 0, 9, fill, out, 2)
    D.gloss(svg, P.circle_d(-6, 0, 9), 0.5)


def bulb(svg, lit=False):
    """An upright bulb: glass globe above a brass screw base ending at y 0."""
    glass = "M-14,-40 C-14,-52 -34,-62 -34,-84 C-34,-106 -18,-118 0,-118 C18,-118 34,-106 34,-84 C34,-62 14,-52 14,-40 Z"
    if lit:
        D.glow(svg, 0, -84, 72, "#ffd070", 0.85)
    svg.path(glass, "#fff3c0" if lit else "#dcebe2", darken("#a8c8b8", 0.55), 2, opacity=0.95 if lit else 0.88)
    svg.path("M-8,-44 L-8,-70 L-4,-84 L0,-70 L4,-84 L8,-70 L8,-44", None, "#ffb030" if lit else "#7a6a50", 2.5 if lit else 1.8)
    D.gloss(svg, glass, 0.5)
    D.shine(svg, -20, -96, -22, -78, 4, 0.7)
    for k in range(4):
        svg.rect(-15, -40 + k * 9, 30, 8, metal(svg, BRASS, 0.45), darken(BRASS, 0.6), 1.5, rx=3)
    svg.poly([(-9, -4), (9, -4), (4, 2), (-4, 2)], "#3a3a30", None)


def bulb_lying(svg):
    D.contact_shadow(svg, 4, 30, 50, 8, 0.55)
    svg.begin("translate(-8,4) rotate(-72) scale(0.82)")
    svg.begin("translate(0,64)")
    bulb(svg)
    svg.end()
    svg.end()


def drawer_handle(svg):
    fill = metal(svg, BRASS, 0.45)
    out = darken(BRASS, 0.6)
    D.contact_shadow(svg, 0, 22, 50, 6, 0.45)
    for x in (-36, 36):
        svg.rect(x - 9, -4, 18, 22, fill, out, 1.8, rx=4)
        svg.circle(x, 12, 3, darken(BRASS, 0.5), None)
    d = "M-40,0 C-40,-30 40,-30 40,0 L30,0 C30,-18 -30,-18 -30,0 Z"
    svg.path(d, fill, out, 2)
    D.gloss(svg, d, 0.5, "down")


def crank(svg):
    steel = metal(svg, STEEL, 0.4)
    out = darken(STEEL, 0.65)
    D.contact_shadow(svg, 0, 30, 52, 7, 0.45)
    svg.rect(-48, -8, 20, 16, steel, out, 2, rx=2)
    svg.rect(-44, -4, 12, 8, "#1a1a18", None)
    svg.rect(-30, -6, 66, 12, steel, out, 2, rx=5)
    svg.rect(30, -8, 12, 30, steel, out, 2, rx=4)
    knob = P.rect_d(27, 14, 18, 30, 8)
    svg.path(knob, svg.grad(lighten(OAK, 0.3), darken(OAK, 0.35)), darken(OAK, 0.6), 2)
    D.gloss(svg, knob, 0.4)


def spanner(svg):
    D.contact_shadow(svg, 4, 34, 48, 7, 0.45)
    signs.tool(svg, "wrench", 0, 4, 62, 2)


def battery(svg, lying=False):
    if lying:
        svg.begin("rotate(-90)")
    body = P.rect_d(-32, -36, 64, 78, 6)
    svg.path(body, svg.grad("#3f6a8a", "#1f3a50", "right"), INK, 2)
    svg.rect(-32, -6, 64, 24, "#e0b43a", None)
    svg.poly([(-4, -2), (6, -2), (0, 8), (8, 8), (-6, 16), (0, 6), (-8, 6)], "#1f3a50", None)
    svg.rect(-32, -36, 64, 10, metal(svg, STEEL, 0.3), INK, 1.5, rx=3)
    for x, c in ((-16, COPPER), (16, STEEL)):
        svg.rect(x - 6, -46, 12, 11, metal(svg, c, 0.4), darken(c, 0.6), 1.5, rx=2)
        svg.rect(x - 8, -50, 16, 5, metal(svg, c, 0.3), darken(c, 0.6), 1.2, rx=2)
    D.gloss(svg, body, 0.35, "right")
    if lying:
        svg.end()


def small_key(svg, in_lock=False):
    fill = metal(svg, COPPER, 0.45)
    out = darken(COPPER, 0.6)
    if in_lock:
        # only its bow shows, standing out of the keyhole
        svg.rect(-4, -30, 8, 30, fill, out, 1.8, rx=2)
        svg.circle(0, -44, 16, fill, out, 2)
        svg.circle(0, -44, 7, "#2a1a0c", None)
        return
    D.contact_shadow(svg, 0, 16, 44, 6, 0.45)
    svg.rect(-14, -4, 58, 8, fill, out, 1.8, rx=2)
    svg.rect(30, 2, 7, 12, fill, out, 1.5)
    svg.rect(40, 2, 6, 8, fill, out, 1.5)
    svg.circle(-28, 0, 17, fill, out, 2)
    svg.circle(-28, 0, 7, "#2a1a0c", None)
    D.gloss(svg, P.circle_d(-28, 0, 17), 0.5)


def exit_key(svg):
    fill = metal(svg, "#d8b24a", 0.45)
    out = darken("#b8902a", 0.6)
    D.contact_shadow(svg, 4, 20, 52, 7, 0.5)
    svg.rect(-16, -5, 64, 10, fill, out, 2, rx=3)
    svg.path("M36,4 L36,20 L42,20 L42,14 L48,14 L48,4 Z", fill, out, 2)
    svg.rect(22, 4, 6, 10, fill, out, 1.5)
    svg.circle(-32, 0, 20, fill, out, 2.5)
    for k in range(4):
        a = math.pi / 4 + k * math.pi / 2
        svg.circle(-32 + 19 * math.cos(a), 19 * math.sin(a), 7, fill, out, 2)
    svg.circle(-32, 0, 9, "#1a2a1e", out, 1.5)
    svg.rect(-14, -8, 8, 16, fill, out, 1.5, rx=2)
    D.gloss(svg, P.circle_d(-32, 0, 20), 0.5)


def gear(svg, r=46, teeth=12, phase=0.0, colour=BRASS, hole=True):
    """A spur gear centred on (0, 0); phase turns it by a fraction of one tooth."""
    pts = []
    for k in range(teeth):
        base = (k + phase) * 2 * math.pi / teeth
        for da, rr in ((-0.34, r * 0.82), (-0.2, r), (0.2, r), (0.34, r * 0.82)):
            a = base + da * 2 * math.pi / teeth
            pts.append((rr * math.cos(a), rr * math.sin(a)))
    d = P.poly_d(pts)
    inner = " ".join(P.circle_d(math.cos(a) * r * 0.48, math.sin(a) * r * 0.48, r * 0.16)
                     for a in [(j + phase / teeth * 4) * math.pi / 2 + math.pi / 4 for j in range(4)])
    svg.path(d + " " + inner, metal(svg, colour, 0.42), darken(colour, 0.62), max(1.2, r * 0.04), evenodd=True)
    svg.circle(0, 0, r * 0.7, None, darken(colour, 0.35), max(1, r * 0.03))
    svg.circle(0, 0, r * 0.2, metal(svg, lighten(colour, 0.1), 0.3), darken(colour, 0.6), max(1, r * 0.03))
    if hole:
        s = r * 0.08
        svg.rect(-s, -s, 2 * s, 2 * s, "#1a140c", None)
    D.gloss(svg, P.circle_d(0, 0, r * 0.9), 0.3)


def loose_gear(svg):
    D.contact_shadow(svg, 4, 40, 50, 8, 0.5)
    gear(svg, 44)


SMALL = {1: screwdriver, 3: winding_key, 11: drawer_handle, 12: crank, 14: spanner, 20: exit_key, 21: loose_gear}


def draw_item(svg, n, state=1, lying=False, in_lock=False):
    if n in objects.DRAWINGS:
        s = OBJECT_SCALE[n][state]
        dx, dy = OBJECT_SHIFT.get(n, {}).get(state, (0, 0))
        if n == 16:
            # centre the slide box and its lid, however far the lid has slid
            dx = -s * (objects.LID_STEPS[state] - 160) / 2
        svg.begin("translate(%s,%s) scale(%s)" % (dx, dy, s))
        objects.draw_object(svg, n, state)
        svg.end()
    elif n in (6, 7, 8, 9):
        bulb_lying(svg)
    elif n == 15:
        if not lying:
            D.contact_shadow(svg, 0, 44, 40, 6, 0.5)
        battery(svg, lying)
    elif n == 18:
        small_key(svg, in_lock)
    else:
        SMALL[n](svg)


def pickup_symbol(n):
    """thingN: the item as it lies in its view; touch area 110 x 110 (place it at scale 0.8 or more)."""
    from kit.registry import centred, symbol
    art, at = centred("item%d" % n, 130, 130, draw_item, n)
    return symbol("Level4Thing%d" % n, {"art": art, "at": at, "hit": [-55, -55, 110, 110]})


def pickup(n, x, y, scale=1.0, **extra):
    d = {"name": "thing%d" % n, "symbol": pickup_symbol(n), "x": round(x, 2), "y": round(y, 2)}
    if scale != 1.0:
        d["scale"] = round(scale, 4)
    d.update(extra)
    return d
