#!/usr/bin/env python3
"""Writes room 1's assets: pictures to assets/art/level1/, symbols to
assets/symbols/level1/level1.json and what the room addresses to assets/requires/level1.json.
Run from anywhere: python3 rooms/level1/art/make_assets.py"""
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "tools", "art"))

from kit import registry  # noqa: E402
from kit.output import ROOT, write_assets  # noqa: E402

registry.PREFIX = "level1/"

import requirements  # noqa: E402
import views  # noqa: E402


def main():
    views.room_symbol()
    write_assets("level1")
    os.makedirs(os.path.join(ROOT, "assets", "requires"), exist_ok=True)
    with open(os.path.join(ROOT, "assets", "requires", "level1.json"), "w") as f:
        json.dump({"requires": requirements.requirements()}, f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
