"""Building blocks of the library's symbols: touch areas, pick-ups, the items' pictures and
simple picture symbols. Item pictures are drawn once and reused, scaled, by the pick-ups, the
icons on the bar and the copies in other views."""
import items
from kit.registry import centred, picture, symbol

ITEM_BOX = 110   # an item's picture is ITEM_BOX x ITEM_BOX units, centred


def item_art(n, state=1):
    return centred("item%d%s" % (n, "" if state == 1 else "_%d" % state), ITEM_BOX, ITEM_BOX, items.draw_item, n, state)


def item_symbol(n, state=1):
    """The item's picture alone, for copies and icons."""
    art, at = item_art(n, state)
    return symbol("Level5Item%d%s" % (n, "" if state == 1 else "_%d" % state), {"art": art, "at": at})


def pickup_symbol(n, state=1):
    """thingN as it lies in a view: its picture with a generous touch area."""
    art, at = item_art(n, state)
    return symbol("Level5Thing%d" % n, {"art": art, "at": at, "hit": [-50, -62, 100, 124]})


def pickup(n, x, y, scale=1.0, **extra):
    d = {"name": "thing%d" % n, "symbol": pickup_symbol(n), "x": round(x, 2), "y": round(y, 2)}
    if scale != 1.0:
        d["scale"] = round(scale, 3)
    d.update(extra)
    return d


def copy(n, x, y, scale, **extra):
    """A display-only copy of pick-up n (named thingN like the pick-up, no touch area)."""
    d = {"name": "thing%d" % n, "symbol": item_symbol(n), "x": round(x, 2), "y": round(y, 2), "scale": round(scale, 3)}
    d.update(extra)
    return d


def hit(name, w, h, x=0, y=0, **extra):
    """A child that only takes touches: w x h centred on x, y (at least 70 x 86)."""
    w, h = max(w, 70), max(h, 86)
    sym = symbol("Level5Hit_%dx%d" % (w, h), {"hit": [-w / 2.0, -h / 2.0, w, h]})
    d = {"name": name, "symbol": sym, "x": round(x, 2), "y": round(y, 2)}
    d.update(extra)
    return d


def art_symbol(name, pic_name, w, h, draw, *args, **extra):
    """A symbol showing one centred picture; extra keys (hit, states...) are added as given."""
    art, at = centred(pic_name, w, h, draw, *args)
    d = {"art": art, "at": at}
    d.update(extra)
    return symbol(name, d)


def states_of(arts):
    """A symbol's state list from (art, at) pairs."""
    return [{"art": a, "at": at} for a, at in arts]


def region_art(pic_name, x, y, w, h, draw, *args):
    """A picture of the local rectangle x, y, w, h of a drawing made in the symbol's own
    coordinates: returns (art, at) so that the drawing lands where it was drawn."""
    def shifted(svg):
        svg.begin("translate(%s,%s)" % (-x, -y))
        draw(svg, *args)
        svg.end()
    return picture(pic_name, w, h, shifted), [x, y]


def region_symbol(name, pic_name, x, y, w, h, draw, *args, **extra):
    art, at = region_art(pic_name, x, y, w, h, draw, *args)
    d = {"art": art, "at": at}
    d.update(extra)
    return symbol(name, d)
