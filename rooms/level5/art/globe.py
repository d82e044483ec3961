"""The antique globe on its pedestal (`place18`, "zoom3"): an empty crank socket on the pedestal
(use target `hitstobj18`), the crank `zs1` once fitted, five gems on the horizon ring that light
one per turn, and `jo`, the northern cap that rises on a gold rod to show the knob inside."""
import items
import parts
import scenery as sc
from kit import depth, look
from kit.registry import centred, symbol
from kit.svg import darken, lighten
from scenery import GOLD_DARK, GOLD_LIGHT, INK, gold_fill

R = 150            # the sphere's radius
EQ = -60           # the equator's y (the sphere's centre)
TILT = 0.22        # how flat the equator's ellipse is seen
SOCKET = (36, 150)
CRANK_SCALE = 1.4
CAP_RISE = 150
PARCHMENT = "#dcc48c"
LAND = "#8a7a3e"

CONTINENTS = [
    "M-120,-150 C-90,-175 -40,-160 -30,-130 C-20,-100 -60,-95 -70,-70 C-80,-40 -110,-30 -125,-60 C-140,-90 -145,-130 -120,-150 Z",
    "M-40,-40 C-10,-55 20,-40 15,-10 C10,20 -10,40 -5,70 C0,100 -30,110 -40,80 C-50,50 -70,20 -40,-40 Z",
    "M30,-175 C70,-190 120,-170 130,-130 C140,-95 100,-90 80,-100 C60,-110 40,-95 25,-120 C15,-140 10,-165 30,-175 Z",
    "M60,-40 C90,-50 130,-30 135,0 C140,30 110,45 90,30 C70,15 45,-20 60,-40 Z",
    "M-140,20 C-120,10 -100,25 -105,45 C-110,60 -135,55 -140,20 Z",
]


def _sphere_surface(svg, clip_d):
    look.clip(svg, clip_d)
    svg.circle(0, EQ, R, svg.radial(lighten(PARCHMENT, 0.35), darken(PARCHMENT, 0.35), cx=0.35, cy=0.3, r=0.85), None)
    svg.begin("translate(0,%s)" % (EQ + 60))
    for d in CONTINENTS:
        svg.path(d, LAND, darken(LAND, 0.4), 1.5, opacity=0.85)
    svg.end()
    for k in (-2, -1, 1, 2):
        svg.ellipse(0, EQ + k * 55, R * (1 - (k * 0.33) ** 2) ** 0.5, R * TILT * 0.9, None, darken(PARCHMENT, 0.4), 1, opacity=0.5)
    for k in (-0.7, -0.35, 0, 0.35, 0.7):
        svg.ellipse(0, EQ, abs(k) * R + 1, R, None, darken(PARCHMENT, 0.4), 1, opacity=0.45)
    svg.circle(0, EQ, R, depth.alpha_radial(svg, "#000000", 0, 0.45, cx=0.42, cy=0.4, r=0.62, mid=(0.7, 0.05)), None)
    svg.end()


def cap_d(dy=0):
    y = EQ + dy
    return "M%d,%d A%d,%d 0 0 1 %d,%d A%d,%d 0 0 1 %d,%d Z" % (-R, y, R, R, R, y, R, R * TILT, -R, y)


def lower_d():
    return "M%d,%d A%d,%d 0 0 0 %d,%d A%d,%d 0 0 1 %d,%d Z" % (-R, EQ, R, R, R, EQ, R, R * TILT, -R, EQ)


def draw_stand(svg):
    depth.contact_shadow(svg, 0, 232, 150, 20, 0.6)
    g = gold_fill(svg, "right")
    wood = sc.wood_fill(svg, sc.WOOD_LIGHT, "right", 0.2)
    # pedestal: foot, column, the cradle that holds the sphere
    svg.path("M-110,232 L110,232 L80,205 L-80,205 Z", wood, INK, 2)
    svg.rect(-110, 226, 220, 10, sc.wood_fill(svg, sc.WOOD_DARK, "down"), INK, 1.5, rx=3)
    svg.rect(-30, 90, 60, 118, wood, INK, 2, rx=6)
    for y in (110, 185):
        svg.rect(-38, y, 76, 14, wood, INK, 1.5, rx=5)
    svg.path("M-60,92 Q0,70 60,92 L40,102 Q0,88 -40,102 Z", g, GOLD_DARK, 1.5)
    # the crank socket: a gold boss with a square hole
    sx, sy = SOCKET
    svg.circle(sx, sy, 18, g, GOLD_DARK, 2)
    sc.hole_rect(svg, sx - 6, sy - 6, 12, 12, "#120808", size=3)
    # back half of the horizon ring, then the lower hemisphere
    svg.path("M%d,%d A%d,%d 0 0 1 %d,%d" % (-R - 42, EQ, R + 42, (R + 42) * TILT, R + 42, EQ), None, GOLD_DARK, 14)
    _sphere_surface(svg, lower_d())
    svg.path(lower_d(), None, INK, 2)
    sc.texture_rect(svg, -30, 90, 60, 118, "grain", 0.3, rx=6, vertical=True)


