"""The dial pictures of room 3's three locks, and the small copies of the two drawer locks
that the sideboard shows from afar.

- boy1 (drawer table1): four number drums; state k shows the digit k, state 10 shows 0.
- boy4 (drawer table3): four enamel knobs; states 1..4 show spade, heart, diamond, club.
- boy2 (item 4's case): three shape windows; states 1..4 show circle, triangle, square, star.
"""
from kit import depth, glyphs
from kit.svg import darken, lighten

import objects
import palette as P

DIGIT_INK = "#1d2633"


def digit_of(state):
    return state % 10


def drum(svg, state, w=96, h=150, sw=1.0):
    """A number drum in its window: the digit of `state` in the middle, its neighbours rolling away."""
    svg.rect(-w / 2 - 8 * sw, -h / 2 - 8 * sw, w + 16 * sw, h + 16 * sw, svg.grad("#10151c", "#3a4452"), "#0a0d12", 2 * sw, rx=10 * sw)
    svg.rect(-w / 2, -h / 2, w, h, svg.grad("#b9b2a2", "#fbf7ec", "down",
                                            stops=[(0, "#8f8878"), (0.3, "#f6f1e4"), (0.55, "#fffdf6"), (1, "#8f8878")]),
             "#0a0d12", 1.5 * sw, rx=6 * sw)
    gh = h * 0.46
    glyphs.number(svg, digit_of(state), 0, 0, gh, colour=DIGIT_INK, sw=gh * 0.14)
    for dy, n in ((-1, state - 1), (1, state + 1)):
        n = (n - 1) % 10 + 1
        svg.begin("translate(0,%s) scale(1,0.42)" % (dy * h * 0.39))
        glyphs.number(svg, digit_of(n), 0, 0, gh * 0.9, colour=DIGIT_INK, sw=gh * 0.12)
        svg.end()
    svg.rect(-w / 2, -h / 2, w, h * 0.32, depth.alpha_linear(svg, "#1a1f26", 0.8, 0.1), None, rx=6 * sw)
    svg.rect(-w / 2, h * 0.18, w, h * 0.32, depth.alpha_linear(svg, "#1a1f26", 0.1, 0.8), None, rx=6 * sw)
    depth.highlight(svg, -w / 2 + 6 * sw, -h / 2 + 4 * sw, w * 0.3, h - 8 * sw, 0.25, rx=4 * sw, direction="right")


def suit_knob(svg, state, r=62, sw=1.0):
    """An enamel knob with a card suit, in a knurled steel ring."""
    import math
    depth.contact_shadow(svg, 5 * sw, 8 * sw, r + 10 * sw, r + 10 * sw, 0.45)
    svg.circle(0, 0, r, svg.grad(lighten(P.STEEL, 0.45), darken(P.STEEL, 0.4)), darken(P.STEEL, 0.65), 2.5 * sw)
    for k in range(24):
        a = k * math.pi / 12
        svg.line((r - 2) * math.cos(a), (r - 2) * math.sin(a), (r - 9 * sw) * math.cos(a), (r - 9 * sw) * math.sin(a),
                 darken(P.STEEL, 0.5), 2 * sw)
    svg.circle(0, 0, r - 13 * sw, svg.radial("#fffdf6", "#ddd3bd"), darken(P.STEEL, 0.6), 2 * sw)
    glyphs.suit(svg, glyphs.SUIT_NAMES[state - 1], 0, 2 * sw, (r - 13 * sw) * 0.66, sw=2 * sw)
    depth.glint(svg, -r * 0.35, -r * 0.4, r * 0.22, 0.7)
    svg.poly([(0, -r - 14 * sw), (-8 * sw, -r - 26 * sw), (8 * sw, -r - 26 * sw)], P.CORAL, darken(P.CORAL, 0.5), 1.5 * sw)


def shape_window(svg, state, w=92, sw=1.0):
    """A square window in the case's lock showing one of the four shapes on a cream tile."""
    svg.rect(-w / 2 - 6 * sw, -w / 2 - 6 * sw, w + 12 * sw, w + 12 * sw, svg.grad("#0e1216", "#3a424c"), "#07090c", 2 * sw, rx=10 * sw)
    svg.rect(-w / 2, -w / 2, w, w, svg.grad("#fffaf0", "#ddd2ba"), "#07090c", 1.5 * sw, rx=6 * sw)
    glyphs.shape(svg, objects.BOY2_SHAPES[state - 1], 0, 0, w * 0.36, sw=2 * sw)
    depth.highlight(svg, -w / 2 + 3 * sw, -w / 2 + 3 * sw, w - 6 * sw, w * 0.3, 0.35, rx=4 * sw)


def lock_plate(svg, w, h, metal=P.BRASS, sw=1.0):
    depth.cast_shadow(svg, -w / 2, -h / 2, w, h, 0.45, rx=18 * sw)
    svg.rect(-w / 2, -h / 2, w, h, svg.grad(lighten(metal, 0.45), darken(metal, 0.3)), darken(metal, 0.62), 2.5 * sw, rx=18 * sw)
    svg.rect(-w / 2 + 14 * sw, -h / 2 + 14 * sw, w - 28 * sw, h - 28 * sw, None, darken(metal, 0.4), 1.5 * sw, rx=12 * sw)
    depth.highlight(svg, -w / 2 + 6 * sw, -h / 2 + 5 * sw, w - 12 * sw, h * 0.3, 0.35, rx=14 * sw)
    for sx in (-w / 2 + 26 * sw, w / 2 - 26 * sw):
        for sy in (-h / 2 + 26 * sw, h / 2 - 26 * sw):
            svg.circle(sx, sy, 5 * sw, darken(metal, 0.15), darken(metal, 0.6), 1.2 * sw)
            svg.line(sx - 3 * sw, sy - 3 * sw, sx + 3 * sw, sy + 3 * sw, darken(metal, 0.6), 1 * sw)


# Full-size plates of boy1 and boy4, in the units of their views.
DIAL_X = [-225, -75, 75, 225]
PLATE_W, PLATE_H = 700, 250


def draw_lock_plate(svg):
    lock_plate(svg, PLATE_W, PLATE_H)


def mini_lock(svg, kind, states, w=200):
    """The plate of a drawer lock seen from afar with its dials at the given states."""
    s = w / float(PLATE_W)
    svg.begin("scale(%s)" % s)
    lock_plate(svg, PLATE_W, PLATE_H, sw=1.6)
    for x, st in zip(DIAL_X, states):
        svg.begin("translate(%s,0)" % x)
        if kind == "digits":
            drum(svg, st, sw=1.6)
        else:
            suit_knob(svg, st, sw=1.6)
        svg.end()
    svg.end()
