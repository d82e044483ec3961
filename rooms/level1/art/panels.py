"""Room 1's close-up panels (items 3, 4, 6, 9, 12 and 16), their inner elements with their
states, and the bar `inventory` with the item icons obj1..obj16.

An inner element is its item drawn large: item units times the panel's scale K, so its
children (touch areas, pick-ups, moving parts) sit at item coordinates times K."""
import math

from kit import depth, pattern, texture
from kit.registry import centred, look_states, picture, symbol
from kit.svg import darken, lighten

import common as C
import elements as E
import items
import palette as P

PANEL_W, PANEL_H = 760, 540
CLOSE_AT = (PANEL_W / 2 - 48, -PANEL_H / 2 + 48)
SW = 0.6   # outline width in item units, for pictures enlarged K times

# item -> (panel element, close button, inner element name)
PANELS = {3: ("pchew_mc", "closeMc6", "chew1"), 4: ("premote_mc", "closeMc2", "backremote"), 9: ("car_mc", "closeMc4", "car1"),
          6: ("map_mc", "closeMc3", "map1"), 16: ("card_mc", "closeMc1", "card1"), 12: ("pnet_mc", "closeMc5", "netHit")}


def draw_board(svg):
    w, h = PANEL_W, PANEL_H
    depth.cast_shadow(svg, -w / 2, -h / 2, w, h, 0.5, rx=34)
    svg.rect(-w / 2, -h / 2, w, h, C.paint(svg, P.BUTTER, 0.25, 0.2), darken(P.BUTTER, 0.55), 3, rx=34)
    texture.lay(svg, -w / 2, -h / 2, w, h, pattern.stripes(svg, "#ffffff", 14, 14, 0.14, 45), rx=34)
    svg.rect(-w / 2 + 8, -h / 2 + 5, w - 16, 16, "#ffffff", None, rx=8, opacity=0.3)
    m = 26
    iw, ih = w - 2 * m, h - 2 * m
    svg.rect(-iw / 2, -ih / 2, iw, ih, svg.grad(lighten(P.SKY, 0.35), darken(P.SKY, 0.05)), darken(P.SKY, 0.5), 2.5, rx=20)
    texture.lay(svg, -iw / 2, -ih / 2, iw, ih, pattern.stars(svg, "#ffffff", 7, 90, 0.4), rx=20)
    depth.inner_shadow_rect(svg, -iw / 2, -ih / 2, iw, ih, 26, 0.4)
    svg.rect(-iw / 2, -ih / 2, iw, ih, depth.alpha_radial(svg, "#ffffff", 0.25, 0, cx=0.45, cy=0.4, r=0.6), None, rx=20)


def close_button_symbol():
    def draw(svg):
        depth.contact_shadow(svg, 3, 6, 36, 34, 0.5)
        svg.circle(0, 0, 31, svg.radial(lighten(P.CORAL, 0.4), darken(P.CORAL, 0.3)), darken(P.CORAL, 0.6), 2.5)
        depth.highlight(svg, -22, -27, 44, 20, 0.45, rx=10)
        svg.line(-11, -11, 11, 11, "#fffaf0", 6.5)
        svg.line(11, -11, -11, 11, "#fffaf0", 6.5)
    art, at = centred("close_button", 84, 84, draw)
    return symbol("Level1CloseButton", {"art": art, "at": at, "hit": [-43, -44, 86, 88]})


def enlarged(name, k, draw, w=720, h=500, dx=0, dy=0):
    """A picture of w x h centred on the inner element's origin: draw(svg) in item units
    scaled K, moved by (dx, dy) item units."""
    def wrapped(svg):
        svg.begin("scale(%s) translate(%s,%s)" % (k, dx, dy))
        draw(svg)
        svg.end()
    return centred(name, w, h, wrapped)


def part(name, k, draw, w, h, dx=0, dy=0):
    return C.picture_symbol(name, enlarged(name.lower(), k, draw, w, h, dx, dy))


def hinged(name, k, draw, w, h, origin):
    """A part whose registration is its hinge (or foot): draw(svg) in item units scaled K, the
    item origin at pixel `origin` of the w x h picture, so that scaling turns it about there."""
    ox, oy = origin

    def wrapped(svg):
        svg.begin("translate(%s,%s) scale(%s)" % (ox, oy, k))
        draw(svg)
        svg.end()
    return C.picture_symbol(name, (picture(name.lower(), w, h, wrapped), [-ox, -oy]))


