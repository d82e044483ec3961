"""The inlay tray (item 5): a board of sixteen slots, each cut to the outline of the piece it
takes (items 22 to 37; the two heart slots alike, either heart fits either), and beside it a
covered compartment where the four medallions (items 8 to 11) wait. One drawing serves the
panel, the icon's copy and the item's own picture."""
import glyphs as gl
import parts
import scenery as sc
from kit import depth, look
from kit.registry import symbol
from kit.svg import darken
from scenery import GOLD, GOLD_DARK, INK, gold_fill

SLOT = 96
SLOT_STEP = 104
BOARD_CX = -96
COMPARTMENT = (150, -216, 130, 432)      # x, y, w, h of the medallions' compartment

def slot_xy(k):
    col, row = (k - 1) % 4, (k - 1) // 4
    return BOARD_CX + (col - 1.5) * SLOT_STEP, (row - 1.5) * SLOT_STEP

def draw_slot(svg, shape, small=False):
    """An empty slot of the inlay board, the piece's outline cut into it (small: without its
    inner shadow, for the tray's little pictures)."""
    h = SLOT / 2
    svg.rect(-h, -h, SLOT, SLOT, svg.grad("#9a6a44", "#6a4028"), INK, 1.5, rx=6)
    d = gl.outline(shape, 0, 0, 40 * SLOT / 100.0)
    svg.path(d, svg.grad("#1a0c10", "#3a2018"), None)
    if not small:
        look.inner_shade(svg, d, 6, 0.75)
    svg.path(d, None, GOLD_DARK, 1.2, opacity=0.8)

def slot_symbol(shape):
    """A slot: state 1 empty, state 2 holding its piece (the piece's own picture, fitted in)."""
    box = (-SLOT / 2 - 2, -SLOT / 2 - 2, SLOT + 4, SLOT + 4)
    empty = parts.region_art("slot_%s" % shape, box[0], box[1], box[2], box[3], draw_slot, shape)
    item = gl.SLOT_ITEMS[gl.SLOT_SHAPES.index(shape)]
    return symbol("Level5Slot%s" % shape.capitalize(), {"states": parts.states_of([empty, empty]), "children": [
        {"name": "piece", "symbol": parts.item_symbol(item), "x": 0, "y": 0, "scale": round(SLOT / 100.0 * 0.98, 3), "in": 2}]})

def ss_symbol():
    children = []
    for k in range(1, 17):
        x, y = slot_xy(k)
        children.append({"name": "s%d" % k, "symbol": slot_symbol(gl.SLOT_SHAPES[k - 1]), "x": x, "y": y})
    return symbol("Level5InlaySlots", {"children": children})

def medallion_xy(i):
    x, y, w, h = COMPARTMENT
    return x + w / 2, y + h * (i + 0.5) / 4

def draw_tray_big(svg, complete):
    """The tray seen from above: its board frame, and the medallions' compartment (shut or open)."""
    side = 4 * SLOT_STEP + 40
    depth.contact_shadow(svg, 0, side / 2 + 30, 330, 24, 0.5)
    x0 = BOARD_CX - side / 2 - 20
    fw = COMPARTMENT[0] + COMPARTMENT[2] + 24 - x0
    svg.rect(x0, -side / 2 - 20, fw, side + 40, sc.wood_fill(svg, sc.WOOD_LIGHT, "diag", 0.18), INK, 3, rx=14)
    sc.texture_rect(svg, x0, -side / 2 - 20, fw, side + 40, "grain", 0.3, rx=14)
    svg.rect(BOARD_CX - side / 2, -side / 2, side, side, svg.grad("#8a5a38", "#5a3420"), INK, 2, rx=6)
    svg.rect(BOARD_CX - side / 2 - 8, -side / 2 - 8, side + 16, side + 16, None, gold_fill(svg), 3, rx=10)
    x, y, w, h = COMPARTMENT
    # the compartment's velvet bed, light enough for what lies on it to cast a shadow
    sc.hole_rect(svg, x, y, w, h, svg.grad(sc.VELVET, darken(sc.VELVET, 0.35)), rx=8, size=10)
    if not complete:
        # the compartment's cover: the four emblems engraved on it tell what waits beneath
        svg.rect(x - 4, y - 4, w + 8, h + 8, sc.wood_fill(svg, sc.WOOD, "diag", 0.16), INK, 2, rx=8)
        svg.rect(x + 6, y + 6, w - 12, h - 12, None, GOLD, 1.5, rx=6, opacity=0.7)
        for i, n in enumerate((8, 9, 10, 11)):
            mx, my = medallion_xy(i)
            svg.circle(mx, my, 34, None, GOLD_DARK, 2, opacity=0.8)
            gl.medallion_emblem(svg, gl.MEDALLIONS[n], mx, my, 20, colour=darken(sc.WOOD, 0.45), sw=1.2)

def draw_glass_lid(svg):
    side = 4 * SLOT_STEP + 40
    x0 = BOARD_CX - side / 2 - 12
    svg.rect(x0, -side / 2 - 12, side + 24, side + 24, depth.alpha_linear(svg, "#e4eeff", 0, 0, "diag", stops=[(0, 0.45), (0.5, 0.12), (1, 0.3)]), "#d8e4f0", 3, rx=10)
    sc.streak(svg, "M%d,%d L%d,%d" % (x0 + 40, -side / 2 + 140, x0 + 200, -side / 2 + 10), 12, 0.3)
    sc.streak(svg, "M%d,%d L%d,%d" % (x0 + 70, -side / 2 + 220, x0 + 300, -side / 2 + 20), 4, 0.35)

def draw_catch(svg):
    svg.rect(-30, -20, 60, 40, gold_fill(svg), GOLD_DARK, 2, rx=8)
    svg.rect(-14, -8, 28, 16, darken(GOLD_DARK, 0.2), None, rx=4)

def draw_item(svg):
    """Item 5 as it lies: the tray shut under its glass lid, all slots empty."""
    svg.begin("scale(0.15) translate(-%s,0)" % (SLOT_STEP * 0.6))
    draw_tray_big(svg, False)
    for k in range(1, 17):
        x, y = slot_xy(k)
        svg.begin("translate(%s,%s)" % (x, y))
        draw_slot(svg, gl.SLOT_SHAPES[k - 1], True)
        svg.end()
    draw_glass_lid(svg)
    svg.end()
