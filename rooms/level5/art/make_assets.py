#!/usr/bin/env python3
"""Writes room 5's assets: pictures to assets/art/level5/ and symbols to
assets/symbols/level5/level5.json. Run from anywhere: python3 rooms/level5/art/make_assets.py"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "tools", "art"))

from kit import registry  # noqa: E402
from kit.output import write_assets  # noqa: E402

registry.PREFIX = "level5/"

import views  # noqa: E402


MIN_TOUCH = (70, 86)     # the smallest touch area a finger can hit on a phone held sideways


def build():
    """Collects every picture and symbol of the room in the registry."""
    views.room_symbol()


def small_touch_areas(name="level5", scale=(1.0, 1.0), path="level5"):
    """Every element with a touch area smaller than MIN_TOUCH as shown (parent scales applied)."""
    found = []
    for c in registry.SYMBOLS.get(name, {}).get("children", []):
        sx = scale[0] * c.get("scaleX", c.get("scale", 1.0))
        sy = scale[1] * c.get("scaleY", c.get("scale", 1.0))
        sym = registry.SYMBOLS.get(c["symbol"], {})
        where = "%s.%s" % (path, c["name"])
        hit = sym.get("hit")
        if hit and not sym.get("blocker") and (hit[2] * sx < MIN_TOUCH[0] - 0.5 or hit[3] * sy < MIN_TOUCH[1] - 0.5):
            found.append("%s: %.0f x %.0f" % (where, hit[2] * sx, hit[3] * sy))
        found += small_touch_areas(c["symbol"], (sx, sy), where)
    return found


def main():
    build()
    small = small_touch_areas()
    if small:
        sys.exit("touch areas under %d x %d:\n  %s" % (MIN_TOUCH + ("\n  ".join(small),)))
    write_assets("level5")


if __name__ == "__main__":
    main()
