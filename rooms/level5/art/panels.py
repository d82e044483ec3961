"""Room 5's close-up panels (items 1 to 5), their inner elements, the first dial lock `shr2` on the
cryptex, and the item icons on the bar (the storage device `storagedevice`)."""
import dials
import glyphs as gl
import items
import parts
import scenery as sc
from tray import BOARD_CX, SLOT_STEP, draw_catch, draw_glass_lid, draw_tray_big, medallion_xy, slot_xy, ss_symbol
from kit import depth, look, paths
from kit.registry import centred, symbol
from kit.svg import darken, lighten
from scenery import GOLD, GOLD_DARK, GOLD_LIGHT, INK, gold_fill

PANEL_W, PANEL_H = 700, 540
CLOSE_AT = (PANEL_W / 2 - 44, -PANEL_H / 2 + 44)


def draw_board(svg):
    w, h = PANEL_W, PANEL_H
    svg.rect(-w / 2 + 10, -h / 2 + 14, w, h, "#000000", None, rx=22, opacity=0.5)
    svg.rect(-w / 2, -h / 2, w, h, sc.wood_fill(svg, sc.WOOD, "diag", 0.2), INK, 3, rx=22)
    sc.texture_rect(svg, -w / 2, -h / 2, w, h, "grain", 0.3, rx=22)
    svg.rect(-w / 2 + 14, -h / 2 + 14, w - 28, h - 28, None, gold_fill(svg), 5, rx=16)
    inner = paths.rect_d(-w / 2 + 24, -h / 2 + 24, w - 48, h - 48, 12)
    svg.path(inner, svg.radial(lighten(sc.VELVET, 0.12), darken(sc.VELVET, 0.55), cx=0.45, cy=0.4, r=0.8), None)
    sc.texture_path(svg, inner, "cloth", 0.3)
    look.inner_shade(svg, inner, 16, 0.6)
    for x, y in ((-w / 2 + 14, -h / 2 + 14), (w / 2 - 14, -h / 2 + 14), (-w / 2 + 14, h / 2 - 14), (w / 2 - 14, h / 2 - 14)):
        svg.circle(x, y, 9, gold_fill(svg), GOLD_DARK, 1.5)


def close_symbol():
    def draw(svg):
        svg.circle(3, 4, 30, "#000000", None, opacity=0.4)
        svg.circle(0, 0, 30, gold_fill(svg), GOLD_DARK, 2)
        svg.circle(0, 0, 23, svg.radial("#8a3a7a", "#3a0f34"), GOLD_DARK, 1.5)
        svg.line(-10, -10, 10, 10, IVORY, 6)
        svg.line(10, -10, -10, 10, IVORY, 6)
    return parts.art_symbol("Level5CloseButton", "close_button", 70, 72, draw, hit=[-44, -46, 88, 92])


IVORY = sc.IVORY


def big_item(pic, n, state, scale, w, h, dy=0):
    """An item's drawing enlarged for its panel: (art, at)."""
    return centred(pic, w, h, lambda s: (s.begin("translate(0,%s) scale(%s)" % (dy, scale)), items.draw_item(s, n, state), s.end()))


# --- panel 1: the egg ----------------------------------------------------------------------------------
EGG_SCALE = 3.7


def egg_symbol():
    arts = [big_item("egg_big%d" % s, 1, s, EGG_SCALE, 520, 500, 20) for s in range(1, 5)]
    return symbol("Level5EggBig", {"states": parts.states_of(arts), "children": [
        parts.hit("zs1", 280, 400, 0, 0, **{"in": [1, 3]}),
        parts.pickup(6, 0, -10, 1.6, **{"in": 4}),
    ]})


# --- panel 2: the diary ----------------------------------------------------------------------------------
DIARY_SCALE = 3.8


