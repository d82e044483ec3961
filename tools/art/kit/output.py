"""Writes what a generator collected in the registry: the pictures to assets/art/FOLDER/
(removing pictures it no longer makes) and the symbols to assets/symbols/FOLDER/FOLDER.json."""
import json
import os

from kit.registry import ART, SYMBOLS

ROOT = os.path.abspath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", ".."))


def write_assets(folder):
    art_dir = os.path.join(ROOT, "assets", "art", folder)
    os.makedirs(art_dir, exist_ok=True)
    for old in os.listdir(art_dir):
        if old.endswith(".svg") and old[:-4] not in ART:
            os.remove(os.path.join(art_dir, old))
    for name, svg in ART.items():
        with open(os.path.join(art_dir, name + ".svg"), "w") as f:
            f.write(svg.text())
    sym_dir = os.path.join(ROOT, "assets", "symbols", folder)
    os.makedirs(sym_dir, exist_ok=True)
    with open(os.path.join(sym_dir, folder + ".json"), "w") as f:
        f.write('{"symbols": {\n')
        names = sorted(SYMBOLS)
        for i, name in enumerate(names):
            f.write("  %s: %s%s\n" % (json.dumps(name), json.dumps(SYMBOLS[name], separators=(",", ":")),
                                      "," if i + 1 < len(names) else ""))
        f.write("}}\n")
    print("%s: %d pictures, %d symbols" % (folder, len(ART), len(SYMBOLS)))
