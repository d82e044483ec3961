"""The board and its stand: the lectern "zoom6" whose `cu` holds a small copy `puz` of the board
(and, once the memory game is solved, the drawer with the silver key, item 14), the board close
by ("zoom7", `place28`): a fixed row of six picture tiles `s7`..`s12` over six empty sockets
`s1`..`s6` that take the picture tiles (items 16 to 21), and at its state 2 the memory game
`shr1`: twelve cards, face down, that show the same six pictures in pairs."""
import glyphs as gl
import items
import parts
import scenery as sc
from kit import depth, look, paths
from kit.registry import symbol
from kit.svg import darken, lighten
from scenery import GOLD, GOLD_DARK, INK, gold_fill

TILE = 130
STEP = 150
ROW_Y = {"top": -92, "bottom": 92}     # the fixed row (s7..s12) and the sockets (s1..s6), board units
BOARD_W, BOARD_H = 6 * STEP + 80, 2 * STEP + 130
CARD_W, CARD_H = 124, 150
CARD_BACK = "#4a2266"


def tile_xy(k):
    """Where tile sK (1 to 12) sits on the board: s1..s6 the bottom row, s7..s12 the top row."""
    col = (k - 1) % 6
    return (col - 2.5) * STEP, ROW_Y["bottom"] if k <= 6 else ROW_Y["top"]


def lattice(svg, x, y, w, h, colour=GOLD, sw=1.6, opacity=0.55, step=22):
    """The gold diamond lattice of the card backs and the empty sockets' lining."""
    look.clip(svg, paths.rect_d(x, y, w, h))
    n = int((w + h) / step) + 2
    for i in range(n):
        svg.line(x - h + i * step, y + h, x + i * step, y, colour, sw, opacity=opacity)
        svg.line(x + i * step - h, y, x + i * step, y + h, colour, sw, opacity=opacity)
    svg.end()


def rosette(svg, cx, cy, r):
    svg.poly(gl.star_points(cx, cy, r, 0.5, 8), gold_fill(svg), GOLD_DARK, 1.5)
    svg.circle(cx, cy, r * 0.35, "#b8143a", GOLD_DARK, 1.2)


def draw_socket(svg):
    """An empty square socket, lined with the card-back lattice (state 1 of a board tile)."""
    h = TILE / 2
    sc.hole_rect(svg, -h, -h, TILE, TILE, svg.grad(darken(CARD_BACK, 0.2), darken(CARD_BACK, 0.6)), rx=10, size=12)
    lattice(svg, -h + 10, -h + 10, TILE - 20, TILE - 20, GOLD_DARK, 1.2, 0.5)
    look.inner_shade(svg, paths.rect_d(-h, -h, TILE, TILE, 10), 12, 0.55)


def draw_board_tile(svg, picture):
    items.picture_tile(svg, picture, TILE - 6)


def tile_symbol():
    states = [parts.region_art("board_socket", -TILE / 2 - 2, -TILE / 2 - 2, TILE + 4, TILE + 4, draw_socket)]
    for p in range(2, 8):
        states.append(parts.region_art("board_tile%d" % p, -TILE / 2, -TILE / 2, TILE + 6, TILE + 8, draw_board_tile, p))
    return symbol("Level5BoardTile", {"states": parts.states_of(states)})


def draw_board(svg, cards=False):
    """The board, seen from above: dark wood inlaid with gold, a legend strip and a socket strip."""
    w, h = BOARD_W, BOARD_H
    svg.rect(-w / 2 + 10, -h / 2 + 14, w, h, "#000000", None, rx=20, opacity=0.45)
    svg.rect(-w / 2, -h / 2, w, h, sc.wood_fill(svg, sc.WOOD, "diag", 0.18), INK, 3, rx=20)
    sc.texture_rect(svg, -w / 2, -h / 2, w, h, "grain", 0.32, rx=20)
    svg.rect(-w / 2 + 16, -h / 2 + 16, w - 32, h - 32, None, gold_fill(svg), 4, rx=14)
    svg.rect(-w / 2 + 26, -h / 2 + 26, w - 52, h - 52, None, GOLD_DARK, 1.5, rx=10, opacity=0.7)
    for name, y in ROW_Y.items():
        sw = 6 * STEP + 10
        sc.hole_rect(svg, -sw / 2, y - TILE / 2 - 10, sw, TILE + 20, darken(sc.WOOD_DARK, 0.3), rx=12, size=8)
        if name == "top" and not cards:
            svg.rect(-sw / 2 - 4, y - TILE / 2 - 14, sw + 8, TILE + 28, None, GOLD, 2.5, rx=14)
    for x in (-w / 2 + 40, w / 2 - 40):
        rosette(svg, x, 0, 16)
    if not cards:
        for k in range(6):
            x = (k - 2.5) * STEP
            svg.poly([(x - 10, -4), (x + 10, -4), (x, 12)], GOLD, GOLD_DARK, 1.2)