def state_art(art_at, count=1):
    d = {"art": art_at[0], "at": art_at[1]}
    if count > 1:
        d["count"] = count
    return d


def scaled(k, draw, dx=0, dy=0):
    """draw(svg) in item units, scaled K and moved by (dx, dy) item units."""
    def wrapped(svg):
        svg.begin("scale(%s) translate(%s,%s)" % (k, dx, dy))
        draw(svg)
        svg.end()
    return wrapped


def pickup_enlarged(n, k, draw, name, w, h, dx=0, dy=0, hit=None, children=None):
    """takN inside a panel: the item lifted off the cloth with a halo (common.lifted)."""
    art, at = centred(name, w, h, lambda svg: C.lifted(svg, scaled(k, draw, dx, dy)))
    d = {"art": art, "at": at, "hit": hit or [-w / 2, -h / 2, w, h]}
    if children:
        d["children"] = children
    return symbol("Level1Tak%d_%s" % (n, name), d)


def taken_mark(name, k, draw, w, h, dx=0, dy=0):
    """What a panel shows where its item lay once it is taken: the item's faint outline."""
    return C.picture_symbol(name, centred(name.lower(), w, h, lambda svg: C.taken_mark(svg, scaled(k, draw, dx, dy))))


# --- item 3: the sweet tin; pressing the lid opens it, the wheel lies inside ----------------------------------
K3 = 4.3


def chew_symbol():
    states = [state_art(enlarged("chew_1", K3, lambda s: items.tin(s, SW, 1), dy=8)),
              state_art(enlarged("chew_2", K3, lambda s: items.tin(s, SW, 2), dy=8))]
    wheel = pickup_enlarged(2, K3, lambda s: (s.begin("scale(0.42,0.22)"), items.wheel(s, SW * 2.4), s.end()), "wheel_in_tin", 170, 110,
                            hit=[-80, -55, 160, 110])
    kids = [C.hit("c_hit1", 400, 220, 0, -10 * K3 + 8 * K3, **{"in": 1}),
            C.child("tak2", wheel, -2 * K3, (-14 + 8) * K3, **{"in": 2})]
    return symbol("Level1Chew", {"states": states, "children": kids})


# --- item 4: the remote's back; cover off, hatch open, the map out, two batteries in, cover on ---------------------
K4 = 4.3
REMOTE_X = -42      # item units: the remote stands left of the middle, its cover is laid to the right
COVER_AT = (44, 10)


def backremote_symbol():
    rx = REMOTE_X * K4
    body = part("Level1RemoteBody", K4, lambda s: items.remote_body(s, SW), 300, 470)
    cover = part("Level1RemoteCover", K4, lambda s: items.remote_cover(s, SW), 220, 300)
    bay_x, bay_y, bay_w, bay_h = items.BAY
    flap = hinged("Level1RemoteFlap", K4, lambda s: items.remote_flap(s, SW), 200, 260, (100, 10))
    flap_open = hinged("Level1RemoteFlapOpen", K4, lambda s: items.remote_flap(s, SW, True), 200, 250, (100, 240))
    big = part("Level1BatteryBig", K4, lambda s: items.battery(s, SW, True), 90, 250)
    small = part("Level1BatterySmall", K4, lambda s: items.battery(s, SW, False), 70, 250)
    shutter = part("Level1SmallSlotCover", K4, lambda s: items.small_slot_cover(s, SW), 70, 250, dx=-small_slot_middle()[0],
                   dy=-small_slot_middle()[1])
    hinge_y = bay_y * K4
    bs, ss = items.BIG_SLOT, items.SMALL_SLOT
    big_at = (rx + (bs[0] + bs[2] / 2.0) * K4, (bs[1] + bs[3] / 2.0) * K4)
    small_at = (rx + (ss[0] + ss[2] / 2.0) * K4, (ss[1] + ss[3] / 2.0) * K4)
    cx, cy = COVER_AT[0] * K4, COVER_AT[1] * K4
    cover_keys = [{"state": 1, "x": rx, "y": 0}, {"state": 2, "x": rx, "y": 0}, {"state": 11, "x": cx, "y": cy},
                  {"state": 21, "x": cx, "y": cy}, {"state": 22, "x": cx, "y": cy}, {"state": 26, "x": rx, "y": 0}]
    the_map = pickup_enlarged(6, K4, lambda s: (s.begin("scale(0.5)"), items.map_folded(s, SW * 2), s.end()), "map_in_remote", 160, 190)
    front = pickup_enlarged(10, K4, remote_standing, "remote_front", 360, 550, hit=REMOTE_HIT, children=remote_keys())
    front_gone = taken_mark("Level1RemoteTaken", K4, remote_standing, 360, 550)
    kids = [
        C.child("body", body, rx, 0, **{"in": [1, 26]}),
        C.child("battery7", big, big_at[0], big_at[1], **{"in": [20, 26]}),
        C.child("battery8", small, small_at[0], small_at[1], **{"in": [21, 26]}),
        C.child("shutter", shutter, small_at[0], small_at[1], **{"in": [1, 19]}),
        C.child("hatch", flap, rx, hinge_y, **{"in": [1, 14]}, keys=[{"state": 12, "scaleY": 1}, {"state": 14, "scaleY": 0.1}]),
        C.child("hatchOpen", flap_open, rx, hinge_y, **{"in": [15, 26]}, keys=[{"state": 15, "scaleY": 0.1}, {"state": 18, "scaleY": 1}]),
        C.child("tak6", the_map, rx, 6 * K4, **{"in": 18}),
        C.child("cover", cover, rx, 0, keys=cover_keys, **{"in": [1, 26]}),
        C.hit("r_hit1", 150, 150, rx, (bay_y - 6 + 7) * K4, **{"in": 1}),
        C.hit("r_hit2", 150, 230, rx, hinge_y + bay_h * K4 / 2, **{"in": 11}),
        C.hit("r_hit4", 80, 220, big_at[0], big_at[1], **{"in": 19}),
        C.hit("r_hit5", 80, 220, small_at[0], small_at[1], **{"in": 20}),
        C.hit("r_hit6", 220, 290, cx, cy, **{"in": 21}),
        C.child("gone10", front_gone, 0, 0, **{"in": 27}),
        C.child("tak10", front, 0, 0, **{"in": 27}),
    ]
    return symbol("Level1BackRemote", {"states": 27, "children": kids})


