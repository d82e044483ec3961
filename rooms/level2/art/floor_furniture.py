"""The elements of the floor level: the table's drawers (and the middle drawer from close
by), the chest's drawers, the puzzle box, the television and the two doors. Each has an
interactive symbol for its close-up and, where the main view or the exit corner shows it
again, a copy with the same pictures and no pick-ups. Their bodies that never change (the
table, the chest, the stand, the door frame) are scene pieces (layout.py)."""
import math

import glyphs
import items
import layout as lay
import parts
import puzzles
import scenery as sc
import tiles
from kit import depth as D
from kit import look as L
from kit.registry import centred, picture, symbol
from kit.svg import OUTLINE, darken, lighten
from parts import pickup

CODES = {"shapes": (3, 4, 1, 2), "weather": (2, 1, 3, 4), "numbers": (10, 6, 4, 8), "dots": (4, 6, 10, 8)}


# --- the table's drawers (zoom24; copies in the main view) ---------------------------------------
TABLE_OPENING = (lay.TABLE_DRAWER[0] + 8, lay.TABLE_DRAWER[1] + 8)
TABLE_ITEMS = {"tab1": ("left", 1), "tab2": ("middle", 11), "tab3": ("right", 8)}
TABLE_PLATES = {"left": "shapes", "right": "numbers", "middle": None}


def table_drawer_symbol(kind, item, interactive):
    w, h = lay.TABLE_DRAWER
    ow, oh = TABLE_OPENING
    plate = TABLE_PLATES[kind]
    code = CODES[plate] if plate else None
    middle = kind == "middle"      # the one drawer without a lock: it opens by its knob, once the knob is on
    closed, opened = parts.drawer_arts("table_drawer_%s" % kind, w, h, ow, oh, plate, code=code,
                                       knob="socket" if middle else None, open_knob="knob" if middle else None)
    if middle:
        knobbed = centred("table_drawer_middle_knob", w + 4, h + 4, parts.drawer_front, w, h, None, (1, 1, 1, 1), "knob")
        states = [closed, dict_count(knobbed, 3), opened]
        open_state = 5
    else:
        states = [closed, opened]
        open_state = 2
    children = []
    if interactive:
        children.append(pickup(item, 0, parts.drawer_floor_y(h, oh), 0.8, **{"in": open_state}))
    return symbol("Level2TableDrawer%s%s" % (kind.capitalize(), "" if interactive else "Copy"),
                  {"states": [s if isinstance(s, dict) else {"art": s[0], "at": s[1]} for s in states],
                   "children": children})


def dict_count(art, count):
    return {"art": art[0], "at": art[1], "count": count}


def table_symbol(interactive):
    """The table's three drawers at their places (the table itself is in the picture behind)."""
    children = []
    for name, x in lay.TABLE_DRAWERS.items():
        kind, item = TABLE_ITEMS[name]
        children.append({"name": name, "symbol": table_drawer_symbol(kind, item, interactive), "x": x,
                         "y": lay.TABLE_DRAWER_Y})
    return symbol("Level2Table" + ("" if interactive else "Copy"), {"children": children})


# --- the middle drawer from close by (zoom14): its knob goes on, it slides out ---------------------
NEAR_SCALE = 4.18      # the drawer's size here against the table's own units (the close-up's zoom)


def corner_fan(svg, cx, cy, r, start):
    """A quarter fan of inlaid light and dark veneer in a corner; start: its first angle, degrees."""
    for k in range(6):
        a0, a1 = math.radians(start + k * 15), math.radians(start + (k + 1) * 15)
        pts = [(cx, cy), (cx + r * math.cos(a0), cy + r * math.sin(a0)), (cx + r * math.cos(a1), cy + r * math.sin(a1))]
        svg.poly(pts, lighten(sc.WOOD_LIGHT, 0.32) if k % 2 else darken(sc.WOOD_LIGHT, 0.12), None, opacity=0.85)
    a0, a1 = math.radians(start), math.radians(start + 90)
    svg.path("M%.1f,%.1f L%.1f,%.1f A%.1f,%.1f 0 0 1 %.1f,%.1f Z" % (
        cx, cy, cx + r * math.cos(a0), cy + r * math.sin(a0), r, r, cx + r * math.cos(a1), cy + r * math.sin(a1)),
        None, darken(sc.WOOD, 0.3), 2)


