"""Room 4's close-up panels (items 2, 4, 5, 10, 13, 16, 17, 19) with their inner elements and
the parts that take taps, and the item icons on the bar (the storage device)."""
import items
import objects as ob
import signs
from common import BRASS, INK, OAK_DARK, art_in_box, brass_rim, child, hit, metal
from kit import depth as D
from kit import filters as F
from kit import paths as P
from kit.registry import centred, symbol
from kit.svg import darken, lighten

PANEL_W, PANEL_H = 760, 600
CLOSE_AT = (PANEL_W / 2 - 46, -PANEL_H / 2 + 46)
LEATHER = "#3b2a1e"
INNER_AT = {2: (0, 30), 4: (0, 45), 5: (0, 0), 10: (-20, 10), 13: (0, 30), 16: (40, 0), 17: (0, 0), 19: (0, 40)}


def draw_board(svg):
    w, h = PANEL_W, PANEL_H
    brass_rim(svg, P.rect_d(-w / 2, -h / 2, w, h, 22), 3, (10, 14, 12, 0.6))
    wood = P.rect_d(-w / 2 + 14, -h / 2 + 14, w - 28, h - 28, 14)
    svg.path(wood, svg.grad(lighten(OAK_DARK, 0.15), darken(OAK_DARK, 0.3)), INK, 2)
    F.grain(svg, wood, "wood", 0.4, 201)
    inner = P.rect_d(-w / 2 + 34, -h / 2 + 34, w - 68, h - 68, 8)
    svg.path(inner, svg.grad(lighten(LEATHER, 0.12), darken(LEATHER, 0.25)), "#1a120c", 2)
    F.grain(svg, inner, "cloth", 0.18, 202)
    F.inner_shadow(svg, inner, 10, 7, 0.75)
    D.light_pool(svg, -80, -100, 300, 220, "#ffe0a0", 0.12)
    for sx in (-w / 2 + 24, w / 2 - 24):
        for sy in (-h / 2 + 24, h / 2 - 24):
            svg.circle(sx, sy, 5, metal(svg, BRASS, 0.3), darken(BRASS, 0.6), 1.2)


def close_button_symbol():
    def draw(svg):
        svg.circle(3, 4, 30, "#000000", None, opacity=0.4)
        svg.circle(0, 0, 30, svg.radial("#d8724e", "#8a2e1e"), "#4a140a", 2.5)
        D.gloss(svg, P.circle_d(0, 0, 30), 0.45)
        svg.line(-11, -11, 11, 11, "#fff4e4", 6)
        svg.line(11, -11, -11, 11, "#fff4e4", 6)
    art, at = centred("close_button", 72, 72, draw)
    return symbol("Level4CloseButton", {"art": art, "at": at, "hit": [-43, -45, 86, 90]})


def _states(n, count, box):
    return [art_in_box("obj%d_%d" % (n, s), box, ob.draw_object, n, s) for s in range(1, count + 1)]


BOX = (-380, -300, 760, 600)


def obj2_symbol():
    children = [dict(hit("pk", 130, 100, *ob.PK_AT), **{"in": 1}),
                items.pickup(3, ob.THING3_AT[0], ob.THING3_AT[1], 1.5, **{"in": 2})]
    return symbol("Level4Tin", {"states": _states(2, 2, BOX), "children": children})


def obj4_symbol():
    children = [dict(hit("car", 130, 90, *ob.CAR_AT), **{"in": 1}),
                dict(hit("mty", 370, 120, *ob.MTY_AT), **{"in": 1}),
                child("puv4", "puv4", *ob.PUV4_AT, **{"in": 2}),
                dict(hit("car1", 290, 90, 0, 105), **{"in": 3}),
                items.pickup(18, ob.THING18_AT[0], ob.THING18_AT[1], 1.15, **{"in": 4})]
    return symbol("Level4PuzzleBox", {"states": _states(4, 5, BOX), "children": children})


def obj5_symbol():
    return symbol("Level4Blueprint", {"states": _states(5, 2, BOX), "children": [dict(hit("dk1", 350, 230, *ob.DK1_AT), **{"in": 1})]})


def obj10_symbol():
    children = [dict(hit("mdm", 240, 100, *ob.MDM_AT), **{"in": 1}),
                items.pickup(11, ob.THING11_AT[0], ob.THING11_AT[1], 1.5, **{"in": 2})]
    return symbol("Level4Jar", {"states": _states(10, 2, BOX), "children": children})


# The replay run of the signal box's windows: each window lights in turn (left to right) with
# the locker lock's picture for that dial, then goes dark; the run ends dark.
PZ_STATES = 160
PZ_START, PZ_STEP = 10, 35


def pz_symbol():
    import puzzles
    code = puzzles.CODES["puv3"]
    children = []
    for k, x in enumerate(ob.WINDOWS_X):
        name = signs.SUITS[code[k] - 1]
        lit = symbol("Level4Window%s" % name.capitalize(),
                     {"states": [art_in_box("window_%s" % name, (-64, -64, 128, 128), ob.draw_window_lit, name)]})
        s0 = PZ_START + k * PZ_STEP
        children.append(child("w%d" % (k + 1), lit, x, 0, alpha=0,
                              keys=[{"state": s0, "alpha": 0}, {"state": s0 + 4, "alpha": 1}, {"state": s0 + 24, "alpha": 1},
                                    {"state": s0 + 30, "alpha": 0}]))
    return symbol("Level4SignalRun", {"states": PZ_STATES, "children": children})


