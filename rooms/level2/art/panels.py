"""Room 2's close-up panels (items 1, 7 and 11), their inner elements, and the item icons
on the bar (the storage device)."""
import items
import scenery as sc
from kit import depth as D
from kit import look as L
from kit.registry import centred, symbol
from kit.svg import OUTLINE, darken, lighten
from parts import hit, pickup

PANEL_W, PANEL_H = 700, 540
CLOSE_AT = (PANEL_W / 2 - 45, -PANEL_H / 2 + 45)
SOCKETS = {"s1": (-90, -10), "s2": (90, -10)}   # obj11's marks (red gem, green gem) and their targets


def draw_board(svg):
    """The close-up board: a walnut frame around green baize, lying over the room."""
    w, h = PANEL_W, PANEL_H
    L.drop_shadow(svg, L.rect_d(-w / 2, -h / 2, w, h, 18), 8, 12, 10, 0.55)
    frame = L.rect_d(-w / 2, -h / 2, w, h, 18)
    sc.wood_face(svg, frame, sc.WOOD, "diag", grain_freq=(0.008, 0.2), sw=3)
    svg.rect(-w / 2 + 6, -h / 2 + 6, w - 12, h - 12, None, lighten(sc.WOOD_LIGHT, 0.3), 2, rx=14, opacity=0.6)
    baize = L.rect_d(-w / 2 + 26, -h / 2 + 26, w - 52, h - 52, 10)
    svg.path(baize, svg.radial("#467a54", "#1f3a28", 0.4, 0.35, 0.8), "#14261a", 2.5)
    L.speckle(svg, baize, "#000000", 0.25, freq=0.9)
    L.inner_shade(svg, baize, depth=12, opacity=0.55)


def close_button_symbol():
    def draw(svg):
        L.drop_shadow(svg, L.circle_d(0, 0, 30), 2, 4, 3, 0.5)
        svg.circle(0, 0, 30, svg.radial("#e07a5a", "#8a2e1e"), "#4a140a", 2.5)
        L.sheen(svg, L.ellipse_d(-4, -14, 18, 10), 0.45, "down")
        svg.line(-12, -12, 12, 12, "#fff4e4", 6)
        svg.line(12, -12, -12, 12, "#fff4e4", 6)
    art, at = centred("close_button", 70, 70, draw)
    return symbol("Level2CloseButton", {"art": art, "at": at, "hit": [-45, -45, 90, 90]})


def scaled_item(name, n, state, scale, size):
    def draw(svg):
        svg.begin("scale(%s)" % scale)
        items.draw_item(svg, n, state)
        svg.end()
    return centred(name, size[0], size[1], draw)


def letter_symbol():
    folded, fat = scaled_item("letter_folded", 1, 1, 4.0, (400, 280))
    unfolded, uat = scaled_item("letter_open", 1, 2, 4.4, (510, 370))
    return symbol("Level2Letter", {"states": [{"art": folded, "at": fat}, {"art": unfolded, "at": uat}],
                                   "children": [dict(hit("pep", 380, 260), **{"in": 1})]})


def notebook_symbol():
    closed, cat = scaled_item("notebook_closed", 7, 1, 4.0, (320, 390))
    opened, oat = scaled_item("notebook_open", 7, 2, 4.2, (500, 350))
    return symbol("Level2Notebook", {"states": [{"art": closed, "at": cat}, {"art": opened, "at": oat}],
                                     "children": [dict(hit("pep1", 300, 370), **{"in": 1})]})


