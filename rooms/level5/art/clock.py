"""The bracket clock above the sideboard ("zoom12"; its face close by in "zoom14"): four
windows in its face are the second dial lock `shr3`, drums that show the Roman numerals I to X.
A gold rod runs from the clock's base down into the sideboard's glass cabinet, whose latch the
lock lets go."""
import math

import dials
import glyphs as gl
import parts
import scenery as sc
from kit import depth
from kit.registry import symbol
from kit.svg import darken, lighten
from scenery import GOLD, GOLD_DARK, GOLD_LIGHT, INK, gold_fill

FACE_R = 110
WINDOWS_X = [-54, -18, 18, 54]
WINDOW_Y = 46
WINDOW_W, WINDOW_H = 30, 40


def draw_case(svg, rod_to=None):
    """The clock on its wall bracket, face centre at (0, 0); rod_to: where the rod ends below."""
    wood = sc.wood_fill(svg, sc.WOOD, "diag", 0.16)
    g = gold_fill(svg)
    if rod_to:
        svg.rect(-7, 200, 14, rod_to - 200, gold_fill(svg, "right"), GOLD_DARK, 1.5)
    # the bracket shelf and its corbel
    depth.contact_shadow(svg, 0, 250, 170, 30, 0.5)
    svg.path("M-150,226 L150,226 L120,244 Q60,250 40,300 L-40,300 Q-60,250 -120,244 Z", wood, INK, 2)
    svg.rect(-170, 206, 340, 22, svg.grad(lighten(sc.WOOD_LIGHT, 0.2), darken(sc.WOOD, 0.1), "down"), INK, 2, rx=4)
    svg.line(-166, 222, 166, 222, GOLD, 2, opacity=0.8)
    depth.contact_shadow(svg, 0, 206, 150, 10, 0.6)
    # bell top, body, plinth, feet
    for x in (-118, 118):
        svg.ellipse(x, 200, 16, 8, g, GOLD_DARK, 1.5)
    svg.rect(-140, 160, 280, 38, wood, INK, 2, rx=4)
    svg.rect(-128, -150, 256, 312, wood, INK, 2.5, rx=6)
    svg.path("M-128,-150 C-128,-200 -70,-200 -50,-215 C-30,-240 30,-240 50,-215 C70,-200 128,-200 128,-150 Z", wood, INK, 2.5)
    svg.path("M-60,-238 Q0,-290 60,-238", None, GOLD_DARK, 8)
    svg.path("M-60,-238 Q0,-290 60,-238", None, GOLD_LIGHT, 3)
    svg.circle(0, -246, 12, g, GOLD_DARK, 1.5)
    for x in (-116, 116):
        svg.rect(x - 8, -146, 16, 300, g, GOLD_DARK, 1.2, rx=4)
    sc.texture_rect(svg, -128, -150, 256, 312, "grain", 0.3, vertical=True)
    # the face: gold bezel, ivory dial, hour ticks, hands pointing at ten past ten
    svg.circle(0, 0, FACE_R + 14, g, GOLD_DARK, 2)
    svg.circle(0, 0, FACE_R, svg.radial("#fffaf0", "#d8c8a0"), GOLD_DARK, 2)
    for k in range(60):
        a = k * math.pi / 30
        r1 = FACE_R - (14 if k % 5 == 0 else 7)
        svg.line(r1 * math.sin(a), -r1 * math.cos(a), (FACE_R - 3) * math.sin(a), -(FACE_R - 3) * math.cos(a), INK,
                 3 if k % 5 == 0 else 1)
    for x in WINDOWS_X:
        sc.hole_rect(svg, x - WINDOW_W / 2 - 3, WINDOW_Y - WINDOW_H / 2 - 3, WINDOW_W + 6, WINDOW_H + 6, "#3a2a20", size=4)
    hands(svg)
    # the pendulum window below the face
    svg.path("M-34,150 L-34,132 A34,24 0 0 1 34,132 L34,150 Z", "#140a0a", GOLD_DARK, 2)
    svg.circle(0, 140, 9, g, GOLD_DARK, 1.2)