def small_slot_middle():
    ss = items.SMALL_SLOT
    return ss[0] + ss[2] / 2.0, ss[1] + ss[3] / 2.0


def remote_standing(svg):
    """The working remote as its panel shows it, a little tilted (item units)."""
    svg.begin("rotate(%s) translate(0,8)" % REMOTE_TILT)
    items.remote_front(svg, SW, shadow=False)
    svg.end()


REMOTE_TILT = -8
# The remote is taken by its body: its middle, where a tap lands first, is right of the keys.
REMOTE_HIT = [-170, -265, 520, 530]


def remote_key_at(x, y):
    """Where a key of the standing remote is, in the panel (lifted as the pick-up is)."""
    a = math.radians(REMOTE_TILT)
    y += 8
    return ((x * math.cos(a) - y * math.sin(a)) * K4, (x * math.sin(a) + y * math.cos(a)) * K4 - C.LIFT)


def remote_keys():
    """The front's three keys over the pick-up: a press pushes one in for a moment (the room
    file's step at state 27), so a key takes its press instead of the remote being taken."""
    kids = []
    for kind, x, y in items.REMOTE_KEYS:
        r = items.REMOTE_KEY_R * K4 + 6
        pressed = centred("remote_key_%s_pressed" % kind, 2 * r, 2 * r,
                          lambda svg, kind=kind: (svg.begin("scale(%s) rotate(%s)" % (K4, REMOTE_TILT)),
                                                  items.remote_key(svg, kind, 0, 0, SW, pressed=True), svg.end()))
        key = symbol("Level1RemoteKey_%s" % kind, {"states": [{"art": None}, {"art": pressed[0], "at": pressed[1]}], "hit": [-36, -43, 72, 86]})
        kx, ky = remote_key_at(x, y)
        kids.append(C.child("key_%s" % kind, key, kx, ky))
    return kids


# --- item 6: the map, unfolded by a press -----------------------------------------------------------------------------
K6 = 3.3


def map_symbol():
    folded = part("Level1MapFolded", K6, lambda s: items.map_folded(s, SW * 1.4), 230, 270)
    opened = part("Level1MapOpen", K6, lambda s: items.map_open(s, SW * 1.2), 660, 460)
    kids = [
        C.child("folded", folded, 0, 0, **{"in": [1, 6]}, keys=[{"state": 1, "scaleX": 1, "alpha": 1}, {"state": 2, "scaleX": 1},
                                                                {"state": 6, "scaleX": 0.3, "alpha": 0}]),
        C.child("opened", opened, 0, 0, **{"in": [3, 11]}, keys=[{"state": 3, "scaleX": 0.3, "scaleY": 0.6, "alpha": 0},
                                                                 {"state": 11, "scaleX": 1, "scaleY": 1, "alpha": 1}]),
        C.hit("map_hit", 240, 280, 0, 0, **{"in": 1}),
    ]
    return symbol("Level1Map", {"states": 11, "children": kids})


