"""Room 3's close-up panels (items 3, 4, 5, 8 and 9), their inner elements obj3..obj9 with
their states, and the item icons on the bar (the storage device).

An inner element is the item drawn large: item units times the panel's scale K, so its
children (buttons, pick-ups, moving parts) sit at item coordinates times K."""
import math

from kit import depth, texture
from kit.registry import centred, look_states, picture, symbol
from kit.svg import darken, lighten

import common as C
import items
import objects as O
import palette as P
import puzzles

PANEL_W, PANEL_H = 780, 600
CLOSE_AT = (PANEL_W / 2 - 50, -PANEL_H / 2 + 50)
# panel scale and vertical shift (item units) of each inner element, chosen so every state fits
FIT = {3: (3.9, 5), 4: (4.0, 18), 5: (4.6, 10), 8: (4.8, 12), 9: (4.3, 4)}
PANEL_SW = 0.55


def draw_board(svg):
    w, h = PANEL_W, PANEL_H
    depth.cast_shadow(svg, -w / 2, -h / 2, w, h, 0.55, rx=26)
    svg.rect(-w / 2, -h / 2, w, h, C.wood(svg, P.WOOD, 0.2, 0.3), darken(P.WOOD, 0.65), 3, rx=26)
    texture.lay(svg, -w / 2, -h / 2, w, h, texture.grain(svg, darken(P.WOOD, 0.6), 0.25, seed=40), rx=26)
    svg.rect(-w / 2 + 6, -h / 2 + 4, w - 12, 14, "#ffffff", None, rx=7, opacity=0.15)
    m = 26
    svg.rect(-w / 2 + m, -h / 2 + m, w - 2 * m, h - 2 * m, svg.grad(lighten(P.FABRIC, 0.15), darken(P.FABRIC, 0.3)),
             darken(P.FABRIC, 0.6), 2.5, rx=14)
    texture.lay(svg, -w / 2 + m, -h / 2 + m, w - 2 * m, h - 2 * m, texture.weave(svg, "#000000", 0.12, 5), rx=14)
    depth.inner_shadow_rect(svg, -w / 2 + m, -h / 2 + m, w - 2 * m, h - 2 * m, 24, 0.5)
    svg.rect(-w / 2 + m, -h / 2 + m, w - 2 * m, h - 2 * m, depth.alpha_radial(svg, "#ffffff", 0.12, 0, cx=0.4, cy=0.35, r=0.7), None, rx=14)


def close_button_symbol():
    def draw(svg):
        depth.contact_shadow(svg, 3, 5, 36, 34, 0.5)
        svg.circle(0, 0, 30, svg.radial(lighten(P.CORAL, 0.35), darken(P.CORAL, 0.35)), darken(P.CORAL, 0.6), 2.5)
        depth.highlight(svg, -22, -26, 44, 20, 0.4, rx=10)
        svg.line(-11, -11, 11, 11, "#fff7ea", 6)
        svg.line(11, -11, -11, 11, "#fff7ea", 6)
    art, at = centred("close_button", 84, 84, draw)
    return symbol("Level3CloseButton", {"art": art, "at": at, "hit": [-43, -43, 86, 86]})


def fitted(name, n, draw, *args, w=720, h=560):
    """A picture of the inner element of panel n: item units scaled by the panel's K, shifted."""
    k, shift = FIT[n]

    def wrapped(svg):
        svg.begin("scale(%s) translate(0,%s)" % (k, shift))
        draw(svg, *args)
        svg.end()
    return centred(name, w, h, wrapped)


def at(n, x, y):
    """Item coordinates of panel n's item -> the inner element's units."""
    k, shift = FIT[n]
    return round(x * k, 2), round((y + shift) * k, 2)


def part(name, n, draw, w, h, *args):
    """A moving part of an inner element, its registration at the item origin."""
    return C.picture_symbol(name, fitted(name.lower(), n, draw, *args, w=w, h=h))


