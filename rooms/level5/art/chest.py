"""The iron-bound chest ("zoom22", `place27`) and its medallion plate ("zoom23", `place23`).
The plate's four round sockets `s1`..`s4` each show the emblem of the medallion they take
(leaf, flame, drop, feather: items 10, 8, 9, 11). Once all four sit, the chest's lever `zs1`
goes down (state 2) and then slides the hasp's cover aside (state 3), showing the keyhole
(`hitstobj27`, item 6); the key turns and the lid rises to state 12, where the great key
(item 15) lies on the velvet."""
import glyphs as gl
import parts
import scenery as sc
from kit import depth, look, paths
from kit.registry import symbol
from kit.svg import darken, lighten
from scenery import GOLD_DARK, GOLD_LIGHT, INK, gold_fill

IRON = "#3a3440"
BODY = (-330, -40, 660, 250)
LID_H = 120
PLATE = (0, 85, 330, 120)          # the medallion plate on the front: centre x, y, w, h
SOCKET_R = 30
SOCKET_STEP = 76
HASP = (0, -28)
LEVER = (370, 40)
GREAT_KEY_AT = (-150, BODY[1] + 8)   # where the great key lies in the open chest: left of the hasp, clear of the small key
GREAT_KEY_SCALE = 1.15


def socket_xy(i, scale=1.0):
    return (i - 1.5) * SOCKET_STEP * scale, 0


def draw_socket(svg, emblem):
    """One empty round recess cut deep into the plate, the size of a medallion: a dark bevelled
    rim lit only on its lower edge, steep walls in shadow and, faint in its floor, the emblem
    of the medallion it waits for, engraved."""
    r = SOCKET_R
    d = look.circle_d(0, 0, r)
    # the rim: the plate's edge bevelled down into the hole, dark, caught by the light below
    svg.circle(0, 0, r + 5, svg.grad("#0c0408", darken(sc.PLUM, 0.35)), INK, 1.5)
    svg.path("M%s,%s A%s,%s 0 0 0 %s,%s" % (-(r + 3) * 0.8, (r + 3) * 0.6, r + 3, r + 3, (r + 3) * 0.8, (r + 3) * 0.6),
             None, GOLD_DARK, 1.6, opacity=0.55)
    # the walls and the floor, the floor lit a little at its lower side
    svg.path(d, svg.grad("#050104", "#1e0a16"), None)
    svg.circle(0, r * 0.08, r * 0.8, svg.grad("#12060e", "#2a1222"), None)
    # the emblem engraved in the floor: a dark cut with a hair of light on its lower edge
    svg.begin("translate(0.8,1.2)")
    gl.medallion_emblem(svg, emblem, 0, r * 0.08, r * 0.55, colour="#7a5468", sw=0.8)
    svg.end()
    svg.begin(opacity=0.9)
    gl.medallion_emblem(svg, emblem, 0, r * 0.08, r * 0.55, colour="#0a0307", sw=0.8)
    svg.end()
    look.inner_shade(svg, d, 9, 0.95)


def socket_symbol(emblem):
    """A socket: state 1 empty, state 2 with its medallion (the medallion's own picture) in it."""
    r = SOCKET_R + 8
    empty = parts.region_art("socket_%s" % emblem, -r, -r, 2 * r, 2 * r, draw_socket, emblem)
    item = [n for n, e in gl.MEDALLIONS.items() if e == emblem][0]
    return symbol("Level5Socket%s" % emblem.capitalize(), {"states": parts.states_of([empty, empty]), "children": [
        {"name": "medallion", "symbol": parts.item_symbol(item), "x": 0, "y": 0, "scale": round(SOCKET_R / 36.0 * 1.04, 3), "in": 2}]})


def socket_emblems():
    return [gl.MEDALLIONS[n] for n in gl.SOCKETS]


def draw_plate(svg):
    w, h = PLATE[2], PLATE[3]
    svg.rect(-w / 2 + 4, -h / 2 + 6, w, h, "#000000", None, rx=18, opacity=0.4)
    svg.rect(-w / 2, -h / 2, w, h, gold_fill(svg), GOLD_DARK, 2.5, rx=18)
    svg.rect(-w / 2 + 8, -h / 2 + 8, w - 16, h - 16, svg.grad(darken(sc.PLUM, 0.1), darken(sc.PLUM, 0.5)), GOLD_DARK, 1.5, rx=12)
    for x, y in ((-w / 2 + 14, -h / 2 + 14), (w / 2 - 14, -h / 2 + 14), (-w / 2 + 14, h / 2 - 14), (w / 2 - 14, h / 2 - 14)):
        svg.circle(x, y, 4, GOLD_LIGHT, GOLD_DARK, 1)