def near_front(svg, w, h):
    """The middle drawer's front as its close-up shows it: the drawer front with its knob's
    empty rosette, and the cabinet-maker's finish: a cock-bead round the edge, a line of pale
    stringing inside the panel with a fan inlaid in each corner, dovetails at its ends."""
    parts.drawer_front(svg, w, h, None, (1, 1, 1, 1), "socket")
    svg.rect(-w / 2 + 5, -h / 2 + 5, w - 10, h - 10, None, lighten(sc.WOOD_LIGHT, 0.3), 3, rx=8, opacity=0.55)
    svg.rect(-w / 2 + 9, -h / 2 + 9, w - 18, h - 18, None, darken(sc.WOOD_LIGHT, 0.45), 1.5, rx=6, opacity=0.8)
    m = min(w, h) * 0.08 + 22
    x0, y0, x1, y1 = -w / 2 + m, -h / 2 + m, w / 2 - m, h / 2 - m
    svg.rect(x0, y0, x1 - x0, y1 - y0, None, "#f0dcb4", 3, rx=4, opacity=0.75)
    svg.rect(x0 + 5, y0 + 5, x1 - x0 - 10, y1 - y0 - 10, None, darken(sc.WOOD, 0.25), 1.2, rx=3, opacity=0.6)
    fan = min(w, h) * 0.16
    for cx, cy, start in ((x0 + 5, y0 + 5, 0), (x1 - 5, y0 + 5, 90), (x1 - 5, y1 - 5, 180), (x0 + 5, y1 - 5, 270)):
        corner_fan(svg, cx, cy, fan, start)
    for side in (-1, 1):        # the dovetails' ends showing on the front's edges
        for k in range(4):
            y = -h / 2 + h * (0.14 + k * 0.24)
            x = side * (w / 2 - 2)
            svg.poly([(x, y), (x - side * 14, y + 6), (x - side * 14, y + h * 0.12 - 6), (x, y + h * 0.12)],
                     darken(sc.WOOD_LIGHT, 0.18), darken(sc.WOOD_LIGHT, 0.45), 1.2, opacity=0.8)


