"""Where a room's art generator collects its pictures and symbols before writing them.
Each generator runs in its own process and names its art folder once: registry.PREFIX."""
from kit.svg import Svg

PREFIX = ""    # the art folder below assets/art, with a slash: "level2/"
ART = {}       # id (without the prefix) -> Svg
SYMBOLS = {}   # symbol name -> symbol dict (docs/assets.md)


def picture(name, width, height, draw, *args, **kwargs):
    """Draws a picture of width x height with draw(svg, *args) and records it; returns its art id."""
    if name not in ART:
        svg = Svg(width, height)
        draw(svg, *args, **kwargs)
        ART[name] = svg
    return PREFIX + name


def centred(name, width, height, draw, *args, **kwargs):
    """A picture whose drawing is centred on (0, 0): returns (art id, "at" offset)."""
    def wrapped(svg):
        svg.begin("translate(%s,%s)" % (width / 2, height / 2))
        draw(svg, *args, **kwargs)
        svg.end()
    return picture(name, width, height, wrapped), [-width / 2, -height / 2]


def symbol(name, definition):
    if name in SYMBOLS and SYMBOLS[name] != definition:
        raise ValueError("symbol %s defined twice differently" % name)
    SYMBOLS[name] = definition
    return name


def hit_symbol(name, x, y, w, h):
    """An invisible touch area (hotspots, links, use targets): local rectangle x, y, w, h."""
    return symbol(name, {"hit": [x, y, w, h]})
