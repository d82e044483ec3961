"""The sideboard under the clock (`place19` in "zoom5", `place20` in "zoom8", the same element):
the left drawer `cup1` with a bare spindle where the knob (item 12) goes, the right drawer
`cup2` with a silver keyhole (item 14), and between them the glass cabinet `cu`, latched by
the rod that comes down from the clock, with the inlay tray (item 5) inside."""
import math

import drawers
import items
import parts
import scenery as sc
from kit import depth
from kit.registry import symbol
from kit.svg import darken, lighten
from scenery import GOLD, GOLD_DARK, INK, SILVER, gold_fill

W = 1100
TOP = -215
DRAWER_W, DRAWER_H = 400, 120
DRAWER_Y = -115                  # drawer centres
CUP1_X, CUP2_X = -320, 320
CU_BOX = (-100, -182, 200, 282)  # the glass cabinet: x, y, w, h
CU_Y = CU_BOX[1] + CU_BOX[3] / 2.0
LOWER_Y = (-35, 175)
FLOOR_Y = 235
PULL = 150                       # how far an open drawer comes out (its front moves down)
PULL_SCALE = 1.08


def draw_carcase(svg):
    wood = sc.wood_fill(svg, sc.WOOD, "diag", 0.14)
    depth.contact_shadow(svg, 0, FLOOR_Y, W * 0.55, 22, 0.65)
    # the rod that comes down from the clock into the cabinet's latch
    svg.rect(-7, -460, 14, 460 + CU_BOX[1] + 10, gold_fill(svg, "right"), GOLD_DARK, 1.5)
    svg.rect(-12, TOP - 12, 24, 14, gold_fill(svg, "down"), GOLD_DARK, 1.5, rx=3)
    for x in (-W / 2 + 40, W / 2 - 80):
        svg.path("M%d,%d Q%d,%d %d,%d L%d,%d Q%d,%d %d,%d Z" % (x, 200, x + 20, 240, x + 40, 200, x + 40, 200, x + 20, 212, x, 200),
                 wood, INK, 1.5)
        svg.ellipse(x + 20, 216, 24, 20, sc.wood_fill(svg, sc.WOOD_DARK), INK, 1.5)
    svg.rect(-W / 2 + 10, TOP + 24, W - 20, 200 - TOP - 24, wood, INK, 2)
    svg.rect(-W / 2 + 20, 176, W - 40, 24, sc.wood_fill(svg, sc.WOOD_DARK, "down"), INK, 1.5)
    svg.line(-W / 2 + 20, 180, W / 2 - 20, 180, GOLD_DARK, 2, opacity=0.8)
    # top board with its gold edge
    svg.rect(-W / 2 - 14, TOP, W + 28, 26, svg.grad(lighten(sc.WOOD_LIGHT, 0.22), darken(sc.WOOD, 0.1), "down"), INK, 2, rx=4)
    svg.line(-W / 2 - 10, TOP + 19, W / 2 + 10, TOP + 19, GOLD, 2.5, opacity=0.85)
    # drawer openings (the fronts fill them when shut)
    for cx in (CUP1_X, CUP2_X):
        sc.hole_rect(svg, cx - DRAWER_W / 2, DRAWER_Y - DRAWER_H / 2, DRAWER_W, DRAWER_H, "#140a0a", size=10)
    # the lower panels, fixed: carved rosettes, no handles
    for cx in (CUP1_X, CUP2_X):
        sc.raised_panel(svg, cx - DRAWER_W / 2, LOWER_Y[0], DRAWER_W, LOWER_Y[1] - LOWER_Y[0] - 10, sc.WOOD, 10)
        svg.rect(cx - DRAWER_W / 2 + 26, LOWER_Y[0] + 26, DRAWER_W - 52, LOWER_Y[1] - LOWER_Y[0] - 62, None, GOLD, 1.5, opacity=0.6)
        inlay(svg, cx, (LOWER_Y[0] + LOWER_Y[1] - 10) / 2.0, 44)
    x, y, w, h = CU_BOX
    svg.rect(x - 12, y - 10, w + 24, h + 20, sc.wood_fill(svg, sc.WOOD_DARK), INK, 2, rx=4)
    sc.raised_panel(svg, x, y + h + 14, w, LOWER_Y[1] - 10 - (y + h + 14), sc.WOOD, 8)
    sc.texture_rect(svg, -W / 2 - 14, TOP, W + 28, 200 - TOP, "grain", 0.32)
    # two candlesticks on the top
    for cx in (-W / 2 + 70, W / 2 - 70):
        depth.contact_shadow(svg, cx, TOP + 2, 36, 6, 0.5)
        svg.path("M%d,%d L%d,%d L%d,%d L%d,%d Z" % (cx - 22, TOP, cx + 22, TOP, cx + 6, TOP - 16, cx - 6, TOP - 16), gold_fill(svg), GOLD_DARK, 1.2)
        svg.rect(cx - 5, TOP - 60, 10, 46, gold_fill(svg, "right"), GOLD_DARK, 1.2)
        svg.ellipse(cx, TOP - 60, 14, 4, gold_fill(svg), GOLD_DARK, 1.2)
        sc.candle(svg, cx, TOP - 62, 50, 12)
        depth.glow(svg, cx, TOP - 130, 110, sc.CANDLE, 0.35)