def table_near_symbol():
    w, h = lay.TABLE_DRAWER[0] * NEAR_SCALE, lay.TABLE_DRAWER[1] * NEAR_SCALE
    ow, oh = TABLE_OPENING[0] * NEAR_SCALE, TABLE_OPENING[1] * NEAR_SCALE
    front, fat = centred("table_near_front", w + 8, h + 8, near_front, w, h)
    knob_r = min(w, h) * 0.085
    knob_art, kat = centred("table_near_knob", knob_r * 4, knob_r * 4, lambda s: sc.drawer_knob(s, 0, 0, knob_r))

    def inside(svg, depth):
        # the drawer's inside showing above its front as it comes out (depth 0..1)
        top = -oh / 2
        bottom = top + oh * 0.42 * depth
        win = L.rect_d(-ow / 2, top, ow, bottom - top)
        L.clip(svg, win)
        svg.path(win, "#140a04", None)
        floor = [(-ow * 0.4, top + (bottom - top) * 0.35), (ow * 0.4, top + (bottom - top) * 0.35), (ow * 0.47, bottom),
                 (-ow * 0.47, bottom)]
        svg.poly(floor, svg.grad(darken(sc.WOOD_LIGHT, 0.35), lighten(sc.WOOD_LIGHT, 0.1), "down"), None)
        items_y = top + (bottom - top) * 0.7
        parts.painted_items(svg, [(11, 0, items_y, 2.2 * depth + 0.6)])
        svg.rect(-ow / 2, top, ow, (bottom - top) * 0.4, D.alpha_linear(svg, "#000000", 0.7, 0.0), None)
        svg.end()
    inside_half = centred("table_near_inside1", ow, oh, inside, 0.5)
    inside_full = centred("table_near_inside2", ow, oh, inside, 1.0)
    ky = h * 0.26
    drawer = symbol("Level2TableNearDrawer", {
        "states": 4,
        "children": [
            {"name": "inside", "symbol": symbol("Level2TableNearInside1", {"art": inside_half[0], "at": inside_half[1]}),
             "in": 3},
            {"name": "inside", "symbol": symbol("Level2TableNearInside2", {"art": inside_full[0], "at": inside_full[1]}),
             "in": 4},
            {"name": "front", "symbol": symbol("Level2TableNearFront", {"art": front, "at": fat}),
             "keys": [{"state": 2, "y": 0, "scale": 1.0}, {"state": 3, "y": oh * 0.22, "scale": 1.03},
                      {"state": 4, "y": oh * 0.46, "scale": 1.06}]},
            {"name": "knob", "symbol": symbol("Level2TableNearKnob", {"art": knob_art, "at": kat}), "x": 0, "y": ky,
             "in": [2, 4], "keys": [{"state": 2, "y": ky}, {"state": 3, "y": ky * 1.03 + oh * 0.22},
                                    {"state": 4, "y": ky * 1.06 + oh * 0.46}]},
        ]})
    return symbol("Level2TableNear", {"children": [{"name": "tab2", "symbol": drawer, "x": 0, "y": 0}]}), ky


# --- the chest of drawers: des1 (upper), des2 (lower) ------------------------------------------
CHEST_CONTENTS = {1: [(2, -110, 0.9), (3, 110, 0.9)], 2: [(16, 0, 0.9)]}
CHEST_PLATES = {1: "weather", 2: "dots"}
CHEST_PULL = 0.45   # an open chest drawer comes out less than the table's: its front stops above the drawer below


def chest_drawer_symbol(which, interactive):
    w, h = lay.CHEST_DRAWER
    ow, oh = lay.CHEST_OPENING
    plate = CHEST_PLATES[which]
    y = parts.drawer_floor_y(h, oh, CHEST_PULL)
    contents = [(n, x, y, s) for n, x, s in CHEST_CONTENTS[which]]
    closed, empty = parts.drawer_arts("chest_drawer%d" % which, w, h, ow, oh, plate, code=CODES[plate], pull=CHEST_PULL)
    _, full = parts.drawer_arts("chest_drawer%d" % which, w, h, ow, oh, plate, code=CODES[plate], contents=contents,
                                pull=CHEST_PULL)
    if interactive:
        children = [pickup(n, x, y, s, **{"in": 2}) for n, x, y, s in contents]
        states = [closed, empty, empty]
    else:
        children = []
        states = [closed, full, empty]
    return symbol("Level2ChestDrawer%d%s" % (which, "" if interactive else "Copy"),
                  {"states": parts.symbol_states(states), "children": children})


# --- the puzzle box on the chest (zoom12 from afar, zoom13 close by) -----------------------------
BOX_W = 760
BOX_TOP, BOX_BODY, BOX_BOTTOM = -300, -190, 252     # its lid's top, where the body begins, its bottom
PANEL = (-200, -170, 400)                           # the square front panel: x, y, size
BOX_ITEMS = [(9, -130, -262, 1.25), (10, 135, -258, 1.25)]


