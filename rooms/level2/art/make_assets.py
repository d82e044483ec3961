#!/usr/bin/env python3
"""Writes room 2's assets: pictures to assets/art/level2/, symbols to
assets/symbols/level2/level2.json and what the code addresses to assets/requires/level2.json.
Run from anywhere: python3 rooms/level2/art/make_assets.py"""
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import requirements  # noqa: E402
import views  # noqa: E402
from registry import ART, SYMBOLS  # noqa: E402

ROOT = os.path.abspath(os.path.join(HERE, "..", "..", ".."))


def main():
    views.room_symbol()
    art_dir = os.path.join(ROOT, "assets", "art", "level2")
    os.makedirs(art_dir, exist_ok=True)
    for old in os.listdir(art_dir):
        if old.endswith(".svg") and old[:-4] not in ART:
            os.remove(os.path.join(art_dir, old))
    for name, svg in ART.items():
        with open(os.path.join(art_dir, name + ".svg"), "w") as f:
            f.write(svg.text())
    sym_dir = os.path.join(ROOT, "assets", "symbols", "level2")
    os.makedirs(sym_dir, exist_ok=True)
    with open(os.path.join(sym_dir, "level2.json"), "w") as f:
        f.write('{"symbols": {\n')
        names = sorted(SYMBOLS)
        for i, name in enumerate(names):
            f.write("  %s: %s%s\n" % (json.dumps(name), json.dumps(SYMBOLS[name], separators=(",", ":")),
                                      "," if i + 1 < len(names) else ""))
        f.write("}}\n")
    os.makedirs(os.path.join(ROOT, "assets", "requires"), exist_ok=True)
    with open(os.path.join(ROOT, "assets", "requires", "level2.json"), "w") as f:
        json.dump({"requires": requirements.requirements()}, f, indent=1)
        f.write("\n")
    print("%d pictures, %d symbols" % (len(ART), len(SYMBOLS)))


if __name__ == "__main__":
    main()
