"""The 33 language flags, 60 x 40 each, simplified (no words, no fine emblems): the language
picker and the rate button's badge show them."""
import math

from kit.registry import picture

from glyphs import star_points
from palette import INK, WHITE
from pen import C, P, PL, R


def stripes_h(s, colours, weights=None):
    weights = weights or [1] * len(colours)
    total = float(sum(weights))
    y = 0
    for c, w in zip(colours, weights):
        h = 40 * w / total
        R(s, 0, y, 60, h + 0.3, c)
        y += h


def stripes_v(s, colours):
    w = 60.0 / len(colours)
    for i, c in enumerate(colours):
        R(s, i * w, 0, w + 0.3, 40, c)


def nordic(s, field, cross, inner=None):
    R(s, 0, 0, 60, 40, field)
    R(s, 18, 0, 9, 40, cross)
    R(s, 0, 15.5, 60, 9, cross)
    if inner:
        R(s, 20.5, 0, 4, 40, inner)
        R(s, 0, 18, 60, 4, inner)


def crescent(s, cx, cy, r, fill, bg):
    C(s, cx, cy, r, fill)
    C(s, cx + r * 0.3, cy, r * 0.8, bg)


FLAGS = {}


def flags():
    def f(code):
        def deco(fn):
            FLAGS[code] = fn
            return fn
        return deco

    @f("en")
    def _(s):
        R(s, 0, 0, 60, 40, "#1f3f8f")
        P(s, "M0 0 L60 40 M60 0 L0 40", "none", stroke=WHITE, sw=8)
        P(s, "M0 0 L60 40 M60 0 L0 40", "none", stroke="#c8102e", sw=3)
        R(s, 24, 0, 12, 40, WHITE)
        R(s, 0, 14, 60, 12, WHITE)
        R(s, 26.5, 0, 7, 40, "#c8102e")
        R(s, 0, 16.5, 60, 7, "#c8102e")

    @f("pt")
    def _(s):
        R(s, 0, 0, 24, 40, "#046a38")
        R(s, 24, 0, 36, 40, "#da291c")
        C(s, 24, 20, 8, "#ffe900", stroke="#8a6d00", sw=1)
        R(s, 20.5, 15.5, 7, 9, WHITE, stroke="#da291c", sw=1.2, rx=2)

    @f("ru")
    def _(s):
        stripes_h(s, [WHITE, "#0039a6", "#d52b1e"])

    @f("ro")
    def _(s):
        stripes_v(s, ["#002b7f", "#fcd116", "#ce1126"])

    @f("rm")
    def _(s):
        stripes_h(s, ["#000000", "#dd0000", "#ffce00"])

    @f("it")
    def _(s):
        stripes_v(s, ["#009246", WHITE, "#ce2b37"])

    @f("jb")
    def _(s):
        R(s, 0, 0, 60, 40, WHITE)
        C(s, 30, 20, 11, "#bc002d")

    @f("fr")
    def _(s):
        stripes_v(s, ["#0055a4", WHITE, "#ef4135"])

    @f("ch")
    def _(s):
        R(s, 0, 0, 60, 40, "#de2910")
        PL(s, star_points(11, 11, 7, 2.8), "#ffde00")
        for x, y in ((21, 4), (24, 8), (24, 14), (21, 18)):
            PL(s, star_points(x, y, 2.2, 0.9), "#ffde00")

    @f("ar")
    def _(s):
        R(s, 0, 0, 60, 40, "#006c35")
        R(s, 12, 25, 36, 3, WHITE)
        R(s, 44, 22, 3, 9, WHITE)
        P(s, "M14 13 Q22 8 30 13 Q38 18 46 13", "none", stroke=WHITE, sw=2.2)

    @f("in")
    def _(s):
        stripes_h(s, ["#ce1126", WHITE])

    @f("sp")
    def _(s):
        stripes_h(s, ["#aa151b", "#f1bf00", "#aa151b"], [1, 2, 1])
        R(s, 12, 15, 8, 10, "#aa151b", stroke="#7a5b00", sw=1, rx=1.5)

    @f("hi")
    def _(s):
        stripes_h(s, ["#ff9933", WHITE, "#138808"])
        C(s, 30, 20, 5.2, "none", stroke="#000080", sw=1.2)
        for i in range(12):
            a = math.radians(i * 30)
            P(s, "M30 20 L%g %g" % (30 + 5 * math.cos(a), 20 + 5 * math.sin(a)), "none", stroke="#000080", sw=0.6)

    @f("ne")
    def _(s):
        stripes_h(s, ["#ae1c28", WHITE, "#21468b"])

    @f("ko")
    def _(s):
        R(s, 0, 0, 60, 40, WHITE)
        P(s, "M20 20 A10 10 0 0 1 40 20 A5 5 0 0 1 30 20 A5 5 0 0 0 20 20 Z", "#cd2e3a")
        P(s, "M20 20 A10 10 0 0 0 40 20 A5 5 0 0 0 30 20 A5 5 0 0 1 20 20 Z", "#0047a0")
        for x, y in ((8, 8), (52, 8), (8, 32), (52, 32)):
            R(s, x - 4, y - 3, 8, 6, "#000000", rx=1)

    @f("cz")
    def _(s):
        stripes_h(s, [WHITE, "#d7141a"])
        PL(s, [(0, 0), (28, 20), (0, 40)], "#11457e")

    @f("po")
    def _(s):
        stripes_h(s, [WHITE, "#dc143c"])

    @f("sv")
    def _(s):
        nordic(s, "#006aa7", "#fecc00")

    @f("da")
    def _(s):
        nordic(s, "#c60c30", WHITE)

    @f("he")
    def _(s):
        R(s, 0, 0, 60, 40, WHITE)
        R(s, 0, 4, 60, 5, "#0038b8")
        R(s, 0, 31, 60, 5, "#0038b8")
        PL(s, [(30, 12), (37, 24), (23, 24)], "none", stroke="#0038b8", sw=1.6)
        PL(s, [(30, 28), (23, 16), (37, 16)], "none", stroke="#0038b8", sw=1.6)

    @f("tr")
    def _(s):
        R(s, 0, 0, 60, 40, "#e30a17")
        crescent(s, 22, 20, 10, WHITE, "#e30a17")
        PL(s, star_points(35, 20, 5, 2, rot=180), WHITE)

    @f("vi")
    def _(s):
        R(s, 0, 0, 60, 40, "#da251d")
        PL(s, star_points(30, 21, 11, 4.3), "#ffcd00")

    @f("ea")
    def _(s):
        stripes_h(s, ["#0072ce", "#000000", WHITE])

    @f("fp")
    def _(s):
        stripes_h(s, ["#0038a8", "#ce1126"])
        PL(s, [(0, 0), (30, 20), (0, 40)], WHITE)
        C(s, 10, 20, 4, "#fcd116")
        for x, y in ((4, 6), (4, 34), (22, 20)):
            PL(s, star_points(x, y, 2.2, 0.9), "#fcd116")

    @f("gk")
    def _(s):
        stripes_h(s, ["#0d5eaf", WHITE] * 4 + ["#0d5eaf"])
        R(s, 0, 0, 22, 22.3, "#0d5eaf")
        R(s, 8.5, 0, 5, 22.3, WHITE)
        R(s, 0, 8.7, 22, 5, WHITE)

    @f("kh")
    def _(s):
        stripes_h(s, ["#ed2024", WHITE, "#278e43"])
        PL(s, star_points(30, 20, 7, 3.5, n=11), "#febd11")

    @f("la")
    def _(s):
        stripes_h(s, ["#9e3039", WHITE, "#9e3039"], [2, 1, 2])

    @f("my")
    def _(s):
        stripes_h(s, ["#cc0001", WHITE] * 4 + ["#cc0001"])
        R(s, 0, 0, 30, 22.3, "#010066")
        crescent(s, 11, 11, 7, "#ffcc00", "#010066")
        PL(s, star_points(21, 11, 5, 2, n=7), "#ffcc00")

    @f("pn")
    def _(s):
        stripes_h(s, ["#239f40", WHITE, "#da0000"])
        C(s, 30, 20, 4, "none", stroke="#da0000", sw=1.6)

    @f("sa")
    def _(s):
        stripes_h(s, ["#c6363c", "#0c4076", WHITE])
        R(s, 14, 9, 11, 15, "#c6363c", stroke="#edb92e", sw=1.2, rx=3)

    @f("sk")
    def _(s):
        stripes_h(s, [WHITE, "#0b4ea2", "#ee1c25"])
        P(s, "M12 8 L28 8 L28 22 Q28 30 20 33 Q12 30 12 22 Z", "#ee1c25", stroke=WHITE, sw=1.5)
        R(s, 19, 12, 2.4, 14, WHITE)
        R(s, 15.5, 15, 9, 2.2, WHITE)

    @f("ti")
    def _(s):
        stripes_h(s, ["#a51931", WHITE, "#2d2a4a", WHITE, "#a51931"], [1, 1, 2, 1, 1])

    @f("un")
    def _(s):
        stripes_h(s, ["#0057b7", "#ffd700"])

    def framed(s, draw):
        draw(s)
        # the cloth catches the light at its top left
        R(s, 0, 0, 60, 40, s.grad(None, None, "diag", stops=[(0, WHITE, 0.28), (0.5, WHITE, 0), (1, INK, 0.22)]))
        R(s, 0.5, 0.5, 59, 39, None, stroke=INK, sw=1.5, rx=2)

    arts = {}
    for code, draw in FLAGS.items():
        arts[code] = picture("flags/flag_" + code, 60, 40, framed, draw)
    return arts


