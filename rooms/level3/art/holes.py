"""The four holes h1..h4 in the cabinet's brass plate ("zoom13", and small inside lock1).

Every hole has 17 states. State 1: an empty round recess with a square socket at its centre.
States 2 to 12 and 15 to 17: item 10, the crank, stands in the socket and turns a quarter
round each state (so the hole with the longer run 2..12, 15, 16, 17, 13 keeps turning).
State 13: the crank is out and the enamel disc rises into the recess, its sign still dim.
State 14: finished: the disc shows the hole's card suit. Left to right the holes show club,
diamond, heart, spade: states 4, 3, 2, 1 of the suit dials of boy4."""
from kit import depth, glyphs
from kit.registry import centred, symbol
from kit.svg import darken, lighten

import items
import palette as P

R_OUT, R_IN = 90, 62
SUITS = ["club", "diamond", "heart", "spade"]          # h1..h4, left to right
CRANK_SCALE = 2.1
SIZE = 300


def draw_rosette(svg):
    depth.contact_shadow(svg, 6, 9, R_OUT + 8, R_OUT + 8, 0.4)
    svg.circle(0, 0, R_OUT, svg.grad(lighten(P.BRASS, 0.5), darken(P.BRASS, 0.35)), darken(P.BRASS, 0.65), 3)
    svg.circle(0, 0, R_OUT - 12, None, darken(P.BRASS, 0.3), 2)
    for k in range(8):
        import math
        a = k * math.pi / 4 + math.pi / 8
        svg.circle((R_OUT - 6) * math.cos(a), (R_OUT - 6) * math.sin(a), 2.5, darken(P.BRASS, 0.45), None)
    svg.circle(0, 0, R_IN, svg.grad("#0c0906", "#2a2016"), darken(P.BRASS, 0.7), 2.5)
    svg.circle(0, 0, R_IN + 2, None, lighten(P.BRASS, 0.5), 1.5, opacity=0.5)


def draw_socket(svg):
    svg.rect(-14, -14, 28, 28, "#050403", darken(P.BRASS, 0.2), 2, rx=3)
    depth.inner_shadow_rect(svg, -14, -14, 28, 28, 8, 0.8)


def draw_disc(svg, suit, lit):
    svg.circle(0, 0, R_IN - 4, svg.radial("#fbf6ea", "#d8cdb6") if lit else svg.radial("#6e675c", "#3a352e"), darken(P.CREAM, 0.6), 2)
    glyphs.suit(svg, suit, 0, 2, R_IN * 0.62, sw=2.5, colour=None if lit else "#4a4a4a")
    if lit:
        depth.glint(svg, -22, -24, 14, 0.6)
    depth.inner_shadow_circle(svg, 0, 0, R_IN - 3, 0.55)


def draw_hole(svg, state, suit):
    draw_rosette(svg)
    if state in (13, 14):
        draw_disc(svg, suit, state == 14)
        return
    depth.inner_shadow_circle(svg, 0, 0, R_IN - 1, 0.75)
    draw_socket(svg)
    if state == 1:
        return
    svg.begin("scale(%s)" % CRANK_SCALE)
    items.crank(svg, 1.2, crank_angle(state))
    svg.end()


def crank_angle(state):
    order = list(range(2, 13)) + [15, 16, 17]
    return (order.index(state) % 4) * 90


def hole_symbols():
    """One symbol per hole: the turning pictures are shared, the finished sign is the hole's own."""
    shared = {}
    for s in [1] + list(range(2, 13)) + [15, 16, 17]:
        key = "empty" if s == 1 else "crank%d" % crank_angle(s)
        if key not in shared:
            shared[key] = centred("hole_%s" % key, SIZE, SIZE, draw_hole, s, None)
    names = []
    for i, suit in enumerate(SUITS):
        rising = centred("hole_rising_%s" % suit, SIZE, SIZE, draw_hole, 13, suit)
        done = centred("hole_done_%s" % suit, SIZE, SIZE, draw_hole, 14, suit)
        states = []
        for s in range(1, 18):
            if s == 13:
                art, at = rising
            elif s == 14:
                art, at = done
            else:
                art, at = shared["empty" if s == 1 else "crank%d" % crank_angle(s)]
            states.append({"art": art, "at": at})
        names.append(symbol("Level3Hole%s" % suit.capitalize(), {"states": states, "hit": [-R_OUT, -R_OUT, 2 * R_OUT, 2 * R_OUT]}))
    return names
