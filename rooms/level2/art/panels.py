"""Room 2's close-up panels (items 1, 7 and 11), their inner elements, and the item icons
on the bar (the storage device)."""
import items
import scenery as sc
from parts import hit, pickup
from kit.registry import centred, symbol
from kit.svg import OUTLINE, darken, lighten

PANEL_W, PANEL_H = 700, 540
CLOSE_AT = (PANEL_W / 2 - 45, -PANEL_H / 2 + 45)
SOCKETS = {"s1": (-90, -10), "s2": (90, -10)}   # obj11's marks (red gem, green gem) and their targets


def draw_board(svg):
    w, h = PANEL_W, PANEL_H
    svg.rect(-w / 2 + 8, -h / 2 + 12, w, h, "#120804", None, opacity=0.45)
    svg.rect(-w / 2, -h / 2, w, h, svg.grad(lighten(sc.WOOD_LIGHT, 0.2), darken(sc.WOOD, 0.25)), OUTLINE, 3, rx=18)
    svg.rect(-w / 2 + 26, -h / 2 + 26, w - 52, h - 52, svg.grad("#3f6a4a", "#23402c"), "#14261a", 2.5, rx=10)
    svg.rect(-w / 2 + 36, -h / 2 + 36, w - 72, h - 72, None, "#5f8a6a", 1.5, rx=8, opacity=0.5)


def close_button_symbol():
    def draw(svg):
        svg.circle(2, 3, 30, "#120804", None, opacity=0.4)
        svg.circle(0, 0, 30, svg.radial("#d06a4a", "#8a2e1e"), "#4a140a", 2.5)
        svg.line(-12, -12, 12, 12, "#fff4e4", 6)
        svg.line(12, -12, -12, 12, "#fff4e4", 6)
    art, at = centred("close_button", 70, 70, draw)
    return symbol("Level2CloseButton", {"art": art, "at": at, "hit": [-40, -40, 80, 80]})


def scaled_item(name, n, state, scale, size):
    def draw(svg):
        svg.begin("scale(%s)" % scale)
        items.draw_item(svg, n, state)
        svg.end()
    return centred(name, size[0], size[1], draw)


def letter_symbol():
    folded, fat = scaled_item("letter_folded", 1, 1, 4.0, (400, 280))
    unfolded, uat = scaled_item("letter_open", 1, 2, 4.6, (460, 390))
    return symbol("Level2Letter", {"states": [{"art": folded, "at": fat}, {"art": unfolded, "at": uat}],
                                   "children": [dict(hit("pep", 380, 260), **{"in": 1})]})


def notebook_symbol():
    closed, cat = scaled_item("notebook_closed", 7, 1, 4.0, (320, 390))
    opened, oat = scaled_item("notebook_open", 7, 2, 4.4, (460, 340))
    return symbol("Level2Notebook", {"states": [{"art": closed, "at": cat}, {"art": opened, "at": oat}],
                                     "children": [dict(hit("pep1", 300, 370), **{"in": 1})]})


# --- obj11: the little box seen from above, worked in steps -------------------------------
def draw_little_box_top(svg, state):
    wood, light = sc.WOOD, sc.WOOD_LIGHT
    if state >= 5:
        # the front drawer pulled out below the box
        svg.rect(-120, 120, 240, 130, svg.grad(lighten(light, 0.25), darken(wood, 0.1), "down"), OUTLINE, 2.5, rx=6)
        svg.rect(-104, 132, 208, 104, "#2a0f18", OUTLINE, 2, rx=4)
        if state == 5:
            svg.rect(-100, 136, 200, 96, svg.grad(lighten(light, 0.3), light), OUTLINE, 2, rx=4)
            svg.circle(0, 184, 16, None, sc.BRASS, 4)
    svg.rect(-200, -150, 400, 280, svg.grad(lighten(light, 0.2), darken(wood, 0.2)), OUTLINE, 3, rx=12)
    if state == 1:
        svg.rect(-184, -134, 368, 248, svg.grad(lighten(light, 0.35), light), OUTLINE, 2, rx=8)
        for y in (-90, -30, 30):
            svg.path("M-170,%d Q0,%d 170,%d" % (y, y + 12, y), None, darken(light, 0.2), 1.5, opacity=0.6)
        svg.rect(-30, 96, 60, 44, svg.grad(lighten(sc.BRASS, 0.4), darken(sc.BRASS, 0.3)), darken(sc.BRASS, 0.6), 2.5, rx=6)
        svg.circle(0, 118, 7, darken(sc.BRASS, 0.5), None)
        return
    # the lid folded back along the top edge
    svg.rect(-200, -196, 400, 40, svg.grad(lighten(light, 0.1), darken(wood, 0.3), "down"), OUTLINE, 2.5, rx=8)
    svg.rect(-184, -134, 368, 248, "#3a1428", OUTLINE, 2, rx=6)
    if state == 2:
        svg.rect(-178, -128, 300, 236, svg.grad(lighten(light, 0.3), darken(light, 0.05), "right"), OUTLINE, 2, rx=4)
        for x in range(-160, 110, 30):
            svg.line(x, -120, x, 100, darken(light, 0.25), 1.5, opacity=0.6)
        svg.rect(94, -30, 22, 60, darken(light, 0.35), OUTLINE, 2, rx=8)
        return
    # the socket plate with two round sockets
    svg.rect(-178, -128, 356, 236, svg.grad("#5a2a40", "#3a1428"), OUTLINE, 2, rx=4)
    for x, y in SOCKETS.values():
        svg.circle(x, y, 50, svg.grad("#1a0810", "#4a2034"), OUTLINE, 2.5)
        svg.circle(x, y, 38, None, sc.BRASS, 3)
    if state == 4:
        svg.rect(-36, 126, 72, 26, svg.grad(lighten(sc.BRASS, 0.4), darken(sc.BRASS, 0.3)), darken(sc.BRASS, 0.6), 2.5, rx=6)