def box_symbol():
    """The plate with its four sockets (`box` on the chest, `place23` close by)."""
    w, h = PLATE[2], PLATE[3]
    art, at = parts.region_art("medallion_plate", -w / 2 - 2, -h / 2 - 2, w + 8, h + 10, draw_plate)
    children = []
    for i, emblem in enumerate(socket_emblems()):
        x, y = socket_xy(i)
        children.append({"name": "s%d" % (i + 1), "symbol": socket_symbol(emblem), "x": x, "y": y})
    return symbol("Level5MedallionPlate", {"art": art, "at": at, "children": children})


def place23_symbol(scale):
    """The plate close by, scale times larger, each socket with its use target (hitstobj23..26)."""
    w, h = PLATE[2], PLATE[3]
    art, at = parts.region_art("medallion_plate", -w / 2 - 2, -h / 2 - 2, w + 8, h + 10, draw_plate)
    plate = symbol("Level5MedallionPlateArt", {"art": art, "at": at})
    kids = [{"name": "plate", "symbol": plate, "x": 0, "y": 0, "scale": scale}]
    for i, emblem in enumerate(socket_emblems()):
        x, y = socket_xy(i, scale)
        kids.append({"name": "s%d" % (i + 1), "symbol": socket_symbol(emblem), "x": x, "y": y, "scale": scale})
    for i in range(4):
        x, y = socket_xy(i, scale)
        kids.append(parts.hit("hitstobj%d" % (23 + i), SOCKET_STEP * scale - 10, SOCKET_STEP * scale, x, y))
    return symbol("Level5MedallionPlateNear", {"children": kids})


# --- the chest ---------------------------------------------------------------------------------------------
def band(svg, x, y, w, h):
    svg.rect(x, y, w, h, svg.grad(lighten(IRON, 0.3), darken(IRON, 0.3)), INK, 1.5, rx=2)
    for k in range(int(h / 40)):
        svg.circle(x + w / 2, y + 20 + k * 40, 3.5, lighten(IRON, 0.45), INK, 0.8)


def draw_body(svg):
    x, y, w, h = BODY
    depth.contact_shadow(svg, 0, y + h + 8, w * 0.6, 26, 0.65)
    svg.rect(x, y, w, h, sc.wood_fill(svg, sc.WOOD_LIGHT, "diag", 0.16), INK, 3, rx=6)
    for k in range(1, 5):
        svg.line(x + 6, y + k * h / 5, x + w - 6, y + k * h / 5, darken(sc.WOOD, 0.35), 1.5, opacity=0.7)
    sc.texture_rect(svg, x, y, w, h, "grain", 0.35)
    for bx in (x + 40, x + w - 70):
        band(svg, bx, y, 30, h)
    svg.rect(x - 6, y + h - 22, w + 12, 26, svg.grad(lighten(IRON, 0.25), darken(IRON, 0.3), "down"), INK, 2, rx=4)
    svg.rect(x - 6, y - 6, w + 12, 18, svg.grad(lighten(IRON, 0.25), darken(IRON, 0.3), "down"), INK, 2, rx=4)
    # the hasp's plate (its cover is a child that slides away) and the lever's slot on the side
    hx, hy = HASP
    svg.rect(hx - 36, hy - 20, 72, 70, gold_fill(svg), GOLD_DARK, 2, rx=8)
    svg.circle(hx, hy + 8, 9, "#0a0606", None)
    svg.poly([(hx - 6, hy + 12), (hx + 6, hy + 12), (hx + 9, hy + 34), (hx - 9, hy + 34)], "#0a0606", None)
    lx, ly = LEVER
    svg.rect(x + w - 4, ly - 60, 30, 120, gold_fill(svg, "right"), GOLD_DARK, 2, rx=6)
    sc.hole_rect(svg, x + w + 5, ly - 50, 12, 100, "#0a0606", rx=5, size=3)