def draw_box(svg, state, contents=(), scrambled=False):
    w = BOX_W
    D.contact_shadow(svg, 30, BOX_BOTTOM + 4, w * 0.56, 22, 0.6)
    if state >= 3:
        # the lid stands open on its hinges at the back: its lined inside faces us
        lid = L.poly_d([(-w / 2 + 40, BOX_TOP - 300), (w / 2 - 40, BOX_TOP - 300), (w / 2 - 6, BOX_TOP + 4),
                        (-w / 2 + 6, BOX_TOP + 4)])
        sc.wood_face(svg, lid, sc.WOOD, "down", sw=2.5)
        lining = L.poly_d([(-w / 2 + 78, BOX_TOP - 270), (w / 2 - 78, BOX_TOP - 270), (w / 2 - 40, BOX_TOP - 12),
                           (-w / 2 + 40, BOX_TOP - 12)])
        svg.path(lining, svg.grad("#6a2a3a", "#3a1420", "down"), darken(sc.WOOD, 0.5), 2)
        L.weave(svg, lining, "#000000", 0.18, step=5)
        L.inner_shade(svg, lining, depth=10, opacity=0.5)
        # the open top: the box's dark inside between its rims
        cavity = L.poly_d([(-w / 2 + 22, BOX_TOP + 10), (w / 2 - 22, BOX_TOP + 10), (w / 2 - 6, BOX_BODY - 6),
                           (-w / 2 + 6, BOX_BODY - 6)])
        rim = L.poly_d([(-w / 2, BOX_TOP), (w / 2, BOX_TOP), (w / 2 + 8, BOX_BODY), (-w / 2 - 8, BOX_BODY)])
        sc.wood_face(svg, rim, sc.WOOD_LIGHT, "down", sw=2.5)
        L.hole(svg, cavity, "#1e0c10", depth=14, lip=None, outline=OUTLINE, sw=2)
        parts.painted_items(svg, contents)
    else:
        top = L.poly_d([(-w / 2, BOX_TOP), (w / 2, BOX_TOP), (w / 2 + 8, BOX_BODY - 40), (-w / 2 - 8, BOX_BODY - 40)])
        sc.wood_face(svg, top, sc.WOOD_LIGHT, "down", sw=2.5)
        svg.rect(-w / 2 + 90, BOX_TOP + 16, w - 180, 54, None, darken(sc.WOOD_LIGHT, 0.35), 2, rx=6)
        svg.rect(-w / 2 + 96, BOX_TOP + 22, w - 192, 42, None, lighten(sc.WOOD_LIGHT, 0.3), 1.5, rx=4, opacity=0.6)
        edge = L.rect_d(-w / 2 - 10, BOX_BODY - 40, w + 20, 42, 6)
        sc.wood_face(svg, edge, sc.WOOD, "down", sw=2.5)
    body = L.rect_d(-w / 2, BOX_BODY, w, BOX_BOTTOM - BOX_BODY, 6)
    sc.wood_face(svg, body, sc.WOOD, "diag", sw=3)
    for x in (-w / 2 + 14, w / 2 - 44):
        band = L.rect_d(x, BOX_BODY + 12, 30, BOX_BOTTOM - BOX_BODY - 24, 3)
        svg.path(band, svg.grad(lighten(sc.BRASS, 0.3), darken(sc.BRASS, 0.4), "right"), darken(sc.BRASS, 0.6), 1.5)
    svg.rect(-w / 2, BOX_BODY, w, 18, D.alpha_linear(svg, "#000000", 0.45, 0.0), None)
    px, py, ps = PANEL
    cx, cy = px + ps / 2, py + ps / 2
    if state == 1:
        sc.brass_plate(svg, px, py, ps, ps)
        svg.rect(px + 30, py + 30, ps - 60, ps - 60, None, darken(sc.BRASS, 0.45), 2, rx=12)
        for k in range(12):
            import math
            a = k * math.pi / 6
            svg.line(cx + 70 * math.cos(a), cy + 70 * math.sin(a), cx + 90 * math.cos(a), cy + 90 * math.sin(a),
                     darken(sc.BRASS, 0.5), 3)
        # the crank's socket: a round boss with a square hole
        L.drop_shadow(svg, L.circle_d(cx, cy, 50), 4, 6, 5, 0.4)
        svg.circle(cx, cy, 50, svg.radial(lighten(sc.BRASS, 0.45), darken(sc.BRASS, 0.35)), darken(sc.BRASS, 0.65), 2.5)
        L.hole(svg, L.rect_d(cx - 15, cy - 15, 30, 30, 2), "#120904", depth=6, outline=darken(sc.BRASS, 0.7), sw=1.5)
    elif state == 2:
        L.hole(svg, L.rect_d(px - 6, py - 6, ps + 12, ps + 12, 8), "#160b05", depth=14, outline=OUTLINE, sw=2.5)
        if scrambled:
            tiles.draw_scrambled(svg, px + 2, py + 2, (ps - 4) / 3.0 - 2, 3)
    else:
        sc.brass_plate(svg, px, py, ps, ps)
        tiles.draw_whole(svg, px + 20, py + 20, ps - 40)
        L.inner_shade(svg, L.rect_d(px + 20, py + 20, ps - 40, ps - 40), depth=8, opacity=0.4)