def hands(svg, s=1.0):
    svg.poly([(-3 * s, 4 * s), (-62 * s, -42 * s), (-58 * s, -48 * s), (4 * s, -3 * s)], INK, None)
    svg.poly([(-3 * s, 4 * s), (66 * s, -62 * s), (70 * s, -58 * s), (4 * s, 4 * s)], INK, None)
    svg.circle(0, 0, 7 * s, gold_fill(svg), GOLD_DARK, 1.5 * s)


def draw_face_glass(svg):
    """The glass door over the face, catching the candle light (the windows behind it can't be read)."""
    svg.circle(0, 0, FACE_R + 4, depth.alpha_linear(svg, "#fff6e0", 0, 0, "diag", stops=[(0, 0.55), (0.45, 0.2), (0.55, 0.45), (1, 0.1)]), None)
    sc.streak(svg, "M-80,-30 Q-60,-80 -10,-96", 10, 0.5)
    sc.streak(svg, "M-70,60 L60,-70", 14, 0.28)


def draw_clock_view(svg, rod_to):
    draw_case(svg, rod_to)
    draw_face_glass(svg)


# --- the face close by, and its four drums -------------------------------------------------------------
FACE_SCALE = 3.0


def draw_face_close(svg, w, h):
    """zoom14: the face filling the view, the case's wood round it."""
    cx, cy = w / 2, h / 2
    s = FACE_SCALE
    svg.rect(0, 0, w, h, sc.wood_fill(svg, sc.WOOD, "diag", 0.14), None)
    sc.texture_rect(svg, 0, 0, w, h, "grain", 0.3, vertical=True)
    for x in (cx - 128 * s + 10, cx + 128 * s - 26):
        if 0 < x < w:
            svg.rect(x, 0, 20, h, gold_fill(svg, "right"), GOLD_DARK, 1.5)
    svg.circle(cx, cy, (FACE_R + 14) * s, gold_fill(svg), GOLD_DARK, 3)
    svg.circle(cx, cy, (FACE_R + 4) * s, None, GOLD_LIGHT, 2, opacity=0.7)
    svg.circle(cx, cy, FACE_R * s, svg.radial("#fffaf0", "#d4c49a"), GOLD_DARK, 3)
    for k in range(60):
        a = k * math.pi / 30
        r1 = (FACE_R - (14 if k % 5 == 0 else 7)) * s
        r2 = (FACE_R - 3) * s
        svg.line(cx + r1 * math.sin(a), cy - r1 * math.cos(a), cx + r2 * math.sin(a), cy - r2 * math.cos(a), INK, 7 if k % 5 == 0 else 2.5)
    svg.circle(cx, cy, 70 * s, None, darken("#d4c49a", 0.2), 2, opacity=0.6)
    svg.begin("translate(%s,%s)" % (cx, cy))
    hands(svg, s)
    svg.end()
    depth.vignette(svg, w, h, 0.5)


DRUM_W, DRUM_H = 88, 118


def draw_drum(svg, n):
    """A drum window showing numeral n, the numerals before and after it turning out of sight."""
    def numeral(s, k, front):
        gl.roman(s, k, 0, 0, 54, INK if front else "#6a5a48", 6 if front else 5)
    dials.draw_rolling(svg, DRUM_W, DRUM_H, n, 10, numeral, ("#6a5a40", "#e8dcc0", "#fffaf0"), INK, 52, 0.26)


def drum_symbol():
    states = []
    for n in range(1, 11):
        art, at = parts.region_art("drum%d" % n, -DRUM_W / 2 - 2, -DRUM_H / 2 - 2, DRUM_W + 4, DRUM_H + 4, draw_drum, n)
        states.append({"art": art, "at": at})
    return symbol("Level5DialRoman", {"states": states, "hit": [-DRUM_W / 2 - 8, -DRUM_H / 2 - 8, DRUM_W + 16, DRUM_H + 16]})


DRUM_STEP = 108