# --- obj3: the trinket box ----------------------------------------------------------------------
def obj3_symbol():
    states = [dict(zip(("art", "at"), fitted("obj3_%d" % s, 3, O.draw_item3, s, PANEL_SW))) for s in range(1, 6)]
    children = [
        C.hit("cr", 120, 100, *at(3, 0, 5), **{"in": 1}),
        C.hit("hitstobj4", 120, 120, *at(3, 0, -12), **{"in": 2}),
        C.hit("rr", 110, 130, *at(3, 0, -22), **{"in": 3}),
        C.hit("cr1", 220, 110, *at(3, 0, 31), **{"in": 4}),
    ]
    return symbol("Level3Obj3", {"states": states, "children": children})


# --- obj4: the steel case -----------------------------------------------------------------------
def obj4_symbol():
    arts = {s: dict(zip(("art", "at"), fitted("obj4_%d" % s, 4, O.draw_item4, s, PANEL_SW))) for s in (1, 2, 3)}
    lx, ly, lw, lh = O.CASE_LOCK
    children = [C.hit("vg", 300, 200, *at(4, 0, ly + lh / 2.0), **{"in": 1}),
                dict({"name": "puz", "symbol": puzzles.boy2_symbol(), "in": 2},
                     **dict(zip(("x", "y"), at(4, 0, ly + lh / 2.0))))]
    for i, (x, y) in enumerate(O.CASE_SLOTS):
        px, py = at(4, x, y)
        children.append(C.pickup(11 + i, px, py, 1.6, **{"in": [3, 4]}))
    return symbol("Level3Obj4", {"states": [arts[1], arts[2], arts[3], arts[3]], "children": children})


# --- obj5: the enamel tin, unscrewed and opened by a stepped run (states 2..8) ---------------------
def obj5_symbol():
    body = part("Level3TinBody", 5, O.draw_tin_body, 720, 560, PANEL_SW, True)
    lid = part("Level3TinLid", 5, O.draw_tin_lid, 720, 560, PANEL_SW)
    k = FIT[5][0]
    screw = C.picture_symbol("Level3TinScrew", centred("tin_screw", 44, 44, lambda s: (s.begin("scale(%s)" % k), O.draw_screw(s, PANEL_SW),
                                                                                     s.end())))
    driver_art = picture("tin_driver", 300, 300, lambda s: (
        s.begin("translate(14,286) scale(%s)" % (k * 0.48)), items.screwdriver(s, 1.4, 135, True), s.end()))
    driver = C.picture_symbol("Level3TinDriver", (driver_art, [-14, -286]))
    # the lid set aside behind the tin: smaller, higher up
    shift = FIT[5][1]
    lid_off_y = round((-50 + shift) * k - 0.78 * (-13 + shift) * k, 2)
    children = [
        {"name": "lidoff", "symbol": lid, "x": 0, "y": lid_off_y, "scale": 0.78, "in": 8},
        {"name": "body", "symbol": body, "x": 0, "y": 0},
        {"name": "lid", "symbol": lid, "x": 0, "y": 0, "in": [1, 7], "keys": [{"state": 6, "y": 0}, {"state": 7, "y": -40}]},
    ]
    for i, (x, y) in enumerate(O.TIN_SCREWS):
        px, py = at(5, x, y)
        children.append({"name": "screw%d" % (i + 1), "symbol": screw, "x": px, "y": py, "in": [1, i + 2]})
    keys = []
    for i, (x, y) in enumerate(O.TIN_SCREWS):
        px, py = at(5, x, y)
        keys.append({"state": i + 2, "x": px, "y": py})
    first = at(5, *O.TIN_SCREWS[0])
    children.append({"name": "driver", "symbol": driver, "x": first[0], "y": first[1], "in": [2, 5], "keys": keys})
    children.append(C.pickup(7, *at(5, 0, -12), 2.0, **{"in": 8}))
    return symbol("Level3Obj5", {"states": 8, "children": children})


# --- obj8: the long case --------------------------------------------------------------------------
def obj8_symbol():
    states = [dict(zip(("art", "at"), fitted("obj8_%d" % s, 8, O.draw_item8, s, PANEL_SW))) for s in (1, 2, 3)]
    lx, ly = O.CASE8_LOCK
    yb, _, yf, _ = O.CASE8_INSIDE
    children = [C.hit("gpo", 120, 150, *at(8, lx, ly - 6), **{"in": 2}),
                C.pickup(16, *at(8, 0, (yb + yf) / 2.0 + 1), 3.2, **{"in": 3})]
    return symbol("Level3Obj8", {"states": states, "children": children})