# --- item 9: the car; lifted on its stand, the wheel fitted, let down: item 11 ---------------------------------------------
K9 = 4.6
LIFT = -60


def jack(svg):
    """A little toy stand that lifts the car, origin at its foot on the floor."""
    c = P.TEAL
    svg.rect(-16, -30, 32, 28, svg.grad(lighten(c, 0.3), darken(c, 0.2), "right"), darken(c, 0.55), 0.8, rx=3)
    svg.rect(-24, -34, 48, 6, svg.grad(lighten(c, 0.35), darken(c, 0.1), "down"), darken(c, 0.55), 0.8, rx=2)
    svg.rect(-28, -4, 56, 6, svg.grad(lighten(c, 0.2), darken(c, 0.3), "down"), darken(c, 0.55), 0.8, rx=2)
    for k in range(3):
        svg.line(-13, -24 + k * 7, 13, -24 + k * 7, darken(c, 0.35), 0.6)


def car1_symbol():
    body = part("Level1CarBroken", K9, lambda s: items.car(s, SW, front_wheel=False, shadow=False), 560, 420)
    shadow = part("Level1CarShadow", K9, lambda s: depth.contact_shadow(s, 0, 27, 52, 8, 0.45), 560, 200)
    stand = hinged("Level1CarStand", K9, jack, 300, 190, (150, 180))
    wheel = part("Level1CarWheel", K9, lambda s: (s.begin("scale(0.4)"), items.wheel(s, SW * 2.5), s.end()), 140, 140)
    mended = lambda s: items.car(s, SW, shadow=False)  # noqa: E731
    fixed = pickup_enlarged(11, K9, mended, "car_mended", 580, 440, hit=[-260, -180, 520, 330])
    fixed_gone = taken_mark("Level1CarTaken", K9, mended, 580, 440)
    up = LIFT * K9 / 4.6
    wheel_x, wheel_y = -30 * K9, 14 * K9
    kids = [
        C.child("shadow", shadow, 0, 0, **{"in": [1, 9]}),
        # the stand lies folded under the car from the start; a tap on the car winds it up
        C.child("stand", stand, 0, 29 * K9, scaleX=0.62, **{"in": [1, 9]}, keys=[{"state": 1, "scaleY": 0.3}, {"state": 2, "scaleY": 0.3},
                                                                               {"state": 5, "scaleY": 1}, {"state": 7, "scaleY": 1},
                                                                               {"state": 9, "scaleY": 0.3}]),
        C.child("car", body, 0, 0, **{"in": [1, 9]}, keys=[{"state": 1, "y": 0}, {"state": 2, "y": 0}, {"state": 5, "y": up},
                                                          {"state": 7, "y": up}, {"state": 9, "y": 0}]),
        C.child("wheel", wheel, wheel_x, wheel_y + up, **{"in": [6, 9]}, keys=[{"state": 7, "y": wheel_y + up}, {"state": 9, "y": wheel_y}]),
        C.hit("car_hit", 480, 280, 0, -30, **{"in": 1}),
        C.hit("car_hit2", 170, 170, wheel_x, wheel_y + up, **{"in": 5}),
        C.hit("car_hit3", 480, 360, 0, up + 20, **{"in": 6}),
        C.child("gone11", fixed_gone, 0, 0, **{"in": 10}),
        C.child("tak11", fixed, 0, 0, **{"in": 10}),
    ]
    return symbol("Level1CarInPanel", {"states": 10, "children": kids})


# --- item 16: the card, opened by a press (state 6) -----------------------------------------------------------------------
K16 = 3.4


def card_symbol():
    closed = state_art(enlarged("card_closed", K16, lambda s: items.card_closed(s, SW * 1.4), 300, 360), 5)
    opened = state_art(enlarged("card_open", K16, lambda s: items.card_open(s, SW * 1.2), 660, 360))
    kids = [C.hit("card_hit", 260, 330, 0, 0, **{"in": 1})]
    return symbol("Level1Card", {"states": [closed, opened], "children": kids})


# --- item 12: the net; the tape wound on its stub (2..20), the stick pushed in (21..25): item 14 ---------------------------
K12 = 4.0
NET_DX = -34        # item units: the net's hoop left of the middle, leaving room for the handle
NET_DY = -14


