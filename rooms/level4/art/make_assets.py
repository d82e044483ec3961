#!/usr/bin/env python3
"""Writes room 4's assets: pictures to assets/art/level4/ and symbols to
assets/symbols/level4/level4.json (what the room file addresses in them, the validator checks).
Run from anywhere: python3 rooms/level4/art/make_assets.py"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "tools", "art"))

from kit import registry  # noqa: E402
from kit.output import write_assets  # noqa: E402

registry.PREFIX = "level4/"

import views  # noqa: E402


def main():
    views.room_symbol()
    write_assets("level4")


if __name__ == "__main__":
    main()
