"""Room 2's close-up panels (items 1, 7 and 11), their inner elements, and the item icons
on the bar (the storage device)."""
import closeups
import items
from kit import depth as D
from kit import look as L
from kit.registry import centred, symbol
from parts import hit, pickup

PANEL_W, PANEL_H = 700, 540
CLOSE_AT = (PANEL_W / 2 - 45, -PANEL_H / 2 + 45)


def draw_board(svg):
    closeups.draw_tray(svg, PANEL_W, PANEL_H)


def close_button_symbol():
    def draw(svg):
        L.drop_shadow(svg, L.circle_d(0, 0, 30), 2, 4, 3, 0.5)
        svg.circle(0, 0, 30, svg.radial("#e07a5a", "#8a2e1e"), "#4a140a", 2.5)
        L.sheen(svg, L.ellipse_d(-4, -14, 18, 10), 0.45, "down")
        svg.line(-12, -12, 12, 12, "#fff4e4", 6)
        svg.line(12, -12, -12, 12, "#fff4e4", 6)
    art, at = centred("close_button", 70, 70, draw)
    return symbol("Level2CloseButton", {"art": art, "at": at, "hit": [-45, -45, 90, 90]})


def close_up(name, size, draw, *args):
    """(art, at) of a close-up drawing, with the finer textures a close-up shows."""
    def wrapped(svg):
        with L.detail(2.0):
            draw(svg, *args)
    return centred(name, size[0], size[1], wrapped)


def letter_symbol():
    folded, fat = close_up("letter_folded", (420, 300), closeups.letter_folded)
    unfolded, uat = close_up("letter_open", (640, 470), closeups.letter_open)
    return symbol("Level2Letter", {"states": [{"art": folded, "at": fat}, {"art": unfolded, "at": uat}],
                                   "children": [dict(hit("pep", 400, 270), **{"in": 1})]})


def notebook_symbol():
    closed, cat = close_up("notebook_closed", (330, 400), closeups.notebook_closed)
    opened, oat = close_up("notebook_open", (510, 380), closeups.notebook_open)
    return symbol("Level2Notebook", {"states": [{"art": closed, "at": cat}, {"art": opened, "at": oat}],
                                     "children": [dict(hit("pep1", 300, 380), **{"in": 1})]})


# --- obj11: the little box seen from above, worked in steps -------------------------------
BOX_ART = (470, 500)      # its pictures' size
BOX_ART_DY = 10           # where their middle is on the box (the lid goes up, the drawer comes down)


def gem_mark_symbol(n):
    art, at = centred("gem%d" % n, 100, 100, lambda s: items.draw_item(s, n))
    return symbol("Level2Gem%d" % n, {"art": art, "at": at})


def little_box_symbol():
    def draw(svg, state):
        svg.begin("translate(0,%s)" % -BOX_ART_DY)
        closeups.little_box_top(svg, state)
        svg.end()
    states = []
    for st in range(1, 7):
        art, at = close_up("little_box_top%d" % st, BOX_ART, draw, st)
        states.append({"art": art, "at": [at[0], at[1] + BOX_ART_DY]})
    sockets = closeups.SOCKETS
    children = [
        dict(hit("sps", 110, 100, closeups.LATCH[0], closeups.LATCH[1] - 6), **{"in": 1}),
        dict(hit("sps1", 120, 130, *closeups.SLIDE_PULL), **{"in": 2}),
        dict(hit("hitstobj14", 120, 120, *sockets["s1"]), **{"in": 3}),
        dict(hit("hitstobj15", 120, 120, *sockets["s2"]), **{"in": 3}),
        {"name": "s1", "symbol": gem_mark_symbol(14), "x": sockets["s1"][0], "y": sockets["s1"][1], "alpha": 0.0, "in": [3, 6]},
        {"name": "s2", "symbol": gem_mark_symbol(15), "x": sockets["s2"][0], "y": sockets["s2"][1], "alpha": 0.0, "in": [3, 6]},
        dict(hit("pep3", 110, 100, *closeups.BUTTON), **{"in": 4}),
        dict(hit("pep4", 220, 100, *closeups.TAPE_AT), **{"in": 5}),
        pickup(18, closeups.TAPE_AT[0], closeups.TAPE_AT[1], 0.95, **{"in": 6}),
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
        top_scale = ICON / float(max(BOX_ART))
        for st in range(2, 7):
            states.append(centred("icon11_%d" % st, ICON, ICON,
                                  lambda s, st=st: (s.begin("scale(%s) translate(0,%s)" % (top_scale, -BOX_ART_DY)),
                                                    closeups.little_box_top(s, st, fine=False), s.end())))
        for name, n_gem in (("s1", 14), ("s2", 15)):
            x, y = closeups.SOCKETS[name]
            children.append({"name": name, "symbol": gem_mark_symbol(n_gem), "x": x * top_scale,
                             "y": (y - BOX_ART_DY) * top_scale, "scale": top_scale, "alpha": 0.0, "in": 3})
    return symbol("Level2Icon%d" % n, {"states": [{"art": a, "at": at} for a, at in states], "children": children,
                                       "hit": [-37, -44, 74, 88]})


def storage_symbol(item_count=18):
    children = [{"name": "bar", "symbol": "EngineBar"}, {"name": "slots", "symbol": "EngineSlots", "x": 0, "y": 0}]
    for n in range(1, item_count + 1):
        children.append({"name": "stobj%d" % n, "symbol": icon_symbol(n), "x": -200, "y": -200})
    return symbol("Level2Storage", {"children": children})
