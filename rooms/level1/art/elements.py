"""The room's elements with states, each drawn in the model units of the furniture it belongs
to (furniture.py) so that one symbol serves its close-up and, scaled down, the main view.
Where an element offers something (a pick-up, a touch area) its close-up symbol holds it;
the main view shows a display copy of the same pictures without it."""
import math

from kit import depth, glyphs
from kit.registry import centred, picture, symbol
from kit.svg import darken, lighten

import common as C
import furniture as F
import items
import palette as P

INK = P.INK


# --- item pictures: lying, on the bar, in a panel --------------------------------------------------------
def item_art(n, state=1, size=110, sw=None, name=None, draw=None, box=None):
    """Item n at the look of `state`, about `size` units across, in a picture `box` units square
    (default: size). sw: outline width in item units (thicker when small)."""
    stroke = sw if sw is not None else (1.2 if size >= 90 else 2.6)
    box = box or size
    art_name = name or "item%d%s_%d" % (n, "" if state == 1 else "s%d" % state, size)
    return C.scaled_art(art_name, box, box, draw or (lambda svg: items.draw_item(svg, n, state, stroke)), size / 110.0)


def pickup_symbol(n, size, draw=None, name=None, hit=None, state=1):
    """takN: the item where it lies; its touch area is at least 100 units square (local)."""
    art, at = item_art(n, state, size, draw=draw, name=name)
    h = hit or [-max(50, size * 0.45), -max(50, size * 0.45), max(100, size * 0.9), max(100, size * 0.9)]
    return symbol("Level1Tak%d_%s" % (n, name or size), {"art": art, "at": at, "hit": h})


def pickup(n, x, y, size, draw=None, name=None, hit=None, **extra):
    return C.child("tak%d" % n, pickup_symbol(n, size, draw, name, hit), x, y, **extra)


def lying(n, size, draw, name):
    """A picture of item n lying about (used by pick-ups and their main-view copies alike)."""
    return item_art(n, 1, size, draw=draw, name=name)


def stick_lying(svg):
    items.stick(svg, 1.3, 96, -4)


def pendulum_lying(svg):
    depth.contact_shadow(svg, 4, 14, 50, 9, 0.4)
    items.pendulum(svg, 1.3, -78)


def battery_lying(svg):
    depth.contact_shadow(svg, 2, 16, 34, 7, 0.4)
    svg.begin("translate(0,4)")
    items.battery(svg, 1.3, True, 86)
    svg.end()


def remote_lying(svg):
    svg.begin("rotate(-70) scale(0.95)")
    items.remote_back(svg, 1.3, 1)
    svg.end()


# --- the jug on the dresser, which slides aside (states 1..6) -----------------------------------------------
JUG_SLIDE = -170


def draw_jug(svg):
    c = P.SKY
    depth.contact_shadow(svg, 10, 0, 110, 16, 0.4)
    body = "M-70,0 Q-104,-80 -84,-160 Q-70,-200 -50,-214 L-56,-246 L56,-246 L50,-214 Q70,-200 84,-160 Q104,-80 70,0 Z"
    svg.path("M70,-200 Q150,-196 134,-120 Q124,-72 76,-60", None, darken(c, 0.5), 26)
    svg.path("M70,-200 Q150,-196 134,-120 Q124,-72 76,-60", None, C.paint(svg, c), 16)
    svg.path(body, svg.grad(lighten(c, 0.35), darken(c, 0.25)), darken(c, 0.55), 4)
    from kit import pattern, texture
    texture.lay_path(svg, body, pattern.dots(svg, "#ffffff", 7, 40, 0.55))
    svg.path("M-56,-246 L-76,-258 L-40,-256 Z", C.paint(svg, c), darken(c, 0.55), 4)
    svg.ellipse(0, -246, 56, 12, "#2f4f66", darken(c, 0.55), 4)
    # paint brushes standing in it
    for bx, bc, h in ((-24, P.CORAL, 120), (8, P.BUTTER_DARK, 150), (30, P.TEAL, 100)):
        svg.line(bx, -246, bx + bx * 0.3, -246 - h, darken(P.WOOD, 0.2), 9)
        svg.path("M%s,%s q-10,-30 0,-50 q10,20 0,50 Z" % (bx + bx * 0.3, -246 - h + 6), bc, darken(bc, 0.5), 3)
    C.sheen(svg, -70, -200, 40, 160, rx=20, opacity=0.3)