def inlay(svg, cx, cy, r):
    """A flat marquetry star of thin gold lines, flush with the panel (nothing to pull)."""
    pts = []
    for k in range(16):
        a = -math.pi / 2 + k * math.pi / 8
        rr = r if k % 2 == 0 else r * 0.42
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    svg.poly(pts, None, GOLD, 1.5, opacity=0.6)
    svg.circle(cx, cy, r * 0.2, None, GOLD, 1.5, opacity=0.6)


# --- the drawers -------------------------------------------------------------------------------------
DRAWER = drawers.Drawer("Level5SideboardDrawer", DRAWER_W, DRAWER_H, PULL, PULL_SCALE)
KEYHOLE_Y = -10     # the right drawer's keyhole, below the front's centre


def draw_key_front(svg, turned):
    """The silver key in the keyhole (at 0, 0), its bow towards us: upright, or turned a quarter."""
    if turned:
        svg.begin("rotate(90)")
    svg.circle(0, 0, 6, "#0a0a0e", None)
    svg.rect(-4, -16, 8, 18, svg.grad(lighten(SILVER, 0.3), darken(SILVER, 0.3), "right"), darken(SILVER, 0.6), 1.5)
    svg.ellipse(0, -36, 14, 22, svg.grad(lighten(SILVER, 0.45), darken(SILVER, 0.35)), darken(SILVER, 0.6), 2)
    svg.ellipse(0, -36, 5, 10, "#3a3a44", None)
    if turned:
        svg.end()


def cup1_symbol():
    top = DRAWER.front_top(1.0)
    tiles = []
    for k, n in enumerate(range(16, 22)):
        row, col = k // 3, k % 3
        y = top - (100 if row == 0 else 36)
        scale = 0.74 if row == 0 else 0.84
        x = (col - 1) * (118 if row == 0 else 132)
        tiles.append(parts.pickup(n, x, y, scale, **{"in": 7}))
    front = DRAWER.front_symbol("spindle", "sideboard_front_spindle")
    inside = DRAWER.inside_symbol("sideboard_drawer_inside")
    children = DRAWER.children(front, inside, 2, 7, 8, tiles)
    children.append({"name": "knob", "symbol": drawers.knob_symbol(), "x": 0, "y": 0, "in": [2, 8], "keys": DRAWER.moves(2, 7, 8)})
    return symbol("Level5Cup1", {"states": 8, "children": children})


def cup2_symbol():
    egg = [parts.pickup(1, -40, DRAWER.front_top(1.0) - 62, 1.2, **{"in": 10})]
    front = DRAWER.front_symbol("keyhole", "sideboard_front_keyhole")
    inside = DRAWER.inside_symbol("sideboard_drawer_inside")
    children = DRAWER.children(front, inside, 3, 10, 11, egg)
    key_up = parts.region_symbol("Level5Cup2Key", "drawer_key", -18, -62, 36, 70, draw_key_front, False)
    key_turned = parts.region_symbol("Level5Cup2KeyTurned", "drawer_key_turned", -8, -18, 70, 36, draw_key_front, True)
    hole = KEYHOLE_Y
    children.append({"name": "key", "symbol": key_up, "x": 0, "y": hole, "in": 2})
    children.append({"name": "keyturned", "symbol": key_turned, "x": 0, "y": hole, "in": [3, 11],
                     "keys": [{"state": 3, "y": hole, "scale": 1.0}, {"state": 10, "y": PULL + hole * PULL_SCALE, "scale": PULL_SCALE},
                              {"state": 11, "y": PULL + hole * PULL_SCALE, "scale": PULL_SCALE}]})
    return symbol("Level5Cup2", {"states": 11, "children": children})