def draw_lid(svg):
    x, y, w, h = BODY
    top = y - LID_H
    d = "M%d,%d L%d,%d C%d,%d %d,%d %d,%d C%d,%d %d,%d %d,%d Z" % (x - 8, y, x - 8, top + 40, x - 8, top, x + w * 0.3, top - 10, 0, top - 10,
                                                               x + w * 0.7, top - 10, x + w + 8, top, x + w + 8, top + 40)
    svg.path(d + " M%d,%d" % (x + w + 8, y), sc.wood_fill(svg, sc.WOOD_LIGHT, "down", 0.16), INK, 3)
    svg.rect(x - 8, top + 40, w + 16, LID_H - 40, sc.wood_fill(svg, sc.WOOD_LIGHT, "down", 0.1), INK, 2)
    sc.texture_rect(svg, x, top, w, LID_H, "grain", 0.3)
    for bx in (x + 40, x + w - 70):
        band(svg, bx, top - 6, 30, LID_H + 6)
    sc.streak(svg, "M%d,%d C%d,%d %d,%d %d,%d" % (x + 40, top + 26, x + 120, top + 4, x + 260, top - 4, x + 330, top - 4), 6, 0.25)


def draw_lid_open(svg):
    """The lid raised on its back hinges: its inside, lined with violet velvet, faces us."""
    x, y, w, h = BODY
    svg.path("M%d,%d L%d,%d L%d,%d L%d,%d Z" % (x - 8, y - 10, x + w + 8, y - 10, x + w - 30, y - 230, x + 30, y - 230),
             sc.wood_fill(svg, sc.WOOD, "down", 0.12), INK, 3)
    svg.path("M%d,%d L%d,%d L%d,%d L%d,%d Z" % (x + 30, y - 26, x + w - 30, y - 26, x + w - 60, y - 210, x + 60, y - 210),
             svg.grad(lighten(sc.VELVET, 0.1), darken(sc.VELVET, 0.4), "down"), INK, 2)
    sc.texture_path(svg, "M%d,%d L%d,%d L%d,%d L%d,%d Z" % (x + 30, y - 26, x + w - 30, y - 26, x + w - 60, y - 210, x + 60, y - 210),
                     "cloth", 0.3)
    for bx in (x + 54, x + w - 84):
        band(svg, bx, y - 224, 30, 210)


def draw_inside(svg):
    """The open chest's inside seen over its front wall."""
    x, y, w, h = BODY
    svg.rect(x + 14, y - 4, w - 28, 34, svg.grad(darken(sc.VELVET, 0.5), sc.VELVET, "down"), INK, 2)
    look.inner_shade(svg, paths.rect_d(x + 14, y - 4, w - 28, 34), 8, 0.7)


def draw_cover(svg):
    """The hasp's sliding cover with its embossed star (over the keyhole)."""
    svg.rect(-30, -24, 60, 56, gold_fill(svg), GOLD_DARK, 2, rx=6)
    svg.poly(gl.star_points(0, 4, 16, 0.45), GOLD_LIGHT, GOLD_DARK, 1.2)


def draw_lever(svg, down):
    """The lever's handle: its knob up (state 1) or down (from state 2)."""
    dy = 40 if down else -40
    svg.rect(-6, min(0, dy), 12, abs(dy), gold_fill(svg, "right"), GOLD_DARK, 1.5)
    svg.circle(0, dy, 16, svg.radial(GOLD_LIGHT, GOLD_DARK), GOLD_DARK, 2)
    svg.circle(0, 0, 8, gold_fill(svg), GOLD_DARK, 1.5)


def draw_small_key(svg, turned):
    """Item 6 in the keyhole, its bow towards us (upright, or turned a quarter)."""
    if turned:
        svg.begin("rotate(90)")
    svg.rect(-3, -4, 6, 14, gold_fill(svg, "right"), GOLD_DARK, 1.2)
    svg.ellipse(0, -18, 10, 16, gold_fill(svg), GOLD_DARK, 1.5)
    svg.ellipse(0, -18, 4, 7, GOLD_DARK, None)
    if turned:
        svg.end()