def net_symbol():
    k = K12
    head = part("Level1NetHead", k, lambda s: items.net_head(s, SW), 400, 440, dy=-12)
    band = part("Level1NetTape", k, lambda s: items.tape_band(s, SW), 110, 80, dx=-31, dy=6)
    roll = part("Level1TapeRoll", k, lambda s: items.tape_roll(s, SW), 230, 230)
    stick = part("Level1NetStick", k, lambda s: items.handle(s, SW, 0, 84), 380, 90, dx=-42, dy=6)
    whole = lambda s: (items.net_head(s, SW), items.handle(s, SW), items.tape_band(s, SW))  # noqa: E731
    full = pickup_enlarged(14, k, whole, "net_full", 720, 460, dx=NET_DX, dy=NET_DY, hit=[-340, -200, 680, 400])
    full_gone = taken_mark("Level1NetTaken", k, whole, 720, 460, dx=NET_DX, dy=NET_DY)
    hx, hy = NET_DX * k, NET_DY * k
    stub = (hx + 31 * k, hy - 6 * k)
    kids = [
        C.child("head", head, hx, hy + 12 * k, **{"in": [1, 24]}),
        C.child("roll", roll, 200, 140, **{"in": [2, 12]}, keys=[{"state": 2, "x": 240, "y": 150, "scaleX": 1, "scaleY": 1, "alpha": 1},
                                                                {"state": 6, "x": stub[0] + 30, "y": stub[1] + 10, "scaleX": 0.8, "scaleY": 0.8},
                                                                {"state": 12, "x": stub[0], "y": stub[1], "scaleX": 0.4, "scaleY": 0.4, "alpha": 0}]),
        C.child("band", band, stub[0], stub[1], **{"in": [10, 24]}, keys=[{"state": 10, "alpha": 0}, {"state": 14, "alpha": 1}]),
        C.child("stick", stick, stub[0] + 8 * k, stub[1], **{"in": [21, 24]}, keys=[{"state": 21, "x": stub[0] + 60 * k, "alpha": 0.6},
                                                                                   {"state": 24, "x": stub[0] + 3 * k, "alpha": 1}]),
        C.hit("net_hit", 170, 150, stub[0], stub[1], **{"in": 1}),
        C.hit("net_hit1", 170, 150, stub[0], stub[1], **{"in": 20}),
        C.child("gone14", full_gone, 0, 0, **{"in": 25}),
        C.child("tak14", full, 0, 0, **{"in": 25}),
    ]
    return symbol("Level1NetHit", {"states": 25, "children": kids})


def panel_symbols():
    board, bat = centred("panel_board", PANEL_W + 30, PANEL_H + 30, draw_board)
    close = close_button_symbol()
    inner = {3: chew_symbol(), 4: backremote_symbol(), 9: car1_symbol(), 6: map_symbol(), 16: card_symbol(), 12: net_symbol()}
    result = {}
    for n, sym in inner.items():
        element, close_name, inner_name = PANELS[n]
        kids = [C.child(inner_name, sym, 0, 0), C.child(close_name, close, CLOSE_AT[0], CLOSE_AT[1])]
        result[n] = (element, symbol("Level1Panel%d" % n, {"art": board, "at": bat, "hit": [-PANEL_W / 2, -PANEL_H / 2, PANEL_W, PANEL_H],
                                                           "children": kids}))
    return result


# --- the bar's icons ----------------------------------------------------------------------------------------------------
ICON = 72
# the look of each state of an icon (the states its panel gives it)
ICON_LOOKS = {3: [1, 2], 4: [1] * 10 + [11] * 7 + [18, 19, 20] + [21] * 6 + [27], 6: [1] * 10 + [11], 12: [1] * 19 + [20] * 5 + [25],
              16: [1] * 5 + [6]}


def icon_symbol(n):
    states = look_states(ICON_LOOKS.get(n, [1]), lambda s: E.item_art(n, s, ICON, sw=2.4, box=76))
    return symbol("Level1Icon%d" % n, {"states": states, "hit": [-36, -43, 72, 86]})


def inventory_symbol(item_count=16):
    children = [{"name": "bar", "symbol": "EngineBar"}, {"name": "slots", "symbol": "EngineSlots", "x": 0, "y": 0}]
    for n in range(1, item_count + 1):
        children.append({"name": "obj%d" % n, "symbol": icon_symbol(n), "x": -200, "y": -200})
    return symbol("Level1Inventory", {"children": children})
