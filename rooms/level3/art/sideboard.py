"""The sideboard ("zoom6"; smaller in the main view and in "zoom17") and its four parts, the
elements table1..table4, and the game console `black` on table2's door ("zoom12").

Sideboard units (zoom6's stage units): origin at the top board's centre; top board y 0..26,
carcass x -460..460 down to y 476, feet to y 520. Top row: drawers table1 (left) and table3
(right), each 440 x 120; bottom row: doors table2 (left, the console) and table4 (right),
each 440 x 271. A table element's registration is the centre of its closed front."""
from kit import depth, texture
from kit.registry import centred, symbol
from kit.svg import darken, lighten

import common as C
import dials
import items
import palette as P

TABLES = {"table1": (-230, 106), "table3": (230, 106), "table2": (-230, 317.5), "table4": (230, 317.5)}
DRAWER_W, DRAWER_H = 440, 120
DOOR_W, DOOR_H = 440, 271
FRONT = P.WOOD_LIGHT
BODY = P.WOOD

# the console's face, in its own units (zoom12), and how small table2's door shows it
BLACK_W, BLACK_H = 1040, 640
DOOR_SCALE = DOOR_W / float(BLACK_W)
SOCKETS = [(-380, 245), (-220, 245), (-60, 245), (100, 245)]
SOCKET_HIT = (140, 90)
SCREEN = (-500, -300, 620, 470)       # where boy3's maze lies on the face
PUZZ_AT = (-105, -4)                  # boy3's origin on the face
PAD_AT = (315, -65)                   # the arrow pad's centre on the face


# --- the carcass, drawn into each view's background ------------------------------------------
def draw_carcass(svg):
    depth.contact_shadow(svg, 0, 520, 520, 22, 0.5)
    for x in (-450, 418):
        svg.poly([(x, 470), (x + 32, 470), (x + 26, 520), (x + 6, 520)], C.wood(svg, P.WOOD_DARK), darken(P.WOOD_DARK, 0.5), 2)
    svg.rect(-460, 22, 920, 454, C.wood(svg, BODY), darken(BODY, 0.6), 2.5)
    texture.lay(svg, -460, 22, 920, 454, texture.grain(svg, darken(BODY, 0.6), 0.25, seed=20))
    for x, y in TABLES.values():
        w, h = (DRAWER_W, DRAWER_H) if y < 200 else (DOOR_W, DOOR_H)
        svg.rect(x - w / 2 - 4, y - h / 2 - 4, w + 8, h + 8, "#120a06", darken(BODY, 0.7), 1.5)
    svg.rect(-480, 0, 960, 26, C.wood(svg, P.WOOD_LIGHT, 0.25, 0.1, "down"), darken(P.WOOD_LIGHT, 0.6), 2.5, rx=4)
    svg.line(-476, 4, 476, 4, "#ffffff", 1.5, opacity=0.5)
    svg.rect(-460, 26, 920, 10, depth.alpha_linear(svg, depth.SHADE, 0.4, 0), None)


def draw_interior(svg, w, h):
    """The dark inside of a cupboard behind an opened door (local, centred), with its shelf."""
    svg.rect(-w / 2, -h / 2, w, h, svg.grad(darken(BODY, 0.5), darken(BODY, 0.3), "down"), darken(BODY, 0.7), 1.5)
    depth.inner_shadow_rect(svg, -w / 2, -h / 2, w, h, 40, 0.65)
    svg.rect(-w / 2, h / 2 - 60, w, 12, C.wood(svg, FRONT, 0.1, 0.1, "down"), darken(FRONT, 0.6), 1.5)
    svg.rect(-w / 2, h / 2 - 48, w, 10, depth.alpha_linear(svg, depth.SHADE, 0.4, 0), None)


# --- drawers table1 and table3 ----------------------------------------------------------------
def draw_drawer_front(svg, kind, states, w=DRAWER_W, h=DRAWER_H):
    C.wood_panel(svg, -w / 2, -h / 2, w, h, FRONT, 2, rx=3, seed=21)
    svg.rect(-w / 2 + 10, -h / 2 + 10, w - 20, h - 20, None, darken(FRONT, 0.35), 1.5, rx=2)
    depth.highlight(svg, -w / 2 + 2, -h / 2 + 2, w - 4, 18, 0.25)
    dials.mini_lock(svg, kind, states, w=230)


