"""Room 2's furniture elements: their pictures per state and their symbols (with the pick-ups
and parts they hold). Each piece has an interactive symbol for its close-up view and, where
the main view or the exit corner shows it again, a copy symbol with the same pictures and no
pick-ups. Local coordinates: registration at the piece's centre unless said."""
import items
import scenery as sc
from kit.registry import centred, picture, symbol
from kit.svg import OUTLINE, darken, lighten

S = sc


# --- pick-ups -------------------------------------------------------------------------------
def item_picture(n, state=1, size=110):
    def draw(svg):
        svg.begin("scale(%s)" % (size / 110.0))
        items.draw_item(svg, n, state)
        svg.end()
    return centred("item%d%s" % (n, "" if state == 1 else "_%d" % state), size, size, draw)


def pickup_symbol(n):
    """thingN: the item as it lies in its view; touch area 100 x 100."""
    art, at = item_picture(n)
    return symbol("Level2Thing%d" % n, {"art": art, "at": at, "hit": [-50, -50, 100, 100]})


def pickup(n, x, y, scale=1.0, **extra):
    d = {"name": "thing%d" % n, "symbol": pickup_symbol(n), "x": x, "y": y}
    if scale != 1.0:
        d["scale"] = scale
    d.update(extra)
    return d


def painted_items(svg, placements):
    """Items drawn into a picture (copies show them without pick-ups): (n, x, y, scale)."""
    for n, x, y, s in placements:
        svg.begin("translate(%s,%s) scale(%s)" % (x, y, s))
        items.draw_item(svg, n)
        svg.end()


def hit(name, w, h, x=0, y=0):
    """A child that only takes touches: centred w x h at x, y."""
    sym = symbol("Level2Hit_%dx%d" % (w, h), {"hit": [-w / 2, -h / 2, w, h]})
    return {"name": name, "symbol": sym, "x": x, "y": y}


# --- table (zoom24, copy in the main view) --------------------------------------------------
TABLE_W, TABLE_H = 820, 360
TABLE_DRAWERS = {"tab1": -250, "tab2": 0, "tab3": 250}
TABLE_DRAWER_Y = -55


def draw_table(svg):
    w, h = TABLE_W, TABLE_H
    svg.rect(-w / 2, -h / 2, w, 40, svg.grad(lighten(S.WOOD_LIGHT, 0.25), darken(S.WOOD, 0.05), "down"), OUTLINE, 2.5, rx=4)
    svg.rect(-390, -140, 780, 170, svg.shade(S.WOOD, 0.15), OUTLINE, 2)
    for x in TABLE_DRAWERS.values():
        svg.rect(x - 116, TABLE_DRAWER_Y - 70, 232, 140, "#22120a", OUTLINE, 1.5)
    for lx in (-382, 338):
        svg.path("M%d,30 L%d,30 L%d,180 L%d,180 Z" % (lx, lx + 44, lx + 36, lx + 8), svg.shade(S.WOOD, 0.2, "right"), OUTLINE, 2)
    svg.rect(-338, 30, 676, 18, svg.shade(S.WOOD_DARK, 0.15), OUTLINE, 1.5)


def draw_drawer_front(svg, w, h, plate=None, knob="knob"):
    S.wood_board(svg, -w / 2, -h / 2, w, h, S.WOOD_LIGHT, rx=3)
    svg.rect(-w / 2 + 8, -h / 2 + 8, w - 16, h - 16, None, darken(S.WOOD_LIGHT, 0.35), 1.2)
    if plate:
        S.mini_dials(svg, 0, -h * 0.16, w * 0.62, plate)
    ky = h * 0.2 if plate else 0
    if knob == "knob":
        S.round_knob(svg, 0, ky, min(w, h) * 0.09)
    elif knob == "holes":
        S.knob_plate(svg, 0, ky, min(w, h) * 0.12)


TRAY = 0.45   # how much of an open drawer's tray shows above its front, in front heights


def tray_item_y(h):
    """Where an item lies in an open drawer of front height h."""
    return -h / 2 - h * TRAY * 0.55


def draw_drawer_open(svg, w, h, plate=None, knob="knob", contents=()):
    """An open drawer seen from the front: the tray above, the front pulled towards us."""
    tray_top = -h / 2 - h * TRAY
    svg.poly([(-w * 0.42, tray_top), (w * 0.42, tray_top), (w * 0.5, -h / 2 + 6), (-w * 0.5, -h / 2 + 6)],
             svg.grad(lighten(S.WOOD_LIGHT, 0.35), S.WOOD_LIGHT, "down"), OUTLINE, 2)
    svg.poly([(-w * 0.42, tray_top), (w * 0.42, tray_top), (w * 0.45, tray_top + h * 0.12), (-w * 0.45, tray_top + h * 0.12)],
             darken(S.WOOD_LIGHT, 0.3), None, opacity=0.6)
    painted_items(svg, contents)
    svg.begin("translate(0,%s) scale(1.06)" % (h * 0.12))
    draw_drawer_front(svg, w, h, plate, knob)
    svg.end()


