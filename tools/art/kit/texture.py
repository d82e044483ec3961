"""Subtle surface textures as small SVG patterns laid over a surface's own paint: plaster
speckle, wood grain and woven cloth. A pattern is defined once per picture and tiles in the
user units of the place it is used (scaled groups scale it with them)."""
from kit.svg import fmt, hex_to_rgb


class _Random:
    """A tiny deterministic generator, so that the same picture is written every run."""

    def __init__(self, seed):
        self.state = (seed * 2654435761 + 12345) & 0xFFFFFFFF

    def next(self):
        self.state = (self.state * 1103515245 + 12345) & 0x7FFFFFFF
        return self.state / float(0x7FFFFFFF)


def _pattern(svg, w, h, body):
    pid = svg._id("p")
    svg.defs.append('<pattern id="%s" width="%s" height="%s" patternUnits="userSpaceOnUse">%s</pattern>'
                    % (pid, fmt(w), fmt(h), body))
    return "url(#%s)" % pid


def noise(svg, opacity=0.14, frequency=0.8, octaves=2, seed=3, colour="#000000", tile=160, under=None):
    """A fine mottled texture (plaster, paper, felt, velvet, floorboards): flecks of fractal
    noise, as a paint to lay over a surface. frequency is one number, or (x, y) for a direction
    ((0.006, 0.22) runs along x, like wood). The noise is a filter, made once for a seamless tile
    of `tile` units (or (w, h)) that the pattern repeats; keep it to large pictures drawn at one
    size (backgrounds, panels), since a browser works a filter out again at every new size.
    under(svg) may paint a motif into the same tile, beneath the noise (a wallpaper's print)."""
    fx, fy = frequency if isinstance(frequency, tuple) else (frequency, frequency)
    tw, th = tile if isinstance(tile, tuple) else (tile, tile)
    r, g, b = (fmt(c / 255.0) for c in hex_to_rgb(colour))
    fid = svg._shared("f", '<filter id="%%s" x="0" y="0" width="1" height="1" color-interpolation-filters="sRGB">'
                           '<feTurbulence type="fractalNoise" baseFrequency="%s %s" numOctaves="%d" seed="%d" '
                           'stitchTiles="stitch"/><feColorMatrix type="matrix" values="0 0 0 0 %s 0 0 0 0 %s 0 0 0 0 %s '
                           '%s 0 0 0 %s"/></filter>'
                      % (fmt(fx), fmt(fy), octaves, seed, r, g, b, fmt(2 * opacity), fmt(-0.8 * opacity)))
    motif = svg.capture(under) if under else ""
    return _pattern(svg, tw, th, motif + '<rect width="%s" height="%s" filter="%s"/>' % (fmt(tw), fmt(th), fid))


def speckle(svg, dark="#000000", light="#ffffff", opacity=0.06, size=64, count=26, seed=1):
    """Plaster or paint: a scatter of faint dark and light flecks."""
    rnd = _Random(seed)
    dots = []
    for i in range(count):
        x, y = rnd.next() * size, rnd.next() * size
        r = 0.6 + rnd.next() * 1.6
        dots.append('<circle cx="%s" cy="%s" r="%s" fill="%s" opacity="%s"/>'
                    % (fmt(x), fmt(y), fmt(r), dark if i % 2 else light, fmt(opacity * (0.6 + rnd.next()))))
    return _pattern(svg, size, size, "".join(dots))


def grain(svg, colour="#000000", opacity=0.12, w=220, h=36, seed=1, vertical=False):
    """Wood: long, gently wavy grain lines (vertical for boards standing upright)."""
    rnd = _Random(seed)
    lines = []
    for i in range(3):
        y = h * (i + 0.3 + rnd.next() * 0.4) / 3.0
        a = 1.5 + rnd.next() * 2.5
        d = "M0,%s C%s,%s %s,%s %s,%s S%s,%s %s,%s" % (
            fmt(y), fmt(w * 0.2), fmt(y - a), fmt(w * 0.3), fmt(y + a), fmt(w * 0.5), fmt(y),
            fmt(w * 0.85), fmt(y - a), fmt(w), fmt(y))
        lines.append('<path d="%s" fill="none" stroke="%s" stroke-width="%s" opacity="%s"/>'
                     % (d, colour, fmt(0.8 + rnd.next() * 0.9), fmt(opacity * (0.6 + rnd.next() * 0.6))))
    body = "".join(lines)
    if vertical:
        body = '<g transform="rotate(90) translate(0,%s)">%s</g>' % (fmt(-h), body)
        return _pattern(svg, h, w, body)
    return _pattern(svg, w, h, body)


def weave(svg, colour="#000000", opacity=0.1, size=6):
    """Woven cloth: a fine cross-hatch of threads."""
    s = fmt(size)
    half = fmt(size / 2.0)
    body = ('<path d="M0,%s L%s,%s M%s,0 L%s,%s" stroke="%s" stroke-width="1" opacity="%s"/>'
            % (half, s, half, half, half, s, colour, fmt(opacity)))
    return _pattern(svg, size, size, body)


def lay(svg, x, y, w, h, paint, rx=0):
    """Lays a texture over a rectangle that is already painted."""
    svg.rect(x, y, w, h, paint, None, rx=rx)


def lay_poly(svg, points, paint):
    """Lays a texture over a polygon that is already painted."""
    svg.poly(points, paint, None)


def lay_path(svg, d, paint):
    """Lays a texture over a path (SVG path data) that is already painted."""
    svg.path(d, paint, None)