def draw_drawer_open(svg, kind, states):
    """Pulled out towards us: the drawer's inside above its lowered, larger front."""
    w, h = DRAWER_W, DRAWER_H
    svg.rect(-w / 2, -h / 2, w, h, "#0e0805", None)
    depth.inner_shadow_rect(svg, -w / 2, -h / 2, w, h, 20, 0.6)
    drop, grow = 74, 1.1
    fw, fh = w * grow, h * grow
    top = -h / 2 + drop
    svg.poly([(-w / 2 + 8, -h / 2 + 8), (w / 2 - 8, -h / 2 + 8), (fw / 2 - 6, top), (-fw / 2 + 6, top)],
             svg.grad(lighten(FRONT, 0.2), darken(FRONT, 0.1), "down"), darken(FRONT, 0.6), 2)
    svg.poly([(-w / 2 + 22, -h / 2 + 14), (w / 2 - 22, -h / 2 + 14), (fw / 2 - 20, top - 4), (-fw / 2 + 20, top - 4)],
             svg.grad(darken(FRONT, 0.35), darken(FRONT, 0.12), "down"), None)
    depth.inner_shadow_rect(svg, -w / 2 + 22, -h / 2 + 14, w - 44, 20, 14, 0.45)
    svg.begin("translate(0,%s) scale(%s)" % (drop, grow))
    draw_drawer_front(svg, kind, states)
    svg.end()


DRAWER_ITEM_Y = -8          # where an item lies in an opened drawer


def drawer_symbol(name, kind, item):
    """A locked drawer: it has no buttons of its own (its lock is a view of its own), so the
    main view's copy is the same symbol."""
    closed_states = [1, 1, 1, 1]
    code = [7, 3, 6, 8] if kind == "digits" else [4, 3, 2, 1]
    closed = centred("drawer_%s" % kind, DRAWER_W + 10, DRAWER_H + 10, draw_drawer_front, kind, closed_states)
    opened = centred("drawer_%s_open" % kind, DRAWER_W * 1.12 + 10, DRAWER_H * 2.3,
                     lambda s: (s.begin("translate(0,%s)" % (-DRAWER_H * 0.55)), draw_drawer_open(s, kind, code), s.end()))
    opened = (opened[0], [opened[1][0], opened[1][1] + DRAWER_H * 0.55])
    states = [{"art": closed[0], "at": closed[1]}, {"art": opened[0], "at": opened[1]}]
    if kind == "suits":
        states.append({"art": opened[0], "at": opened[1]})
    children = [C.pickup(item, 0, DRAWER_ITEM_Y, 1.0, **{"in": 2})]
    return symbol(name, {"states": states, "children": children})


# --- the console face (table2's door, zoom12's `black`) ---------------------------------------
def draw_battery_slot(svg, w=130, h=62):
    """An empty battery bay: a dark recess whose floor shows the battery it takes (an embossed
    outline with its + and - ends), a coiled spring at the - end and a contact at the + end."""
    svg.rect(-w / 2, -h / 2, w, h, "#07090c", "#2e3742", 2, rx=10)
    depth.inner_shadow_rect(svg, -w / 2, -h / 2, w, h, 12, 0.8)
    mark = "#7d8b9c"
    svg.rect(-40, -15, 76, 30, None, mark, 2, rx=6, opacity=0.75)        # the battery's outline
    svg.rect(36, -7, 7, 14, None, mark, 2, rx=2, opacity=0.75)           # its + nub
    svg.line(20, -0.5, 30, -0.5, mark, 2.6, opacity=0.9)                 # +
    svg.line(25, -5.5, 25, 4.5, mark, 2.6, opacity=0.9)
    svg.line(-30, -0.5, -20, -0.5, mark, 2.6, opacity=0.9)               # -
    # the spring at the - end, the flat contact at the + end
    for k in range(4):
        x = -58 + k * 3.4
        svg.path("M%s,-11 Q%s,0 %s,11" % (x, x + 3.4, x), None, lighten(P.STEEL, 0.2), 1.8)
    svg.rect(w / 2 - 13, -10, 6, 20, C.brass(svg), darken(P.BRASS, 0.6), 1, rx=1.5)


