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


def build():
    """Collects every picture and symbol of the room in the registry."""
    views.room_symbol()


def main():
    build()
    write_assets("level5")


if __name__ == "__main__":
    main()
