#!/usr/bin/env python3
"""Writes room 1's assets: pictures to assets/art/level1/ and symbols to
assets/symbols/level1/level1.json (what the room file addresses in them, the validator checks).
Run from anywhere: python3 rooms/level1/art/make_assets.py"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "tools", "art"))

from kit import registry  # noqa: E402
from kit.output import write_assets  # noqa: E402

registry.PREFIX = "level1/"

import views  # noqa: E402


def main():
    views.room_symbol()
    write_assets("level1")


if __name__ == "__main__":
    main()