def card_back(svg):
    w, h = CARD_W, CARD_H
    svg.rect(-w / 2 + 4, -h / 2 + 6, w, h, "#000000", None, rx=12, opacity=0.4)
    svg.rect(-w / 2, -h / 2, w, h, svg.grad(lighten(CARD_BACK, 0.2), darken(CARD_BACK, 0.35)), GOLD_DARK, 2.5, rx=12)
    svg.rect(-w / 2 + 9, -h / 2 + 9, w - 18, h - 18, None, gold_fill(svg), 3, rx=8)
    lattice(svg, -w / 2 + 14, -h / 2 + 14, w - 28, h - 28)
    rosette(svg, 0, 0, 24)


def card_face(svg, picture):
    w, h = CARD_W, CARD_H
    svg.rect(-w / 2 + 4, -h / 2 + 6, w, h, "#000000", None, rx=12, opacity=0.4)
    svg.rect(-w / 2, -h / 2, w, h, svg.grad("#fffaf0", "#dccca8"), GOLD_DARK, 2.5, rx=12)
    svg.rect(-w / 2 + 9, -h / 2 + 9, w - 18, h - 18, None, GOLD, 2, rx=8)
    gl.emblem(svg, gl.EMBLEMS[picture - 2], 0, 0, 46)


def card_symbol():
    box = (-CARD_W / 2 - 2, -CARD_H / 2 - 2, CARD_W + 8, CARD_H + 10)
    states = [parts.region_art("card_back", box[0], box[1], box[2], box[3], card_back)]
    for p in range(2, 8):
        states.append(parts.region_art("card_face%d" % p, box[0], box[1], box[2], box[3], card_face, p))
    return symbol("Level5Card", {"states": parts.states_of(states), "hit": [-CARD_W / 2 - 6, -CARD_H / 2 - 4, CARD_W + 12, CARD_H + 8]})


def shr1_symbol():
    card = card_symbol()
    children = []
    for k in range(1, 13):
        x, y = tile_xy(k)
        children.append({"name": "s%d" % k, "symbol": card, "x": x, "y": y})
    return symbol("shr1", {"children": children})


def puz_symbol():
    tile = tile_symbol()
    children = []
    for k in range(1, 13):
        x, y = tile_xy(k)
        children.append({"name": "s%d" % k, "symbol": tile, "x": x, "y": y, "state": 1 if k <= 6 else k - 5})
    return symbol("Level5BoardTiles", {"children": children})


def place28_symbol():
    board, bat = parts.region_art("board", -BOARD_W / 2 - 4, -BOARD_H / 2 - 4, BOARD_W + 20, BOARD_H + 24, draw_board)
    board2, b2at = parts.region_art("board_cards", -BOARD_W / 2 - 4, -BOARD_H / 2 - 4, BOARD_W + 20, BOARD_H + 24, draw_board, True)
    children = [{"name": "puz", "symbol": puz_symbol(), "x": 0, "y": 0, "keys": [{"state": 1, "alpha": 1.0}, {"state": 2, "alpha": 0.0}]}]
    for k in range(1, 7):
        x, y = tile_xy(k)
        children.append(parts.hit("hitstobj%d" % (27 + k), TILE + 10, TILE + 10, x, y, **{"in": 1}))
    children.append({"name": "shr1", "symbol": shr1_symbol(), "x": 0, "y": 0, "in": 2})
    return symbol("Level5Board", {"states": [{"art": board, "at": bat}, {"art": board2, "at": b2at}], "children": children})


# --- the lectern ("zoom6") ---------------------------------------------------------------------------
COPY_SCALE = 0.5          # the lectern's board is the close-up's board at half size
LECTERN_TOP = -150        # the board's centre is the lectern's origin; its frame and drawer below
DRAWER_Y = 150


def draw_lectern_stand(svg):
    """The lectern's legs and stretcher, below its top (origin at the board's centre)."""
    wood = sc.wood_fill(svg, sc.WOOD, "right", 0.16)
    depth.contact_shadow(svg, 0, 420, 330, 30, 0.6)
    for x in (-270, 250):
        svg.path("M%d,200 L%d,200 L%d,420 L%d,420 Z" % (x, x + 24, x + 18, x + 6), wood, INK, 2)
        for y in (260, 330):
            svg.ellipse(x + 12, y, 16, 8, wood, INK, 1.5)
    svg.rect(-250, 350, 500, 16, sc.wood_fill(svg, sc.WOOD_DARK, "down"), INK, 1.5, rx=4)