def draw_ring(svg):
    """The front half of the horizon ring, with five gem sockets."""
    d = "M%d,%d A%d,%d 0 0 0 %d,%d" % (-R - 42, EQ, R + 42, (R + 42) * TILT, R + 42, EQ)
    svg.path(d, None, INK, 17)
    svg.path(d, None, gold_fill(svg, "down"), 14)
    svg.path("M%d,%d A%d,%d 0 0 0 %d,%d" % (-R - 40, EQ - 4, R + 40, (R + 40) * TILT, R + 40, EQ - 4), None, GOLD_LIGHT, 2, opacity=0.7)
    for x, y in GEMS:
        svg.circle(x, y, 7, "#3a0a14", GOLD_DARK, 1.5)


def _gem_xy():
    pts = []
    for k in range(5):
        x = (k - 2) * 60
        a = ((R + 42) ** 2 - x * x) ** 0.5 / (R + 42)
        pts.append((x, EQ + (R + 42) * TILT * a + 1))
    return pts


GEMS = _gem_xy()


def draw_lit_gem(svg):
    depth.glow(svg, 0, 0, 18, "#ff6a5a", 0.6)
    svg.circle(0, 0, 7, svg.radial("#fff0c0", "#e03a2a"), GOLD_DARK, 1.5)


def draw_cap(svg):
    _sphere_surface(svg, cap_d())
    svg.path(cap_d(), None, INK, 2)
    svg.path("M%d,%d A%d,%d 0 0 0 %d,%d" % (-R, EQ, R, R * TILT, R, EQ), None, GOLD_DARK, 3)
    svg.circle(0, EQ - R, 10, gold_fill(svg), GOLD_DARK, 1.5)
    sc.streak(svg, "M-95,-150 Q-70,-185 -30,-200", 6, 0.35)


def draw_hollow(svg):
    svg.ellipse(0, EQ, R - 4, R * TILT - 2, "#2a0a1e", INK, 2)
    look.inner_shade(svg, "M%d,%d A%d,%d 0 1 1 %d,%d A%d,%d 0 1 1 %d,%d Z" % (-R + 4, EQ, R - 4, R * TILT - 2, R - 4, EQ,
                                                                          R - 4, R * TILT - 2, -R + 4, EQ), 10, 0.7)
    svg.ellipse(0, EQ + 4, 70, 16, svg.grad(lighten(sc.VELVET, 0.2), darken(sc.VELVET, 0.3), "down"), INK, 1.5)


def draw_rod(svg):
    svg.rect(-5, -CAP_RISE, 10, CAP_RISE, gold_fill(svg, "right"), GOLD_DARK, 1.5)


def _crank(svg):
    svg.begin("scale(%s)" % CRANK_SCALE)
    items.crank(svg)
    svg.end()


def jo_symbol():
    cap = parts.region_symbol("Level5GlobeCap", "globe_cap", -R - 4, EQ - R - 14, 2 * R + 8, R + R * TILT + 20, draw_cap)
    hollow = parts.region_symbol("Level5GlobeHollow", "globe_hollow", -R, EQ - R * TILT - 4, 2 * R, 2 * R * TILT + 30, draw_hollow)
    rod = parts.region_symbol("Level5GlobeRod", "globe_rod", -8, -CAP_RISE - 2, 16, CAP_RISE + 4, draw_rod)
    return symbol("Level5GlobeJo", {"states": 32, "children": [
        {"name": "hollow", "symbol": hollow, "x": 0, "y": 0, "in": [2, 32]},
        {"name": "rod", "symbol": rod, "x": 0, "y": EQ + 4, "in": [2, 32],
         "keys": [{"state": 2, "scaleY": 0.01}, {"state": 26, "scaleY": 1.0}]},
        parts.pickup(12, 0, EQ - 14, 1.05, **{"in": 32}),
        {"name": "cap", "symbol": cap, "x": 0, "y": 0,
         "keys": [{"state": 2, "y": 0}, {"state": 26, "y": -CAP_RISE}]},
    ]})


def place18_symbol():
    stand, sat = parts.region_art("globe_stand", -R - 50, EQ - R * TILT - 60, 2 * R + 100, 300 - EQ + R * TILT + 20, draw_stand)
    ring_sym = parts.region_symbol("Level5GlobeRing", "globe_ring", -R - 52, EQ - (R + 42) * TILT - 14, 2 * R + 104,
                                   2 * (R + 42) * TILT + 30, draw_ring)
    lit = parts.art_symbol("Level5GlobeGemLit", "globe_gem_lit", 40, 40, draw_lit_gem)
    crank_art, cat = centred("globe_crank", 170, 110, _crank)
    sx, sy = SOCKET
    cx = sx + 34 * CRANK_SCALE
    crank = symbol("Level5GlobeCrank", {"art": crank_art, "at": cat})
    zs1 = symbol("Level5GlobeCrankButton", {"art": crank_art, "at": cat, "hit": [-70, -50, 140, 100]})
    children = [
        {"name": "jo", "symbol": jo_symbol(), "x": 0, "y": 0},
        {"name": "ring", "symbol": ring_sym, "x": 0, "y": 0},
    ]
    for k, (x, y) in enumerate(GEMS):
        children.append({"name": "gem%d" % (k + 1), "symbol": lit, "x": round(x, 1), "y": round(y, 1), "in": [k + 3, 7]})
    children += [
        {"name": "crank", "symbol": crank, "x": cx, "y": sy, "in": 7},
        {"name": "zs1", "symbol": zs1, "x": cx, "y": sy, "in": [2, 6]},
        parts.hit("hitstobj18", 90, 90, sx, sy, **{"in": 1}),
    ]
    return symbol("Level5Globe", {"art": stand, "at": sat, "states": 7, "children": children})