def gem_mark_symbol(n):
    art, at = centred("gem%d" % n, 100, 100, lambda s: items.draw_item(s, n))
    return symbol("Level2Gem%d" % n, {"art": art, "at": at})


def little_box_symbol():
    arts = [centred("little_box_top%d" % s, 420, 470, lambda svg, s=s: (svg.begin("translate(0,-25)"),
                                                                       draw_little_box_top(svg, s), svg.end()))
            for s in range(1, 7)]
    states = [{"art": a, "at": [at[0], at[1] + 25]} for a, at in arts]
    children = [
        dict(hit("sps", 110, 90, 0, 118), **{"in": 1}),
        dict(hit("sps1", 90, 110, 105, 0), **{"in": 2}),
        dict(hit("hitstobj14", 110, 110, *SOCKETS["s1"]), **{"in": 3}),
        dict(hit("hitstobj15", 110, 110, *SOCKETS["s2"]), **{"in": 3}),
        {"name": "s1", "symbol": gem_mark_symbol(14), "x": SOCKETS["s1"][0], "y": SOCKETS["s1"][1], "alpha": 0.0, "in": [3, 6]},
        {"name": "s2", "symbol": gem_mark_symbol(15), "x": SOCKETS["s2"][0], "y": SOCKETS["s2"][1], "alpha": 0.0, "in": [3, 6]},
        dict(hit("pep3", 110, 80, 0, 139), **{"in": 4}),
        dict(hit("pep4", 200, 100, 0, 184), **{"in": 5}),
        pickup(18, 0, 184, 0.95, **{"in": 6}),
    ]
    return symbol("Level2LittleBoxTop", {"states": states, "children": children})


def panel_symbols():
    board, bat = centred("panel_board", PANEL_W + 20, PANEL_H + 24, draw_board)
    close = close_button_symbol()
    inner = {1: ("obj1", letter_symbol()), 7: ("obj7", notebook_symbol()), 11: ("obj11", little_box_symbol())}
    result = {}
    for n, (name, sym) in inner.items():
        result[n] = symbol("Level2Panel%d" % n, {"art": board, "at": bat, "hit": [-PANEL_W / 2, -PANEL_H / 2, PANEL_W, PANEL_H],
                                                "children": [{"name": name, "symbol": sym, "x": 0, "y": -10},
                                                             {"name": "close%d" % n, "symbol": close,
                                                              "x": CLOSE_AT[0], "y": CLOSE_AT[1]}]})
    return result


# --- the item icons on the bar --------------------------------------------------------------
ICON = 64


def icon_symbol(n):
    def item_art(state, scale=ICON / 110.0):
        return centred("icon%d%s" % (n, "" if state == 1 else "_%d" % state), ICON, ICON,
                       lambda s: (s.begin("scale(%s)" % scale), items.draw_item(s, n, state), s.end()))
    states = [item_art(1)]
    children = []
    if n in (1, 7):
        states.append(item_art(2))
    if n == 11:
        top_scale = ICON / 430.0
        for st in range(2, 7):
            states.append(centred("icon11_%d" % st, ICON, ICON,
                                  lambda s, st=st: (s.begin("scale(%s) translate(0,-20)" % top_scale), draw_little_box_top(s, st), s.end())))
        gem_scale = top_scale * 1.0
        for name, n_gem in (("s1", 14), ("s2", 15)):
            x, y = SOCKETS[name]
            children.append({"name": name, "symbol": gem_mark_symbol(n_gem), "x": x * top_scale, "y": (y - 20) * top_scale,
                             "scale": gem_scale, "alpha": 0.0, "in": 3})
    return symbol("Level2Icon%d" % n, {"states": [{"art": a, "at": at} for a, at in states], "children": children,
                                       "hit": [-36, -42, 72, 84]})


def storage_symbol(item_count=18):
    children = [{"name": "bar", "symbol": "EngineBar"}, {"name": "slots", "symbol": "EngineSlots", "x": 0, "y": 0}]
    for n in range(1, item_count + 1):
        children.append({"name": "stobj%d" % n, "symbol": icon_symbol(n), "x": -200, "y": -200})
    return symbol("Level2Storage", {"children": children})
