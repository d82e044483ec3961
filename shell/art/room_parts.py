"""What the rooms' tile pictures share: the room drawn in its own units (a square 700 wide, the
height of a room's view, shrunk onto the 300 x 300 picture), walls with their print, floors of
boards or tiles running to the back wall, panelled doors and shelves of books."""
from kit import depth
from kit.svg import darken, lighten

from pen import C, P, R

SPAN = 700  # room units across the picture, as tall as a room's view


def begin_room(s):
    s.begin("scale(%s)" % round(300.0 / SPAN, 6))


def end_room(s):
    s.end()


def band(s, y0, y1, colour, *prints, light=0.08):
    """A strip of wall across the picture, lit from above, with each print laid over it."""
    R(s, 0, y0, SPAN, y1 - y0, s.grad(lighten(colour, light), darken(colour, light), "down"))
    for paint in prints:
        R(s, 0, y0, SPAN, y1 - y0, paint)


def trim(s, y0, y1, colour, out):
    """A rail, a skirting or a cornice: a lit moulding with the shade it casts below."""
    R(s, 0, y1, SPAN, 8, depth.alpha_linear(s, depth.SHADE, 0.3, 0, "down"))
    R(s, -4, y0, SPAN + 8, y1 - y0, s.grad(lighten(colour, 0.25), darken(colour, 0.18), "down"), stroke=out, sw=1.5)


def floor(s, top, colour, line, vanish_x=350, step=70, spread=1.9, cross=0, opacity=0.7):
    """Boards (or tiles, with `cross` rows) running from the viewer to the back wall at `top`."""
    R(s, 0, top, SPAN, SPAN - top, s.grad(darken(colour, 0.1), lighten(colour, 0.06), "down"))
    d = []
    for k in range(-6, SPAN // step + 7):
        x = k * step
        d.append("M%s,%s L%s,%s" % (x, top, round(vanish_x + (x - vanish_x) * spread), SPAN))
    y, gap = top, 16.0
    for _ in range(cross):
        y += gap
        gap *= 1.45
        d.append("M0,%s H%s" % (round(y), SPAN))
    P(s, " ".join(d), None, stroke=line, sw=2, opacity=opacity)
    R(s, 0, top, SPAN, 26, depth.alpha_linear(s, depth.SHADE, 0.45, 0, "down"))


def door(s, x, y, w, h, colour, out, panels=((0.14, 0.06, 0.72, 0.36), (0.14, 0.5, 0.72, 0.44)), rx=3):
    """A door leaf with its sunk panels (each (x, y, w, h) as shares of the leaf), lit from the
    top left."""
    depth.cast_shadow(s, x, y, w, h, 0.35)
    R(s, x, y, w, h, s.grad(lighten(colour, 0.14), darken(colour, 0.14)), stroke=out, sw=3, rx=rx)
    for px, py, pw, ph in panels:
        panel(s, x + px * w, y + py * h, pw * w, ph * h, colour, out)


def panel(s, x, y, w, h, colour, out, sw=1.5):
    """A sunk panel: shaded along its top and left edges, lit along the others."""
    R(s, x, y, w, h, s.grad(darken(colour, 0.08), lighten(colour, 0.04)), stroke=darken(out, 0.1), sw=sw, rx=2)
    P(s, "M%s,%s H%s V%s" % (x + 2, y + h - 2, x + w - 2, y + 2), None, stroke=lighten(colour, 0.35), sw=2, opacity=0.7)


def knob(s, cx, cy, r, out, colour="#d7ab45"):
    C(s, cx, cy, r, s.radial(lighten(colour, 0.45), darken(colour, 0.35), 0.35, 0.3, 0.8), stroke=out, sw=1.5)


def books(s, x, y, w, h, colours, out, seed=0):
    """A shelf's row of books standing from its floor (x, y + h), of varied widths and heights."""
    bx, i = x, seed
    while bx < x + w - 6:
        bw = 12 + (i * 7) % 11
        bh = h * (0.72 + ((i * 5) % 7) * 0.04)
        bw = min(bw, x + w - bx)
        c = colours[i % len(colours)]
        R(s, bx, y + h - bh, bw, bh, s.grad(lighten(c, 0.22), darken(c, 0.2), "right"), stroke=out, sw=1)
        bx += bw
        i += 1