# --- obj11: the little box seen from above, worked in steps -------------------------------
def draw_little_box_top(svg, state):
    """The little box seen from above, worked in steps: 1 shut with its latch; 2 lid up,
    an inner slide; 3 the slide away, two empty sockets; 4 a button by the front; 5 a small
    drawer out, its inner lid shut; 6 that lid open, the tape inside."""
    wood, light = sc.WOOD, sc.WOOD_LIGHT
    L.drop_shadow(svg, L.rect_d(-200, -150, 400, 280, 12), 8, 10, 8, 0.5)
    if state >= 5:
        # the front drawer pulled out below the box
        L.drop_shadow(svg, L.rect_d(-120, 120, 240, 130, 6), 6, 8, 6, 0.5)
        sc.wood_face(svg, L.rect_d(-120, 120, 240, 130, 6), light, "down", sw=2.5)
        inside = L.rect_d(-104, 132, 208, 104, 4)
        L.hole(svg, inside, "#2a0f18", depth=10, lip=None, outline=OUTLINE, sw=2)
        if state == 5:
            lid = L.rect_d(-100, 136, 200, 96, 4)
            sc.wood_face(svg, lid, lighten(light, 0.15), "diag", sw=2)
            # its ring pull
            svg.circle(3, 188, 18, None, "#000000", 5, opacity=0.35)
            svg.circle(0, 184, 18, None, darken(sc.BRASS, 0.45), 7)
            svg.circle(0, 184, 18, None, lighten(sc.BRASS, 0.2), 4)
            svg.rect(-8, 160, 16, 10, svg.grad(lighten(sc.BRASS, 0.3), darken(sc.BRASS, 0.4)), darken(sc.BRASS, 0.6), 1.5, rx=3)
            D.glint(svg, -10, 174, 5, 0.8)
    sc.wood_face(svg, L.rect_d(-200, -150, 400, 280, 12), wood, "diag", sw=3)
    for x, y in ((-186, -136), (186, -136), (-186, 116), (186, 116)):
        svg.circle(x, y, 7, svg.radial(lighten(sc.BRASS, 0.5), darken(sc.BRASS, 0.4)), darken(sc.BRASS, 0.6), 1.2)
    if state == 1:
        lid = L.rect_d(-184, -134, 368, 248, 8)
        sc.wood_face(svg, lid, lighten(light, 0.1), "diag", grain_freq=(0.01, 0.22), sw=2)
        svg.rect(-150, -104, 300, 188, None, darken(light, 0.35), 2, rx=10)
        svg.rect(-146, -100, 300, 188, None, lighten(light, 0.35), 1.2, rx=10, opacity=0.6)
        # the latch on the front edge
        L.drop_shadow(svg, L.rect_d(-30, 96, 60, 44, 6), 3, 4, 3, 0.45)
        svg.rect(-30, 96, 60, 44, svg.grad(lighten(sc.BRASS, 0.45), darken(sc.BRASS, 0.3)), darken(sc.BRASS, 0.6), 2.5, rx=6)
        L.sheen(svg, L.rect_d(-26, 99, 26, 36, 4), 0.4, "right")
        svg.circle(0, 118, 7, darken(sc.BRASS, 0.5), None)
        return
    # the lid folded back along the top edge
    sc.wood_face(svg, L.rect_d(-200, -198, 400, 42, 8), light, "down", sw=2.5)
    well = L.rect_d(-184, -134, 368, 248, 6)
    L.hole(svg, well, "#3a1428", depth=16, lip=None, outline=OUTLINE, sw=2)
    L.weave(svg, well, "#000000", 0.2, step=4)
    if state == 2:
        slide = L.rect_d(-178, -128, 300, 236, 4)
        L.drop_shadow(svg, slide, 5, 0, 5, 0.5)
        sc.wood_face(svg, slide, lighten(light, 0.1), "right", grain_freq=(0.01, 0.25), vertical=True, sw=2)
        for x in range(-150, 110, 30):
            svg.line(x, -120, x, 100, darken(light, 0.3), 1.5, opacity=0.5)
        svg.rect(94, -30, 22, 60, svg.grad(darken(light, 0.2), darken(light, 0.5), "right"), OUTLINE, 2, rx=8)
        return
    # the socket plate with its two round sockets, empty until a gem goes in
    plate = L.rect_d(-178, -128, 356, 236, 4)
    svg.path(plate, svg.grad("#6a3048", "#3a1428"), OUTLINE, 2)
    L.weave(svg, plate, "#000000", 0.2, step=4)
    for x, y in SOCKETS.values():
        svg.circle(x, y, 50, svg.grad(lighten(sc.BRASS, 0.4), darken(sc.BRASS, 0.4)), darken(sc.BRASS, 0.65), 2.5)
        L.hole(svg, L.circle_d(x, y, 40), "#14060c", depth=9, lip=None, outline=darken(sc.BRASS, 0.7), sw=2)
    if state == 4:
        L.drop_shadow(svg, L.rect_d(-36, 126, 72, 26, 6), 2, 4, 3, 0.45)
        svg.rect(-36, 126, 72, 26, svg.grad(lighten(sc.BRASS, 0.5), darken(sc.BRASS, 0.3)), darken(sc.BRASS, 0.6), 2.5, rx=6)
        L.sheen(svg, L.rect_d(-32, 128, 64, 10, 4), 0.5, "down")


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
        dict(hit("pep3", 120, 90, 0, 139), **{"in": 4}),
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
                                       "hit": [-37, -44, 74, 88]})


def storage_symbol(item_count=18):
    children = [{"name": "bar", "symbol": "EngineBar"}, {"name": "slots", "symbol": "EngineSlots", "x": 0, "y": 0}]
    for n in range(1, item_count + 1):
        children.append({"name": "stobj%d" % n, "symbol": icon_symbol(n), "x": -200, "y": -200})
    return symbol("Level2Storage", {"children": children})