def draw_socket(svg, filled):
    draw_battery_slot(svg)
    if filled:
        svg.begin("scale(1.3)")
        items.battery(svg, 1.6)
        svg.end()


def socket_symbol():
    arts = [centred("socket_%s" % k, 170, 100, draw_socket, f) for k, f in (("empty", False), ("full", True))]
    return symbol("Level3Socket", {"states": [{"art": a, "at": at} for a, at in arts],
                                   "hit": [-SOCKET_HIT[0] / 2, -SOCKET_HIT[1] / 2, SOCKET_HIT[0], SOCKET_HIT[1]]})


def draw_console_face(svg, powered=False):
    """The game console's face; powered: its batteries in, its screen and pad glass lit and
    its power light on (as it is once the maze is done)."""
    w, h = BLACK_W, BLACK_H
    depth.cast_shadow(svg, -w / 2, -h / 2, w, h, 0.5, rx=34)
    svg.rect(-w / 2, -h / 2, w, h, svg.grad("#4a5664", "#1a2028"), "#0a0d12", 3, rx=34)
    svg.rect(-w / 2 + 10, -h / 2 + 10, w - 20, h - 20, None, "#6d7b8c", 1.5, rx=28, opacity=0.6)
    texture.lay(svg, -w / 2, -h / 2, w, h, texture.speckle(svg, "#000000", "#ffffff", 0.08, 30, 18, 22), rx=34)
    x, y, sw, sh = SCREEN
    svg.rect(x - 12, y - 12, sw + 24, sh + 24, "#0b0f14", "#05070a", 2, rx=18)
    svg.rect(x, y, sw, sh, svg.grad("#18242a", "#060a0c"), "#020304", 2, rx=10)
    svg.poly([(x + 30, y + sh), (x + sw * 0.45, y), (x + sw * 0.58, y), (x + 120, y + sh)], "#ffffff", None, opacity=0.05)
    depth.highlight(svg, x + 4, y + 4, sw - 8, 60, 0.12, rx=8)
    # the round glass where the arrow pad lights up once the console has power
    px, py = PAD_AT
    svg.circle(px, py, 192, "#0b0f14", "#05070a", 2)
    svg.circle(px, py, 180, svg.grad("#18242a", "#060a0c"), "#020304", 2)
    svg.path("M%s,%s A180,180 0 0 1 %s,%s" % (px - 150, py - 100, px + 40, py - 176), None, "#ffffff", 10, opacity=0.06)
    # the battery bay's rim
    svg.rect(-470, 196, 680, 100, None, "#6d7b8c", 1.5, rx=14, opacity=0.5)
    if not powered:
        # the power light, off
        svg.circle(px + 130, 245, 12, svg.radial("#5a2a24", "#2a100c"), "#0a0d12", 2)
        return
    svg.rect(x, y, sw, sh, svg.grad("#1d5560", "#0a2228"), None, rx=10)
    svg.rect(x, y, sw, sh, depth.alpha_radial(svg, "#7ef0ff", 0.25, 0), None, rx=10)
    svg.circle(px, py, 180, svg.grad("#1d5560", "#0a2228"), None)
    svg.circle(px, py, 176, None, "#5fd3e8", 3, opacity=0.5)
    svg.circle(px + 130, 245, 18, depth.alpha_radial(svg, P.LED, 0.7, 0), None)
    svg.circle(px + 130, 245, 11, svg.radial("#d8ffe8", "#2fbf7a"), "#0a0d12", 2)
    for sx, sy in SOCKETS:
        svg.begin("translate(%s,%s)" % (sx, sy))
        draw_socket(svg, True)
        svg.end()


