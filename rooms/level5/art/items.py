"""The library's 37 items, each drawn centred on (0, 0) in a box of about 100 x 100 units (scale
with a transform). One drawing serves the pick-up in its view, the icon on the bar, the copies
in other views and, enlarged, the close-up panels."""
import math

import glyphs as gl
import scenery as sc
from kit import depth, lift
from kit.svg import darken, lighten
from scenery import GOLD, GOLD_DARK, GOLD_LIGHT, INK, IVORY, PARCHMENT, SILVER, gold_fill

VIOLET_ENAMEL = "#6a3aa8"
LEATHER = "#6b2438"
IRON = "#4a4650"
LIFT = 12                  # how far a thing to take stands up from the velvet it lies on
LIFT_SHADOW = "#12040e"    # its soft shadow on the velvet
LIFT_HALO = "#fff4c8"      # the pale halo round it
EDGE = 6                   # how much of a standing medallion's thick edge shows below its face


# --- keys --------------------------------------------------------------------------------------
def key(svg, colour, length=92, bow=18, teeth=2, gem=None, ornate=False):
    """A key lying across: bow on the left, bit on the right."""
    fill = svg.grad(lighten(colour, 0.45), darken(colour, 0.3))
    out = darken(colour, 0.62)
    x0 = -length / 2
    svg.rect(x0 + bow * 1.6, -4, length - bow * 1.6, 8, fill, out, 2, rx=3)
    for t in range(teeth):
        tx = length / 2 - 8 - t * 12
        svg.rect(tx - 4, 3, 8, 13 - t * 3, fill, out, 2)
    svg.rect(x0 + bow * 1.9, -6, 6, 12, fill, out, 1.5, rx=1)
    if ornate:
        for k in range(6):
            a = k * math.pi / 3
            svg.circle(x0 + bow + bow * 0.9 * math.cos(a), bow * 0.9 * math.sin(a), bow * 0.34, fill, out, 1.5)
    svg.circle(x0 + bow, 0, bow, fill, out, 2.5)
    if gem:
        svg.circle(x0 + bow, 0, bow * 0.5, svg.radial(lighten(gem, 0.5), darken(gem, 0.3)), out, 2)
        svg.circle(x0 + bow - bow * 0.18, -bow * 0.18, bow * 0.14, "#ffffff", None, opacity=0.8)
    else:
        svg.circle(x0 + bow, 0, bow * 0.45, darken(colour, 0.55), out, 2)
    svg.path("M%.1f,%.1f Q%.1f,%.1f %.1f,%.1f" % (x0 + bow * 0.35, -bow * 0.5, x0 + bow * 0.7, -bow * 0.95, x0 + bow * 1.3, -bow * 0.8),
             None, "#ffffff", 2, opacity=0.6)


