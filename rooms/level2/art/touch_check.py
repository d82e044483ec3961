"""Reports the touch areas of room 2 that come out smaller on the stage than a finger needs
(70 x 86 units: 48 CSS pixels on a phone held sideways), walking the room symbol's children
with their scales. The generator prints what it finds; an empty report is the aim."""
from kit.registry import SYMBOLS

MIN_W, MIN_H = 70, 86
INPUTS = ("hit", "thing", "ccc", "hitstobj", "room", "close", "sps", "pep", "lok", "retm", "stobj", "s")


def _takes_touch(name, definition):
    return "hit" in definition and (name.startswith(INPUTS) or name == "puz")


def _walk(name, symbol_name, sx, sy, path, found):
    definition = SYMBOLS.get(symbol_name)
    if definition is None:
        return
    if _takes_touch(name, definition):
        _, _, w, h = definition["hit"]
        if abs(w * sx) < MIN_W - 0.5 or abs(h * sy) < MIN_H - 0.5:
            found.append("%s: %.0f x %.0f" % (path, abs(w * sx), abs(h * sy)))
    for child in definition.get("children", []):
        scale = child.get("scale", 1.0)
        _walk(child["name"], child["symbol"], sx * child.get("scaleX", scale), sy * child.get("scaleY", scale),
              path + "." + child["name"], found)


COPIES = ("bgg", "tv(zoom23)")   # the small copies in the main view and the exit corner take no touches


def small_touch_areas(root="level2"):
    found = []
    for child in SYMBOLS[root]["children"]:
        scale = child.get("scale", 1.0)
        where = child.get("in", "")
        _walk(child["name"], child["symbol"], child.get("scaleX", scale), child.get("scaleY", scale),
              "%s(%s)" % (child["name"], where), found)
    return [f for f in found if not f.startswith(COPIES)]