def console_symbol(puzzle):
    """black: state 1 dark, state 2 powered with the maze `puzz` on its screen."""
    art, at = centred("console_face", BLACK_W + 40, BLACK_H + 40, draw_console_face)
    sock = socket_symbol()
    children = [{"name": "s%d" % (i + 1), "symbol": sock, "x": x, "y": y} for i, (x, y) in enumerate(SOCKETS)]
    lit, lat = centred("console_light_on", 40, 40, lambda s: (s.circle(0, 0, 18, depth.alpha_radial(s, P.LED, 0.7, 0), None),
                                                             s.circle(0, 0, 11, s.radial("#d8ffe8", "#2fbf7a"), "#0a0d12", 2)))
    children.append({"name": "light", "symbol": C.picture_symbol("Level3ConsoleLight", (lit, lat)),
                     "x": PAD_AT[0] + 130, "y": 245, "in": 2})
    children.append({"name": "puzz", "symbol": puzzle, "x": PUZZ_AT[0], "y": PUZZ_AT[1], "in": 2})
    return symbol("Level3Console", {"art": art, "at": at, "states": 2, "children": children})


# --- doors table2 and table4 --------------------------------------------------------------------
def draw_open_door_edge(svg, hinge_side, w=DOOR_W, h=DOOR_H, face=None):
    """The door swung wide on its hinge (hinge_side -1: left edge): its inside seen edge on."""
    hx = hinge_side * w / 2
    ox = hx + hinge_side * 62
    svg.poly([(hx, -h / 2), (ox, -h / 2 - 16), (ox, h / 2 + 16), (hx, h / 2)],
             svg.grad(lighten(FRONT, 0.1), darken(FRONT, 0.35), "right" if hinge_side < 0 else "left"), darken(FRONT, 0.6), 2)
    svg.line(ox, -h / 2 - 16, ox, h / 2 + 16, face or lighten(FRONT, 0.3), 4)


def draw_table2_closed(svg):
    svg.begin("scale(%s)" % DOOR_SCALE)
    draw_console_face(svg)
    svg.end()


TABLE2_OPEN_WIDTH = 0.4       # the console's face swung out on its left hinge: its width seen


def draw_console_inside(svg, w=DOOR_W, h=DOOR_H):
    """The console's steel box behind its face: dark metal, the cables from the battery bay."""
    svg.rect(-w / 2, -h / 2, w, h, svg.grad("#3a4452", "#161b22", "down"), "#0a0d12", 1.5)
    depth.inner_shadow_rect(svg, -w / 2, -h / 2, w, h, 40, 0.7)
    svg.rect(-w / 2 + 20, -h / 2 + 22, w - 40, 46, svg.grad("#2a323c", "#1c2229", "down"), "#0a0d12", 1.2, rx=6)
    for k in range(9):
        svg.line(-w / 2 + 40 + k * 44, -h / 2 + 34, -w / 2 + 40 + k * 44, -h / 2 + 56, "#0a0d12", 4, opacity=0.8)
    for dy, c in ((0, P.CORAL), (7, "#1d2633")):
        svg.path("M%s,%s Q%s,%s %s,%s" % (-w / 2, h / 2 - 70 + dy, 0, h / 2 - 110 + dy, w / 2, h / 2 - 80 + dy), None, c, 4)
    svg.rect(-w / 2, h / 2 - 40, w, 40, svg.grad("#2a323c", "#1a2028", "down"), "#0a0d12", 1.2)
    svg.rect(-w / 2, h / 2 - 40, w, 8, "#ffffff", None, opacity=0.08)


