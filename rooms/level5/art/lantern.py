"""The magic lantern on its little table ("zoom10", `place21`) facing a hanging screen. Its slide
gate (use target `hitstobj21`) takes the painted slide (item 7); then the slide drops in, the
flame brightens, a beam crosses the room and the screen shows four sky signs, left to right:
the first dial lock's answer (planet, comet, star, moon)."""
import glyphs as gl
import items
import parts
import scenery as sc
from kit import depth
from kit.registry import symbol
from kit.svg import darken, lighten
from scenery import GOLD, GOLD_DARK, GOLD_LIGHT, INK, gold_fill

SCREEN = (80, 60, 500, 390)             # x, y, w, h of the canvas (view units)
SPOT = (330, 262, 170)                  # the projected circle: centre and radius
CODE = [4, 5, 3, 2]                     # the first dial lock's answer, dial states left to right
LENS = (612, 392)
GATE = (716, 352)
BODY = (730, 300, 190, 190)             # the lantern's body: x, y, w, h
TABLE_TOP = 500


def draw_screen(svg):
    x, y, w, h = SCREEN
    svg.rect(x - 20, y - 22, w + 40, 22, gold_fill(svg, "down"), GOLD_DARK, 1.5, rx=10)
    for cx in (x - 20, x + w + 20):
        svg.circle(cx, y - 11, 14, gold_fill(svg), GOLD_DARK, 1.5)
    depth.contact_shadow(svg, x + w / 2 + 10, y + h + 10, w * 0.5, 14, 0.3)
    svg.rect(x + 8, y + 10, w, h, "#000000", None, opacity=0.3)
    svg.rect(x, y, w, h, svg.grad("#f4ecdc", "#b8aa94"), "#6a5a48", 2)
    sc.texture_rect(svg, x, y, w, h, "cloth", 0.25)
    svg.rect(x - 6, y + h - 6, w + 12, 16, sc.wood_fill(svg, sc.WOOD_DARK, "down"), INK, 1.5, rx=6)
    svg.line(x + w / 2, y + h + 10, x + w / 2, y + h + 44, GOLD_DARK, 2)
    svg.circle(x + w / 2, y + h + 50, 7, gold_fill(svg), GOLD_DARK, 1.2)


def draw_table(svg):
    cx = 830
    depth.contact_shadow(svg, cx, 690, 180, 18, 0.6)
    wood = sc.wood_fill(svg, sc.WOOD, "right", 0.16)
    for x in (cx - 150, cx + 132):
        svg.path("M%d,%d L%d,%d L%d,700 L%d,700 Z" % (x, TABLE_TOP + 20, x + 18, TABLE_TOP + 20, x + 14, x + 4), wood, INK, 2)
    svg.rect(cx - 160, TABLE_TOP + 20, 320, 40, sc.wood_fill(svg, sc.WOOD, "down"), INK, 2)
    svg.rect(cx - 180, TABLE_TOP, 360, 24, svg.grad(lighten(sc.WOOD_LIGHT, 0.2), darken(sc.WOOD, 0.1), "down"), INK, 2, rx=5)
    svg.line(cx - 176, TABLE_TOP + 18, cx + 176, TABLE_TOP + 18, GOLD, 2, opacity=0.8)