def diary_symbol():
    d = [big_item("diary_big%d" % s, 2, s, DIARY_SCALE, 480, 400) for s in range(1, 5)]
    closed = symbol("Level5DiaryShut", {"art": d[2][0], "at": d[2][1]})
    opened = symbol("Level5DiaryOpen", {"art": d[3][0], "at": d[3][1]})
    states = [{"art": d[0][0], "at": d[0][1]}, {"art": d[1][0], "at": d[1][1], "count": 3},
              {"art": d[2][0], "at": d[2][1], "count": 3}, {"count": 5, "art": None}]
    return symbol("Level5DiaryBig", {"states": states, "children": [
        {"name": "shut", "symbol": closed, "x": 0, "y": 0, "in": [8, 10], "keys": [{"state": 8, "alpha": 1.0}, {"state": 10, "alpha": 0.0}]},
        {"name": "open", "symbol": opened, "x": 0, "y": 0, "in": [8, 12], "keys": [{"state": 8, "alpha": 0.0}, {"state": 11, "alpha": 1.0}]},
        parts.pickup(7, 0, -4, 2.0, **{"in": 12}),
    ]})


DIARY_KEYHOLE = (39 * DIARY_SCALE, -1 * DIARY_SCALE)


# --- panel 3: the cryptex and its rings (the first dial lock) ---------------------------------------------
RING_W, RING_H = 92, 176
RING_STEP = 100
CRYPTEX_Y = -50
CRYPTEX_X = -50
CRYPTEX_SCALE = 0.82
CAP_X = 2 * RING_STEP + 18        # the right cap's inner edge


def brass_band(svg, x, y, w, h):
    svg.rect(x, y, w, h, svg.grad(GOLD, GOLD, "down", stops=[(0, GOLD_DARK), (0.28, GOLD_LIGHT), (0.5, GOLD), (1, darken(GOLD_DARK, 0.3))]),
             GOLD_DARK, 2, rx=6)


def draw_ring(svg, state):
    """A cryptex ring showing sign `state` in front, the signs before and after it turning away."""
    w, h = RING_W, RING_H
    dials.draw_rolling(svg, w, h, state, 5, lambda s, k, front: gl.sky(s, gl.SKY[k - 1], 0, 0, 32, sw=2.4),
                       ("#5a4630", "#cdbb98", "#fff8e4"), GOLD_DARK, 70, 0.38)
    for y in (-h / 2 + 4, h / 2 - 4):
        svg.line(-w / 2 + 2, y, w / 2 - 2, y, GOLD_LIGHT, 2, opacity=0.7)


def ring_symbol():
    states = []
    for k in range(1, 6):
        states.append(parts.region_art("ring%d" % k, -RING_W / 2 - 2, -RING_H / 2 - 2, RING_W + 4, RING_H + 4, draw_ring, k))
    return symbol("Level5DialSky", {"states": parts.states_of(states), "hit": [-RING_W / 2 - 4, -RING_H / 2, RING_W + 8, RING_H]})


def shr2_symbol():
    ring = ring_symbol()
    return symbol("shr2", {"children": [{"name": "s%d" % (i + 1), "symbol": ring, "x": (i - 1.5) * RING_STEP, "y": 0} for i in range(4)]})


def draw_cryptex_body(svg):
    """The fixed part: the left cap, the core behind the rings and the pointer bar above them."""
    h = RING_H + 24
    depth.contact_shadow(svg, 0, h / 2 + 30, 360, 24, 0.55)
    svg.rect(-2 * RING_STEP - 10, -RING_H / 2 + 6, 4 * RING_STEP + 30, RING_H - 12, "#2a1a10", INK, 2)
    svg.ellipse(CAP_X - 10, 0, 16, RING_H / 2 - 10, "#0a0606", INK, 1.5)
    brass_band(svg, -2 * RING_STEP - 100, -h / 2, 90, h)
    for k in range(3):
        svg.rect(-2 * RING_STEP - 90 + k * 26, -h / 2 + 10, 10, h - 20, None, GOLD_DARK, 1.5, opacity=0.7)
    svg.rect(-2 * RING_STEP - 120, -34, 24, 68, gold_fill(svg), GOLD_DARK, 2, rx=6)
    # the pointer bar: a little arrow over each ring marks the sign that counts
    svg.rect(-2 * RING_STEP - 20, -h / 2 - 22, 4 * RING_STEP + 40, 14, gold_fill(svg, "down"), GOLD_DARK, 1.5, rx=5)
    for i in range(4):
        x = (i - 1.5) * RING_STEP
        svg.poly([(x - 10, -h / 2 - 8), (x + 10, -h / 2 - 8), (x, -h / 2 + 4)], GOLD_LIGHT, GOLD_DARK, 1.2)


