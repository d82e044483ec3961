"""The shell's one look, drawn the same on every screen: raised coral buttons (pills and
discs) with a side, a soft shadow, a rim of light and a sheen that fades before the label;
cream paper panels in a gold frame; night-blue felt panels; ribbons for headings; inset plates
for figures. Every shape here is centred on (0, 0), so that symbols place it by its centre."""
from kit import depth, texture
from kit.svg import darken, lighten
from palette import (BRASS, BUTTON, CREAM, CREAM_DARK, CREAM_LIGHT, GOLD, GOLD_DARK, GOLD_LIGHT, INK, NIGHT,
                     NIGHT_DARK, NIGHT_LIGHT, SHADOW, WHITE)

LIP = 7          # how far a button's side shows under its face
MARGIN = 12      # room around a button's picture for its shadow
FACE_DY = -LIP / 2  # the centre of a button's face, where its label or glyph sits


def face_fill(s, finish):
    return s.grad(None, None, "down", stops=[(0, finish.light), (0.5, finish.mid), (1, finish.dark)])


def rim_light(s):
    return s.grad(None, None, "down", stops=[(0, WHITE, 0.75), (0.45, WHITE, 0.1), (1, WHITE, 0)])


def pill(s, w, h, finish=BUTTON):
    """A raised pill w x h, its side included."""
    face_h = h - LIP
    r = face_h / 2
    x, y = -w / 2, -h / 2
    depth.soft_shadow(s, lambda v, f, st, sw: v.rect(x, y, w, h, f, stroke=st, sw=sw, rx=r), dx=2, dy=4, spread=5, opacity=0.5)
    s.rect(x, y + LIP, w, face_h, s.grad(finish.lip, darken(finish.lip, 0.35), "down"), stroke=finish.outline, sw=2.5, rx=r)
    s.rect(x, y, w, face_h, face_fill(s, finish), stroke=finish.outline, sw=2.5, rx=r)
    s.rect(x + 2.5, y + 2.5, w - 5, face_h - 5, None, stroke=rim_light(s), sw=2, rx=r - 2.5)
    depth.highlight(s, x + r * 0.5, y + 4, w - r, face_h * 0.42, rx=face_h * 0.21, opacity=0.42)


def disc(s, r, finish=BUTTON):
    """A raised round button of radius r."""
    depth.soft_shadow(s, lambda v, f, st, sw: v.circle(0, LIP / 2, r, f, stroke=st, sw=sw), dx=2, dy=3, spread=4.5, opacity=0.5)
    s.circle(0, LIP / 2, r, s.grad(finish.lip, darken(finish.lip, 0.35), "down"), stroke=finish.outline, sw=2.5)
    s.circle(0, FACE_DY, r, face_fill(s, finish), stroke=finish.outline, sw=2.5)
    s.circle(0, FACE_DY, r - 2.5, None, stroke=rim_light(s), sw=2)
    fill = s.grad(None, None, "down", stops=[(0, WHITE, 0.5), (1, WHITE, 0)])
    s.ellipse(-r * 0.12, FACE_DY - r * 0.48, r * 0.62, r * 0.36, fill, stroke=None)


def glyph(s, draw, finish=BUTTON, dx=0, dy=FACE_DY, scale=1.0):
    """An icon embossed on a button: draw(s, fill) paints it centred on (0, 0); its shade
    falls down and to the right."""
    for off, colour, opacity in ((1.5, finish.glyph_shade, 0.6), (0, finish.glyph, None)):
        s.begin("translate(%s,%s) scale(%s)" % (dx + off * 0.7, dy + off, scale), opacity)
        draw(s, colour)
        s.end()


def socket(s, cx, cy, r, finish=BUTTON):
    """A round recess in a button's face that holds an icon."""
    s.circle(cx, cy, r, darken(finish.dark, 0.2), stroke=None)
    depth.inner_shadow(s, lambda v, f, st, sw: v.circle(cx, cy, r, f, stroke=st, sw=sw),
                       dx=1.5, dy=3, width=8.5, opacity=0.6)
    s.circle(cx, cy, r, None, stroke=s.grad(None, None, "down", stops=[(0, finish.outline, 0.8), (1, finish.light, 0.9)]), sw=2)


def _frame(s, w, h, r, rim, face, face_edge, inset):
    x, y = -w / 2, -h / 2
    depth.soft_shadow(s, lambda v, f, st, sw: v.rect(x, y, w, h, f, stroke=st, sw=sw, rx=r), dx=4, dy=8, spread=12,
                      opacity=0.55, steps=4)
    s.rect(x, y, w, h, rim, stroke=INK, sw=3, rx=r)
    s.rect(x + 3, y + 3, w - 6, h - 6, None,
           stroke=s.grad(None, None, "diag", stops=[(0, WHITE, 0.7), (0.5, WHITE, 0), (1, SHADOW, 0.35)]), sw=2.5, rx=r - 3)
    fx, fy, fw, fh, fr = x + inset, y + inset, w - 2 * inset, h - 2 * inset, max(4, r - inset)
    shape = lambda v, f: v.rect(fx, fy, fw, fh, f, stroke=None, rx=fr)
    s.rect(fx, fy, fw, fh, face, stroke=face_edge, sw=2, rx=fr)
    return fx, fy, fw, fh, fr, shape


def _studs(s, w, h, inset):
    for cx in (-w / 2 + inset, w / 2 - inset):
        for cy in (-h / 2 + inset, h / 2 - inset):
            s.circle(cx + 0.8, cy + 1.5, 5.5, SHADOW, stroke=None, opacity=0.35)
            s.circle(cx, cy, 5.5, s.radial(GOLD_LIGHT, GOLD_DARK, 0.35, 0.3, 0.8), stroke=darken(GOLD_DARK, 0.3), sw=1.2)