def draw_lantern(svg):
    """The brass lantern: body with a chimney and a little red window, a lens tube to the left."""
    x, y, w, h = BODY
    brass = svg.grad(GOLD_LIGHT, GOLD_DARK, "right", stops=[(0, GOLD_DARK), (0.3, GOLD_LIGHT), (0.6, GOLD), (1, GOLD_DARK)])
    japan = svg.grad("#7a2a2a", "#2a0a0e", "right", stops=[(0, "#3a0e12"), (0.3, "#8a3030"), (1, "#24080c")])
    depth.contact_shadow(svg, x + w / 2 - 40, TABLE_TOP + 2, 170, 12, 0.6)
    for fx in (x + 14, x + w - 34):
        svg.path("M%d,%d L%d,%d L%d,%d L%d,%d Z" % (fx, y + h, fx + 20, y + h, fx + 26, TABLE_TOP, fx - 6, TABLE_TOP), gold_fill(svg), GOLD_DARK, 1.5)
    # chimney with its crown-shaped cap, on a domed hood
    cx = x + w / 2
    svg.rect(cx - 22, y - 112, 44, 90, brass, GOLD_DARK, 2)
    for k in range(3):
        svg.circle(cx - 12 + k * 12, y - 74, 4, "#2a1a10", None)
    svg.path("M%d,%d L%d,%d L%d,%d L%d,%d L%d,%d L%d,%d L%d,%d Z" % (cx - 40, y - 112, cx + 40, y - 112, cx + 30, y - 134, cx + 14, y - 124,
                                                                  cx, y - 140, cx - 14, y - 124, cx - 30, y - 134), brass, GOLD_DARK, 2)
    svg.path("M%d,%d C%d,%d %d,%d %d,%d Z" % (x + 4, y + 6, x + 20, y - 50, x + w - 20, y - 50, x + w - 4, y + 6), japan, INK, 2.5)
    svg.path("M%d,%d C%d,%d %d,%d %d,%d" % (x + 30, y - 14, x + 60, y - 34, x + w - 60, y - 34, x + w - 30, y - 14), None, GOLD_LIGHT, 2, opacity=0.6)
    # the body: japanned tin, fluted, with brass bands top and bottom
    svg.rect(x, y, w, h, japan, INK, 2.5, rx=6)
    for k in range(1, 6):
        fx = x + k * w / 6.0
        svg.line(fx, y + 22, fx, y + h - 22, "#1a0608", 3, opacity=0.5)
        svg.line(fx + 3, y + 22, fx + 3, y + h - 22, "#c06050", 1.2, opacity=0.35)
    for by in (y, y + h - 18):
        svg.rect(x - 4, by, w + 8, 18, gold_fill(svg, "down"), GOLD_DARK, 1.5, rx=4)
        for k in range(7):
            svg.circle(x + 12 + k * (w - 24) / 6.0, by + 9, 3, GOLD_LIGHT, GOLD_DARK, 0.8)
    # the little window in the side where the flame shows
    svg.circle(x + w / 2 + 10, y + h / 2, 40, gold_fill(svg), GOLD_DARK, 2)
    svg.circle(x + w / 2 + 10, y + h / 2, 30, svg.radial("#6a2010", "#1a0604"), INK, 1.5)
    sc.streak(svg, "M%d,%d A22,22 0 0 1 %d,%d" % (x + w / 2 - 8, y + h / 2 - 6, x + w / 2 + 6, y + h / 2 - 22), 3, 0.5)
    # lens tube with its brass rings and the glass at its end
    lx, ly = LENS
    svg.rect(lx, ly - 34, x - lx + 4, 68, brass, GOLD_DARK, 2)
    for rx_ in (lx + 20, x - 30):
        svg.rect(rx_, ly - 40, 14, 80, brass, GOLD_DARK, 1.5, rx=3)
    svg.ellipse(lx, ly, 14, 40, svg.grad("#e8f0ff", "#6a7aa0"), GOLD_DARK, 3)
    svg.ellipse(lx - 2, ly - 12, 4, 12, "#ffffff", None, opacity=0.7)
    # the slide gate: a slot in the top of the tube
    gx, gy = GATE
    svg.rect(gx - 16, gy - 26, 32, 30, gold_fill(svg), GOLD_DARK, 2, rx=3)
    sc.hole_rect(svg, gx - 8, gy - 24, 16, 22, "#0a0606", size=3)


def draw_gate_lip(svg):
    """The front lip of the gate, drawn over a slide standing in it."""
    gx, gy = GATE
    svg.rect(gx - 16, gy - 10, 32, 16, gold_fill(svg, "down"), GOLD_DARK, 2, rx=3)


