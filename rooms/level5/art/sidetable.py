"""The side table by the armchair. On its top lie the cryptex (item 3) and an oil lamp; its
drawer `drawer2` (the holder of item 2) opens with a tap on its knob `zs1` and holds the diary.
"zoom11" shows the table close by; the main view's `cup` is a small copy with the cryptex's
copy `thing3` and the drawer's copy `cyy`; "zoom9", the reading corner, shows the armchair and
the table on its left (as in the main view) with the drawer's copy `ct` (the lamp hides the cryptex from that side)."""
import drawers
import parts
import scenery as sc
from kit import depth
from kit.registry import symbol
from kit.svg import darken, lighten
from scenery import GOLD, GOLD_DARK, INK, gold_fill

TOP_W, TOP_BACK, TOP_D = 640, 590, 96      # top: front width, back width, depth seen from above
APRON_H = 150
DRAWER_Y = 24 + APRON_H / 2
LEG_TO = 560
CRYPTEX_AT = (-60, -48)
LAMP_X = -250
DRAWER = drawers.Drawer("Level5TableDrawer", 340, 100, 110, 1.08, depth=110)


def draw_table(svg, low=False):
    """The table, its top's front edge at y 0: legs, apron with the drawer opening, the top.
    low: seen from the armchair's seat, below the top, whose surface (and what lies flat on it)
    is then out of sight; the tall lamp still shows."""
    wood = sc.wood_fill(svg, sc.WOOD, "right", 0.16)
    depth.contact_shadow(svg, 0, LEG_TO, TOP_W * 0.55, 26, 0.6)
    for x in (-TOP_W / 2 + 30, TOP_W / 2 - 62):
        svg.path("M%d,%d L%d,%d L%d,%d L%d,%d Z" % (x, APRON_H, x + 32, APRON_H, x + 24, LEG_TO, x + 8, LEG_TO), wood, INK, 2)
        svg.ellipse(x + 16, APRON_H + 120, 20, 10, wood, INK, 1.5)
    svg.rect(-TOP_W / 2 + 40, LEG_TO - 110, TOP_W - 80, 14, sc.wood_fill(svg, sc.WOOD_DARK, "down"), INK, 1.5, rx=4)
    svg.rect(-TOP_W / 2 + 20, 20, TOP_W - 40, APRON_H, sc.wood_fill(svg, sc.WOOD, "diag", 0.14), INK, 2)
    svg.line(-TOP_W / 2 + 24, APRON_H + 12, TOP_W / 2 - 24, APRON_H + 12, GOLD_DARK, 2)
    sc.hole_rect(svg, -DRAWER.w / 2, DRAWER_Y - DRAWER.h / 2, DRAWER.w, DRAWER.h, "#120808", size=8)
    if low:
        oil_lamp(svg, LAMP_X, 10)
        svg.rect(-TOP_W / 2 - 6, 0, TOP_W + 12, 24, svg.grad(lighten(sc.WOOD_LIGHT, 0.1), darken(sc.WOOD, 0.2), "down"), INK, 2, rx=4)
        svg.line(-TOP_W / 2 - 2, 6, TOP_W / 2 + 2, 6, GOLD, 2, opacity=0.8)
        return
    # the top, seen from above, with its gold-edged lip
    svg.poly([(-TOP_BACK / 2, -TOP_D), (TOP_BACK / 2, -TOP_D), (TOP_W / 2, 0), (-TOP_W / 2, 0)],
             svg.grad(lighten(sc.WOOD_LIGHT, 0.12), darken(sc.WOOD, 0.05), "down"), INK, 2)
    sc.texture_path(svg, "M%d,%d L%d,%d L%d,0 L%d,0 Z" % (-TOP_BACK / 2, -TOP_D, TOP_BACK / 2, -TOP_D, TOP_W / 2, -TOP_W / 2), "grain", 0.35)
    svg.rect(-TOP_W / 2 - 6, 0, TOP_W + 12, 24, svg.grad(lighten(sc.WOOD_LIGHT, 0.1), darken(sc.WOOD, 0.2), "down"), INK, 2, rx=4)
    svg.line(-TOP_W / 2 - 2, 6, TOP_W / 2 + 2, 6, GOLD, 2, opacity=0.8)
    oil_lamp(svg, LAMP_X, -40)