# --- item 1: the jewelled egg (four states, worked in its panel) ---------------------------------
def egg(svg, state=1):
    g = gold_fill(svg)
    depth.contact_shadow(svg, 0, 44, 30, 6, 0.4)
    svg.ellipse(0, 44, 20, 5, g, GOLD_DARK, 1.5)
    svg.rect(-8, 34, 16, 10, g, GOLD_DARK, 1.5)
    body = svg.grad(lighten(VIOLET_ENAMEL, 0.35), darken(VIOLET_ENAMEL, 0.35))
    top = "M-32,-2 C-32,-30 -16,-50 0,-50 C16,-50 32,-30 32,-2 Z"
    shine = "M-18,-30 Q-8,-44 6,-44"
    if state == 4:
        # the top half swung back on its hinge at the right, its inside towards us
        svg.begin("translate(32,-4) rotate(78)")
        svg.path("M-64,0 C-64,-26 -48,-44 -32,-44 C-16,-44 0,-26 0,0 Z", body, INK, 2)
        svg.ellipse(-32, 0, 32, 6, "#3a0f2a", INK, 1.5)
        svg.end()
    # the lower half, the top (shut, lifted or gone), then the gold band with its jewel
    svg.path("M-32,-2 C-32,22 -18,38 0,38 C18,38 32,22 32,-2 Z", body, INK, 2)
    svg.path("M-22,10 Q0,20 22,10", None, GOLD_LIGHT, 1.5, opacity=0.7)
    if state <= 2:
        svg.path(top, body, INK, 2)
        svg.path(shine, None, "#ffffff", 3, opacity=0.45)
    elif state == 3:
        svg.ellipse(0, -6, 30, 5, "#2a0a1e", None)
        svg.begin("translate(0,-12)")
        svg.path(top, body, INK, 2)
        svg.path(shine, None, "#ffffff", 3, opacity=0.45)
        svg.rect(-33, -6, 66, 5, g, GOLD_DARK, 1.2, rx=2)
        svg.end()
    svg.rect(-33, -6, 66, 9, g, GOLD_DARK, 1.5, rx=3)
    if state == 4:
        svg.ellipse(0, -8, 31, 6, svg.grad("#2a0a1e", sc.VELVET, "down"), INK, 1.5)
    if state == 1:
        # an engraved arrow on the band: the jewel turns along it to the two studs
        svg.path("M-9,-1.5 L-1,-1.5", None, GOLD_LIGHT, 1.6)
        svg.poly([(-1, -4.5), (3.5, -1.5), (-1, 1.5)], GOLD_LIGHT, None)
    elif state == 2:
        # the top's seam glows where it is about to lift
        svg.path("M-31,-7 Q0,-11 31,-7", None, "#ffd0e0", 2, opacity=0.9)
        depth.glow(svg, 24, -9, 10, "#fff0c0", 0.8)
    jx = -18 if state == 1 else 0
    svg.circle(jx, -1.5, 5.5, svg.radial("#ff9ab0", "#b8143a"), INK, 1.2)
    svg.circle(jx - 1.5, -3, 1.6, "#ffffff", None, opacity=0.8)
    if state == 1:
        for k in (-1, 1):
            svg.circle(k * 6, -1.5, 1.8, GOLD_DARK, None)
    else:
        depth.glow(svg, 0, -1.5, 14, "#ff7090", 0.5)


# --- item 2: the locked diary (four states) --------------------------------------------------------
def diary(svg, state=1):
    if state < 4:
        depth.contact_shadow(svg, 0, 38, 46, 7, 0.4)
        svg.rect(-38, -42, 76, 82, svg.grad("#fffaf0", "#d8c8a0", "down"), INK, 1.5, rx=3)
        svg.rect(-42, -46, 78, 84, svg.grad(lighten(LEATHER, 0.3), darken(LEATHER, 0.3)), INK, 2, rx=4)
        svg.rect(-42, -46, 12, 84, darken(LEATHER, 0.35), INK, 1.5, rx=3)
        svg.rect(-24, -34, 48, 58, None, GOLD, 1.5, rx=3, opacity=0.8)
        svg.poly(gl.star_points(-0, -6, 12, 0.45), gold_fill(svg), GOLD_DARK, 1.2)
        # the clasp strap over the edge with its lock plate
        if state <= 2:
            svg.rect(26, -10, 22, 20, svg.grad(lighten(LEATHER, 0.2), darken(LEATHER, 0.3)), INK, 1.5, rx=3)
            svg.rect(30, -14, 18, 28, gold_fill(svg), GOLD_DARK, 1.5, rx=3)
            if state == 1:
                svg.circle(39, -3, 3, INK, None)
                svg.poly([(37.5, -1), (40.5, -1), (41.5, 7), (36.5, 7)], INK, None)
            else:
                svg.rect(37, -9, 4, 18, gold_fill(svg), GOLD_DARK, 1.2)
                svg.circle(39, -11, 5, gold_fill(svg), GOLD_DARK, 1.5)
        else:
            svg.rect(42, -14, 18, 28, gold_fill(svg), GOLD_DARK, 1.5, rx=3)
            svg.rect(34, -8, 12, 16, svg.grad(lighten(LEATHER, 0.2), darken(LEATHER, 0.3)), INK, 1.5, rx=3)
        return
    # open, lying flat: two pages, a ribbon
    depth.contact_shadow(svg, 0, 34, 54, 7, 0.4)
    svg.rect(-52, -34, 104, 70, svg.grad(lighten(LEATHER, 0.2), darken(LEATHER, 0.35)), INK, 2, rx=4)
    svg.path("M-48,-30 Q-24,-36 0,-28 L0,30 Q-24,24 -48,30 Z", svg.grad("#fffaf0", "#e0d0a8"), INK, 1.5)
    svg.path("M48,-30 Q24,-36 0,-28 L0,30 Q24,24 48,30 Z", svg.grad("#fffaf0", "#d8c8a0", "left"), INK, 1.5)
    for y in (-16, -6, 4, 14):
        svg.line(-40, y, -8, y + 1, "#b8a880", 1.2, opacity=0.8)
        svg.line(8, y + 1, 40, y, "#b8a880", 1.2, opacity=0.8)
    svg.rect(-3, -28, 6, 70, "#a8203a", None)