def draw_table2_open(svg):
    """The console opened: its face swung out on its left hinge, still showing its lit screen,
    pad and batteries, and the steel box behind it with the crank lying in it."""
    w, h = DOOR_W, DOOR_H
    draw_console_inside(svg)
    f = TABLE2_OPEN_WIDTH
    x_free = -w / 2 + w * f
    # the shadow the face throws into the box, then the face seen at its angle
    svg.rect(x_free, -h / 2, 60, h, depth.alpha_linear(svg, depth.SHADE, 0.55, 0, "right"), None)
    svg.begin("translate(%s,0) scale(%s,1) translate(%s,0) scale(%s)" % (-w / 2, f, w / 2, DOOR_SCALE))
    draw_console_face(svg, powered=True)
    svg.end()
    svg.rect(-w / 2, -h / 2, w * f, h, depth.alpha_linear(svg, "#000000", 0, 0.3, "right"), None)
    # its free edge, nearer to us: the casing's thickness
    svg.poly([(x_free, -h / 2 + 4), (x_free + 16, -h / 2 - 8), (x_free + 16, h / 2 + 8), (x_free, h / 2 - 4)],
             svg.grad("#4a5664", "#1a2028", "down"), "#0a0d12", 1.5)


def draw_table4(svg, opened):
    if opened:
        draw_interior(svg, DOOR_W, DOOR_H)
        draw_open_door_edge(svg, 1)
        return
    w, h = DOOR_W, DOOR_H
    C.wood_panel(svg, -w / 2, -h / 2, w, h, FRONT, 2, rx=3, seed=23)
    C.raised_panel(svg, -w / 2 + 30, -h / 2 + 28, w - 60, h - 56, FRONT, bevel=12)
    C.knob(svg, -w / 2 + 60, 0, 16)


TABLE4_KNOB = (-DOOR_W / 2 + 60, 0)
DOOR_ITEM_Y = DOOR_H / 2 - 92
TABLE2_ITEM_X = 95          # the crank lies right of the opened console's face


def table2_symbol():
    """The console door: no buttons of its own (its sockets are filled in "zoom12"), so the main
    view's copy is the same symbol."""
    closed, cat = centred("table2_closed", DOOR_W + 20, DOOR_H + 20, draw_table2_closed)
    opened, oat = centred("table2_open", DOOR_W + 160, DOOR_H + 50, draw_table2_open)
    sock = socket_symbol()
    children = [{"name": "s%d" % (i + 1), "symbol": sock, "x": round(x * DOOR_SCALE, 2), "y": round(y * DOOR_SCALE, 2),
                 "scale": round(DOOR_SCALE, 5), "in": 1} for i, (x, y) in enumerate(SOCKETS)]
    children.append(C.pickup(10, TABLE2_ITEM_X, DOOR_ITEM_Y, 1.2, **{"in": 2}))
    return symbol("Level3Table2",
                  {"states": [{"art": closed, "at": cat}, {"art": opened, "at": oat}], "children": children})


def table4_symbol(interactive):
    closed, cat = centred("table4_closed", DOOR_W + 20, DOOR_H + 20, draw_table4, False)
    opened, oat = centred("table4_open", DOOR_W + 160, DOOR_H + 50, draw_table4, True)
    children = [C.pickup(8, 0, DOOR_ITEM_Y, 1.5, **{"in": 2})]
    if interactive:
        children.append(C.hit("cupp", 100, 110, TABLE4_KNOB[0], TABLE4_KNOB[1], **{"in": 1}))
    return symbol("Level3Table4" + ("" if interactive else "Copy"),
                  {"states": [{"art": closed, "at": cat}, {"art": opened, "at": oat}, {"art": opened, "at": oat}],
                   "children": children})


def table_children(interactive, x0=0.0, y0=0.0, scale=1.0):
    """table1..table4 placed for a sideboard whose origin is at x0, y0 at the given scale.
    Doors first: an opened drawer hangs over the door below it."""
    syms = {"table1": drawer_symbol("Level3Table1", "digits", 5),
            "table3": drawer_symbol("Level3Table3", "suits", 9),
            "table2": table2_symbol(), "table4": table4_symbol(interactive)}
    kids = []
    for name in ("table2", "table4", "table1", "table3"):
        x, y = TABLES[name]
        d = {"name": name, "symbol": syms[name], "x": round(x0 + x * scale, 2), "y": round(y0 + y * scale, 2)}
        if scale != 1.0:
            d["scale"] = round(scale, 5)
        kids.append(d)
    return kids