def draw_upright_slide(svg):
    svg.begin("rotate(-90)")
    items.slide(svg)
    svg.end()


def draw_flame(svg):
    x, y, w, h = BODY
    cx, cy = x + w / 2 + 10, y + h / 2
    depth.glow(svg, cx, cy, 120, "#ffc060", 0.55)
    svg.circle(cx, cy, 26, svg.radial("#fff6c8", "#ff9a30"), None)


def draw_beam(svg):
    lx, ly = LENS
    sx, sy, r = SPOT
    fill = depth.alpha_linear(svg, "#fff0b0", 0, 0, "right", stops=[(0, 0.1), (0.8, 0.3), (1, 0.6)])
    svg.poly([(sx, sy - r), (lx, ly - 30), (lx, ly + 30), (sx, sy + r)], fill, None)


def draw_image(svg):
    """The projected picture: a warm disc of light with the four signs, left to right."""
    sx, sy, r = SPOT
    depth.glow(svg, sx, sy, r * 1.25, "#fff2b8", 0.55)
    svg.circle(sx, sy, r, depth.alpha_radial(svg, "#fff6d0", 0.95, 0.2, mid=(0.8, 0.85)), None)
    for i, state in enumerate(CODE):
        gl.sky(svg, gl.SKY[state - 1], sx + (i - 1.5) * 78, sy, 32, sw=2.5)
    svg.circle(sx, sy, r, None, "#d8a040", 3, opacity=0.4)


def place21_symbol():
    art, at = parts.region_art("lantern", LENS[0] - 20, BODY[1] - 130, BODY[0] + BODY[2] - LENS[0] + 40, TABLE_TOP - BODY[1] + 140, draw_lantern)
    slide = parts.region_symbol("Level5LanternSlide", "lantern_slide", -30, -54, 60, 108, draw_upright_slide)
    lip = parts.region_symbol("Level5LanternGateLip", "lantern_gate_lip", GATE[0] - 20, GATE[1] - 14, 40, 24, draw_gate_lip)
    flame = parts.region_symbol("Level5LanternFlame", "lantern_flame", BODY[0] - 25, BODY[1] - 25, BODY[2] + 50, BODY[3] + 50, draw_flame)
    beam = parts.region_symbol("Level5LanternBeam", "lantern_beam", SPOT[0], SPOT[1] - SPOT[2], LENS[0] - SPOT[0] + 2, 2 * SPOT[2], draw_beam)
    r = SPOT[2] * 1.25
    image = parts.region_symbol("Level5LanternImage", "lantern_image", SPOT[0] - r, SPOT[1] - r, 2 * r, 2 * r, draw_image)
    gx, gy = GATE
    return symbol("Level5Lantern", {"art": art, "at": at, "states": 56, "children": [
        {"name": "beam", "symbol": beam, "x": 0, "y": 0, "in": [16, 56], "keys": [{"state": 16, "alpha": 0.0}, {"state": 30, "alpha": 1.0}]},
        {"name": "image", "symbol": image, "x": 0, "y": 0, "in": [24, 56], "keys": [{"state": 24, "alpha": 0.0}, {"state": 48, "alpha": 1.0}]},
        {"name": "slide", "symbol": slide, "x": gx, "y": gy - 40, "in": [2, 56],
         "keys": [{"state": 2, "y": gy - 110, "alpha": 0.3}, {"state": 5, "alpha": 1.0}, {"state": 10, "y": gy - 40}]},
        {"name": "lip", "symbol": lip, "x": 0, "y": 0},
        {"name": "flame", "symbol": flame, "x": 0, "y": 0, "in": [10, 56], "keys": [{"state": 10, "alpha": 0.0}, {"state": 20, "alpha": 1.0}]},
        parts.hit("hitstobj21", 110, 120, gx, gy - 20, **{"in": 1}),
    ]})


def draw_background(svg, w, h):
    draw_screen(svg)
    draw_table(svg)
    sc.finish(svg, w, h)