def place27_symbol():
    x, y, w, h = BODY
    body, bat = parts.region_art("chest_body", x - 12, y - 12, w + 60, h + 50, draw_body)
    lid = parts.region_symbol("Level5ChestLid", "chest_lid", x - 12, y - LID_H - 16, w + 24, LID_H + 20, draw_lid)
    lid_open = parts.region_symbol("Level5ChestLidOpen", "chest_lid_open", x - 12, y - 234, w + 24, 228, draw_lid_open)
    inside = parts.region_symbol("Level5ChestInside", "chest_inside", x + 10, y - 8, w - 20, 42, draw_inside)
    cover = parts.region_symbol("Level5ChestCover", "chest_cover", -32, -26, 64, 60, draw_cover)
    lever_up = parts.region_art("chest_lever_up", -18, -58, 36, 78, draw_lever, False)
    lever_down = parts.region_art("chest_lever_down", -18, -20, 36, 78, draw_lever, True)
    zs1_up = symbol("Level5ChestLever", {"art": lever_up[0], "at": lever_up[1], "hit": [-40, -70, 80, 110]})
    zs1_down = symbol("Level5ChestLeverDown", {"art": lever_down[0], "at": lever_down[1], "hit": [-40, -40, 80, 110]})
    lever_still = symbol("Level5ChestLeverStill", {"art": lever_down[0], "at": lever_down[1]})
    key_in = parts.region_symbol("Level5ChestKey", "chest_key", -12, -36, 24, 48, draw_small_key, False)
    key_turned = parts.region_symbol("Level5ChestKeyTurned", "chest_key_turned", -12, -12, 48, 24, draw_small_key, True)
    hx, hy = HASP
    lx, ly = LEVER
    lever_x = x + w + 11
    children = [
        {"name": "inside", "symbol": inside, "x": 0, "y": 0, "in": [8, 12], "keys": [{"state": 8, "alpha": 0.0}, {"state": 11, "alpha": 1.0}]},
        {"name": "lidopen", "symbol": lid_open, "x": 0, "y": y, "in": [8, 12],
         "keys": [{"state": 8, "scaleY": 0.25, "alpha": 0.4}, {"state": 11, "scaleY": 1.0, "alpha": 1.0}]},
        {"name": "lid", "symbol": lid, "x": 0, "y": 0, "in": [1, 9], "keys": [{"state": 7, "alpha": 1.0}, {"state": 9, "alpha": 0.0}]},
        {"name": "box", "symbol": box_symbol(), "x": PLATE[0], "y": PLATE[1]},
        {"name": "cover", "symbol": cover, "x": hx, "y": hy + 8, "in": [1, 3], "keys": [{"state": 2, "x": hx}, {"state": 3, "x": hx + 70}]},
        {"name": "key", "symbol": key_in, "x": hx, "y": hy + 14, "in": [4, 5], "keys": [{"state": 4, "alpha": 0.4}, {"state": 5, "alpha": 1.0}]},
        {"name": "keyturned", "symbol": key_turned, "x": hx, "y": hy + 14, "in": [6, 12]},
        {"name": "zs1", "symbol": zs1_up, "x": lever_x, "y": ly, "in": 1},
        {"name": "zs1", "symbol": zs1_down, "x": lever_x, "y": ly, "in": 2},
        {"name": "lever", "symbol": lever_still, "x": lever_x, "y": ly, "in": [3, 12]},
        parts.hit("hitstobj27", 110, 110, hx, hy + 14, **{"in": 3}),
        # the great key last, so that nothing of the lock is drawn over it
        parts.pickup(15, GREAT_KEY_AT[0], GREAT_KEY_AT[1], GREAT_KEY_SCALE, **{"in": 12}),
    ]
    return symbol("Level5Chest", {"art": body, "at": bat, "states": 12, "children": children})


def draw_background(svg, w, h):
    sc.sconce(svg, 170, 170, 1.5)
    sc.sconce(svg, 954, 170, 1.5)
    sc.rug(svg, [(120, 560), (1004, 560), (1124, 700), (0, 700)], 2.0)
    sc.finish(svg, w, h)


def draw_plate_background(svg, w, h):
    """zoom23: the chest's front close by, the plate's place in its middle."""
    svg.rect(0, 0, w, h, sc.wood_fill(svg, sc.WOOD_LIGHT, "diag", 0.16), None)
    for k in range(1, 6):
        svg.line(0, k * h / 6, w, k * h / 6, darken(sc.WOOD, 0.35), 3, opacity=0.6)
    sc.texture_rect(svg, 0, 0, w, h, "grain", 0.4)
    for bx in (40, w - 130):
        band(svg, bx, 0, 90, h)
    sc.finish(svg, w, h, 0.6)
