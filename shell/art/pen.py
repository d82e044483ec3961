"""Short drawing calls for the small flat pictures (flags, thumbnails) that are drawn without
outlines unless asked: the kit's shapes with no stroke by default."""


def R(s, x, y, w, h, fill, stroke=None, sw=2, rx=0, opacity=None):
    s.rect(x, y, w, h, fill, stroke=stroke, sw=sw, rx=rx, opacity=opacity)


def C(s, cx, cy, r, fill, stroke=None, sw=2, opacity=None):
    s.circle(cx, cy, r, fill, stroke=stroke, sw=sw, opacity=opacity)


def E(s, cx, cy, rx, ry, fill, stroke=None, sw=2, opacity=None):
    s.ellipse(cx, cy, rx, ry, fill, stroke=stroke, sw=sw, opacity=opacity)


def P(s, d, fill, stroke=None, sw=2, opacity=None):
    s.path(d, fill, stroke=stroke, sw=sw, opacity=opacity)


def PL(s, pts, fill, stroke=None, sw=2, opacity=None):
    s.poly(pts, fill, stroke=stroke, sw=sw, opacity=opacity)


def G(s, c1, c2, *towards):
    """A gradient from c1 at the top to c2 at the bottom; G(s, c1, c2, 0, 0, 1, 1) runs from
    the top left to the bottom right."""
    return s.grad(c1, c2, "diag" if towards == (0, 0, 1, 1) else "down")