def table_drawer_arts(kind):
    """Pictures of a table drawer: closed and open (kind: 'left' shapes plate, 'right' numbers plate,
    'middle' no plate, its knob missing until used)."""
    plate = {"left": "shapes", "right": "numbers", "middle": None}[kind]
    w, h = 232, 140
    closed, cat = centred("table_drawer_%s" % kind, w, h, draw_drawer_front, w, h, plate, "holes" if kind == "middle" else "knob")
    arts = {"closed": (closed, cat)}
    if kind == "middle":
        arts["knob"] = centred("table_drawer_middle_knob", w, h, draw_drawer_front, w, h, None, "knob")
    arts["open"] = centred("table_drawer_%s_open" % kind, 260, 360, draw_drawer_open, w, h, plate, "knob")
    return arts


def table_drawer_symbol(kind, item, interactive, painted=None):
    arts = table_drawer_arts(kind)
    name = "Level2TableDrawer%s%s" % (kind.capitalize(), "" if interactive else "Copy")
    closed, cat = arts["closed"]
    open_art, oat = arts["open"]
    if kind == "middle":
        knob, kat = arts["knob"]
        states = [{"art": closed, "at": cat}, {"art": knob, "at": kat, "count": 3}, {"art": open_art, "at": oat}]
        open_state = 5
    else:
        states = [{"art": closed, "at": cat}, {"art": open_art, "at": oat}]
        open_state = 2
    children = [pickup(item, 0, tray_item_y(140), 0.8, **{"in": open_state})] if interactive else []
    return symbol(name, {"states": states, "children": children})


def table_symbol(interactive):
    art, at = centred("table", TABLE_W, TABLE_H, draw_table)
    items_in = {"tab1": ("left", 1), "tab2": ("middle", 11), "tab3": ("right", 8)}
    children = []
    for name, x in TABLE_DRAWERS.items():
        kind, item = items_in[name]
        children.append({"name": name, "symbol": table_drawer_symbol(kind, item, interactive), "x": x, "y": TABLE_DRAWER_Y})
    return symbol("Level2Table" + ("" if interactive else "Copy"), {"art": art, "at": at, "children": children})


# --- the table from close by (zoom14): the middle drawer, its knob missing --------------------
def draw_table_near(svg):
    w = 1124
    svg.rect(-w / 2, -250, w, 56, svg.grad(lighten(S.WOOD_LIGHT, 0.25), darken(S.WOOD, 0.05), "down"), OUTLINE, 3, rx=4)
    svg.rect(-w / 2 + 20, -194, w - 40, 460, svg.shade(S.WOOD, 0.12), OUTLINE, 2.5)
    svg.rect(-310, -170, 620, 380, "#22120a", OUTLINE, 2)
    for x in (-w / 2 + 40, 350):
        svg.rect(x, -170, 172, 380, "#22120a", OUTLINE, 2)
        S.wood_board(svg, x + 8, -162, 156, 364, S.WOOD_LIGHT, rx=3)


def table_near_symbol():
    art, at = centred("table_near", 1124, 520, draw_table_near)
    front, fat = centred("table_near_front", 600, 360, draw_drawer_front, 600, 360, None, "holes")
    knob_art, kat = centred("table_near_knob", 80, 80, lambda s: S.round_knob(s, 0, 0, 30))
    tray, tat = centred("table_near_tray", 600, 140, lambda s: s.poly(
        [(-270, -70), (270, -70), (300, 70), (-300, 70)], s.grad(lighten(S.WOOD_LIGHT, 0.35), S.WOOD_LIGHT, "down"), OUTLINE, 2))
    front_sym = symbol("Level2TableNearFront", {"art": front, "at": fat})
    knob_sym = symbol("Level2TableNearKnob", {"art": knob_art, "at": kat})
    tray_sym = symbol("Level2TableNearTray", {"art": tray, "at": tat})
    drawer = symbol("Level2TableNearDrawer", {
        "states": 4,
        "children": [
            {"name": "tray", "symbol": tray_sym, "x": 0, "y": -180, "in": [3, 4],
             "keys": [{"state": 3, "y": -170, "scaleY": 0.4}, {"state": 4, "y": -190, "scaleY": 1.0}]},
            {"name": "front", "symbol": front_sym, "x": 0, "y": 0,
             "keys": [{"state": 2, "y": 0, "scale": 1.0}, {"state": 3, "y": 24, "scaleX": 1.04, "scaleY": 1.04},
                      {"state": 4, "y": 50, "scaleX": 1.09, "scaleY": 1.09}]},
            {"name": "knob", "symbol": knob_sym, "x": 0, "y": 0, "in": [2, 4],
             "keys": [{"state": 2, "y": 0}, {"state": 3, "y": 24}, {"state": 4, "y": 50}]},
        ]})
    return symbol("Level2TableNear", {"art": art, "at": at,
                                      "children": [{"name": "tab2", "symbol": drawer, "x": 0, "y": 20}]})


# --- chest of drawers: des1 (upper), des2 (lower) --------------------------------------------
CHEST_DRAWER_W, CHEST_DRAWER_H = 520, 210


