#!/usr/bin/env python3
"""Writes room 3's assets: pictures to assets/art/level3/, symbols to
assets/symbols/level3/level3.json, and the ball maze's geometry to maze.json beside this file.
What the room addresses in them is its room file, assets/rooms/level3.json, which the
validator checks against the symbols.
Run from anywhere: python3 rooms/level3/art/make_assets.py"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "tools", "art"))

from kit import registry  # noqa: E402
from kit.output import write_assets  # noqa: E402

registry.PREFIX = "level3/"

import maze  # noqa: E402
import views  # noqa: E402


def main():
    maze.write_description()
    views.room_symbol()
    write_assets("level3")


if __name__ == "__main__":
    main()