# --- item 3: the cryptex (its rings are the first dial lock, worked in its panel) -----------------
def cryptex(svg):
    depth.contact_shadow(svg, 0, 26, 50, 6, 0.45)
    brass = svg.grad(GOLD_LIGHT, GOLD_DARK, "down", stops=[(0, GOLD_DARK), (0.3, GOLD_LIGHT), (0.55, GOLD), (1, GOLD_DARK)])
    svg.rect(-48, -14, 14, 32, brass, GOLD_DARK, 1.5, rx=3)
    svg.rect(34, -14, 14, 32, brass, GOLD_DARK, 1.5, rx=3)
    ring = svg.grad("#e8e0d0", "#6a5a4a", "down", stops=[(0, "#5a4a40"), (0.3, "#d8ccb8"), (0.55, "#b8a890"), (1, "#4a3a30")])
    for i in range(4):
        x = -34 + i * 17
        svg.rect(x, -11, 17, 26, ring, INK, 1.2)
        svg.rect(x + 3, -2, 11, 8, IVORY, INK, 0.8)
    svg.line(-46, -10, 46, -10, "#ffffff", 1.5, opacity=0.5)


# --- item 4: the scroll (rolled; unrolled it shows four numerals) -----------------------------------
SCROLL_CODE = [6, 8, 3, 10]   # the second dial lock's answer, left to right


def scroll(svg, state=1):
    paper = svg.grad(lighten(PARCHMENT, 0.4), darken(PARCHMENT, 0.2), "down")
    if state == 1:
        depth.contact_shadow(svg, 0, 20, 44, 6, 0.4)
        svg.rect(-40, -12, 80, 28, paper, INK, 1.5, rx=12)
        svg.ellipse(-40, 2, 6, 14, svg.grad(lighten(PARCHMENT, 0.2), darken(PARCHMENT, 0.35)), INK, 1.5)
        svg.ellipse(-40, 2, 2.5, 7, darken(PARCHMENT, 0.5), None)
        svg.rect(-6, -13, 12, 30, "#9a2036", INK, 1.2)
        svg.circle(0, 2, 9, svg.radial("#e04a50", "#8a1a24"), "#5a0e16", 1.5)
        svg.circle(0, 2, 4, None, "#5a0e16", 1.2)
        return
    depth.contact_shadow(svg, 0, 34, 56, 6, 0.35)
    svg.rect(-52, -28, 104, 58, paper, INK, 1.5, rx=2)
    for y in (-30, 30):
        svg.rect(-56, y - 5, 112, 10, svg.grad(lighten(PARCHMENT, 0.2), darken(PARCHMENT, 0.35), "down"), INK, 1.5, rx=5)
    for x, w, n in scroll_boxes():
        svg.rect(x - w / 2, -15, w, 30, None, "#8a6a4a", 1, rx=2)
        gl.roman(svg, n, x, 0, 15, "#3a1a10", sw=1.8)