def chest_drawer_symbol(which, interactive):
    w, h = CHEST_DRAWER_W, CHEST_DRAWER_H
    plate = "weather" if which == 1 else "dots"
    closed, cat = centred("chest_drawer%d" % which, w, h, draw_drawer_front, w, h, plate, "knob")
    empty, eat = centred("chest_drawer%d_open" % which, 560, 520, draw_drawer_open, w, h, plate, "knob")
    y = tray_item_y(h)
    contents = [(2, -90, y, 0.8), (3, 90, y, 0.8)] if which == 1 else [(16, 0, y, 0.8)]
    full, fat = centred("chest_drawer%d_full" % which, 560, 520, draw_drawer_open, w, h, plate, "knob", contents)
    if interactive:
        children = [pickup(n, x, y, s * 1.1, **{"in": 2}) for n, x, y, s in contents]
        states = [{"art": closed, "at": cat}, {"art": empty, "at": eat}, {"art": empty, "at": eat}]
    else:
        children = []
        states = [{"art": closed, "at": cat}, {"art": full, "at": fat}, {"art": empty, "at": eat}]
    return symbol("Level2ChestDrawer%d%s" % (which, "" if interactive else "Copy"), {"states": states, "children": children})


# --- the puzzle box on the chest (zoom12 far, zoom13 near) ----------------------------------
BOX_W = 760
BOX_FAR = 420 / 760.0


def draw_box(svg, state, contents=(), scrambled=False):
    w = BOX_W
    body_top, body_bottom = -205, 265
    if state >= 3:
        # the lid stands open behind, its inner face towards us
        svg.poly([(-w / 2 + 30, -420), (w / 2 - 30, -420), (w / 2 + 6, body_top - 40), (-w / 2 - 6, body_top - 40)],
                 svg.grad(lighten(S.WOOD, 0.1), darken(S.WOOD_DARK, 0.1), "down"), OUTLINE, 2.5)
        svg.rect(-w / 2 + 60, -395, w - 120, 130, None, darken(S.WOOD, 0.35), 2, rx=4)
        svg.rect(-w / 2 + 10, body_top - 40, w - 20, 40, "#24130a", OUTLINE, 2)
        painted_items(svg, contents)
    svg.rect(-w / 2, body_top, w, body_bottom - body_top, svg.shade(S.WOOD, 0.16), OUTLINE, 3, rx=6)
    for x in (-w / 2 + 14, w / 2 - 44):
        svg.rect(x, body_top + 12, 30, body_bottom - body_top - 24, svg.shade(S.WOOD_DARK, 0.12, "right"), OUTLINE, 1.5, rx=3)
    if state < 3:
        svg.rect(-w / 2 - 14, body_top - 46, w + 28, 50, svg.grad(lighten(S.WOOD_LIGHT, 0.2), darken(S.WOOD, 0.1), "down"),
                 OUTLINE, 3, rx=6)
    # the square front panel that holds the picture puzzle
    px, py, ps = -215, -185, 430
    if state == 1:
        S.brass_plate(svg, px, py, ps, ps)
        svg.rect(px + 30, py + 30, ps - 60, ps - 60, None, darken(S.BRASS, 0.45), 2, rx=12)
        svg.circle(0, py + ps / 2, 46, svg.radial(lighten(S.BRASS, 0.3), darken(S.BRASS, 0.35)), darken(S.BRASS, 0.6), 2.5)
        svg.rect(-14, py + ps / 2 - 14, 28, 28, "#140a04", None)
    elif state == 2:
        svg.rect(px, py, ps, ps, "#1c0e06", OUTLINE, 2.5, rx=8)
        if scrambled:
            import tiles
            tiles.draw_scrambled(svg, px + 9, py + 9, (ps - 18) / 3.0 - 2, 3)
    else:
        S.brass_plate(svg, px, py, ps, ps)
        import tiles
        tiles.draw_whole(svg, px + 20, py + 20, ps - 40)


def box_far_symbol(interactive):
    """The box as it sits on the chest: closed, its puzzle showing, open with its items, empty."""
    contents = [(9, -130, -260, 1.3), (10, 130, -255, 1.3)]

    def scaled(state, contents=(), scrambled=False):
        def draw(svg):
            svg.begin("scale(%s)" % BOX_FAR)
            draw_box(svg, state, contents, scrambled)
            svg.end()
        return draw
    size = (440, 400)
    a1 = centred("box_far1", size[0], size[1], scaled(1))
    a2 = centred("box_far2", size[0], size[1], scaled(2, scrambled=True))
    a3 = centred("box_far3", size[0], size[1], scaled(3, contents))
    a4 = centred("box_far4", size[0], size[1], scaled(4))
    if interactive:
        states = [a1, a2, a4, a4]
        children = [pickup(n, x * BOX_FAR, y * BOX_FAR, s * BOX_FAR * 1.25, **{"in": 3}) for n, x, y, s in contents]
    else:
        states = [a1, a2, a3, a4]
        children = []
    return symbol("Level2BoxFar%s" % ("" if interactive else "Copy"),
                  {"states": [{"art": a, "at": at} for a, at in states], "children": children})


