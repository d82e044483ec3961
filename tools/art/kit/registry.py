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


def hit_child(prefix, name, w, h, x=0, y=0, **extra):
    """A child that only takes touches: a w x h rectangle centred at (x, y). Its symbol,
    PREFIXHit_WxH, serves every touch area of that size in the room."""
    sym = symbol("%sHit_%dx%d" % (prefix, w, h), {"hit": [-w / 2.0, -h / 2.0, w, h]})
    d = {"name": name, "symbol": sym, "x": round(x, 2), "y": round(y, 2)}
    d.update(extra)
    return d


def look_states(looks, art_of):
    """The states of an element whose state k looks like looks[k-1] (an icon mirroring its
    panel's steps): art_of(look) -> (art id, at); a run of states that look alike is one
    state entry with a count."""
    arts = {}
    states = []
    for look in looks:
        if look not in arts:
            arts[look] = art_of(look)
        art, at = arts[look]
        if states and states[-1]["art"] == art:
            states[-1]["count"] = states[-1].get("count", 1) + 1
        else:
            states.append({"art": art, "at": at})
    return states