BOX_SIZE = (BOX_W + 60, BOX_BOTTOM - BOX_TOP + 360)
BOX_CENTRE_Y = (BOX_BOTTOM + BOX_TOP - 300) / 2.0


def _box_art(name, state, contents=(), scrambled=False):
    w, h = BOX_SIZE

    def draw(svg):
        svg.begin("translate(0,%s)" % (-BOX_CENTRE_Y))
        draw_box(svg, state, contents, scrambled)
        svg.end()
    art, at = centred(name, w, h, draw)
    return art, [at[0], at[1] + BOX_CENTRE_Y]


def _puzzle_child():
    """The tile puzzle set into the box's front panel (state 2)."""
    px, py, ps = PANEL
    return {"name": "puz", "symbol": puzzles.tile_puzzle_symbol(), "x": px + ps / 2, "y": py + ps / 2, "in": 2}


def box_symbol(interactive):
    """The box: closed, its puzzle showing, open with its items, empty (the same pictures
    from afar, from close by and in the main view; the scale of the child sets the size).
    Seen from afar in its own view ("zoom12") the box holds the puzzle itself, dealt as it
    is in the close-up; the main view's copy shows its tiles painted out of order."""
    a1 = _box_art("box1", 1)
    a3 = _box_art("box3", 3, BOX_ITEMS)
    a4 = _box_art("box4", 4)
    if interactive:
        states = [a1, _box_art("box2_empty", 2), a4, a4]
        children = [_puzzle_child()] + [pickup(n, x, y, s, **{"in": 3}) for n, x, y, s in BOX_ITEMS]
    else:
        states = [a1, _box_art("box2", 2, scrambled=True), a3, a4]
        children = []
    return symbol("Level2BoxFar%s" % ("" if interactive else "Copy"),
                  {"states": parts.symbol_states(states), "children": children})


def box_near_symbol():
    a1 = _box_art("box1", 1)
    a2 = _box_art("box2_empty", 2)
    a4 = _box_art("box4", 4)
    return symbol("Level2BoxNear", {"states": parts.symbol_states([a1, a2, a4, a4]), "children": [_puzzle_child()]})


BOX_SOCKET = (PANEL[0] + PANEL[2] / 2, PANEL[1] + PANEL[2] / 2)


# --- the television (zoom18; copies in zoom23 and the main view) ------------------------------
TV_W, TV_H = 480, 400
TV_SCREEN = (-206, -166, 300, 228)
TV_CARDS = [(4, 15), (6, 24), (10, 33), (8, 42)]   # dots shown and the state each appears at
TV_SLOT = (-56, 124)
TV_PLAY = (166, 120)