def box_near_symbol(puzzle_symbol):
    arts = [centred("box_near%d" % s, 800, 700, draw_box, s) for s in (1, 2, 4)]
    states = [arts[0], arts[1], arts[2], arts[2]]
    return symbol("Level2BoxNear", {
        "states": [{"art": a, "at": at} for a, at in states],
        "children": [{"name": "puz", "symbol": puzzle_symbol, "x": 0, "y": 30, "in": 2}]})


# --- television (zoom18, copies in zoom23 and the main view) --------------------------------
TV_W, TV_H = 480, 400
TV_SCREEN = (-210, -170, 300, 230)
TV_CARDS = [(4, 15), (6, 24), (10, 33), (8, 42)]   # dots shown and the state each appears at
TV_SLOT = (-60, 122)
TV_PLAY = (165, 128)


def draw_tv(svg):
    w, h = TV_W, TV_H
    svg.rect(-w / 2, -h / 2, w, h, svg.shade(S.WOOD, 0.18), OUTLINE, 3, rx=18)
    svg.rect(-w / 2 + 10, -h / 2 + 10, w - 20, h - 20, None, lighten(S.WOOD, 0.3), 1.5, rx=12, opacity=0.6)
    x, y, sw, sh = TV_SCREEN
    svg.rect(x - 10, y - 10, sw + 20, sh + 20, "#2a1a10", OUTLINE, 2, rx=22)
    svg.rect(x, y, sw, sh, svg.grad("#4a5552", "#1b2221"), "#0c0f0e", 2, rx=18)
    svg.path("M%d,%d Q%d,%d %d,%d" % (x + 20, y + 30, x + 60, y + 8, x + 130, y + 14), None, "#ffffff", 6, opacity=0.12)
    for i, ky in enumerate((-120, -50)):
        svg.circle(165, ky, 24, svg.radial(lighten(S.BRASS, 0.4), darken(S.BRASS, 0.35)), darken(S.BRASS, 0.6), 2)
        svg.line(165, ky - 18, 165, ky - 6, darken(S.BRASS, 0.7), 3)
    for gy in range(0, 60, 10):
        svg.line(122, gy, 208, gy, darken(S.WOOD, 0.45), 3)
    # tape slot with its flap
    sx, sy = TV_SLOT
    svg.rect(sx - 112, sy - 16, 224, 32, "#1a100a", OUTLINE, 2, rx=4)
    svg.rect(sx - 104, sy - 4, 208, 6, "#000000", None)
    # the play button's socket
    svg.circle(TV_PLAY[0], TV_PLAY[1], 34, "#2a1a10", OUTLINE, 2)
    for fx in (-w / 2 + 40, w / 2 - 70):
        svg.rect(fx, h / 2 - 2, 30, 16, svg.shade(S.WOOD_DARK, 0.15), OUTLINE, 1.5, rx=3)


def tv_symbol():
    import glyphs
    art, at = centred("tv", TV_W, TV_H + 20, draw_tv)
    x, y, sw, sh = TV_SCREEN
    glow, gat = picture("tv_screen_on", sw, sh, lambda s: s.rect(0, 0, sw, sh, s.grad("#e4efe8", "#9fb8ad"), "#0c0f0e", 2, rx=18)), [0, 0]
    screen = symbol("Level2TvScreen", {"art": glow, "at": gat})
    tape_art, tat = centred("tv_tape", 220, 40, lambda s: (s.rect(-100, -14, 200, 28, s.grad("#4a4a50", "#1d1d22"), "#0c0c10", 2, rx=3),
                                                            s.rect(-60, -8, 120, 10, "#d9d2c2", None)))
    tape = symbol("Level2TvTape", {"art": tape_art, "at": tat})
    play_art, pat = centred("tv_play", 64, 64, lambda s: (
        s.circle(0, 0, 29, s.radial("#8fd08a", "#2f7a34"), "#1a4a1e", 2.5),
        s.poly([(-9, -14), (15, 0), (-9, 14)], "#f4f8ee", "#1a4a1e", 1.5)))
    play = symbol("Level2TvPlay", {"art": play_art, "at": pat, "hit": [-40, -40, 80, 80]})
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


# --- doors: the exit door dr (zoom23) and the door close by (zoom22) ------------------------
def draw_door_near(svg, w=420, h=660):
    S.door_leaf(svg, -w / 2, -h / 2, w, h, S.WOOD)
    S.brass_plate(svg, w / 2 - 110, -70, 70, 170)
    S.keyhole(svg, w / 2 - 75, 40, 1.3, plate=False)
    S.round_knob(svg, w / 2 - 75, -30, 20)


