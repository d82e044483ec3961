"""The marble bust in its arched wall niche ("zoom2"), where the globe's crank (item 13) lies on
the sill. Drawn with the sill's centre at (0, 0)."""
import scenery as sc
from kit import depth, look
from kit.svg import darken, lighten
from scenery import GOLD_DARK, INK, gold_fill

MARBLE = "#e4dcea"
NICHE_W, NICHE_TOP = 300, -470
SILL = (-190, 0, 380, 30)
CRANK_AT = (74, -22)


def niche_d():
    r = NICHE_W / 2
    return "M%d,0 L%d,%d A%d,%d 0 0 1 %d,%d L%d,0 Z" % (-r, -r, NICHE_TOP + r, r, r, r, NICHE_TOP + r, r)


def draw_niche(svg):
    r = NICHE_W / 2
    # gold-trimmed arch round the opening
    svg.path("M%d,0 L%d,%d A%d,%d 0 0 1 %d,%d L%d,0 Z" % (-r - 26, -r - 26, NICHE_TOP + r, r + 26, r + 26, r + 26, NICHE_TOP + r,
                                                       r + 26), sc.wood_fill(svg, sc.WOOD, "diag", 0.15), INK, 2)
    svg.path("M%d,0 L%d,%d A%d,%d 0 0 1 %d,%d L%d,0" % (-r - 12, -r - 12, NICHE_TOP + r, r + 12, r + 12, r + 12, NICHE_TOP + r, r + 12),
             None, gold_fill(svg, "right"), 6)
    svg.path(niche_d(), svg.grad(darken(sc.WALL, 0.35), darken(sc.WALL, 0.6), "down"), INK, 2)
    look.inner_shade(svg, niche_d(), 22, 0.65)
    # the gold shell in the arch's head
    cy = NICHE_TOP + r - 10
    for k in range(9):
        a = -170 + k * 20
        svg.begin("translate(0,%s) rotate(%d)" % (cy, a + 90))
        svg.path("M0,0 L-9,-92 Q0,-100 9,-92 Z", gold_fill(svg, "down"), GOLD_DARK, 1, opacity=0.85)
        svg.end()
    svg.circle(0, cy, 16, gold_fill(svg), GOLD_DARK, 1.5)
    depth.glow(svg, -40, -200, 200, sc.CANDLE, 0.16)


def draw_sill(svg):
    x, y, w, h = SILL
    svg.rect(x, y, w, h, svg.grad(lighten(MARBLE, 0.3), darken(MARBLE, 0.25), "down"), INK, 2, rx=3)
    svg.rect(x + 10, y + h, w - 20, 40, svg.grad(darken(MARBLE, 0.1), darken(MARBLE, 0.4), "down"), INK, 1.5)
    sc.texture_rect(svg, x, y, w, h + 40, "stone", 0.25)


def draw_bust(svg):
    m = svg.grad(lighten(MARBLE, 0.35), darken(MARBLE, 0.3))
    out = darken(MARBLE, 0.6)
    depth.contact_shadow(svg, 0, -2, 110, 14, 0.5)
    # socle
    svg.path("M-70,0 L70,0 L52,-26 L-52,-26 Z", m, out, 2)
    svg.rect(-40, -56, 80, 32, m, out, 2, rx=4)
    # shoulders with a draped cloak
    svg.path("M-118,-60 C-120,-130 -90,-170 -40,-182 L40,-182 C90,-170 120,-130 118,-60 Z", m, out, 2.5)
    svg.path("M-90,-70 C-70,-120 -40,-150 -10,-176", None, darken(MARBLE, 0.3), 3, opacity=0.7)
    svg.path("M-60,-62 C-40,-110 -10,-140 20,-170", None, darken(MARBLE, 0.25), 2.5, opacity=0.6)
    svg.path("M80,-66 C60,-110 40,-140 30,-176", None, darken(MARBLE, 0.3), 3, opacity=0.7)
    svg.circle(-62, -150, 12, m, out, 2)
    # neck and head
    svg.path("M-28,-178 L-24,-222 L24,-222 L28,-178 Z", m, out, 2)
    svg.ellipse(0, -272, 52, 66, m, out, 2.5)
    svg.ellipse(-48, -270, 9, 16, m, out, 1.5)
    svg.ellipse(48, -270, 9, 16, m, out, 1.5)
    # hair curls and the laurel wreath
    for k in range(9):
        x = -46 + k * 11.5
        svg.circle(x, -322 + abs(k - 4) * 4, 12, m, out, 1.5)
    for side in (-1, 1):
        for k in range(5):
            lx, ly = side * (18 + k * 8), -326 + k * 9
            svg.ellipse(lx, ly, 9, 4.5, svg.grad("#9ac07a", "#4a7a3a"), "#2a4a22", 1)
    # a calm face: brows, closed eyes, nose, mouth
    for side in (-1, 1):
        svg.path("M%d,-286 Q%d,-294 %d,-286" % (side * 30, side * 20, side * 10), None, out, 2)
        svg.path("M%d,-274 Q%d,-268 %d,-274" % (side * 28, side * 20, side * 12), None, out, 2)
    svg.path("M0,-282 L-7,-252 L6,-250", None, out, 2)
    svg.path("M-14,-236 Q0,-230 14,-236", None, out, 2)
    svg.ellipse(-22, -300, 16, 24, "#ffffff", None, opacity=0.35)
    sc.streak(svg, "M-100,-80 C-100,-130 -80,-160 -44,-172", 6, 0.35)


def draw_all(svg):
    draw_niche(svg)
    draw_bust(svg)
    draw_sill(svg)