def draw_lectern_top(svg, opened):
    """The frame round the board and the apron with its drawer (shut, or pulled out)."""
    w = BOARD_W * COPY_SCALE + 60
    wood = sc.wood_fill(svg, sc.WOOD_LIGHT, "diag", 0.16)
    svg.rect(-w / 2, -BOARD_H * COPY_SCALE / 2 - 30, w, BOARD_H * COPY_SCALE + 60, wood, INK, 2.5, rx=10)
    svg.rect(-w / 2 + 10, -BOARD_H * COPY_SCALE / 2 - 20, w - 20, BOARD_H * COPY_SCALE + 40, None, gold_fill(svg), 3, rx=8)
    svg.begin("scale(%s)" % COPY_SCALE)
    draw_board(svg)
    svg.end()
    # the apron under the top, with the drawer's front (a card-back emblem, no handle: it opens itself)
    ay = BOARD_H * COPY_SCALE / 2 + 30
    svg.rect(-w / 2 + 20, ay, w - 40, 110, sc.wood_fill(svg, sc.WOOD, "down", 0.12), INK, 2)
    sc.texture_rect(svg, -w / 2, -BOARD_H * COPY_SCALE / 2 - 30, w, BOARD_H * COPY_SCALE + 170, "grain", 0.28)
    dw, dh = 300, 80
    if not opened:
        drawer_front(svg, 0, DRAWER_Y, dw, dh)
        return
    sc.hole_rect(svg, -dw / 2, DRAWER_Y - dh / 2, dw, dh, "#120808", size=8)
    # the drawer pulled out: its inside, then its front nearer and lower
    svg.poly([(-dw * 0.46, DRAWER_Y - 30), (dw * 0.46, DRAWER_Y - 30), (dw * 0.56, DRAWER_Y + 70), (-dw * 0.56, DRAWER_Y + 70)],
             svg.grad(sc.VELVET, darken(sc.VELVET, 0.4), "down"), INK, 2)
    for k in (-1, 1):
        svg.poly([(k * dw * 0.46, DRAWER_Y - 30), (k * dw * 0.56, DRAWER_Y + 70), (k * dw * 0.5, DRAWER_Y + 70), (k * dw * 0.42, DRAWER_Y - 30)],
                 wood, INK, 1.5)
    drawer_front(svg, 0, DRAWER_Y + 110, dw * 1.12, dh * 1.12)


def drawer_front(svg, cx, cy, w, h):
    svg.rect(cx - w / 2, cy - h / 2, w, h, sc.wood_fill(svg, sc.WOOD_LIGHT, "diag", 0.14), INK, 2, rx=4)
    svg.rect(cx - w / 2 + 8, cy - h / 2 + 8, w - 16, h - 16, None, GOLD, 1.5, opacity=0.7)
    s = h / 80.0
    svg.rect(cx - 24 * s, cy - 30 * s, 48 * s, 60 * s, svg.grad(lighten(CARD_BACK, 0.2), darken(CARD_BACK, 0.35)), GOLD_DARK, 1.5, rx=5 * s)
    rosette(svg, cx, cy, 14 * s)


def cu_symbol():
    w = BOARD_W * COPY_SCALE + 60
    top = -BOARD_H * COPY_SCALE / 2 - 34
    closed, cat = parts.region_art("lectern_top", -w / 2 - 4, top, w + 8, DRAWER_Y + 60 - top, draw_lectern_top, False)
    opened, oat = parts.region_art("lectern_top_open", -w / 2 - 4, top, w + 8, DRAWER_Y + 170 - top, draw_lectern_top, True)
    tiles = {"name": "puz", "symbol": puz_symbol(), "x": 0, "y": 0, "scale": COPY_SCALE}
    return symbol("Level5LecternTop", {"states": [{"art": closed, "at": cat}, {"art": opened, "at": oat}], "children": [
        tiles, parts.pickup(14, 0, DRAWER_Y + 36, 1.0, **{"in": 2})]})


def lectern_symbol():
    stand, sat = parts.region_art("lectern_stand", -300, 190, 600, 260, draw_lectern_stand)
    return symbol("Level5Lectern", {"art": stand, "at": sat, "children": [{"name": "cu", "symbol": cu_symbol(), "x": 0, "y": 0}]})