def door_near_symbol():
    art, at = centred("door_near", 420, 660, draw_door_near)
    key_in, kat = centred("door_key_in", 70, 90, lambda s: (
        s.ellipse(0, 0, 14, 30, s.grad(lighten(items.GOLD, 0.4), darken(items.GOLD, 0.3)), darken(items.GOLD, 0.6), 2.5),
        s.ellipse(0, 0, 5, 14, darken(items.GOLD, 0.45), None)))
    key_turned, ktat = centred("door_key_turned", 90, 70, lambda s: (
        s.ellipse(0, 0, 30, 14, s.grad(lighten(items.GOLD, 0.4), darken(items.GOLD, 0.3)), darken(items.GOLD, 0.6), 2.5),
        s.ellipse(0, 0, 14, 5, darken(items.GOLD, 0.45), None)))
    light, lat = picture("door_light", 26, 660, lambda s: s.rect(0, 0, 26, 660, s.grad("#fff8dc", "#f0d890", "right"), None)), [0, 0]
    kx, ky = 420 / 2 - 75, 40
    return symbol("Level2DoorNear", {"art": art, "at": at, "states": 4, "children": [
        {"name": "light", "symbol": symbol("Level2DoorLight", {"art": light, "at": lat}), "x": -232, "y": -330, "in": 4},
        {"name": "key", "symbol": symbol("Level2DoorKeyIn", {"art": key_in, "at": kat}), "x": kx, "y": ky, "in": 2},
        {"name": "keyturned", "symbol": symbol("Level2DoorKeyTurned", {"art": key_turned, "at": ktat}), "x": kx, "y": ky,
         "in": [3, 4]},
    ]})


EXIT_W, EXIT_H = 220, 450


def exit_door_symbol():
    def closed(svg):
        S.door_leaf(svg, -EXIT_W / 2, -EXIT_H / 2, EXIT_W, EXIT_H)
        S.round_knob(svg, EXIT_W / 2 - 34, 10, 11)
        S.keyhole(svg, EXIT_W / 2 - 34, 46, 0.7, plate=True)

    def opened(svg):
        S.light_rays(svg, -EXIT_W / 2, -EXIT_H / 2, EXIT_W, EXIT_H)
        svg.poly([(-EXIT_W / 2, -EXIT_H / 2), (-EXIT_W / 2 + 40, -EXIT_H / 2 - 26), (-EXIT_W / 2 + 40, EXIT_H / 2 + 26),
                  (-EXIT_W / 2, EXIT_H / 2)], svg.shade(S.WOOD, 0.2, "right"), OUTLINE, 2)
    a, at = centred("exit_closed", EXIT_W + 10, EXIT_H + 10, closed)
    b, bt = centred("exit_open", EXIT_W + 10, EXIT_H + 60, opened)
    return symbol("Level2ExitDoor", {"states": [{"art": a, "at": at, "count": 4}, {"art": b, "at": bt}]})


# --- mirror (zoom16; copy in the main view) ---------------------------------------------------
def draw_niche(svg):
    svg.rect(-130, -130, 260, 260, svg.grad("#1e0f06", "#3a2212"), OUTLINE, 2.5, rx=6)
    svg.rect(-110, 30, 220, 14, svg.shade(S.WOOD_LIGHT, 0.15), OUTLINE, 1.5)


def draw_mirror_glass(svg):
    # drawn with the hinge at the right edge (x 0): the mirror occupies x -380..0
    cx = -190
    svg.rect(cx - 8, -210, 16, 40, svg.shade(S.BRASS, 0.2), OUTLINE, 1.5)
    svg.circle(cx, 0, 176, svg.grad(lighten("#b8862f", 0.35), darken("#b8862f", 0.35)), darken("#b8862f", 0.6), 3)
    svg.circle(cx, 0, 150, svg.grad("#e8f1f4", "#8fa6b0"), "#4a5a60", 2)
    svg.path("M%d,%d Q%d,%d %d,%d" % (cx - 100, -60, cx - 70, -120, cx - 10, -134), None, "#ffffff", 10, opacity=0.5)
    svg.path("M%d,%d Q%d,%d %d,%d" % (cx - 110, 0, cx - 100, -30, cx - 86, -50), None, "#ffffff", 6, opacity=0.4)
    # the hex bolt at the bottom of the frame
    svg.circle(cx, 178, 20, svg.radial("#cfd6da", "#5d656a"), "#2a3034", 2)
    svg.poly(S.angle_points(cx, 178, 11, 6, 0), "#3a4044", None)


def mirror_symbol(interactive):
    base, bat = centred("mirror_niche", 420, 460, draw_niche)
    glass, gat = picture("mirror_glass", 380, 420, lambda s: (s.begin("translate(380,210)"), draw_mirror_glass(s), s.end())), [-380, -210]
    glass_sym = symbol("Level2MirrorGlass", {"art": glass, "at": gat})
    children = [{"name": "glass", "symbol": glass_sym, "x": 190, "y": 0,
                 "keys": [{"state": 2, "scaleX": 1.0}, {"state": 3, "scaleX": 0.72}, {"state": 4, "scaleX": 0.46},
                          {"state": 5, "scaleX": 0.26}, {"state": 6, "scaleX": 0.12}]}]
    if interactive:
        w_art, wat = centred("mirror_wrench", 110, 110, lambda s: items.wrench(s))
        children.insert(0, pickup(13, 0, -20, 1.1, **{"in": 6}))
        children.append({"name": "wrench", "symbol": symbol("Level2MirrorWrench", {"art": w_art, "at": wat}),
                         "x": 28, "y": 200, "in": 2})
    return symbol("Level2Mirror" + ("" if interactive else "Copy"),
                  {"art": base, "at": bat, "states": 6, "children": children})