def jug_symbol():
    art = C.picture_symbol("Level1Jug", centred("jug", 320, 460, lambda s: (s.begin("translate(0,200)"), draw_jug(s), s.end())))
    # the picture's middle sits 200 above its base
    keys = [{"state": 1, "x": 0}, {"state": 2, "x": JUG_SLIDE * 0.15}, {"state": 6, "x": JUG_SLIDE}]
    return symbol("Level1JugMc", {"states": 6, "children": [C.child("jug", art, 0, -200, keys=keys)]})


# --- the dresser's drawer (states 1 shut, 2 open holding the tin, 3 open and empty) ------------------------
TIN_IN_DRAWER = (0, 118, 150)


def drawer_symbol(copy):
    arts = [dict(zip(("art", "at"), picture_at("drawer%d" % s, F.drawer, s, 900, 420, (450, 40)))) for s in (1, 2)]
    states = [arts[0], arts[1], arts[1]]
    x, y, size = TIN_IN_DRAWER
    if copy:
        tin = C.picture_symbol("Level1TinLying", item_art(3, 1, size, name="tin_lying"))
        kids = [C.child("tin", tin, x, y, **{"in": 2})]
    else:
        kids = [pickup(3, x, y, size, name="tin_lying", **{"in": 2})]
    return symbol("Level1Drawer%s" % ("Copy" if copy else ""), {"states": states, "children": kids})


def picture_at(name, draw, arg, w, h, origin):
    """A picture of w x h whose drawing's origin sits at `origin` inside it; the symbol's
    registration is that origin."""
    ox, oy = origin

    def wrapped(svg):
        svg.begin("translate(%s,%s)" % (ox, oy))
        draw(svg, arg)
        svg.end()
    return picture(name, w, h, wrapped), [-ox, -oy]


# --- the teddy on the bed, which slides aside (states 1..6) ------------------------------------------------
TEDDY_SLIDE = -330


def teddy_symbol():
    art = C.picture_symbol("Level1Teddy", centred("teddy", 340, 460, lambda s: (s.begin("translate(0,210)"), F.teddy(s), s.end())))
    keys = [{"state": 1, "x": 0}, {"state": 2, "x": TEDDY_SLIDE * 0.15}, {"state": 6, "x": TEDDY_SLIDE}]
    return symbol("Level1ToyMc", {"states": 6, "children": [C.child("bear", art, 0, -210, keys=keys)]})


# --- the cuckoo clock: stopped, running, its bird and the battery in its beak ----------------------------------
def clock_picture(running):
    name = "clock_running" if running else "clock_stopped"
    return picture_at(name, F.clock, running, 540, 880, (270, 10))


def clock_symbols():
    stopped = C.picture_symbol("Level1ClockStopped", clock_picture(False))
    running = C.picture_symbol("Level1ClockRunning", clock_picture(True))
    dx, dy = F.CLOCK_DOOR
    bird = C.picture_symbol("Level1Cuckoo", centred("cuckoo", 220, 140, lambda s: (s.begin("translate(0,10)"), F.cuckoo(s), s.end())))
    batt = C.picture_symbol("Level1BeakBattery", item_art(8, 1, BEAK_BATTERY, name="beak_battery", draw=beak_battery))
    use = symbol("Level1ClockMc", {"states": [dict(zip(("art", "at"), clock_picture(False))), dict(zip(("art", "at"), clock_picture(True)))]})
    return {"clock1": stopped, "clock2": running, "clockhit1": bird, "clockbatt": batt, "clock_mc": use,
            "bird_at": (dx, dy - 10), "battery_at": (dx - 124, dy - 30)}