def _panel(s, w, h, r, inset, top, bottom, edge, grain, grain_size, corners, corner_opacity, shade):
    fx, fy, fw, fh, fr, shape = _frame(s, w, h, r, s.grad(None, None, "diag", stops=BRASS), s.grad(top, bottom, "down"),
                                       edge, inset)
    shape(s, texture.noise(s, opacity=grain, frequency=grain_size))
    s.rect(fx, fy, fw, fh, s.radial(None, None, 0.5, 0.45, 0.75, stops=[(0, corners, 0), (0.58, corners, 0),
                                                                       (1, corners, corner_opacity)]), stroke=None, rx=fr)
    depth.inner_shadow(s, lambda v, f, st, sw: v.rect(fx, fy, fw, fh, f, stroke=st, sw=sw, rx=fr),
                       dx=2, dy=4, width=15, opacity=shade)
    _studs(s, w, h, inset / 2 + 0.5)
    return fx, fy, fw, fh, fr


def paper_panel(s, w, h, r=30, inset=13):
    """A cream paper panel in a gold frame: the options panel, the dialogs."""
    fx, fy, fw, fh, fr = _panel(s, w, h, r, inset, CREAM_LIGHT, CREAM, darken(GOLD_DARK, 0.25), 0.09, 0.85, CREAM_DARK, 0.45, 0.3)
    s.rect(fx + 11, fy + 11, fw - 22, fh - 22, None, stroke=GOLD, sw=2, rx=max(3, fr - 7), opacity=0.75)


def felt_panel(s, w, h, r=30, inset=13):
    """A night-blue felt panel in a gold frame: the more-games panel, the language list."""
    _panel(s, w, h, r, inset, NIGHT_LIGHT, NIGHT, darken(GOLD_DARK, 0.35), 0.22, 1.1, NIGHT_DARK, 0.6, 0.55)


def gold_well(s, x, y, w, h, r, face, rim=7, shade=0.3):
    """A raised gold rim around a recessed face (a check box, the language box), with the
    shadow it casts."""
    depth.soft_shadow(s, lambda v, f, st, sw: v.rect(x, y, w, h, f, stroke=st, sw=sw, rx=r), dx=2, dy=4, spread=5, opacity=0.5)
    s.rect(x, y, w, h, s.grad(None, None, "diag", stops=BRASS), stroke=INK, sw=2.5, rx=r)
    fx, fy, fw, fh, fr = x + rim, y + rim, w - 2 * rim, h - 2 * rim, max(2, r - rim + 2)
    s.rect(fx, fy, fw, fh, face, stroke=darken(GOLD_DARK, 0.3), sw=1.5, rx=fr)
    depth.inner_shadow(s, lambda v, f, st, sw: v.rect(fx, fy, fw, fh, f, stroke=st, sw=sw, rx=fr),
                       dx=2, dy=3, width=9.5, opacity=shade)


def ribbon(s, w, h, light="#d9503f", mid="#b8372d", dark="#7e1f18"):
    """A heading ribbon w x h with folded tails behind its ends."""
    x, y = -w / 2, -h / 2
    tail, drop = h * 0.95, h * 0.28
    for side in (-1, 1):
        ex = side * w / 2
        inner = ex - side * tail * 0.35
        outer = ex + side * tail * 0.75
        notch = ex + side * tail * 0.4
        pts = [(inner, y + drop), (outer, y + drop), (notch, drop), (outer, y + h + drop), (inner, y + h + drop)]
        depth.soft_shadow(s, lambda v, f, st, sw, p=pts: v.poly(p, f, stroke=st, sw=sw), dx=2, dy=4, spread=5, opacity=0.45)
        s.poly(pts, s.grad(mid, dark, "down"), stroke=INK, sw=2.5)
        fold = [(ex, y + h), (ex - side * tail * 0.35, y + h + drop), (ex - side * tail * 0.35, y + h)]
        s.poly(fold, darken(dark, 0.45), stroke=INK, sw=2)
    depth.soft_shadow(s, lambda v, f, st, sw: v.rect(x, y, w, h, f, stroke=st, sw=sw, rx=6), dx=3, dy=6, spread=7, opacity=0.5)
    s.rect(x, y, w, h, s.grad(None, None, "down", stops=[(0, light), (0.5, mid), (1, dark)]), stroke=INK, sw=3, rx=6)
    for yy in (y + 9, y + h - 9):
        s.line(x + 14, yy, x + w - 14, yy, stroke=GOLD, sw=2.5, opacity=0.85)
    depth.highlight(s, x + 6, y + 3, w - 12, h * 0.38, rx=4, opacity=0.3)


def plate(s, w, h, r=None):
    """An inset night-blue plate with a gold rim, for figures (scores, times)."""
    r = h / 2 if r is None else r
    x, y = -w / 2, -h / 2
    s.rect(x, y, w, h, s.grad(None, None, "diag", stops=BRASS), stroke=INK, sw=2.5, rx=r)
    s.rect(x + 5, y + 5, w - 10, h - 10, s.grad(NIGHT_DARK, NIGHT, "down"), stroke=darken(GOLD_DARK, 0.3), sw=1.5, rx=r - 5)
    depth.inner_shadow(s, lambda v, f, st, sw: v.rect(x + 5, y + 5, w - 10, h - 10, f, stroke=st, sw=sw, rx=r - 5),
                       dx=2, dy=4, width=14, opacity=0.7)
    s.ellipse(0, y + h - 12, w * 0.35, 5, lighten(NIGHT_LIGHT, 0.2), stroke=None, opacity=0.25)