# --- wall safe (zoom17; copy in the main view) ------------------------------------------------
def draw_safe_inside(svg):
    svg.rect(-200, -200, 400, 400, svg.grad("#8a9096", "#4a5056"), "#22262a", 3, rx=10)
    svg.rect(-170, -170, 340, 340, svg.grad("#1a1c1e", "#34383c", "down"), "#0c0e10", 2, rx=4)
    svg.rect(-170, 60, 340, 16, svg.grad("#6a7076", "#3a3e42", "down"), "#0c0e10", 1.5)


def draw_safe_door(svg):
    # hinge at the left edge (x 0): the door covers x 0..360
    svg.rect(0, -180, 360, 360, svg.grad("#a4aab0", "#5c6268"), "#22262a", 3, rx=8)
    svg.rect(24, -156, 312, 312, None, "#3a3e42", 2, rx=6)
    for y in (-120, 120):
        svg.rect(-6, y - 22, 16, 44, svg.grad("#7a8086", "#3a3e42", "right"), "#22262a", 1.5, rx=3)
    svg.circle(180, 0, 46, svg.radial("#d8dde0", "#6a7076"), "#22262a", 2.5)
    svg.circle(180, -6, 9, "#0c0e10", None)
    svg.poly([(174, -2), (186, -2), (190, 22), (170, 22)], "#0c0e10", None)
    svg.rect(270, -20, 40, 40, svg.grad("#c0c6ca", "#6a7076"), "#22262a", 2, rx=6)


def safe_symbol(interactive):
    base, bat = centred("safe_inside", 410, 410, draw_safe_inside)
    door, dat = picture("safe_door", 372, 372, lambda s: (s.begin("translate(6,186)"), draw_safe_door(s), s.end())), [-6, -186]
    door_sym = symbol("Level2SafeDoor", {"art": door, "at": dat})
    children = []
    if interactive:
        children += [pickup(14, -80, 0, 1.0, **{"in": 5}), pickup(15, 80, 0, 1.0, **{"in": 5})]
    children.append({"name": "door", "symbol": door_sym, "x": -180, "y": 0,
                     "keys": [{"state": 2, "scaleX": 1.0}, {"state": 3, "scaleX": 0.62}, {"state": 4, "scaleX": 0.3},
                              {"state": 5, "scaleX": 0.08}]})
    if interactive:
        k_art, kat = centred("safe_key_in", 60, 80, lambda s: (
            s.ellipse(0, 0, 14, 28, s.grad(lighten(items.IRON, 0.4), darken(items.IRON, 0.3)), "#1a1c1e", 2.5),
            s.ellipse(0, 0, 5, 13, "#1a1c1e", None)))
        children.append({"name": "key", "symbol": symbol("Level2SafeKeyIn", {"art": k_art, "at": kat}), "x": 0, "y": -4, "in": 2})
    return symbol("Level2Safe" + ("" if interactive else "Copy"),
                  {"art": base, "at": bat, "states": 5, "children": children})


# --- tall wall cabinet dep (zoom21; copy cab2 in the main view) --------------------------------
CAB_W, CAB_H = 480, 620
LOK_X = 26


def draw_tallcab_inside(svg):
    svg.rect(-CAB_W / 2, -CAB_H / 2, CAB_W, CAB_H, svg.shade(S.WOOD, 0.15), OUTLINE, 3, rx=6)
    svg.rect(-CAB_W / 2 - 12, -CAB_H / 2 - 24, CAB_W + 24, 30, svg.grad(lighten(S.WOOD_LIGHT, 0.2), S.WOOD, "down"), OUTLINE, 2.5, rx=4)
    svg.rect(-210, -280, 420, 560, svg.grad("#2a160a", "#1a0d05", "down"), OUTLINE, 2)
    for y in (-80, 90):
        svg.rect(-210, y, 420, 16, svg.shade(S.WOOD_LIGHT, 0.15), OUTLINE, 1.5)


def draw_tallcab_door(svg, side):
    # side -1: left door, hinge at its left edge (x 0, door to +210); +1: right door, hinge at x 0, door to -210
    x0 = 0 if side < 0 else -210
    S.door_leaf(svg, x0, -280, 210, 560, S.WOOD_LIGHT)
    if side > 0:
        S.knob_plate(svg, x0 + LOK_X, 0, 22, vertical=True)