BEAK_BATTERY = 190     # the battery in the cuckoo's beak, in the clock's units


def beak_battery(svg):
    items.battery(svg, 1.6, False, 90)


# --- the cupboard: shut, unlatched, open, and what is inside ---------------------------------------------------
BOOK_AT = (-112, 780)
BOOK_MOVED_X = 156
NET_AT = (-150, 690, 220)       # model x, y, picture size
TAPE_AT = (-30, 742, 120)


def net_lying(svg):
    depth.contact_shadow(svg, -10, 42, 46, 8, 0.4)
    items.net_head(svg, 1.3)


def tape_lying(svg):
    depth.contact_shadow(svg, 2, 22, 26, 6, 0.4)
    items.tape_roll(svg, 1.3)


def cupboard_contents(svg, book_moved, net, tape):
    if net:
        x, y, size = NET_AT
        C.group(svg, x, y, size / 110.0, net_lying)
    if tape:
        x, y, size = TAPE_AT
        C.group(svg, x, y, size / 110.0, tape_lying)
    bx = BOOK_MOVED_X if book_moved else BOOK_AT[0]
    svg.begin("translate(%s,%s)" % (bx, BOOK_AT[1]))
    F.book(svg)
    svg.end()


def draw_cupboard(svg, state, with_bar=False, ajar=None):
    """Cupboard states: 1 shut, 2 unlatched (a door ajar), 3 open with the book standing,
    4 the book moved (the net and tape behind it), 5 the net gone, 6 the tape gone, 7 both.
    ajar: whether state 2 shows the door ajar (default) or only popped off its latch, for while
    the lock's rail still runs across the doors."""
    if state <= 2:
        F.cupboard_closed(svg, ajar=state == 2 and ajar is not False, popped=state == 2 and ajar is False)
        if with_bar:
            svg.begin("translate(0,%s)" % F.CUP_BAR_Y)
            block_bar(svg, plain=True)
            svg.end()
        return
    F.cupboard_carcass(svg)
    F.cupboard_inside(svg)
    cupboard_contents(svg, state >= 4, state in (4, 6), state in (4, 5))
    F.cupboard_open_doors(svg)


def cupboard_art(state, with_bar=False):
    return picture_at("cupboard%d%s" % (state, "_bar" if with_bar else ""), lambda s, st: draw_cupboard(s, st, with_bar), state, 1140, 1300, (570, 60))


def cupboard_symbol():
    """The close-up's cupboard. At state 2 the doors are unlatched but stay shut while the lock's
    rail is across them (the showing in which it was solved); its part `ajar`, the right door
    standing open, shows once the rail is gone (the room's look)."""
    states = [dict(zip(("art", "at"), cupboard_art(s))) for s in range(1, 8)]
    art, at = picture_at("cupboard2_popped", lambda s, st: draw_cupboard(s, st, ajar=False), 2, 1140, 1300, (570, 60))
    states[1] = {"art": art, "at": at}
    ajar = C.picture_symbol("Level1CupboardAjar", cupboard_art(2))
    top, bottom = F.CUP_DOORS
    kids = [C.child("ajar", ajar, 0, 0, visible=False, **{"in": 2}),
            C.hit("cupboard_hit", 700, 600, 0, top + 340, **{"in": [2, 7]})]
    return symbol("Level1Cupboard", {"states": states, "children": kids})


def cupboard_copy_symbol():
    """The main view's cupboard: 1 shut with its block lock, 2 unlatched, 3 open with the book
    moved, 4 the net taken, 5 the tape taken, 6 both taken."""
    looks = [(1, True), (2, False), (4, False), (5, False), (6, False), (7, False)]
    states = [dict(zip(("art", "at"), cupboard_art(s, bar))) for s, bar in looks]
    return symbol("Level1CupboardCopy", {"states": states})


