"""The mini-puzzles' symbols: the four dial locks shw1, shw2, shw3, shw5 (a brass plate with
four dials s1..s4) and the tile puzzle shw4 (tiles s1..s9). Their class names are their
symbol names, so the room's code stands behind them."""
import glyphs
import scenery as sc
import tiles
from kit.registry import centred, picture, symbol
from kit.svg import OUTLINE, darken, lighten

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
    r = DIAL / 2 - 4
    svg.circle(3, 5, r, "#1e1008", None, opacity=0.4)
    svg.circle(0, 0, r, svg.grad(lighten(sc.BRASS, 0.45), darken(sc.BRASS, 0.35)), darken(sc.BRASS, 0.65), 3)
    for i in range(12):
        import math
        a = i * math.pi / 6
        svg.line((r - 3) * math.cos(a), (r - 3) * math.sin(a), (r - 10) * math.cos(a), (r - 10) * math.sin(a),
                 darken(sc.BRASS, 0.55), 2)
    svg.circle(0, 0, r - 14, svg.radial("#fffaf0", "#d8c9a4"), darken(sc.BRASS, 0.6), 2)
    if kind == "shapes":
        glyphs.shape(svg, glyphs.SHAPE_NAMES[k - 1], 0, 0, r * 0.6, sw=2.5)
    elif kind == "weather":
        glyphs.weather(svg, glyphs.WEATHER_NAMES[k - 1], 0, 0, r * 0.62, sw=2.5)
    elif kind == "numbers":
        glyphs.number(svg, k, 0, 0, r * 0.9)
    elif kind == "dots":
        glyphs.dot_card(svg, k, 0, 0, r * 1.25, 2)


def dial_symbol(kind, count):
    states = []
    for k in range(1, count + 1):
        art, at = centred("dial_%s%d" % (kind, k), DIAL + 8, DIAL + 10, draw_dial, kind, k)
        states.append({"art": art, "at": at})
    h = DIAL / 2
    return symbol("Level2Dial%s" % kind.capitalize(), {"states": states, "hit": [-h, -h, DIAL, DIAL]})


def draw_lock_plate(svg):
    w, h = 680, 250
    svg.rect(-w / 2 + 6, -h / 2 + 10, w, h, "#1e1008", None, opacity=0.35)
    sc.brass_plate(svg, -w / 2, -h / 2, w, h)
    svg.rect(-w / 2 + 24, -h / 2 + 24, w - 48, h - 48, None, darken(sc.BRASS, 0.45), 2, rx=16)
    for x in DIAL_X:
        svg.circle(x, 0, DIAL / 2 + 4, darken(sc.BRASS, 0.4), darken(sc.BRASS, 0.7), 2)
    # the bolt between the plate and the wood it locks
    svg.rect(-40, h / 2 - 8, 80, 22, svg.grad(lighten(sc.BRASS, 0.2), darken(sc.BRASS, 0.4), "down"), darken(sc.BRASS, 0.7), 2, rx=4)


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