# --- obj9: the music box, wound (2..9), playing (11..20), its drawer out (21, 22) ----------------
def obj9_symbol():
    k = FIT[9][0]
    body = dict(zip(("art", "at"), fitted("obj9_body", 9, O.draw_music_body, PANEL_SW)))
    lid = part("Level3MusicLid", 9, O.draw_music_lid, 720, 560, PANEL_SW)
    lid_open = part("Level3MusicLidOpen", 9, O.draw_music_lid_open, 720, 560, PANEL_SW)
    drawers = {st: part("Level3MusicDrawer%d" % st, 9, O.draw_music_drawer, 720, 560, PANEL_SW, by)
               for st, by in O.MB_DRAWER_OUT.items()}
    cranks = {}
    for a in (0, 90, 180, 270):
        cranks[a] = C.picture_symbol("Level3MusicCrank%d" % a, centred("music_crank%d" % a, 320, 320, lambda s, a=a: (
            s.begin("scale(%s)" % (k * 0.55)), items.crank(s, 1.1, a), s.end())))
    dancer = C.picture_symbol("Level3Dancer", centred("music_dancer", 120, 160, lambda s: (s.begin("scale(%s)" % (k * 0.8)), O.draw_dancer(s, PANEL_SW * 1.4),
                                                                                     s.end())))
    note1 = C.picture_symbol("Level3Note", centred("music_note", 70, 90, lambda s: (s.begin("scale(%s)" % k), O.draw_note(s, 0.8), s.end())))
    note2 = C.picture_symbol("Level3Notes", centred("music_notes", 110, 100, lambda s: (s.begin("scale(%s)" % k), O.draw_note(s, 0.8, True),
                                                                                   s.end())))
    sx, sy = at(9, *O.MB_SOCKET)
    children = [
        {"name": "lid", "symbol": lid, "x": 0, "y": 0, "in": [1, 11]},
        {"name": "lidopen", "symbol": lid_open, "x": 0, "y": 0, "in": [12, 22],
         "keys": [{"state": 12, "alpha": 0.45}, {"state": 13, "alpha": 1.0}]},
    ]
    dx, dy = at(9, -4, -25)
    spin = [1, 0.35, -1, -0.35, 1, 0.35, -1, 0.35]
    children.append({"name": "dancer", "symbol": dancer, "x": dx, "y": dy + 60, "in": [13, 20], "alpha": 0,
                     "keys": [{"state": 13, "y": dy + 60, "alpha": 0}, {"state": 14, "y": dy, "alpha": 1}]
                     + [{"state": 14 + i, "scaleX": v} for i, v in enumerate(spin[:7])]})
    for name, sym, x0, start in (("note1", note1, 24, 11), ("note2", note2, -30, 13), ("note3", note1, 12, 16)):
        x, y = at(9, x0, -40)
        children.append({"name": name, "symbol": sym, "x": x, "y": y, "alpha": 0, "in": [start, 20],
                         "keys": [{"state": start, "y": y, "alpha": 0}, {"state": start + 1, "alpha": 1},
                                  {"state": min(start + 4, 20), "y": y - 90, "x": x + 30, "alpha": 0}]})
    for s in range(2, 10):
        children.append({"name": "crank", "symbol": cranks[((s - 2) % 4) * 90], "x": sx, "y": sy, "in": s})
    # the drawer only just ajar at 21; at 22 it is out with the key in it, and the key can be
    # taken from that moment (nothing of the drawer shows while the blocker is still up)
    for st, sym in drawers.items():
        children.append({"name": "drawer", "symbol": sym, "x": 0, "y": 0, "in": st})
    x, y, w, h = O.MB_DRAWER
    children.append(C.pickup(15, *at(9, 0, y + 2.5 + (O.MB_DRAWER_OUT[22] - 2.5) / 2.0), 1.4, **{"in": 22}))
    return symbol("Level3Obj9", {"states": [dict(body, count=22)], "children": children})


MUSIC_SOCKET_HIT = (110, 110)