# --- the block lock: a rail with five square sockets and the five shape blocks ------------------------------------
BLOCK_SHAPES = ["circle", "triangle", "square", "star", "hexagon"]   # a block at state P shows shape P
BLOCK_STEP = 124
BLOCK = 108


def block_bar(svg, plain=False):
    """The rail across the doors; plain: its blocks seen from afar in the main view (their
    faces too small to make out)."""
    w, h = BLOCK_STEP * 5 + 44, BLOCK + 40
    depth.cast_shadow(svg, -w / 2, -h / 2, w, h, 0.35, rx=18)
    svg.rect(-w / 2, -h / 2, w, h, C.wood(svg, P.WOOD, 0.2, 0.2), darken(P.WOOD, 0.6), 4, rx=18)
    C.grain(svg, -w / 2, -h / 2, w, h, P.WOOD, seed=51, opacity=0.25, rx=18)
    for k in range(5):
        x = (k - 2) * BLOCK_STEP
        s = BLOCK + 12
        svg.rect(x - s / 2, -s / 2, s, s, "#4a2e1a", None, rx=10)
        depth.inner_shadow_rect(svg, x - s / 2, -s / 2, s, s, 14, 0.6)
        if plain:
            svg.rect(x - BLOCK / 2, -BLOCK / 2, BLOCK, BLOCK, svg.grad("#fffaf0", "#e3d2b0"), darken("#e3d2b0", 0.5), 4, rx=10)
    for bx in (-w / 2 + 12, w / 2 - 12):
        svg.circle(bx, 0, 7, C.brass(svg), darken(P.BRASS, 0.6), 2)


def draw_block(svg, shape):
    s = BLOCK
    depth.contact_shadow(svg, 4, s / 2 - 2, s * 0.5, 10, 0.4)
    svg.rect(-s / 2, -s / 2, s, s, svg.grad("#fffaf0", "#e8d7b4"), darken("#e8d7b4", 0.55), 4, rx=12)
    svg.rect(-s / 2 + 8, -s / 2 + 8, s - 16, s - 16, None, darken("#e8d7b4", 0.2), 3, rx=8)
    C.sheen(svg, -s / 2 + 6, -s / 2 + 5, s - 12, 16, rx=8, opacity=0.5)
    glyphs.shape(svg, shape, 0, 2, 38, 4)


def mainclip_symbol():
    bar = picture_at("block_bar", lambda s, _: block_bar(s), None, BLOCK_STEP * 5 + 90, BLOCK + 90, ((BLOCK_STEP * 5 + 90) / 2.0, (BLOCK + 90) / 2.0))
    tile_states = [dict(zip(("art", "at"), centred("block_%s" % name, BLOCK + 24, BLOCK + 24, draw_block, name))) for name in BLOCK_SHAPES]
    tile = symbol("Level1Block", {"states": tile_states, "hit": [-56, -56, 112, 112]})
    kids = [C.child("m%d" % (k + 1), tile, (k - 2) * BLOCK_STEP, 0) for k in range(5)]
    return symbol("Level1Mainclip", {"art": bar[0], "at": bar[1], "children": kids})


# --- the book inside the cupboard (states 1..9: it slides aside) -----------------------------------------------
def book_symbol():
    art = C.picture_symbol("Level1Book", centred("book", 320, 380, lambda s: (s.begin("translate(0,170)"), F.book(s), s.end())))
    keys = [{"state": 1, "x": 0}, {"state": 2, "x": 20}, {"state": 9, "x": BOOK_MOVED_X - BOOK_AT[0]}]
    return symbol("Level1BookMc", {"states": 9, "children": [C.child("book", art, 0, -170, keys=keys)]})


