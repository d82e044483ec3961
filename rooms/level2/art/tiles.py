"""The picture of the box's tile puzzle: a sailing ship on the sea under the sun, cut 3 x 3.
Piece k (1 to 9, row by row) belongs on tile k."""
from kit import look as L
from kit.svg import OUTLINE

PIECE = 128      # a tile's picture, units
SIZE = PIECE * 3  # the whole picture


def draw_picture(svg, size=SIZE):
    """The whole ship picture in a square of `size`, top left at 0, 0."""
    u = size / 384.0
    svg.begin("scale(%s)" % u)
    horizon = 215
    svg.rect(0, 0, 384, horizon, svg.grad("#9fd0ea", "#e8f4f6", "down"), None)
    # sun, top right
    svg.circle(318, 62, 38, svg.radial("#fff4b8", "#f2b33a"), "#b8741e", 2.5)
    # clouds, top left
    for cx, cy, r in ((52, 58, 20), (78, 48, 26), (106, 60, 18)):
        svg.circle(cx, cy, r, "#ffffff", None)
    svg.rect(36, 58, 86, 20, "#ffffff", None, rx=10)
    # a gull
    svg.path("M238,110 Q248,100 258,110 Q268,100 278,110", None, "#3a3a3a", 3)
    # sea
    svg.rect(0, horizon, 384, 384 - horizon, svg.grad("#2f7fae", "#1a4a6e", "down"), None)
    for i, y in enumerate(range(horizon + 30, 384, 34)):
        d = "M0,%d" % y
        for x in range(0, 384, 48):
            d += " Q%d,%d %d,%d" % (x + 24, y - 12 if (i + x // 48) % 2 else y + 4, x + 48, y)
        svg.path(d, None, "#bfe3f2", 3, opacity=0.7)
    # the ship: hull across the bottom middle, mast in the middle column, sails either side
    svg.rect(187, 40, 10, 222, svg.grad("#8e5a30", "#5a3418", "right"), OUTLINE, 2)
    svg.poly([(197, 36), (240, 46), (197, 56)], "#c9473c", OUTLINE, 2)          # pennant
    svg.poly([(182, 62), (182, 230), (66, 230)], svg.grad("#fffaf0", "#d8ccb0"), OUTLINE, 2.5)   # fore sail
    svg.poly([(202, 70), (202, 236), (318, 236), (292, 150)], svg.grad("#fffaf0", "#d8ccb0"), OUTLINE, 2.5)  # main sail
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
