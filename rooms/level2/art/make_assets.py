#!/usr/bin/env python3
"""Writes room 2's assets: pictures to assets/art/level2/ and symbols to
assets/symbols/level2/level2.json (what the room file addresses in them, the validator checks).
Reports touch areas smaller than a finger needs. Run from anywhere: python3 rooms/level2/art/make_assets.py"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "tools", "art"))

from kit import registry  # noqa: E402
from kit.output import write_assets  # noqa: E402

registry.PREFIX = "level2/"

import touch_check  # noqa: E402
import views  # noqa: E402


def main():
    views.room_symbol()
    write_assets("level2")
    for small in touch_check.small_touch_areas():
        print("small touch area: " + small)


if __name__ == "__main__":
    main()
