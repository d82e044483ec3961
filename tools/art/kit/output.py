"""Writes what a generator collected in the registry: the pictures to assets/art/FOLDER/
(removing pictures it no longer makes) and the symbols to assets/symbols/FOLDER/FOLDER.json."""
import json
import os

from kit.registry import ART, SYMBOLS

ROOT = os.path.abspath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", ".."))


def write_assets(folder):
    art_dir = os.path.join(ROOT, "assets", "art", folder)
    os.makedirs(art_dir, exist_ok=True)
    for parent, _, files in os.walk(art_dir):
        for old in files:
            name = os.path.relpath(os.path.join(parent, old), art_dir)[:-4].replace(os.sep, "/")
            if old.endswith(".svg") and name not in ART:
                os.remove(os.path.join(parent, old))
    for name, svg in ART.items():
        path = os.path.join(art_dir, name + ".svg")  # a name may hold folders: "flags/flag_en"
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w") as f:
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