def scroll_boxes():
    """Where the unrolled scroll's four numerals sit: (centre x, box width, numeral)."""
    widths = [{6: 22, 8: 32, 3: 21, 10: 16}[n] for n in SCROLL_CODE]
    gap = (96 - sum(widths)) / 3.0
    x, boxes = -48.0, []
    for w, n in zip(widths, SCROLL_CODE):
        boxes.append((x + w / 2, w, n))
        x += w + gap
    return boxes


# --- item 5: the inlay tray under its glass lid ----------------------------------------------------
def tray(svg):
    import tray as tr
    tr.draw_item(svg)


GLASS_EDGE = "#c8d8e8"


# --- item 7: the painted glass slide of the magic lantern ---------------------------------------------
def slide(svg):
    """Smoked glass in a wooden frame: the signs painted on it are dark shadows, too faint to
    tell apart until the lantern's flame shines through and throws them on its screen."""
    depth.contact_shadow(svg, 0, 24, 50, 6, 0.4)
    svg.rect(-48, -22, 96, 44, sc.wood_fill(svg, "#8a5a36"), INK, 2, rx=3)
    svg.rect(-30, -16, 60, 32, svg.grad("#4a4038", "#17120f"), INK, 1.2, rx=2)
    svg.begin(opacity=0.16)
    for i in range(4):
        svg.circle(-22 + i * 14.5, 0, 5, "#000000", None)
    svg.end()
    svg.rect(-30, -16, 60, 32, depth.alpha_linear(svg, "#6a5a48", 0, 0, "down", stops=[(0, 0.35), (1, 0.05)]), None, rx=2)
    svg.path("M-26,-12 L-10,-14", None, "#ffffff", 2, opacity=0.45)
    for x in (-40, 40):
        svg.circle(x, 0, 3, darken("#8a5a36", 0.5), None)


# --- items 8 to 11: the medallions -------------------------------------------------------------------
def medallion(svg, item, shadow=True, edge=False):
    """A medallion face on; edge: with its thick gold edge showing below, as it stands up."""
    if shadow:
        depth.contact_shadow(svg, 0, 34, 36, 6, 0.4)
    if edge:
        svg.circle(0, EDGE, 36, svg.grad(GOLD_DARK, darken(GOLD_DARK, 0.45)), darken(GOLD_DARK, 0.5), 2)
    svg.circle(0, 0, 36, gold_fill(svg), GOLD_DARK, 2.5)
    svg.circle(0, 0, 29, svg.grad(darken(sc.PLUM, 0.1), darken(sc.PLUM, 0.55)), GOLD_DARK, 1.5)
    for k in range(12):
        a = k * math.pi / 6
        svg.circle(32.5 * math.cos(a), 32.5 * math.sin(a), 1.6, GOLD_LIGHT, None)
    gl.medallion_emblem(svg, gl.MEDALLIONS[item], 0, 0, 21)
    svg.path("M-26,-14 A30,30 0 0 1 -10,-28", None, "#ffffff", 2.5, opacity=0.55)