def oil_lamp(svg, cx, base_y):
    depth.contact_shadow(svg, cx, base_y, 70, 12, 0.5)
    svg.path("M%d,%d L%d,%d L%d,%d L%d,%d Z" % (cx - 56, base_y, cx + 56, base_y, cx + 30, base_y - 24, cx - 30, base_y - 24),
             gold_fill(svg), GOLD_DARK, 2)
    svg.ellipse(cx, base_y - 60, 52, 40, svg.grad("#8a3a6a", "#3a0f2a"), INK, 2)
    svg.rect(cx - 18, base_y - 110, 36, 22, gold_fill(svg), GOLD_DARK, 1.5, rx=4)
    svg.path("M%d,%d C%d,%d %d,%d %d,%d L%d,%d C%d,%d %d,%d %d,%d Z"
             % (cx - 20, base_y - 110, cx - 44, base_y - 150, cx - 30, base_y - 200, cx - 14, base_y - 230,
                cx + 14, base_y - 230, cx + 30, base_y - 200, cx + 44, base_y - 150, cx + 20, base_y - 110),
             depth.alpha_linear(svg, "#fff0c8", 0.5, 0.3, "right"), "#c8b080", 2)
    svg.path("M%d,%d Q%d,%d %d,%d Q%d,%d %d,%d Z" % (cx, base_y - 170, cx + 12, base_y - 140, cx, base_y - 116, cx - 12, base_y - 140,
                                                     cx, base_y - 170), svg.radial("#fffbe8", "#ffa030", cx=0.5, cy=0.7, r=0.7), None)
    sc.streak(svg, "M%d,%d Q%d,%d %d,%d" % (cx - 26, base_y - 150, cx - 24, base_y - 190, cx - 10, base_y - 215), 4, 0.6)


def holder_symbol():
    """drawer2: shut with its knob zs1 (state 1), pulled out with the diary (state 2)."""
    front = DRAWER.front_symbol("plain", "table_drawer_front")
    inside = DRAWER.inside_symbol("table_drawer_inside")
    out = {"state": 2, "y": DRAWER.pull, "scale": DRAWER.grow}
    knob = drawers.knob_symbol()
    zs1 = drawers.knob_symbol(button=True)
    return symbol("Level5TableDrawer", {"states": 2, "children": [
        {"name": "tray", "symbol": inside, "x": 0, "y": round(DRAWER.front_top(1.0), 1), "in": 2},
        parts.pickup(2, 0, DRAWER.front_top(1.0) - 46, 1.15, **{"in": 2}),
        {"name": "front", "symbol": front, "x": 0, "y": 0, "keys": [{"state": 1, "y": 0, "scale": 1.0}, out]},
        {"name": "knob", "symbol": knob, "x": 0, "y": 0, "in": 2, "keys": [out]},
        {"name": "zs1", "symbol": zs1, "x": 0, "y": 0, "in": 1},
    ]})


def copy_symbol():
    """The drawer's display copy (`cyy`, `ct`): shut, or pulled out (nothing to take there)."""
    front = DRAWER.front_symbol("plain", "table_drawer_front")
    inside = DRAWER.inside_symbol("table_drawer_inside")
    out = {"state": 2, "y": DRAWER.pull, "scale": DRAWER.grow}
    knob = drawers.knob_symbol()
    return symbol("Level5TableDrawerCopy", {"states": 2, "children": [
        {"name": "tray", "symbol": inside, "x": 0, "y": round(DRAWER.front_top(1.0), 1), "in": 2},
        {"name": "front", "symbol": front, "x": 0, "y": 0, "keys": [{"state": 1, "y": 0, "scale": 1.0}, out]},
        {"name": "knob", "symbol": knob, "x": 0, "y": 0, "keys": [{"state": 1, "y": 0, "scale": 1.0}, out]},
    ]})


def table_art():
    return parts.region_art("side_table", -TOP_W / 2 - 10, -TOP_D - 250, TOP_W + 20, LEG_TO + TOP_D + 290, draw_table)


LAMP_FLAME = (LAMP_X, -40 - 140)     # where the lamp's flame is, for the light it casts
CLOSE_TABLE = (562, 300, 1.3)         # "zoom11": the table's top front edge and its scale


def zoom11_children():
    x, y, s = CLOSE_TABLE
    art, at = table_art()
    table = symbol("Level5SideTable", {"art": art, "at": at})
    return [{"name": "table", "symbol": table, "x": x, "y": y, "scale": s},
            parts.pickup(3, x + CRYPTEX_AT[0] * s, y + CRYPTEX_AT[1] * s, 1.7 * s),
            {"name": "drawer2", "symbol": holder_symbol(), "x": x, "y": y + DRAWER_Y * s, "scale": s}]