def draw_cap(svg):
    h = RING_H + 24
    brass_band(svg, 0, -h / 2, 90, h)
    for k in range(3):
        svg.rect(12 + k * 26, -h / 2 + 10, 10, h - 20, None, GOLD_DARK, 1.5, opacity=0.7)
    svg.rect(88, -34, 24, 68, gold_fill(svg), GOLD_DARK, 2, rx=6)


def draw_scroll_rolled(svg):
    svg.begin("scale(2.2)")
    items.scroll(svg, 1)
    svg.end()


def kl_symbol():
    """The right cap that slides off once the rings are right, pulling out the scroll (item 4),
    which drops onto the velvet; the pick-up thing4 lies there at state 27."""
    h = RING_H + 24
    cap = parts.region_symbol("Level5CryptexCap", "cryptex_cap", -2, -h / 2 - 2, 118, h + 4, draw_cap)
    scroll = parts.region_symbol("Level5CryptexScroll", "cryptex_scroll", -100, -40, 200, 80, draw_scroll_rolled)
    out = 110
    drop = 250
    return symbol("Level5CryptexKl", {"states": 27, "children": [
        {"name": "scroll", "symbol": scroll, "x": CAP_X - 90, "y": 0, "in": [2, 26],
         "keys": [{"state": 2, "x": CAP_X - 90}, {"state": 14, "x": CAP_X - 90 + out, "y": 0},
                  {"state": 18, "y": 0}, {"state": 26, "y": drop}]},
        parts.pickup(4, CAP_X - 90 + out, drop, 2.2, **{"in": 27}),
        {"name": "cap", "symbol": cap, "x": CAP_X, "y": 0, "keys": [{"state": 2, "x": CAP_X}, {"state": 14, "x": CAP_X + out + 20}]},
    ]})


def cryptex_symbol():
    h = RING_H + 24
    art, at = parts.region_art("cryptex_body", -2 * RING_STEP - 124, -h / 2 - 26, 4 * RING_STEP + 160, h + 90, draw_cryptex_body)
    return symbol("Level5CryptexBody", {"art": art, "at": at, "children": [{"name": "kl", "symbol": kl_symbol(), "x": 0, "y": 0}]})


# --- panel 4: the scroll ------------------------------------------------------------------------------------
def scroll_symbol():
    rolled = big_item("scroll_big1", 4, 1, 4.4, 520, 200)
    unrolled = big_item("scroll_big2", 4, 2, 5.4, 640, 420)
    return symbol("Level5ScrollBig", {"states": parts.states_of([rolled, unrolled]), "children": [
        parts.hit("zs1", 420, 170, 0, 0, **{"in": 1})]})


# --- panel 5: the inlay tray ----------------------------------------------------------------------------------
def tray_symbol():
    side = 4 * SLOT_STEP + 40
    box = (BOARD_CX - side / 2 - 24, -side / 2 - 44, side + 310, side + 110)
    shut, sat = parts.region_art("tray_big", box[0], box[1], box[2], box[3], draw_tray_big, False)
    done, dat = parts.region_art("tray_big_open", box[0], box[1], box[2], box[3], draw_tray_big, True)
    lid = parts.region_symbol("Level5TrayLid", "tray_lid", BOARD_CX - side / 2 - 16, -side / 2 - 16, side + 32, side + 32, draw_glass_lid)
    catch = parts.region_symbol("Level5TrayCatch", "tray_catch", -32, -22, 64, 44, draw_catch, hit=[-50, -48, 100, 96])
    children = [{"name": "ss", "symbol": ss_symbol(), "x": 0, "y": 0},
                {"name": "lid", "symbol": lid, "x": 0, "y": 0, "in": 1},
                {"name": "zs1", "symbol": catch, "x": BOARD_CX, "y": side / 2 + 12, "in": 1}]
    for k in range(1, 17):
        x, y = slot_xy(k)
        children.append(parts.hit("hitstobj%d" % (k + 1), SLOT_STEP - 6, SLOT_STEP - 6, x, y, **{"in": 3}))
    for i, n in enumerate((8, 9, 10, 11)):
        mx, my = medallion_xy(i)
        children.append(parts.lifted_pickup(n, mx, my, 0.95, **{"in": 2}))
    return symbol("Level5TrayBig", {"states": [{"art": shut, "at": sat}, {"art": done, "at": dat}, {"art": shut, "at": sat}],
                                    "children": children})