def tallcab_symbol(interactive):
    base, bat = centred("tallcab_inside", CAB_W + 30, CAB_H + 40, draw_tallcab_inside)
    left, lat = picture("tallcab_door_left", 214, 564, lambda s: (s.begin("translate(2,282)"), draw_tallcab_door(s, -1), s.end())), [-2, -282]
    right, rat = picture("tallcab_door_right", 214, 564, lambda s: (s.begin("translate(212,282)"), draw_tallcab_door(s, 1), s.end())), [-212, -282]
    lok_art, lkat = centred("tallcab_handle", 100, 100, lambda s: (s.begin("scale(0.95)"), items.tee_handle(s), s.end()))
    door_keys = [{"state": 3, "scaleX": 1.0}, {"state": 26, "scaleX": 0.12}]
    handle_drawn = symbol("Level2TallCabinetHandle", {"art": lok_art, "at": lkat})
    children = []
    if interactive:
        children.append(pickup(17, 0, 30, 1.0, **{"in": 26}))
    children += [
        {"name": "leftdoor", "symbol": symbol("Level2TallCabinetDoorLeft", {"art": left, "at": lat}), "x": -210, "y": 0,
         "keys": door_keys},
        {"name": "rightdoor", "symbol": symbol("Level2TallCabinetDoorRight", {"art": right, "at": rat}), "x": 210, "y": 0,
         "keys": door_keys},
        {"name": "handle", "symbol": handle_drawn, "x": LOK_X, "y": 0, "in": [3 if interactive else 2, 26],
         "keys": [{"state": 3, "x": LOK_X, "scaleX": 1.0}, {"state": 26, "x": 210 - (210 - LOK_X) * 0.12, "scaleX": 0.12}]},
    ]
    if interactive:
        lok = symbol("Level2TallCabinetLok", {"art": lok_art, "at": lkat, "hit": [-50, -50, 100, 100]})
        children.append({"name": "lok", "symbol": lok, "x": LOK_X, "y": 0, "in": 2})
    return symbol("Level2TallCabinet" + ("" if interactive else "Copy"),
                  {"art": base, "at": bat, "states": 26, "children": children})


# --- the cabinet with five recesses man1 (zoom15; copy cab1 in the main view) -----------------
RECESSES = ["triangle", "coin", "square", "coin", "hexagon"]   # marks s1..s5
RECESS_X = [-160, -80, 0, 80, 160]
RECESS_Y = -90
RECESS_SIZE = 66
TOKEN_ART = 140


def draw_recess(svg, name, cx, cy, size):
    """A carved, empty recess of a token's outline."""
    import glyphs
    r = size / 2
    dark = "#2a160a"
    if name == "coin":
        svg.circle(cx, cy, r * 0.92, dark, OUTLINE, 2)
    elif name == "hexagon":
        glyphs.shape(svg, "hexagon", cx, cy, r * 1.02, sw=2, colour="#3a2010")
    else:
        glyphs.shape(svg, name, cx, cy, r * 1.02, sw=2, colour="#3a2010")
    svg.circle(cx, cy, 1, dark, None)


def mark_symbol(name):
    art, at = centred("token_%s" % name, TOKEN_ART, TOKEN_ART, lambda s: (s.begin("scale(1.4)"), items.token(s, name, 44), s.end()))
    return symbol("Level2Token%s" % name.capitalize(), {"art": art, "at": at})


def draw_recess_board(svg, x, y, w, h, xs, cy, size):
    S.wood_board(svg, x, y, w, h, S.WOOD_LIGHT, rx=8)
    svg.rect(x + 10, y + 10, w - 20, h - 20, None, darken(S.WOOD_LIGHT, 0.35), 2, rx=6)
    for name, rx in zip(RECESSES, xs):
        draw_recess(svg, name, rx, cy, size)


def draw_recess_cabinet(svg, opened):
    w, h = 520, 560
    svg.rect(-w / 2 - 14, -h / 2 - 26, w + 28, 32, svg.grad(lighten(S.WOOD_LIGHT, 0.2), S.WOOD, "down"), OUTLINE, 2.5, rx=4)
    svg.rect(-w / 2, -h / 2, w, h, svg.shade(S.WOOD, 0.15), OUTLINE, 3, rx=6)
    if not opened:
        S.door_leaf(svg, -w / 2 + 16, -h / 2 + 16, w - 32, h - 32, S.WOOD_LIGHT)
        draw_recess_board(svg, -210, RECESS_Y - 50, 420, 100, RECESS_X, RECESS_Y, RECESS_SIZE)
        S.keyhole(svg, 0, 120, 0.9)
    else:
        svg.rect(-w / 2 + 16, -h / 2 + 16, w - 32, h - 32, svg.grad("#2a160a", "#1a0d05", "down"), OUTLINE, 2)
        svg.rect(-w / 2 + 16, 70, w - 32, 16, svg.shade(S.WOOD_LIGHT, 0.15), OUTLINE, 1.5)
        svg.poly([(-w / 2 - 60, -h / 2 - 10), (-w / 2 + 16, -h / 2 + 16), (-w / 2 + 16, h / 2 - 16), (-w / 2 - 60, h / 2 + 10)],
                 svg.shade(S.WOOD_LIGHT, 0.2, "right"), OUTLINE, 2)


def recess_cabinet_symbol(interactive):
    closed, cat = centred("recess_closed", 560, 600, draw_recess_cabinet, False)
    opened, oat = centred("recess_open", 680, 620, draw_recess_cabinet, True)
    scale = RECESS_SIZE / float(TOKEN_ART) * 1.02
    children = [{"name": "s%d" % (i + 1), "symbol": mark_symbol(name), "x": RECESS_X[i], "y": RECESS_Y, "scale": scale,
                 "alpha": 0.0, "in": 1} for i, name in enumerate(RECESSES)]
    if interactive:
        children.append(pickup(12, 0, 30, 1.1, **{"in": 2}))
    return symbol("Level2RecessCabinet" + ("" if interactive else "Copy"),
                  {"states": [{"art": closed, "at": cat}, {"art": opened, "at": oat}], "children": children})