def draw_tv(svg):
    w, h = TV_W, TV_H
    D.contact_shadow(svg, 20, h / 2 + 20, w * 0.5, 14, 0.55)
    for fx in (-w / 2 + 40, w / 2 - 70):
        svg.rect(fx, h / 2 - 4, 30, 24, svg.grad(darken(sc.WOOD_DARK, 0.1), darken(sc.WOOD_DARK, 0.5), "right"), OUTLINE, 1.5, rx=3)
    case = L.rect_d(-w / 2, -h / 2, w, h, 22)
    sc.wood_face(svg, case, sc.WOOD, "diag", grain_freq=(0.006, 0.15), sw=3)
    svg.rect(-w / 2 + 10, -h / 2 + 10, w - 20, h - 20, None, lighten(sc.WOOD, 0.35), 1.5, rx=14, opacity=0.6)
    L.soft_light(svg, -w * 0.2, -h / 2 + 22, w * 0.32, 22, 0.25)
    x, y, sw, sh = TV_SCREEN
    bezel = L.rect_d(x - 14, y - 14, sw + 28, sh + 28, 26)
    svg.path(bezel, svg.grad("#3a2618", "#1a0e06"), OUTLINE, 2)
    screen = L.rect_d(x, y, sw, sh, 20)
    svg.path(screen, svg.radial("#56625e", "#151b1a", 0.4, 0.35, 0.8), "#0a0d0c", 2)
    L.inner_shade(svg, screen, depth=10, opacity=0.6)
    svg.path("M%d,%d Q%d,%d %d,%d" % (x + 22, y + 40, x + 60, y + 12, x + 150, y + 16), None, "#ffffff", 8, opacity=0.12)
    # the speaker grille on the right
    gx, gy = 124, -160
    grille = L.rect_d(gx, gy, 86, 200, 10)
    svg.path(grille, svg.grad("#3a2414", "#22140a"), OUTLINE, 1.5)
    L.weave(svg, grille, "#c9a878", 0.35, step=5)
    L.inner_shade(svg, grille, depth=5, opacity=0.6)
    # the tape slot with its flap, and the play button's round bezel (its button lights with a tape)
    sx, sy = TV_SLOT
    L.hole(svg, L.rect_d(sx - 114, sy - 18, 228, 36, 5), "#0e0805", depth=7, outline=OUTLINE, sw=2)
    svg.rect(sx - 104, sy - 6, 208, 10, "#000000", None)
    px, py = TV_PLAY
    svg.circle(px, py, 38, svg.grad(lighten(sc.BRASS, 0.3), darken(sc.BRASS, 0.45)), darken(sc.BRASS, 0.65), 2)
    # the play button, unlit until a tape is in
    svg.circle(px, py, 28, svg.radial("#4a524a", "#1e2420"), "#0a0c0a", 2)
    svg.poly([(px - 8, py - 13), (px + 14, py), (px - 8, py + 13)], "#59625a", "#0a0c0a", 1.2, opacity=0.8)


