"""The picture of the box's tile puzzle: a sailing ship on the sea under the sun, cut 3 x 3.
Piece k (1 to 9, row by row) belongs on tile k."""
import math

from kit import look as L
from kit.svg import OUTLINE

PIECE = 128      # a tile's picture, units
SIZE = PIECE * 3  # the whole picture


SUN = (262, 74, 40)   # the sun's centre and radius: it sits across the border of tiles 2 and 3
MAST_TOP = (192, 40)


def draw_picture(svg, size=SIZE):
    """The whole ship picture in a square of `size`, top left at 0, 0. Much of it runs across
    the tiles' borders (the sun and its rays, the cloud, the rigging, the gulls, the hull, the
    horizon and the waves), so that only the one arrangement reads as a whole picture."""
    u = size / 384.0
    svg.begin("scale(%s)" % u)
    horizon = 215
    svg.rect(0, 0, 384, horizon, svg.grad("#9fd0ea", "#e8f4f6", "down"), None)
    # the sun high on the right, its rays reaching into the tiles around it
    sx, sy, sr = SUN
    for k in range(16):
        a = k * math.pi / 8 + math.pi / 16
        r0, r1 = sr + 8, sr + (30 if k % 2 else 46)
        svg.line(sx + r0 * math.cos(a), sy + r0 * math.sin(a), sx + r1 * math.cos(a), sy + r1 * math.sin(a),
                 "#f2b33a", 5, opacity=0.85)
    svg.circle(sx, sy, sr, svg.radial("#fff4b8", "#f2b33a"), "#b8741e", 2.5)
    # a long cloud on the left, across the border of tiles 1 and 2
    for cx, cy, r in ((58, 60, 20), (88, 46, 28), (122, 52, 24), (150, 64, 16)):
        svg.circle(cx, cy, r, "#ffffff", None)
    svg.rect(38, 60, 128, 22, "#ffffff", None, rx=11)
    svg.path("M44,80 L162,80", None, "#d6e6ee", 3)
    # three gulls in a line from the cloud towards the sun
    for gx, gy in ((110, 112), (150, 100), (222, 132)):
        svg.path("M%d,%d Q%d,%d %d,%d Q%d,%d %d,%d" % (gx - 20, gy, gx - 10, gy - 10, gx, gy, gx + 10, gy - 10, gx + 20, gy),
                 None, "#3a3a3a", 3)
    # sea, and a far headland sitting on the horizon across tiles 4 and 5
    svg.rect(0, horizon, 384, 384 - horizon, svg.grad("#2f7fae", "#1a4a6e", "down"), None)
    svg.path("M-4,%d Q40,%d 96,%d Q130,%d 150,%d Z" % (horizon, horizon - 26, horizon - 22, horizon - 8, horizon),
             "#6f9a7a", "#4a6e58", 2)
    for i, y in enumerate(range(horizon + 30, 384, 34)):
        d = "M0,%d" % y
        for x in range(0, 384, 48):
            d += " Q%d,%d %d,%d" % (x + 24, y - 12 if (i + x // 48) % 2 else y + 4, x + 48, y)
        svg.path(d, None, "#bfe3f2", 3, opacity=0.7)
    # the ship: its stays from the masthead to the bow and the stern, the mast in the middle
    # column, the sails either side, the hull across the bottom two rows
    mx, my = MAST_TOP
    svg.line(mx, my, 42, 252, "#3a2a1a", 2.5)
    svg.line(mx, my, 342, 252, "#3a2a1a", 2.5)
    svg.rect(187, 40, 10, 222, svg.grad("#8e5a30", "#5a3418", "right"), OUTLINE, 2)
    svg.poly([(197, 36), (226, 44), (197, 52)], "#c9473c", OUTLINE, 2)          # pennant
    svg.poly([(182, 62), (182, 230), (66, 230)], svg.grad("#fffaf0", "#d8ccb0"), OUTLINE, 2.5)   # fore sail
    svg.poly([(202, 70), (202, 236), (318, 236), (292, 150)], svg.grad("#fffaf0", "#d8ccb0"), OUTLINE, 2.5)  # main sail
    for y in (124, 176):           # the sails' seams run on across the tiles
        svg.line(182 - (y - 62) * 116 / 168.0 + 6, y, 178, y, "#b8ab8c", 1.5)
        right = 202 + 90 * (y - 70) / 80.0 if y < 150 else 292 + 26 * (y - 150) / 86.0
        svg.line(206, y, right - 6, y, "#b8ab8c", 1.5)
    svg.line(202, 236, 318, 236, OUTLINE, 3)
    svg.path("M40,250 L344,250 L306,318 L82,318 Z", svg.grad("#a0622e", "#5a3418", "down"), OUTLINE, 3)
    svg.line(52, 266, 334, 266, "#e6c46a", 4)
    for x in (120, 170, 220, 270):
        svg.circle(x, 290, 8, "#2a170b", "#e6c46a", 2)
    svg.path("M60,322 Q120,336 190,324 Q260,312 330,326", None, "#ffffff", 4, opacity=0.8)
    svg.end()


def draw_piece(svg, k, size=PIECE):
    col, row = (k - 1) % 3, (k - 1) // 3
    svg.begin("translate(%s,%s)" % (-col * size, -row * size))
    draw_picture(svg, size * 3)
    svg.end()
    # a tile's bevel: lit top and left, shaded bottom and right
    svg.rect(1, 1, size - 2, size - 2, None, OUTLINE, 2)
    svg.line(3, 3, size - 3, 3, "#ffffff", 2, opacity=0.5)
    svg.line(3, 3, 3, size - 3, "#ffffff", 2, opacity=0.4)
    svg.line(3, size - 3, size - 3, size - 3, "#000000", 2, opacity=0.3)
    svg.line(size - 3, 3, size - 3, size - 3, "#000000", 2, opacity=0.3)


def draw_whole(svg, x, y, size):
    svg.begin("translate(%s,%s)" % (x, y))
    draw_picture(svg, size)
    svg.rect(0, 0, size, size, None, OUTLINE, 2)
    svg.end()


SCRAMBLE = [6, 9, 2, 7, 1, 4, 3, 8, 5]   # how the box looks from afar while its puzzle is unsolved


def draw_scrambled(svg, x, y, tile, gap):
    """The nine pieces out of order (the box from afar): the picture is drawn once and each
    tile shows its part of it through a clip."""
    from kit.svg import Svg
    picture = Svg(SIZE, SIZE)
    picture.ids = svg.ids          # its gradients' ids follow the host picture's own
    draw_picture(picture, SIZE)
    svg.ids = picture.ids
    pid = svg._id("ship")
    svg.defs.extend(picture.defs)
    svg.defs.append('<g id="%s">%s</g>' % (pid, "".join(picture.stack[0])))
    for pos, k in enumerate(SCRAMBLE):
        col, row = pos % 3, pos // 3
        kc, kr = (k - 1) % 3, (k - 1) // 3
        tx, ty = x + col * (tile + gap), y + row * (tile + gap)
        svg.begin("translate(%s,%s) scale(%s)" % (tx, ty, tile / float(PIECE)))
        L.clip(svg, L.rect_d(0, 0, PIECE, PIECE))
        svg._add('<use href="#%s" transform="translate(%d,%d)"/>' % (pid, -kc * PIECE, -kr * PIECE))
        svg.end()
        svg.rect(1, 1, PIECE - 2, PIECE - 2, None, OUTLINE, 2)
        svg.end()