# --- the casket on the shelf lock1 (zoom6; copy in the main view) ----------------------------
def draw_casket_body(svg):
    svg.rect(-220, -60, 440, 180, svg.shade("#7a3f22", 0.18), OUTLINE, 3, rx=6)
    for x in (-220, 190):
        svg.rect(x, -60, 30, 180, svg.grad(lighten(S.BRASS, 0.3), darken(S.BRASS, 0.35), "right"), darken(S.BRASS, 0.6), 2)
    svg.rect(-150, -20, 300, 110, None, darken("#7a3f22", 0.35), 2, rx=6)


def draw_casket_lid(svg, opened):
    if not opened:
        svg.path("M-230,-60 L230,-60 L230,-110 Q0,-160 -230,-110 Z", svg.grad(lighten("#8a4a2a", 0.25), darken("#7a3f22", 0.15), "down"),
                 OUTLINE, 3)
        svg.rect(-22, -76, 44, 44, svg.grad(lighten(S.BRASS, 0.3), darken(S.BRASS, 0.35)), darken(S.BRASS, 0.6), 2, rx=4)
    else:
        svg.rect(-216, -72, 432, 20, "#2a0f18", OUTLINE, 2)
        svg.path("M-230,-72 L230,-72 L210,-250 L-210,-250 Z", svg.grad("#6a2a4a", "#3a1428", "down"), OUTLINE, 3)
        svg.rect(-180, -230, 360, 140, None, "#8a4a6a", 2, rx=8, opacity=0.7)


def draw_padlock(svg, opened):
    shackle_y = -34 if opened else -14
    svg.path("M-20,%d L-20,%d A20,20 0 0 1 20,%d L20,%d" % (10, shackle_y - 10, shackle_y - 10, 10 if not opened else shackle_y + 6),
             None, "#5d656a", 8)
    svg.rect(-34, 0, 68, 60, svg.grad(lighten(S.BRASS, 0.35), darken(S.BRASS, 0.3)), darken(S.BRASS, 0.6), 2.5, rx=8)
    S.keyhole(svg, 0, 24, 0.7, plate=False)


def casket_symbol(interactive):
    body, bat = centred("casket_body", 470, 200, lambda s: (s.begin("translate(0,-30)"), draw_casket_body(s), s.end()))
    bat = [bat[0], bat[1] + 30]
    lid, lat = centred("casket_lid", 470, 120, lambda s: (s.begin("translate(0,90)"), draw_casket_lid(s, False), s.end()))
    lat = [lat[0], lat[1] - 90]
    lid_open, loat = centred("casket_lid_open", 470, 200, lambda s: (s.begin("translate(0,160)"), draw_casket_lid(s, True), s.end()))
    loat = [loat[0], loat[1] - 160]
    pad, pat = centred("padlock", 90, 120, lambda s: (s.begin("translate(0,-10)"), draw_padlock(s, False), s.end()))
    pad_open, poat = centred("padlock_open", 90, 130, lambda s: (s.begin("translate(0,-5)"), draw_padlock(s, True), s.end()))
    key_art, kat = centred("padlock_key", 60, 70, lambda s: (
        s.ellipse(0, 0, 12, 24, s.grad(lighten(S.BRASS, 0.45), darken(S.BRASS, 0.25)), darken(S.BRASS, 0.65), 2.5),
        s.ellipse(0, 0, 4, 11, darken(S.BRASS, 0.45), None)))
    children = [
        {"name": "lid", "symbol": symbol("Level2CasketLid", {"art": lid, "at": lat}), "x": 0, "y": 0, "in": [1, 4],
         "keys": [{"state": 3, "y": 0, "alpha": 1.0}, {"state": 4, "y": -40, "alpha": 0.5}]},
        {"name": "lidopen", "symbol": symbol("Level2CasketLidOpen", {"art": lid_open, "at": loat}), "x": 0, "y": 0, "in": [4, 5],
         "keys": [{"state": 4, "alpha": 0.5}, {"state": 5, "alpha": 1.0}]},
    ]
    if interactive:
        children.append(pickup(4, 0, -100, 0.9, **{"in": 5}))
    children += [
        {"name": "padlock", "symbol": symbol("Level2Padlock", {"art": pad, "at": pat}), "x": 0, "y": -40, "in": [1, 2]},
        {"name": "padlockopen", "symbol": symbol("Level2PadlockOpen", {"art": pad_open, "at": poat}), "x": 0, "y": -40, "in": 3},
        {"name": "padlockoff", "symbol": "Level2PadlockOpen", "x": 290, "y": 60, "in": [4, 5]},
    ]
    if interactive:
        children.append({"name": "key", "symbol": symbol("Level2PadlockKey", {"art": key_art, "at": kat}), "x": 0, "y": -18, "in": 2})
    return symbol("Level2Casket" + ("" if interactive else "Copy"), {"art": body, "at": bat, "states": 5, "children": children})


CASKET_KEYHOLE = (0, -16)   # where the padlock's keyhole sits, in the casket's units