# --- the fish tank (states 1..23: the net fishes the key out) ------------------------------------------------------
KEY_IN_TANK = (150, 488)
KEY_ON_TABLE = (236, 572)
NET_KEYS = [  # state, where the net's hoop is
    (2, (330, -420)), (6, (190, 80)), (9, (150, 430)), (11, (120, 460)), (13, (40, 380)),
    (17, (40, 60)), (20, (170, -180)), (21, (236, -150)),
]


def tank_draw(svg, key_at):
    F.tank_glass_back(svg)
    svg.begin("translate(-160,250)")
    F.fish(svg, P.CORAL, 1)
    svg.end()
    svg.begin("translate(170,160) scale(0.7)")
    F.fish(svg, P.BUTTER_DARK, -1)
    svg.end()
    if key_at == "tank":
        C.group(svg, KEY_IN_TANK[0], KEY_IN_TANK[1], 1.5, key_lying)
    F.tank_glass_front(svg)
    if key_at == "table":
        C.group(svg, KEY_ON_TABLE[0], KEY_ON_TABLE[1], 1.5, key_lying)


def key_lying(svg):
    depth.contact_shadow(svg, 0, 10, 44, 6, 0.35)
    items.key(svg, 1.3, -4)


def tank_copy_symbol():
    looks = [("tank", 21), ("table", 1), (None, 1)]
    states = []
    for where, count in looks:
        art, at = picture_at("tank_%s" % where, tank_draw, where, 840, 700, (420, 60))
        states.append({"art": art, "at": at, "count": count} if count > 1 else {"art": art, "at": at})
    return symbol("Level1TankCopy", {"states": states})


def tank_symbol():
    back = picture_at("tank_inside", lambda s, _: F.tank_glass_back(s), None, 760, 600, (380, 30))
    front = C.picture_symbol("Level1TankGlass", picture_at("tank_glass", lambda s, _: F.tank_glass_front(s), None, 760, 620, (380, 50)))
    fish1 = C.picture_symbol("Level1Fish1", centred("fish1", 200, 140, lambda s: F.fish(s, P.CORAL, 1)))
    fish2 = C.picture_symbol("Level1Fish2", centred("fish2", 200, 140, lambda s: F.fish(s, P.BUTTER_DARK, -1)))
    key = C.picture_symbol("Level1KeyLying", item_art(15, 1, 165, name="key_lying", draw=key_lying))
    net = C.picture_symbol("Level1NetDipping", picture_at("net_dipping", lambda s, _: net_dipping(s), None, 700, 700, (120, 300)))
    net_keys = [{"state": st, "x": x, "y": y} for st, (x, y) in NET_KEYS]
    key_keys = [{"state": 1, "x": KEY_IN_TANK[0], "y": KEY_IN_TANK[1]}, {"state": 11, "x": KEY_IN_TANK[0], "y": KEY_IN_TANK[1]}]
    for st, (x, y) in NET_KEYS:
        if st >= 13:
            key_keys.append({"state": st, "x": x + 10, "y": y + 50})
    kids = [
        C.child("fish1", fish1, -160, 250, keys=[{"state": 1, "x": -160}, {"state": 8, "x": -40}, {"state": 22, "x": -220}]),
        C.child("fish2", fish2, 170, 160, scale=0.7, keys=[{"state": 1, "x": 170}, {"state": 10, "x": 240}, {"state": 22, "x": 90}]),
        C.child("key", key, KEY_IN_TANK[0], KEY_IN_TANK[1], keys=key_keys, **{"in": [1, 21]}),
        C.child("net", net, NET_KEYS[0][1][0], NET_KEYS[0][1][1], keys=net_keys, **{"in": [2, 21]}),
        C.child("glass", front, 0, 0),
        pickup(15, KEY_ON_TABLE[0], KEY_ON_TABLE[1], 165, draw=key_lying, name="key_lying", **{"in": 22}),
    ]
    return symbol("Level1TankMc", {"states": [{"art": back[0], "at": back[1], "count": 23}], "children": kids})