def cup_symbol():
    """The main view's copy of the table: the cryptex's copy and the drawer's copy."""
    art, at = table_art()
    return symbol("Level5SideTableCopy", {"art": art, "at": at, "children": [
        parts.copy(3, CRYPTEX_AT[0], CRYPTEX_AT[1], 1.7),
        {"name": "cyy", "symbol": copy_symbol(), "x": 0, "y": DRAWER_Y}]})


# --- the reading corner ("zoom9") ----------------------------------------------------------------------
PLUSH = "#6a2050"


def draw_armchair(svg):
    """A wing armchair in plum velvet with gold nails, its seat front at y 0."""
    v = svg.grad(lighten(PLUSH, 0.22), darken(PLUSH, 0.4))
    depth.contact_shadow(svg, 0, 150, 300, 34, 0.65)
    wood = sc.wood_fill(svg, sc.WOOD_DARK, "right", 0.2)
    for x in (-230, 200):
        svg.path("M%d,110 L%d,110 L%d,160 L%d,160 Z" % (x, x + 30, x + 24, x + 6), wood, INK, 2)
    # back with its wings, buttoned
    svg.path("M-200,-40 C-210,-260 -170,-380 0,-390 C170,-380 210,-260 200,-40 Z", v, INK, 3)
    for row in range(3):
        for col in range(-2, 3):
            bx, by = col * 60 + (30 if row % 2 else 0), -300 + row * 70
            if abs(bx) < 150:
                svg.circle(bx, by, 6, darken(PLUSH, 0.45), None)
    for k in (-1, 1):
        svg.path("M%d,-60 C%d,-200 %d,-300 %d,-320 C%d,-300 %d,-200 %d,-40 Z" % (k * 200, k * 250, k * 240, k * 190, k * 280, k * 290, k * 270),
                 v, INK, 3)
    # seat cushion and front rail
    svg.path("M-230,-40 C-230,-70 230,-70 230,-40 L240,20 L-240,20 Z", svg.grad(lighten(PLUSH, 0.3), darken(PLUSH, 0.2), "down"), INK, 3)
    svg.rect(-250, 10, 500, 100, v, INK, 3, rx=14)
    for x in range(-236, 240, 24):
        svg.circle(x, 24, 4, gold_fill(svg), GOLD_DARK, 1)
    # the rolled arms
    for k in (-1, 1):
        svg.path("M%d,110 L%d,-100 C%d,-140 %d,-140 %d,-100 L%d,110 Z" % (k * 250, k * 250, k * 250, k * 320, k * 320, k * 310), v, INK, 3)
        svg.ellipse(k * 285, -104, 36, 22, svg.grad(lighten(PLUSH, 0.35), darken(PLUSH, 0.2)), INK, 2.5)
        svg.ellipse(k * 285, -104, 14, 9, None, darken(PLUSH, 0.5), 2)
    sc.texture_path(svg, "M-320,110 L-320,-120 C-250,-380 250,-380 320,-120 L320,110 Z", "cloth", 0.3)
    sc.streak(svg, "M-150,-300 C-120,-360 -60,-375 0,-378", 8, 0.25)


def draw_corner(svg, w, h):
    """The reading corner as the main view has it: the side table on the armchair's left, its
    lamp at the far end, a wall sconce between them."""
    sc.sconce(svg, 430, 200, 1.5)
    svg.begin("translate(%s,%s) scale(%s)" % CORNER_CHAIR)
    draw_armchair(svg)
    svg.end()
    x, y, s = CORNER_TABLE
    depth.glow(svg, x + LAMP_X * s, y + (10 - 140) * s, 260, sc.CANDLE, 0.4)
    sc.finish(svg, w, h)


CORNER_TABLE = (262, 402, 0.78)      # where the side table stands in "zoom9": x, y of its top's front edge, scale
CORNER_CHAIR = (828, 476, 0.9)       # and the armchair, on the table's right as in the main view: its seat front, scale


def zoom9_children():
    x, y, s = CORNER_TABLE
    art, at = parts.region_art("side_table_low", -TOP_W / 2 - 10, -250, TOP_W + 20, LEG_TO + 290, draw_table, True)
    table = symbol("Level5SideTableCorner", {"art": art, "at": at})
    return [{"name": "table", "symbol": table, "x": x, "y": y, "scale": s},
            {"name": "ct", "symbol": copy_symbol(), "x": x, "y": y + DRAWER_Y * s, "scale": s}]


def draw_close_background(svg, w, h):
    sc.sconce(svg, 930, 130, 1.5)
    x, y, s = CLOSE_TABLE
    depth.glow(svg, x + LAMP_FLAME[0] * s, y + LAMP_FLAME[1] * s, 300, sc.CANDLE, 0.4)
    sc.finish(svg, w, h)