def tv_symbol():
    art, at = centred("tv", TV_W + 20, TV_H + 60, draw_tv)
    x, y, sw, sh = TV_SCREEN

    def lit(s):
        d = L.rect_d(0, 0, sw, sh, 20)
        s.path(d, s.radial("#f2f8f2", "#98b4a8", 0.45, 0.4, 0.8), "#0c0f0e", 2)
        L.inner_shade(s, d, depth=10, opacity=0.45)
        for k in range(0, sh, 6):
            s.line(0, k, sw, k, "#000000", 1, opacity=0.06)
    glow = picture("tv_screen_on", sw, sh, lit)
    screen = symbol("Level2TvScreen", {"art": glow, "at": [0, 0]})

    def cassette(s):
        # the video cassette's back edge sticking out of the slot: black, with its label strip
        s.rect(-100, -14, 200, 28, s.grad("#4a4a52", "#17171c"), "#08080b", 2, rx=3)
        s.rect(-70, -9, 140, 12, s.grad("#f4eedc", "#cfc6ae", "down"), "#08080b", 1, rx=2)
        s.line(-62, -3, -10, -3, "#8a8272", 1, opacity=0.7)
    tape_art, tat = centred("tv_tape", 220, 40, cassette)
    tape = symbol("Level2TvTape", {"art": tape_art, "at": tat})

    def play_button(s):
        s.circle(0, 0, 28, s.radial("#9be096", "#2f7a34"), "#1a4a1e", 2.5)
        D.glint(s, -9, -10, 9, 0.7)
        s.poly([(-8, -13), (14, 0), (-8, 13)], "#f4f8ee", "#1a4a1e", 1.5)
    play_art, pat = centred("tv_play", 64, 64, play_button)
    play = symbol("Level2TvPlay", {"art": play_art, "at": pat, "hit": [-45, -45, 90, 90]})
    children = [
        {"name": "screen", "symbol": screen, "x": x, "y": y, "in": [5, 55],
         "keys": [{"state": 5, "alpha": 0.0}, {"state": 10, "alpha": 1.0}]},
        {"name": "tape", "symbol": tape, "x": TV_SLOT[0], "y": TV_SLOT[1] - 8, "in": [2, 55]},
    ]
    card_h = 92
    for i, (dots, start) in enumerate(TV_CARDS):
        card_art, cat = centred("tv_card%d" % dots, 80, 110, lambda s, d=dots: glyphs.dot_card(s, d, 0, 0, card_h, 2.5))
        card = symbol("Level2TvCard%d" % dots, {"art": card_art, "at": cat})
        children.append({"name": "card%d" % (i + 1), "symbol": card, "x": x + 42 + i * 72, "y": y + sh / 2, "in": [start, 55],
                         "keys": [{"state": start, "alpha": 0.0, "scale": 0.6}, {"state": start + 4, "alpha": 1.0, "scale": 1.0}]})
    children.append({"name": "retm", "symbol": play, "x": TV_PLAY[0], "y": TV_PLAY[1], "in": [2, 4]})
    return symbol("Level2Tv", {"art": art, "at": at, "states": 55, "children": children})


# --- the exit door dr (zoom23) and the door from close by (zoom22) ----------------------------
def exit_door_symbol():
    """The exit door at the size of the main view's door (its child's scale sets the size)."""
    x, y, w, h = lay.DOOR

    def closed(svg):
        sc.door_leaf(svg, -w / 2, -h / 2, w, h, sw=1.2)
        sc.round_knob(svg, w / 2 - 20, lay.low(350) - y - h / 2, 7)
        sc.keyhole(svg, w / 2 - 20, lay.low(372) - y - h / 2, 0.3)

    def opened(svg):
        way = L.rect_d(-w / 2, -h / 2, w, h)
        svg.path(way, svg.grad("#fffbe8", "#f0d48a"), None)
        for k in range(4):
            svg.poly([(-w / 2 + w * (0.15 + k * 0.22), -h / 2), (-w / 2 + w * (0.22 + k * 0.22), -h / 2),
                      (-w / 2 + w * (0.36 + k * 0.2), h / 2), (-w / 2 + w * (0.26 + k * 0.2), h / 2)], "#ffffff", None,
                     opacity=0.35)
        svg.poly([(-w / 2, h / 2), (w / 2, h / 2), (w / 2 + 40, h / 2 + 40), (-w / 2 + 20, h / 2 + 40)], "#fff2c0", None,
                 opacity=0.5)
        leaf = L.swung(-w / 2, -h / 2, h / 2, w, 118, 0.1, side=1)
        sc.wood_face(svg, leaf.d(), darken(sc.WOOD, 0.2), "right", sw=1.2)
        inner = leaf.rect(0.15, 0.06, 0.85, 0.42)
        svg.path(inner.d(), None, darken(sc.WOOD, 0.5), 1)
        svg.path(leaf.rect(0.15, 0.5, 0.85, 0.94).d(), None, darken(sc.WOOD, 0.5), 1)
    a, at = centred("exit_closed", w + 6, h + 6, closed)
    b, bt = centred("exit_open", w + 60, h + 90, opened)
    return symbol("Level2ExitDoor", {"states": [{"art": a, "at": at, "count": 4}, {"art": b, "at": bt}]})


