"""The library's arched door out ("zoom24", the exit element `place22`): its gold lock plate takes
the great key (item 15, use target `hitstobj22`); the key turns, the door swings in on its left
hinge and the moonlit garden shows through. Drawn with the doorway's centre at (0, 0)."""
import glyphs as gl
import parts
import scenery as sc
from kit import depth, look
from kit.registry import symbol
from kit.svg import darken, lighten
from scenery import GOLD, GOLD_DARK, GOLD_LIGHT, INK, gold_fill

DW, DH = 400, 600                   # the opening: width, height (arched top of radius DW / 2)
LOCK = (140, 40)
DOOR_PAINT = "#4a1f4e"


def opening_d(w=DW, h=DH, grow=0):
    r = w / 2 + grow
    top = -h / 2 - grow
    return "M%s,%s L%s,%s A%s,%s 0 0 1 %s,%s L%s,%s Z" % (-r, h / 2, -r, top + r, r, r, r, top + r, r, h / 2)


def draw_outside(svg):
    """What the open door shows: a starry night, the moon, a lit path between hedges."""
    look.clip(svg, opening_d())
    svg.rect(-DW / 2, -DH / 2, DW, DH, svg.grad("#1a2a5a", "#4a5a8a", "down"), None)
    for k in range(26):
        x = -DW / 2 + (k * 137) % DW
        y = -DH / 2 + (k * 71) % int(DH * 0.55)
        svg.circle(x, y, 1.5 + (k % 3) * 0.8, "#fff8e0", None, opacity=0.9)
    depth.glow(svg, 90, -170, 110, "#f0f4ff", 0.45)
    svg.circle(90, -170, 36, svg.radial("#ffffff", "#d8dcf0"), None)
    svg.rect(-DW / 2, 60, DW, DH / 2 - 60, svg.grad("#1e3a2a", "#0e2018", "down"), None)
    svg.path("M-60,%d L60,%d L170,%d L-170,%d Z" % (60, 60, DH / 2, DH / 2), svg.grad("#b8b0a0", "#6a6458", "down"), None)
    for k in range(5):
        y = 80 + k * 45
        svg.line(-60 - k * 22, y, 60 + k * 22, y, "#5a5448", 1.5, opacity=0.6)
    for x in (-DW / 2, DW / 2 - 90):
        svg.path("M%d,%d Q%d,%d %d,%d L%d,%d L%d,%d Z" % (x, 70, x + 45, 20, x + 90, 70, x + 90, DH / 2, x, DH / 2), "#183020", "#0a1810", 2)
    svg.end()


def draw_frame(svg):
    """The stone architrave and gold keystone round the opening, and the threshold."""
    svg.path(opening_d(DW + 90, DH + 45, 0), svg.grad("#8a7a90", "#4a3a52"), INK, 2.5)
    sc.texture_path(svg, opening_d(DW + 90, DH + 45, 0), "stone", 0.35)
    svg.path(opening_d(DW + 30, DH + 15, 0), None, gold_fill(svg), 6)
    svg.path("M-26,%d L26,%d L18,%d L-18,%d Z" % (-DH / 2 - 48, -DH / 2 - 48, -DH / 2 + 8, -DH / 2 + 8), gold_fill(svg, "down"), GOLD_DARK, 2)
    svg.path(opening_d(), "#0a0610", None)
    draw_outside(svg)
    look.inner_shade(svg, opening_d(), 16, 0.55)
    svg.rect(-DW / 2 - 50, DH / 2 - 6, DW + 100, 26, svg.grad("#8a7a90", "#3a2a42", "down"), INK, 2, rx=4)


def draw_leaf(svg):
    """The door leaf, its hinge edge at x 0, reaching to x DW."""
    svg.begin("translate(%s,0)" % (DW / 2))
    d = opening_d(DW - 6, DH - 6)
    svg.path(d, svg.grad(lighten(DOOR_PAINT, 0.25), darken(DOOR_PAINT, 0.35)), INK, 3)
    sc.texture_path(svg, d, "grain", 0.3, vertical=True)
    for (x, y, w, h) in ((-150, -120, 130, 190), (20, -120, 130, 190), (-150, 110, 130, 160), (20, 110, 130, 160)):
        sc.raised_panel(svg, x, y, w, h, DOOR_PAINT, 10)
        svg.rect(x + 16, y + 16, w - 32, h - 32, None, GOLD, 2, opacity=0.7)
    svg.path("M-150,-140 A150,150 0 0 1 150,-140", None, GOLD, 3, opacity=0.8)
    svg.path("M-130,-150 A130,120 0 0 1 130,-150 Z", sc.wood_fill(svg, DOOR_PAINT, "down", 0.2), INK, 2)
    svg.poly(gl.star_points(0, -205, 26, 0.45, 8), gold_fill(svg), GOLD_DARK, 1.5)
    for y in (-180, 200):
        svg.rect(-DW / 2 + 2, y - 16, 70, 32, gold_fill(svg, "down"), GOLD_DARK, 1.5, rx=6)
    # the lock plate with its keyhole and a ring pull
    lx, ly = LOCK
    svg.rect(lx - 34, ly - 70, 68, 150, gold_fill(svg), GOLD_DARK, 2.5, rx=14)
    for y in (ly - 56, ly + 66):
        svg.circle(lx, y, 5, GOLD_LIGHT, GOLD_DARK, 1)
    sc.hole_rect(svg, lx - 4, ly - 6, 8, 30, "#0a0606", size=3)
    svg.circle(lx, ly - 8, 11, "#0a0606", None)
    svg.circle(lx - 70, ly + 10, 24, None, gold_fill(svg), 7)
    svg.circle(lx - 70, ly - 16, 8, gold_fill(svg), GOLD_DARK, 1.5)
    svg.end()


