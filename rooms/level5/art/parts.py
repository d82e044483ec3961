"""Building blocks of the library's symbols: touch areas, pick-ups, the items' pictures and
simple picture symbols. Item pictures are drawn once and reused, scaled, by the pick-ups, the
icons on the bar and the copies in other views."""
import items
from kit.registry import centred, picture, symbol
from kit.room import child

ITEM_BOX = 110   # an item's picture is ITEM_BOX x ITEM_BOX units, centred


SAME_PICTURE = {36: 24}     # the two heart pieces look alike (either fits either heart slot)
TILE_ITEMS = range(16, 22)  # the picture tiles are the board's own tile pictures, made smaller
TILE_SCALE = 0.72
PICKUP_HIT = [-50, -62, 100, 124]
# long flat things get a flatter touch area, so that it does not reach over what lies near them
FLAT_HITS = {3: [-54, -40, 108, 80], 4: [-52, -40, 104, 80], 7: [-52, -36, 104, 72]}


def item_art(n, state=1):
    n = SAME_PICTURE.get(n, n)
    return centred("item%d%s" % (n, "" if state == 1 else "_%d" % state), ITEM_BOX, ITEM_BOX, items.draw_item, n, state)


def _item_look(n, state):
    """What shows an item: its picture, or for a picture tile the board tile's picture made small."""
    if n in TILE_ITEMS:
        import vitrine
        return {"children": [{"name": "pic", "symbol": vitrine.tile_symbol(), "x": 0, "y": 0, "state": n - 14, "scale": TILE_SCALE}]}
    art, at = item_art(n, state)
    return {"art": art, "at": at}


LIFTED_BOX = 160     # the lifted picture's box: room for the halo above and the shadow below


def lifted_pickup(n, x, y, scale=1.0, **extra):
    """thingN as a thing to take in a close-up: its picture standing proud, over a soft shadow
    and ringed by a pale halo (items.draw_lifted); the touch area is the pick-up's own."""
    art, at = centred("item%d_lifted" % n, LIFTED_BOX, LIFTED_BOX, items.draw_lifted, n)
    sym = symbol("Level5Thing%dLifted" % n, {"art": art, "at": at, "hit": FLAT_HITS.get(n, PICKUP_HIT)})
    return child("thing%d" % n, sym, x, y, scale, **extra)


def item_symbol(n, state=1):
    """The item's picture alone, for copies and icons."""
    return symbol("Level5Item%d%s" % (n, "" if state == 1 else "_%d" % state), _item_look(n, state))


def pickup_symbol(n, state=1):
    """thingN as it lies in a view: its picture with a generous touch area."""
    return symbol("Level5Thing%d" % n, dict(_item_look(n, state), hit=FLAT_HITS.get(n, PICKUP_HIT)))


def pickup(n, x, y, scale=1.0, **extra):
    return child("thing%d" % n, pickup_symbol(n), x, y, scale, **extra)


def copy(n, x, y, scale, **extra):
    """A display-only copy of pick-up n (named thingN like the pick-up, no touch area)."""
    return child("thing%d" % n, item_symbol(n), x, y, scale, **extra)


def hit(name, w, h, x=0, y=0, **extra):
    """A child that only takes touches: w x h centred on x, y (at least 70 x 86)."""
    w, h = max(w, 70), max(h, 86)
    sym = symbol("Level5Hit_%dx%d" % (w, h), {"hit": [-w / 2.0, -h / 2.0, w, h]})
    return child(name, sym, x, y, **extra)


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