DOOR_NEAR_SCALE = 3.5
DOOR_KEYHOLE = (lay.DOOR[2] / 2 - 20, lay.low(372) - lay.DOOR[1] - lay.DOOR[3] / 2)   # door units, from its centre


def door_near_symbol():
    """The exit door from close by, drawn at the close-up's size: its leaf fills the view
    from top to bottom; the key goes into the keyhole under the knob."""
    k = DOOR_NEAR_SCALE
    x, y, w, h = lay.DOOR
    W, H = w * k, h * k
    kx, ky = DOOR_KEYHOLE[0] * k, DOOR_KEYHOLE[1] * k
    knob_y = (lay.low(350) - y - h / 2) * k

    def leaf(svg):
        sc.door_leaf(svg, -W / 2, -H / 2, W, H, sw=2.5)
        L.drop_shadow(svg, L.rect_d(kx - 34, knob_y - 58, 68, 200, 30), 5, 8, 6, 0.45)
        plate = L.rect_d(kx - 34, knob_y - 58, 68, 200, 30)
        svg.path(plate, svg.grad(lighten(sc.BRASS, 0.45), darken(sc.BRASS, 0.35)), darken(sc.BRASS, 0.65), 2.5)
        L.sheen(svg, L.rect_d(kx - 28, knob_y - 50, 26, 180, 12), 0.4, "right")
        sc.round_knob(svg, kx, knob_y, 24)
        sc.keyhole(svg, kx, ky - 6, 1.25, plate=False)
    art, at = centred("door_near", W + 10, H + 10, leaf)

    def key_in(s):
        s.ellipse(0, 0, 15, 30, s.grad(lighten(items.GOLD, 0.45), darken(items.GOLD, 0.3)), darken(items.GOLD, 0.6), 2.5)
        s.ellipse(0, 0, 5, 14, darken(items.GOLD, 0.45), None)
        D.glint(s, -5, -14, 5)

    def key_turned(s):
        s.ellipse(0, 0, 30, 15, s.grad(lighten(items.GOLD, 0.45), darken(items.GOLD, 0.3)), darken(items.GOLD, 0.6), 2.5)
        s.ellipse(0, 0, 14, 5, darken(items.GOLD, 0.45), None)
        D.glint(s, -14, -5, 5)
    key_in_art = centred("door_key_in", 70, 90, key_in)
    key_turned_art = centred("door_key_turned", 90, 70, key_turned)

    def light(s):
        s.rect(0, 0, 30, H, s.grad("#fffbe6", "#f0d890", "right"), None)
        s.rect(26, 0, 4, H, "#000000", None, opacity=0.3)
    light_art = picture("door_light", 30, H, light)
    return symbol("Level2DoorNear", {"art": art, "at": at, "states": 4, "children": [
        {"name": "light", "symbol": symbol("Level2DoorLight", {"art": light_art, "at": [0, 0]}), "x": W / 2 - 30,
         "y": -H / 2, "in": 4},
        {"name": "key", "symbol": symbol("Level2DoorKeyIn", {"art": key_in_art[0], "at": key_in_art[1]}), "x": kx,
         "y": ky, "in": 2},
        {"name": "keyturned", "symbol": symbol("Level2DoorKeyTurned", {"art": key_turned_art[0], "at": key_turned_art[1]}),
         "x": kx, "y": ky, "in": [3, 4]},
    ]})