# --- the glass cabinet ---------------------------------------------------------------------------------
def draw_cu(svg, opened, with_tray):
    x, y, w, h = CU_BOX
    y -= CU_Y
    sc.hole_rect(svg, x, y, w, h, svg.grad("#2a1420", "#140810", "down"), size=12)
    svg.rect(x + 8, y + h * 0.62, w - 16, 10, sc.wood_fill(svg, sc.WOOD_LIGHT, "down"), INK, 1.2)
    if with_tray:
        svg.begin("translate(0,%s) scale(1.25)" % (y + h * 0.62 - 50))
        items.tray(svg)
        svg.end()
    # the latch at the top: the rod's hook holds the door's catch, or lets it go
    svg.rect(-16, y - 4, 32, 18, gold_fill(svg, "down"), GOLD_DARK, 1.5, rx=3)
    if not opened:
        svg.path("M-4,%d L-4,%d Q-4,%d 12,%d" % (y + 14, y + 36, y + 46, y + 40), None, GOLD_DARK, 6)
        glass(svg, x + 6, y + 6, w - 12, h - 12)
        svg.rect(x + 6, y + 6, w - 12, h - 12, None, gold_fill(svg), 8, rx=3)
        svg.rect(6, y + 30, 20, 16, gold_fill(svg), GOLD_DARK, 1.5, rx=2)
    else:
        svg.path("M-4,%d L-4,%d" % (y + 14, y + 24), None, GOLD_DARK, 6)
        svg.circle(-4, y + 24, 5, gold_fill(svg), GOLD_DARK, 1)
        # the door swung open on its left hinge, its glass edge-on towards us
        svg.poly([(x + 2, y + 4), (x - 52, y - 14), (x - 52, y + h + 14), (x + 2, y + h - 4)], glass_fill(svg), None)
        svg.poly([(x + 2, y + 4), (x - 52, y - 14), (x - 52, y + h + 14), (x + 2, y + h - 4)], None, gold_fill(svg, "right"), 8)
        svg.line(x - 30, y + 20, x - 40, y + 120, "#ffffff", 3, opacity=0.5)


def glass_fill(svg):
    return depth.alpha_linear(svg, "#e0ecff", 0, 0, "diag", stops=[(0, 0.42), (0.45, 0.12), (0.55, 0.3), (1, 0.12)])


def glass(svg, x, y, w, h):
    svg.rect(x, y, w, h, glass_fill(svg), None)
    sc.streak(svg, "M%d,%d L%d,%d" % (x + 20, y + h * 0.45, x + w * 0.55, y + 16), 8, 0.28)
    sc.streak(svg, "M%d,%d L%d,%d" % (x + 24, y + h * 0.65, x + w * 0.8, y + 30), 3, 0.3)


def cu_symbol():
    x, y, w, h = CU_BOX
    closed, cat = parts.region_art("cabinet_closed", x - 4, y - CU_Y - 8, w + 8, h + 16, draw_cu, False, True)
    opened, oat = parts.region_art("cabinet_open", x - 64, y - CU_Y - 24, w + 68, h + 48, draw_cu, True, False)
    return symbol("Level5Cabinet", {"states": [{"art": closed, "at": cat}, {"art": opened, "at": oat}], "children": [
        parts.pickup(5, 0, y - CU_Y + h * 0.62 - 50, 1.25, **{"in": 2})]})


def sideboard_symbol():
    art, at = parts.region_art("sideboard", -W / 2 - 20, -462, W + 40, FLOOR_Y + 40 + 462, draw_carcase)
    return symbol("Level5Sideboard", {"art": art, "at": at, "children": [
        {"name": "cup1", "symbol": cup1_symbol(), "x": CUP1_X, "y": DRAWER_Y},
        {"name": "cup2", "symbol": cup2_symbol(), "x": CUP2_X, "y": DRAWER_Y},
        {"name": "cu", "symbol": cu_symbol(), "x": 0, "y": CU_Y},
        parts.hit("hitstobj19", 110, 110, CUP1_X, DRAWER_Y),
        parts.hit("hitstobj20", 110, 110, CUP2_X, DRAWER_Y),
    ]})
