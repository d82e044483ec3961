"""The mini-puzzles' symbols: the four dial locks shw1, shw2, shw3, shw5 (a brass plate with
four dials s1..s4) and the tile puzzle shw4 (tiles s1..s9). Their class names are their
symbol names, so the room's code stands behind them."""
import math

import parts
import scenery as sc
import tiles
from kit import look as L
from kit.registry import centred, picture, symbol
from kit.svg import darken, lighten

DIAL = 130
PLATE_W = 680    # the lock plate's width
DIAL_X = [-225, -75, 75, 225]
LOCKS = {
    "shw1": ("shapes", 4),
    "shw2": ("weather", 4),
    "shw3": ("numbers", 10),
    "shw5": ("dots", 10),
}


def draw_dial(svg, kind, k):
    """A turning dial: a knurled brass ring around an ivory face with the picture of state k."""
    r = DIAL / 2 - 4
    L.drop_shadow(svg, L.circle_d(0, 0, r), 3, 5, 4, 0.5)
    svg.circle(0, 0, r, svg.grad(lighten(sc.BRASS, 0.5), darken(sc.BRASS, 0.4)), darken(sc.BRASS, 0.65), 3)
    for i in range(36):
        a = i * math.pi / 18
        svg.line((r - 2) * math.cos(a), (r - 2) * math.sin(a), (r - 9) * math.cos(a), (r - 9) * math.sin(a),
                 darken(sc.BRASS, 0.5), 2)
    face = L.circle_d(0, 0, r - 13)
    svg.path(face, svg.radial("#fffcf2", "#d8c9a4"), darken(sc.BRASS, 0.6), 2)
    L.inner_shade(svg, face, depth=5, opacity=0.35)
    parts.dial_glyph(svg, kind, k, 0, 0, r - 13, 2.4)
    L.sheen(svg, L.ellipse_d(-14, -26, 26, 12), 0.35, "down")


def dial_symbol(kind, count):
    states = []
    for k in range(1, count + 1):
        art, at = centred("dial_%s%d" % (kind, k), DIAL + 8, DIAL + 10, draw_dial, kind, k)
        states.append({"art": art, "at": at})
    h = DIAL / 2
    return symbol("Level2Dial%s" % kind.capitalize(), {"states": states, "hit": [-h, -h, DIAL, DIAL]})


def draw_lock_plate(svg):
    """The lock's brass plate with four round wells for its dials, a pointer over each."""
    w, h = PLATE_W, 250
    L.drop_shadow(svg, L.rect_d(-w / 2, -h / 2, w, h, 24), 6, 10, 8, 0.5)
    sc.brass_plate(svg, -w / 2, -h / 2, w, h)
    svg.rect(-w / 2 + 22, -h / 2 + 22, w - 44, h - 44, None, darken(sc.BRASS, 0.45), 2, rx=16)
    svg.rect(-w / 2 + 24, -h / 2 + 24, w - 44, h - 44, None, lighten(sc.BRASS, 0.45), 1.2, rx=16, opacity=0.7)
    for x in DIAL_X:
        L.hole(svg, L.circle_d(x, 0, DIAL / 2 + 2), darken(sc.BRASS, 0.6), depth=8, lip=lighten(sc.BRASS, 0.6))
        svg.poly([(x - 8, -h / 2 + 8), (x + 8, -h / 2 + 8), (x, -h / 2 + 20)], darken(sc.BRASS, 0.55), None)


def dial_lock_symbols():
    plate, pat = centred("lock_plate", 700, 290, draw_lock_plate)
    for name, (kind, count) in LOCKS.items():
        dial = dial_symbol(kind, count)
        symbol(name, {"art": plate, "at": pat,
                      "children": [{"name": "s%d" % (i + 1), "symbol": dial, "x": x, "y": 0} for i, x in enumerate(DIAL_X)]})


TILE_STEP = 133


def tile_puzzle_symbol():
    states = []
    for k in range(1, 10):
        art = picture("tile%d" % k, tiles.PIECE, tiles.PIECE, tiles.draw_piece, k)
        states.append({"art": art, "at": [-tiles.PIECE / 2, -tiles.PIECE / 2]})
    h = TILE_STEP / 2
    tile = symbol("Level2Tile", {"states": states, "hit": [-h, -h, TILE_STEP, TILE_STEP]})
    children = []
    for k in range(1, 10):
        col, row = (k - 1) % 3, (k - 1) // 3
        children.append({"name": "s%d" % k, "symbol": tile, "x": (col - 1) * TILE_STEP, "y": (row - 1) * TILE_STEP})
    return symbol("shw4", {"children": children})