def net_dipping(svg):
    """The fishing net held from the top right, its hoop at the origin."""
    svg.begin("rotate(-52) scale(2.4)")
    svg.begin("translate(14,6)")
    items.net_head(svg, 0.9)
    items.handle(svg, 0.9, 30, 150)
    items.tape_band(svg, 0.9)
    svg.end()
    svg.end()


# --- the door's lock plate (1: the keyhole empty, 2: the key in it) --------------------------------------------------
def lock_art(key_in):
    from scenery import lock_plate
    return picture_at("lock_%s" % ("key" if key_in else "empty"), lambda s, k: lock_plate(s, 0, 0, 1.0, k), key_in, 80, 120, (40, 40))


def lock_symbol(copy):
    states = [dict(zip(("art", "at"), lock_art(False))), dict(zip(("art", "at"), lock_art(True)))]
    from scenery import KEY_BOW_Y
    kids = [] if copy else [C.hit("keyOpen", 24, 40, 0, KEY_BOW_Y, **{"in": 2})]
    return symbol("Level1Lock%s" % ("Copy" if copy else ""), {"states": states, "children": kids})


# --- the car: 51 states, three drives (left, right, back) ----------------------------------------------------------
def car_picture(name, **kw):
    return centred(name, 130, 112, lambda s: (s.begin("translate(0,6)"), items.car(s, 1.6, **kw), s.end()))


def car_symbol(home, left, under_bed):
    """tak9: the car drawn by three children that take turns: facing left (states 1..16, the
    first drive), facing right (17..39, the second), facing right with the card on its roof
    (40..51, reversing home). Keys in main-view units from the car's home on its pad. Facing
    left the car may still miss its front wheel: the wheel is a part `wheel`, hidden until the
    room shows it (the car mended). Also answers the child `carDone`: the car back home once
    the card was taken from it (tak9 is gone by then), for the room to show."""
    hx, hy, hs = home

    def pose(st, at, alpha=1.0):
        x, y, s = at
        return {"state": st, "x": round(x - hx, 2), "y": round(y - hy, 2), "scaleX": s, "scaleY": s, "alpha": alpha}
    wheel = C.picture_symbol("Level1CarFrontWheel", centred("car_front_wheel", 34, 34, lambda s: (s.begin("scale(0.4)"), items.wheel(s, 4.0),
                                                                                            s.end())))
    art, at = car_picture("car_left", front_wheel=False)
    facing_left = symbol("Level1CarLeft", {"art": art, "at": at, "children": [C.child("wheel", wheel, -30, 20, visible=False)]})
    facing_right = C.picture_symbol("Level1CarRight", car_picture("car_right", facing=1))
    with_card = C.picture_symbol("Level1CarCard", car_picture("car_card", facing=1, card=True))
    kids = [
        C.child("carL", facing_left, 0, 0, scaleX=hs, scaleY=hs, keys=[pose(1, home), pose(2, home), pose(16, left)], **{"in": [1, 16]}),
        C.child("carR", facing_right, 0, 0, keys=[pose(17, left), pose(39, under_bed, 0.78)], **{"in": [17, 39]}),
        C.child("carC", with_card, 0, 0, keys=[pose(40, under_bed, 0.78), pose(44, under_bed), pose(51, home)], **{"in": [40, 51]}),
    ]
    return symbol("Level1Car", {"states": 51, "children": kids}), C.child("carDone", facing_right, 0, 0, scaleX=hs, scaleY=hs, visible=False)


# --- the drive console: empty (the use target remote), and with the remote in it and three keys -------------------------
CONSOLE_W, CONSOLE_H = 300, 104