def draw_bezels(svg):
    for i in range(4):
        x = (i - 1.5) * DRUM_STEP
        svg.rect(x - DRUM_W / 2 - 12, -DRUM_H / 2 - 12, DRUM_W + 24, DRUM_H + 24, gold_fill(svg), GOLD_DARK, 2.5, rx=10)
        svg.rect(x - DRUM_W / 2 - 3, -DRUM_H / 2 - 3, DRUM_W + 6, DRUM_H + 6, "#2a1a10", None, rx=7)
        svg.poly([(x - 8, -DRUM_H / 2 - 8), (x + 8, -DRUM_H / 2 - 8), (x, -DRUM_H / 2 - 2)], GOLD_DARK, None)


def shr3_symbol():
    """The four drums s1..s4 in their gold bezels (registration at the row's centre)."""
    art, at = parts.region_art("drum_bezels", -2 * DRUM_STEP - 20, -DRUM_H / 2 - 16, 4 * DRUM_STEP + 40, DRUM_H + 32, draw_bezels)
    dial = drum_symbol()
    return symbol("shr3", {"art": art, "at": at, "children": [
        {"name": "s%d" % (i + 1), "symbol": dial, "x": (i - 1.5) * DRUM_STEP, "y": 0} for i in range(4)]})


SHR3_AT = (562, 350 + WINDOW_Y * FACE_SCALE * 0.98)


# --- the rod below the clock, in "zoom12": latched, or let go by the lock --------------------------------
ROD_COLLAR_Y = 312
ROD_DROP = 48


def sparkle(svg, cx, cy, r):
    """A four-pointed glint: the click of the catch letting go."""
    depth.glow(svg, cx, cy, r * 1.6, "#fff2b8", 0.7)
    q = r * 0.18
    svg.poly([(cx, cy - r), (cx + q, cy - q), (cx + r, cy), (cx + q, cy + q), (cx, cy + r), (cx - q, cy + q), (cx - r, cy),
              (cx - q, cy - q)], "#fffbe8", None, opacity=0.95)


def draw_rod(svg, released):
    """The rod under the bracket (clock coordinates): held by the catch in its collar, or dropped
    out of it on its way down to the glass cabinet's latch, the collar's pawl swung aside."""
    g = gold_fill(svg, "right")
    top = 296 + (ROD_DROP if released else 0)
    svg.rect(-7, top, 14, 460 - top, g, GOLD_DARK, 1.5)
    if released:
        # the rod's hooked top, now below the empty collar, and the way it went
        svg.path("M0,%d L0,%d Q0,%d 12,%d" % (top + 20, top + 2, top - 10, top - 4), None, GOLD_DARK, 7)
        for x in (-22, 22):
            for k in range(3):
                svg.line(x, top - 30 + k * 12, x, top - 22 + k * 12, GOLD_LIGHT, 2.5, opacity=0.8)
    # the collar under the corbel, with its pawl: across the rod's notch, or swung up and aside
    cy = ROD_COLLAR_Y
    svg.rect(-26, cy - 12, 52, 24, svg.grad(GOLD_LIGHT, GOLD_DARK, "down"), GOLD_DARK, 2, rx=6)
    svg.rect(-9, cy - 12, 18, 24, "#140a0a" if released else g, GOLD_DARK, 1.2)
    if released:
        svg.begin("translate(26,%d) rotate(-50)" % cy)
    else:
        svg.begin("translate(26,%d)" % cy)
    svg.rect(-40, -4, 40, 8, g, GOLD_DARK, 1.5, rx=3)
    svg.circle(0, 0, 6, gold_fill(svg), GOLD_DARK, 1.5)
    svg.end()
    if released:
        sparkle(svg, -34, cy - 14, 26)


def rod_symbol():
    """`rod` in "zoom12": state 1 latched, state 2 let go (the room shows it once the lock is open)."""
    arts = [parts.region_art("clock_rod_%s" % k, -90, 250, 180, 220, draw_rod, k == "released") for k in ("latched", "released")]
    return symbol("Level5ClockRod", {"states": parts.states_of(arts)})