def draw_key_in(svg, turned):
    """The great key in the lock, its bow towards us (upright, or turned a quarter)."""
    if turned:
        svg.begin("rotate(90)")
    svg.rect(-5, -6, 10, 18, gold_fill(svg, "right"), GOLD_DARK, 1.5)
    svg.ellipse(0, -36, 22, 32, gold_fill(svg), GOLD_DARK, 2)
    svg.circle(0, -36, 11, svg.radial("#d8a0ff", "#5a1a90"), GOLD_DARK, 1.5)
    if turned:
        svg.end()


def draw_light(svg):
    """Moonlight spilling in through the opened door, on the floor before it."""
    svg.path(opening_d(), depth.alpha_linear(svg, "#e8f0ff", 0.0, 0.25, "down"), None)
    svg.path("M%d,%d L%d,%d L%d,%d L%d,%d Z" % (-DW / 2, DH / 2, DW / 2, DH / 2, DW / 2 + 160, DH / 2 + 130, -DW / 2 - 60, DH / 2 + 130),
             depth.alpha_linear(svg, "#dfe8ff", 0.35, 0.0, "down"), None)


OPEN_SCALE = 0.16  # the leaf swung in, seen edge-on


def door_parts():
    """The doorway's picture and where it sits, and the symbols of the leaf, the light and the key."""
    art, at = parts.region_art("exit_door", -DW / 2 - 60, -DH / 2 - 60, DW + 120, DH + 90, draw_frame)
    leaf = parts.region_symbol("Level5ExitLeaf", "exit_leaf", -2, -DH / 2, DW + 4, DH + 4, draw_leaf)
    light = parts.region_symbol("Level5ExitLight", "exit_light", -DW / 2 - 70, -DH / 2, DW + 240, DH + 140, draw_light)
    key_turned = parts.region_symbol("Level5ExitKeyTurned", "exit_key_turned", -14, -24, 84, 48, draw_key_in, True)
    return art, at, leaf, light, key_turned


def open_door_symbol():
    """The door standing open, as the exit element ends: for the main view after the player left."""
    art, at, leaf, light, key_turned = door_parts()
    lx, ly = LOCK
    hinge = -DW / 2
    return symbol("Level5ExitDoorOpen", {"art": art, "at": at, "children": [
        {"name": "light", "symbol": light, "x": 0, "y": 0},
        {"name": "leaf", "symbol": leaf, "x": hinge, "y": 0, "scaleX": OPEN_SCALE},
        {"name": "keyturned", "symbol": key_turned, "x": round(hinge + (lx - hinge) * OPEN_SCALE, 1), "y": ly,
         "scaleX": OPEN_SCALE},
    ]})


def place22_symbol():
    art, at, leaf, light, key_turned = door_parts()
    key = parts.region_symbol("Level5ExitKey", "exit_key", -24, -70, 48, 84, draw_key_in, False)
    lx, ly = LOCK
    hinge = -DW / 2
    open_s = OPEN_SCALE
    leaf_keys = [{"state": 11, "scaleX": 1.0}, {"state": 22, "scaleX": open_s}]
    key_keys = [{"state": 11, "x": lx, "scaleX": 1.0}, {"state": 22, "x": round(hinge + (lx - hinge) * open_s, 1), "scaleX": open_s}]
    return symbol("Level5ExitDoor", {"art": art, "at": at, "states": 25, "children": [
        {"name": "light", "symbol": light, "x": 0, "y": 0, "in": [12, 25], "keys": [{"state": 12, "alpha": 0.0}, {"state": 22, "alpha": 1.0}]},
        {"name": "leaf", "symbol": leaf, "x": hinge, "y": 0, "keys": leaf_keys},
        {"name": "key", "symbol": key, "x": lx, "y": ly, "in": [2, 7],
         "keys": [{"state": 2, "y": ly + 60, "alpha": 0.0}, {"state": 6, "y": ly, "alpha": 1.0}]},
        {"name": "keyturned", "symbol": key_turned, "x": lx, "y": ly, "in": [8, 25], "keys": key_keys},
        parts.hit("hitstobj22", 110, 150, lx, ly, **{"in": 1}),
    ]})


def draw_background(svg, w, h):
    sc.sconce(svg, 150, 200, 1.6)
    sc.sconce(svg, 974, 200, 1.6)
    sc.rug(svg, [(200, 640), (924, 640), (1010, 700), (114, 700)], 2.0)
    sc.finish(svg, w, h)
