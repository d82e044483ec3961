"""Outlines as SVG path data, for the helpers that work on a shape (grain, clips, shadows,
gloss)."""
from kit.svg import fmt


def rect_d(x, y, w, h, rx=0):
    if not rx:
        return "M%s,%s h%s v%s h%s Z" % (fmt(x), fmt(y), fmt(w), fmt(h), fmt(-w))
    r = min(rx, w / 2, h / 2)
    return ("M%s,%s h%s a%s,%s 0 0 1 %s,%s v%s a%s,%s 0 0 1 %s,%s h%s a%s,%s 0 0 1 %s,%s v%s a%s,%s 0 0 1 %s,%s Z"
            % (fmt(x + r), fmt(y), fmt(w - 2 * r), fmt(r), fmt(r), fmt(r), fmt(r), fmt(h - 2 * r), fmt(r), fmt(r), fmt(-r), fmt(r),
               fmt(-(w - 2 * r)), fmt(r), fmt(r), fmt(-r), fmt(-r), fmt(-(h - 2 * r)), fmt(r), fmt(r), fmt(r), fmt(-r)))


def ellipse_d(cx, cy, rx, ry):
    return ("M%s,%s a%s,%s 0 1 0 %s,0 a%s,%s 0 1 0 %s,0 Z"
            % (fmt(cx - rx), fmt(cy), fmt(rx), fmt(ry), fmt(2 * rx), fmt(rx), fmt(ry), fmt(-2 * rx)))


def circle_d(cx, cy, r):
    return ellipse_d(cx, cy, r, r)


def poly_d(points):
    return "M" + " L".join("%s,%s" % (fmt(x), fmt(y)) for x, y in points) + " Z"