# --- item 12: the brass door knob; item 13: the globe's crank --------------------------------------
def knob(svg):
    """A round drawer knob lying on its side: the domed head with its rosette, the neck, the
    round rose that sits on the drawer and the threaded stub that screws onto its spindle."""
    depth.contact_shadow(svg, 0, 40, 40, 6, 0.4)
    dome = svg.radial(GOLD_LIGHT, GOLD_DARK, cx=0.35, cy=0.3, r=0.8)
    # the threaded stub, then the rose and the neck
    svg.rect(-7, 16, 14, 22, svg.grad("#d8d8e0", "#6a6a74", "right"), INK, 1.5, rx=2)
    for k in range(4):
        svg.line(-7, 19 + k * 5, 7, 17 + k * 5, "#4a4a52", 1.5)
    svg.ellipse(0, 15, 22, 6, gold_fill(svg, "down"), GOLD_DARK, 1.5)
    svg.path("M-9,14 L-12,2 L12,2 L9,14 Z", gold_fill(svg, "right"), GOLD_DARK, 1.5)
    # the domed head, seen from above and in front
    svg.ellipse(0, -12, 34, 22, dome, GOLD_DARK, 2)
    svg.ellipse(0, -14, 20, 12, None, GOLD_DARK, 1.2, opacity=0.7)
    svg.circle(0, -14, 5, gold_fill(svg), GOLD_DARK, 1)
    svg.ellipse(-13, -22, 9, 4, "#ffffff", None, opacity=0.55)


def crank(svg):
    depth.contact_shadow(svg, 0, 36, 44, 6, 0.4)
    g = gold_fill(svg)
    svg.rect(-44, -8, 20, 16, g, GOLD_DARK, 1.5, rx=2)
    svg.rect(-40, -4, 8, 8, INK, None)
    svg.rect(-28, -5, 58, 10, g, GOLD_DARK, 1.5, rx=4)
    svg.rect(22, -4, 10, 26, g, GOLD_DARK, 1.5, rx=2)
    svg.rect(16, 14, 22, 24, sc.wood_fill(svg, "#8a4a2a"), INK, 1.5, rx=9)
    svg.line(-24, -3, 26, -3, "#ffffff", 1.5, opacity=0.5)


# --- items 16 to 21: the picture tiles; 22 to 37: the inlay pieces --------------------------------
def picture_tile(svg, picture, size=90):
    """An ivory tile with one of the six emblems (picture 2 to 7)."""
    h = size / 2
    svg.rect(-h + 3, -h + 5, size, size, "#000000", None, rx=size * 0.1, opacity=0.35)
    svg.rect(-h, -h, size, size, svg.grad("#fffaf0", "#d8c8a4"), GOLD_DARK, size * 0.03, rx=size * 0.1)
    svg.rect(-h * 0.84, -h * 0.84, size * 0.84, size * 0.84, None, GOLD, size * 0.02, rx=size * 0.07)
    gl.emblem(svg, gl.EMBLEMS[picture - 2], 0, 0, size * 0.34)


def piece(svg, item):
    name = gl.piece_shape(item)
    svg.path(gl.outline(name, 3, 5, 40), "#000000", None, opacity=0.35)
    gl.enamel(svg, name, 0, 0, 40)


def draw_lifted(svg, n):
    """Item n as a thing to take in a close-up: standing proud of what it lies on, lifted over
    its own soft shadow and ringed by a pale halo (only the medallions are drawn so)."""
    lift.lifted(svg, lambda s: medallion(s, n, shadow=False, edge=True), shadow=LIFT_SHADOW, halo=LIFT_HALO, lift=LIFT,
                shadow_opacity=0.85)


def draw_item(svg, n, state=1):
    if n == 1:
        egg(svg, state)
    elif n == 2:
        diary(svg, state)
    elif n == 3:
        cryptex(svg)
    elif n == 4:
        scroll(svg, state)
    elif n == 5:
        tray(svg)
    elif n == 6:
        key(svg, GOLD, length=70, bow=13, teeth=2)
    elif n == 7:
        slide(svg)
    elif 8 <= n <= 11:
        medallion(svg, n)
    elif n == 12:
        knob(svg)
    elif n == 13:
        crank(svg)
    elif n == 14:
        key(svg, SILVER, length=92, bow=18, teeth=3, ornate=True)
    elif n == 15:
        key(svg, GOLD, length=100, bow=22, teeth=3, gem="#8a3ad0", ornate=True)
    elif 16 <= n <= 21:
        picture_tile(svg, n - 14)
    elif 22 <= n <= 37:
        piece(svg, n)
    else:
        raise ValueError(n)