def mop_symbol():
    def draw(svg):
        D.glow(svg, 0, 0, 46, "#ff7050", 0.6)
        svg.circle(0, 0, 24, svg.radial("#ff9a7a", "#c0301e"), INK, 2)
        D.gloss(svg, P.circle_d(0, 0, 24), 0.5)
    art, at = centred("replay_button", 100, 100, draw)
    return symbol("Level4ReplayButton", {"art": art, "at": at, "hit": [-45, -45, 90, 90]})


def obj13_symbol():
    hr = symbol("Level4SignalWindows", {"children": [child("pz", pz_symbol())]})
    children = [child("hr", hr, *ob.HR_AT),
                # the battery compartment and its open cover, which lies over the switch
                dict(hit("nk", 180 + ob.COVER_OPEN_W, 132, ob.NK_AT[0] + ob.COVER_OPEN_W / 2, ob.NK_AT[1]), **{"in": 2}),
                dict(hit("nk1", 90, 120, *ob.NK1_AT), **{"in": 3}),
                child("mop", mop_symbol(), *ob.MOP_AT, **{"in": 4})]
    return symbol("Level4SignalBox", {"states": _states(13, 4, BOX), "children": children})


def obj16_symbol():
    def box_art(card):
        return art_in_box("slide_box%s" % ("" if card else "_empty"), BOX, ob.draw_slide_box, card=card)
    full, empty = box_art(True), box_art(False)
    lid = symbol("Level4SlideLid", {"states": [art_in_box("slide_lid", BOX, ob.draw_slide_lid)]})
    children = [child("lid", lid, keys=[{"state": s, "x": ob.LID_STEPS[s]} for s in range(1, 7)]),
                dict(hit("ket", 110, 110, *ob.KET_AT), **{"in": 1}),
                items.pickup(17, ob.THING17_AT[0], ob.THING17_AT[1], 1.6, **{"in": 6})]
    return symbol("Level4SlideBox", {"states": [full] * 5 + [empty], "children": children})


def obj17_symbol():
    return symbol("Level4OrderCard", {"states": _states(17, 2, BOX), "children": [dict(hit("dk", 320, 230, *ob.DK_AT), **{"in": 1})]})


def obj19_symbol():
    children = [items.pickup(21, ob.THING21_AT[0], ob.THING21_AT[1], 1.3, **{"in": 2})]
    return symbol("Level4CashTin", {"states": _states(19, 2, BOX), "children": children})


INNER = {2: obj2_symbol, 4: obj4_symbol, 5: obj5_symbol, 10: obj10_symbol, 13: obj13_symbol, 16: obj16_symbol,
         17: obj17_symbol, 19: obj19_symbol}
# use targets inside panels 13 and 19, in the inner element's coordinates
PANEL_TARGETS = {13: ("hitstobj10", 170, 116, ob.BATTERY_AT), 19: ("hitstobj11", 110, 120, ob.KEYHOLE_AT)}


def panel_symbols():
    art, at = centred("panel_board", PANEL_W + 40, PANEL_H + 44, draw_board)
    close = close_button_symbol()
    result = {}
    for n, make in INNER.items():
        ix, iy = INNER_AT[n]
        children = [child("obj%d" % n, make(), ix, iy)]
        if n in PANEL_TARGETS:
            name, w, h, (tx, ty) = PANEL_TARGETS[n]
            children.append(hit(name, w, h, ix + tx, iy + ty))
        children.append(child("close%d" % n, close, *CLOSE_AT))
        result[n] = symbol("Level4Panel%d" % n, {"art": art, "at": at, "hit": [-PANEL_W / 2, -PANEL_H / 2, PANEL_W, PANEL_H],
                                                "children": children})
    return result


# --- the item icons on the bar --------------------------------------------------------------
ICON = 66
ICON_STATES = {2: 2, 4: 4, 5: 2, 10: 2, 13: 2, 16: 6, 17: 2, 19: 2}
ITEM_COUNT = 21


def icon_symbol(n):
    states = []
    for st in range(1, ICON_STATES.get(n, 1) + 1):
        def draw(svg, st=st):
            svg.begin("scale(%s)" % (ICON / 110.0))
            items.draw_item(svg, n, st)
            svg.end()
        art, at = centred("icon%d%s" % (n, "" if st == 1 else "_%d" % st), ICON + 8, ICON + 8, draw)
        states.append({"art": art, "at": at})
    return symbol("Level4Icon%d" % n, {"states": states, "hit": [-37, -44, 74, 88]})


def storage_symbol():
    children = [{"name": "bar", "symbol": "EngineBar"}, {"name": "slots", "symbol": "EngineSlots", "x": 0, "y": 0}]
    for n in range(1, ITEM_COUNT + 1):
        children.append({"name": "stobj%d" % n, "symbol": icon_symbol(n), "x": -200, "y": -200})
    return symbol("Level4Storage", {"children": children})