def tray_copy_symbol():
    """obj5, the icon's copy of the tray: its own slots `ss`, and copies of the medallions at state 2."""
    side = 4 * SLOT_STEP + 40
    box = (BOARD_CX - side / 2 - 24, -side / 2 - 44, side + 310, side + 110)
    shut, sat = parts.region_art("tray_big", box[0], box[1], box[2], box[3], draw_tray_big, False)
    done, dat = parts.region_art("tray_big_open", box[0], box[1], box[2], box[3], draw_tray_big, True)
    children = [{"name": "ss", "symbol": ss_symbol(), "x": 0, "y": 0}]
    for i, n in enumerate((8, 9, 10, 11)):
        mx, my = medallion_xy(i)
        children.append(parts.copy(n, mx, my, 0.95, **{"in": 2}))
    return symbol("Level5TrayCopy", {"states": [{"art": shut, "at": sat}, {"art": done, "at": dat}], "children": children})


# --- the panels ---------------------------------------------------------------------------------------------
def panel_symbols():
    board, bat = centred("panel_board", PANEL_W + 24, PANEL_H + 28, draw_board)
    close = close_symbol()
    inner = {
        1: [{"name": "objj", "symbol": egg_symbol(), "x": 0, "y": 0}],
        2: [{"name": "objj", "symbol": diary_symbol(), "x": 0, "y": 10},
            parts.hit("hitstobj1", 100, 110, DIARY_KEYHOLE[0], DIARY_KEYHOLE[1] + 10)],
        3: [{"name": "objj", "symbol": cryptex_symbol(), "x": CRYPTEX_X, "y": CRYPTEX_Y, "scale": CRYPTEX_SCALE},
            {"name": "shr2", "symbol": shr2_symbol(), "x": CRYPTEX_X, "y": CRYPTEX_Y, "scale": CRYPTEX_SCALE}],
        4: [{"name": "objj", "symbol": scroll_symbol(), "x": 0, "y": 0}],
        5: [{"name": "objj", "symbol": tray_symbol(), "x": 22, "y": -2, "scale": 0.92}],
    }
    result = {}
    for n, kids in inner.items():
        result[n] = symbol("Level5Panel%d" % n, {
            "art": board, "at": [bat[0], bat[1]], "hit": [-PANEL_W / 2, -PANEL_H / 2, PANEL_W, PANEL_H],
            "children": kids + [{"name": "close", "symbol": close, "x": CLOSE_AT[0], "y": CLOSE_AT[1]}]})
    return result


# --- the icons on the bar -----------------------------------------------------------------------------------
ICON_SCALE = 0.6
ICON_HIT = [-36, -43, 72, 86]


def icon_symbol(n):
    if n in (1, 2, 4):
        states = [parts.item_art(n, s) for s in range(1, (5 if n != 4 else 3))]
        obj = symbol("Level5IconObj%d" % n, {"states": parts.states_of(states)})
        kids = [{"name": "obj%d" % n, "symbol": obj, "x": 0, "y": 0, "scale": ICON_SCALE}]
    elif n == 5:
        kids = [{"name": "obj5", "symbol": tray_copy_symbol(), "x": 6, "y": 0, "scale": 0.095}]
    else:
        kids = [{"name": "pic", "symbol": parts.item_symbol(n), "x": 0, "y": 0, "scale": ICON_SCALE}]
    return symbol("Level5Icon%d" % n, {"hit": ICON_HIT, "children": kids})


def storage_symbol(count=37):
    children = [{"name": "bar", "symbol": "EngineBar"}, {"name": "slots", "symbol": "EngineSlots", "x": 0, "y": 0}]
    for n in range(1, count + 1):
        children.append({"name": "stobj%d" % n, "symbol": icon_symbol(n), "x": -200, "y": 205})
    return symbol("Level5Storage", {"children": children})