def panel_symbols():
    board, bat = centred("panel_board", PANEL_W + 30, PANEL_H + 30, draw_board)
    close = close_button_symbol()
    inner = {3: obj3_symbol(), 4: obj4_symbol(), 5: obj5_symbol(), 8: obj8_symbol(), 9: obj9_symbol()}
    targets = {5: C.hit("hitstobj3", 380, 220, *at(5, 0, -12)),
               8: C.hit("hitstobj14", 130, 140, *at(8, *O.CASE8_LOCK)),
               9: C.hit("hitstobj13", MUSIC_SOCKET_HIT[0], MUSIC_SOCKET_HIT[1], *at(9, *O.MB_SOCKET))}
    result = {}
    for n, sym in inner.items():
        children = [{"name": "obj%d" % n, "symbol": sym, "x": 0, "y": 0}]
        if n in targets:
            children.append(targets[n])
        children.append({"name": "close%d" % n, "symbol": close, "x": CLOSE_AT[0], "y": CLOSE_AT[1]})
        result[n] = symbol("Level3Panel%d" % n, {"art": board, "at": bat, "hit": [-PANEL_W / 2, -PANEL_H / 2, PANEL_W, PANEL_H],
                                                "children": children})
    return result


# --- the bar's icons ---------------------------------------------------------------------------
ICON = 72          # the icon's picture; the slot's well inside its rim is about 60 x 72
ICON_SW = 2.6      # outline width, item units
ICON_FITS = (56, 64)   # what every icon's drawing must fit within, centred in its slot
ICON_LOOKS = {3: [1, 2, 3, 4, 5], 4: [1, 1, 1, 3], 5: [1] * 7 + [8], 8: [1, 2, 3], 9: [1] * 21 + [22]}
# How far each item's drawing reaches, item units x0, y0, x1, y1 (the union of its icon's
# looks): written by measure_icons.py beside this file; run it again when a drawing changes size.
ICON_EXTENTS = {
    1: (-17.5, -44, 17.5, 43.5),
    2: (-47.5, -17.5, 47.5, 17.5),
    3: (-46.5, -69.5, 46.5, 59.5),
    4: (-52, -81.5, 52, 50),
    5: (-48.5, -33.5, 48.5, 46),
    6: (-45, -34, 47, 35),
    7: (-36.5, -14.5, 36.5, 14.5),
    8: (-55.5, -61.5, 55.5, 31.5),
    9: (-47.5, -63.5, 47.5, 54),
    10: (-47.5, -47.5, 39.5, 32.5),
    11: (-43.5, -19.5, 45.5, 19.5),
    12: (-43.5, -19.5, 45.5, 19.5),
    13: (-43.5, -19.5, 45.5, 19.5),
    14: (-43.5, -19.5, 45.5, 19.5),
    15: (-38.5, -16.5, 38.5, 16.5),
    16: (-47.5, -15.5, 48.5, 15.5),
    17: (-51.5, -20.5, 51.5, 20.5),
}


def icon_fit(n):
    """The scale and offset that put item n's drawing in the middle of its slot, no wider or
    taller than ICON_FITS, and no larger than the bar's usual icon scale."""
    x0, y0, x1, y1 = ICON_EXTENTS.get(n, (-55, -55, 55, 55))
    k = min(ICON / 110.0, ICON_FITS[0] / (x1 - x0), ICON_FITS[1] / (y1 - y0))
    return k, -(x0 + x1) / 2.0 * k, -(y0 + y1) / 2.0 * k


def icon_art(n, state):
    k, dx, dy = icon_fit(n)

    def draw(svg):
        svg.begin("translate(%s,%s) scale(%s)" % (round(dx, 2), round(dy, 2), round(k, 4)))
        O.draw_any_item(svg, n, state, ICON_SW)
        svg.end()
    return centred("icon%d%s" % (n, "" if state == 1 else "_%d" % state), ICON, ICON, draw)


def icon_symbol(n):
    states = look_states(ICON_LOOKS.get(n, [1]), lambda s: icon_art(n, s))
    return symbol("Level3Icon%d" % n, {"states": states, "hit": [-36, -43, 72, 86]})


def storage_symbol(item_count=17):
    children = [{"name": "bar", "symbol": "EngineBar"}, {"name": "slots", "symbol": "EngineSlots", "x": 0, "y": 0}]
    for n in range(1, item_count + 1):
        children.append({"name": "stobj%d" % n, "symbol": icon_symbol(n), "x": -200, "y": -200})
    return symbol("Level3Storage", {"children": children})