def console(svg, docked):
    w, h = CONSOLE_W, CONSOLE_H
    c = P.BUTTER
    depth.contact_shadow(svg, 6, h / 2 + 6, w * 0.55, 14, 0.45)
    svg.poly([(-w / 2, -h / 2 + 20), (-w / 2 + 16, -h / 2), (w / 2 - 16, -h / 2), (w / 2, -h / 2 + 20)], C.paint(svg, lighten(c, 0.15), 0.2, 0.1, "down"),
             darken(c, 0.55), 2)
    svg.rect(-w / 2, -h / 2 + 20, w, h - 20, C.paint(svg, c, 0.12, 0.18), darken(c, 0.55), 2, rx=8)
    svg.rect(-w / 2 + 4, -h / 2 + 24, w - 8, 5, "#ffffff", None, rx=2, opacity=0.45)
    for k in range(7):
        svg.rect(-w / 2 + 10 + k * 42, h / 2 - 14, 22, 8, (P.CORAL, P.TEAL)[k % 2], None, rx=3, opacity=0.85)
    # the dock: a remote-shaped recess at the left end
    dx, dy = -w / 2 + 48, -4
    svg.rect(dx - 20, dy - 34, 40, 70, "#4a3a22", darken(c, 0.6), 1.5, rx=11)
    depth.inner_shadow_rect(svg, dx - 20, dy - 34, 40, 70, 10, 0.65)
    if docked:
        svg.begin("translate(%s,%s) scale(0.62)" % (dx, dy - 18))
        items.remote_front(svg, 2.6)
        svg.end()
        svg.circle(dx + 28, -h / 2 + 30, 4, svg.radial("#e9ffe6", "#39b54a"), darken("#39b54a", 0.5), 1)
    else:
        # the remote's shape drawn in the empty dock, dashed, its three keys faint: it goes here
        svg._add('<rect x="%s" y="%s" width="24" height="56" rx="8" fill="none" stroke="%s" stroke-width="1.6" '
                 'stroke-dasharray="4 3" opacity="0.9"/>' % (dx - 12, dy - 27, lighten(c, 0.45)))
        for k in range(3):
            svg.circle(dx, dy - 11 + k * 13, 4, None, lighten(c, 0.35), 1.2, opacity=0.75)
        svg.circle(dx + 28, -h / 2 + 30, 4, "#7a6a50", darken(c, 0.6), 1)
    if not docked:
        # the panel where the keys come up, smooth while no remote is docked
        svg.rect(-w / 2 + 86, -h / 2 + 30, w - 100, h - 50, C.paint(svg, darken(c, 0.08), 0.05, 0.12), darken(c, 0.45), 1.5, rx=10)


KEY_X = {"left_mc": -33, "right_mc": 40, "back_mc": 113}


def drive_key(svg, kind):
    r = 27
    depth.contact_shadow(svg, 2, 10, r * 1.1, 10, 0.4)
    svg.ellipse(0, 8, r, r * 0.55, darken(P.CORAL, 0.45), None)
    svg.ellipse(0, 0, r, r * 0.6, svg.radial(lighten(P.CORAL, 0.45), P.CORAL, 0.4, 0.3), darken(P.CORAL, 0.55), 2)
    items.arrow(svg, kind, 0, 0, 14, "#fffaf0", 2.2)
    depth.glint(svg, -10, -8, 7, 0.7)


def console_symbols():
    empty = C.picture_symbol("Level1ConsoleEmpty", centred("console_empty", CONSOLE_W + 20, CONSOLE_H + 30, console, False))
    art, at = centred("console_docked", CONSOLE_W + 20, CONSOLE_H + 30, console, True)
    kids = []
    for name, kind in (("left_mc", "left"), ("right_mc", "right"), ("back_mc", "back")):
        key = symbol("Level1DriveKey_%s" % kind, {"art": centred("drive_key_%s" % kind, 64, 52, drive_key, kind)[0],
                                                   "at": [-32, -26], "hit": [-36, -50, 72, 88]})
        kids.append(C.child(name, key, KEY_X[name], 4))
    docked = symbol("Level1ConsoleDocked", {"art": art, "at": at, "children": kids})
    return empty, docked
