"""The icons on the shell's buttons, each drawn in one colour centred on (0, 0) and about 44
units across, so that look.glyph can emboss it on any button."""
import math

from kit import glyphs as kit_glyphs


def star_points(cx, cy, r1, r2, n=5, rot=-90):
    """The kit's star, its inner radius given in units rather than as a share."""
    return kit_glyphs.star_points(cx, cy, r1, r2 / float(r1), n, rot)


def _circle_path(cx, cy, r):
    return "M%.2f,%.2f A%.2f,%.2f 0 1 0 %.2f,%.2f A%.2f,%.2f 0 1 0 %.2f,%.2f Z" % (
        cx + r, cy, r, r, cx - r, cy, r, r, cx + r, cy)


def gear(s, fill, teeth=8, outer=21, root=15.5, hole=6.5):
    pts = []
    step = 360.0 / teeth
    for i in range(teeth):
        a = i * step
        for r, da in ((root, -step * 0.34), (outer, -step * 0.19), (outer, step * 0.19), (root, step * 0.34)):
            t = math.radians(a + da)
            pts.append((r * math.cos(t), r * math.sin(t)))
    d = "M" + " L".join("%.2f,%.2f" % p for p in pts) + " Z " + _circle_path(0, 0, hole)
    s.path(d, fill, stroke=None, evenodd=True)


def cross(s, fill):
    s.path("M-12,-12 L12,12 M12,-12 L-12,12", None, stroke=fill, sw=8.5)


def chevron(s, fill, direction="right"):
    rot = {"right": 0, "down": 90, "left": 180, "up": 270}[direction]
    s.begin("rotate(%d)" % rot)
    s.path("M-7,-15 L8,0 L-7,15", None, stroke=fill, sw=10)
    s.end()


def play(s, fill):
    s.path("M-10,-16 Q-12,-17 -12,-13 L-12,13 Q-12,17 -10,16 L14,2 Q16,0 14,-2 Z", fill, stroke=fill, sw=3)


def bag(s, fill):
    s.path("M-9,-6 L-9,-11 Q-9,-20 0,-20 Q9,-20 9,-11 L9,-6", None, stroke=fill, sw=4)
    body = "M-17,-8 L17,-8 L15,18 Q15,21 12,21 L-12,21 Q-15,21 -15,18 Z"
    star = "M" + " L".join("%.2f,%.2f" % p for p in star_points(0, 7, 8.5, 3.6)) + " Z"
    s.path(body + " " + star, fill, stroke=None, evenodd=True)


def film(s, fill):
    outer = "M-20,-14 Q-20,-17 -17,-17 L17,-17 Q20,-17 20,-14 L20,14 Q20,17 17,17 L-17,17 Q-20,17 -20,14 Z"
    inner = "M-15,-12 L15,-12 L15,12 L-15,12 Z"
    s.path(outer + " " + inner, fill, stroke=None, evenodd=True)
    s.path("M-5,-7 L8,0 L-5,7 Z", fill, stroke=fill, sw=2.5)


def house(s, fill):
    s.path("M0,-19 L21,0 L15,0 L15,18 L-15,18 L-15,0 L-21,0 Z M-5,18 L-5,5 L5,5 L5,18 Z", fill, stroke=fill, sw=2,
           evenodd=True)


def grid(s, fill):
    for cx in (-9.5, 9.5):
        for cy in (-9.5, 9.5):
            s.rect(cx - 7.5, cy - 7.5, 15, 15, fill, stroke=None, rx=3.5)


def speaker(s, fill, on=True):
    s.path("M-19,-7 L-10,-7 L1,-17 L1,17 L-10,7 L-19,7 Z", fill, stroke=fill, sw=2.5)
    if on:
        s.path("M7,-8 Q12,0 7,8 M12,-15 Q22,0 12,15", None, stroke=fill, sw=4)
    else:
        s.path("M8,-8 L20,8 M20,-8 L8,8", None, stroke=fill, sw=4.5)


def cards(s, fill):
    for angle, dx in ((-16, -11), (0, 0), (16, 11)):
        s.begin("translate(%d,2) rotate(%d)" % (dx, angle))
        s.rect(-8.5, -14, 17, 28, fill, stroke=None, rx=3)
        s.end()


def tick(s, fill):
    s.path("M-14,1 L-4,11 L15,-11", None, stroke=fill, sw=9)


def replay(s, fill):
    s.path("M14,-11 A17,17 0 1 0 17,6", None, stroke=fill, sw=6)
    s.path("M5,-19 L21,-17 L17,-2 Z", fill, stroke=fill, sw=2.5)
