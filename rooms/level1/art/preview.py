#!/usr/bin/env python3
"""Draws room 1's art for looking at it: every view, the element states that matter (opened,
animation ends, the car's drive), every panel's inner element states, the block lock and the
item icons.

    python3 rooms/level1/art/preview.py OUT_DIR [NAME_FILTER]

It copies assets/ to a scratch folder, adds preview symbols built from the generated
level1.json (a view's picture with its children, some of them put to other states), and
snaps each with escape-snapshot (build it with the native preset first)."""
import copy
import json
import os
import shutil
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.abspath(os.path.join(HERE, "..", "..", ".."))
SNAP = os.path.join(ROOT, "build", "native", "platform", "sdl", "escape-snapshot")
PANEL_OPEN = {"car_mc": (532.35, 325.1), "card_mc": (572, 321.5)}
DEFAULT_OPEN = (558.55, 306.15)
BAR = ["inventory", "prevInv", "nextInv", "vignette"]


def load():
    with open(os.path.join(ROOT, "assets", "symbols", "level1", "level1.json")) as f:
        return json.load(f)["symbols"]


class Previews:
    def __init__(self, symbols):
        self.symbols = symbols
        self.room = symbols["level1"]
        self.labels = [s["label"] for s in self.room["states"]]
        self.out = {}
        self.copies = 0

    def view_state(self, label):
        return self.labels.index(label) + 1

    def variant(self, sym_name, path, state):
        """A copy of symbol sym_name whose child at dotted path starts at `state` (or is hidden: 0)."""
        head, _, rest = path.partition(".")
        sym = copy.deepcopy(self.symbols[sym_name] if sym_name in self.symbols else self.out[sym_name])
        for child in sym.get("children", []):
            if child["name"] != head:
                continue
            if rest:
                child["symbol"] = self.variant(child["symbol"], rest, state)
            elif state == 0:
                child["visible"] = False
            else:
                child["state"] = state
        self.copies += 1
        name = "Preview%d" % self.copies
        self.out[name] = sym
        return name

    def view(self, name, label, overrides=None, extra=()):
        """The view `label` with its children; overrides: {"element": state (0 hides), "element.child": state}."""
        kids = []
        for child in self.room["children"]:
            if child.get("in") == label:
                kids.append({k: v for k, v in child.items() if k != "in"})
        for path, state in sorted((overrides or {}).items(), key=lambda kv: kv[0].count(".")):
            head, _, rest = path.partition(".")
            for child in kids:
                if child["name"] == head:
                    if rest:
                        child["symbol"] = self.variant(child["symbol"], rest, state)
                    elif state == 0:
                        child["visible"] = False
                    else:
                        child["state"] = state
        persistent = [c for c in self.room["children"] if "in" not in c and c["name"] in BAR]
        if label not in ("bg1", "Page14"):
            persistent.append({"name": "back", "symbol": "EngineBackButton", "x": 70, "y": 640})
        kids += persistent + list(extra)
        art = self.room["states"][self.view_state(label) - 1]["art"]
        self.out[name] = {"art": art, "at": [0, 0], "children": kids}

    def panel(self, name, element, inner, state, under="bg1", overrides=None, view_overrides=None):
        panel = next(c for c in self.room["children"] if c["name"] == element)
        sym = panel["symbol"]
        if state != 1:
            sym = self.variant(sym, inner, state)
        for path, st in (overrides or {}).items():
            sym = self.variant(sym, path, st)
        x, y = PANEL_OPEN.get(element, DEFAULT_OPEN)
        extra = [{"name": "dim", "symbol": "EnginePanelBlocker", "x": 0, "y": 0},
                 {"name": "panel", "symbol": sym, "x": x, "y": y}]
        self.view(name, under, view_overrides, extra=extra)

    def sheet(self, name, entries, cols=10, step=(110, 110)):
        kids = []
        for i, (sym, state) in enumerate(entries):
            kids.append({"name": "e%d" % i, "symbol": sym, "state": state,
                         "x": 70 + (i % cols) * step[0], "y": 70 + (i // cols) * step[1]})
        self.out[name] = {"children": kids}


START = {"clock2": 0, "clockhit1": 0, "clockbatt": 0, "firstremote_mc": 0}   # hidden at the start


def build(p):
    for label in p.labels:
        p.view("view_" + label, label, START if label == "bg1" else ({"clockhit1": 0, "clockbatt": 0} if label == "Page6" else None))
    p.view("bg1_mended", "bg1", {"clock1": 0, "jug_mc": 6, "firststick_mc": 0, "firstdraw_mc": 3, "firsttoy_mc": 6, "firstskip_mc": 0,
                                 "firstremote_mc": 0, "fremote_mc": 0, "tak9": 0})
    for s, extra in ((16, {}), (30, {}), (39, {}), (45, {}), (51, {})):
        p.view("bg1_drive%d" % s, "bg1", dict({"clock1": 0, "remote": 0, "tak9": s, "fcubboard_mc": 1}, **extra))
    p.view("bg1_late", "bg1", {"clock1": 0, "clockbatt": 0, "remote": 0, "tak9": 0, "fcubboard_mc": 6, "firsttank_mc": 23, "firstkey_mc": 2,
                               "jug_mc": 6, "firststick_mc": 0, "firstdraw_mc": 1, "firsttoy_mc": 6, "fremote_mc": 0, "firstskip_mc": 0})
    p.view("Page2_moved", "Page2", {"jug_mc": 6})
    p.view("Page2_empty", "Page2", {"jug_mc": 6, "tak1": 0, "tak7": 0})
    for s in (2, 3):
        p.view("Page3_s%d" % s, "Page3", {"draw_mc": s})
    p.view("Page4_moved", "Page4", {"toy_mc": 6})
    p.view("Page5_empty", "Page5", {"tak5": 0})
    p.view("Page6_mended", "Page6", {"clock_mc": 2})
    p.view("Page7_empty", "Page7", {"tak8": 0})
    for s in range(2, 8):
        p.view("Page11_s%d" % s, "Page11", {"cubboard_mc": s, "mainclip": 0 if s > 2 else 1, "fcubboard_mc": 1})
    p.view("Page11_order", "Page11", {"mainclip.m1": 1, "mainclip.m2": 3, "mainclip.m3": 2, "mainclip.m4": 5, "mainclip.m5": 4})
    p.view("Page12_key", "Page12", {"key_mc": 2, "keyHit": 0})
    for s in (4, 8, 11, 15, 19, 21, 22, 23):
        p.view("Page13_s%d" % s, "Page13", {"tank_mc": s})
    for s in (5, 9):
        p.view("Page15_s%d" % s, "Page15", {"book_mc": s})
    p.view("Page15_empty", "Page15", {"book_mc": 9, "tak12": 0, "tak13": 0})
    for s in (1, 2):
        p.panel("chew_s%d" % s, "pchew_mc", "chew1", s)
    for s in (1, 6, 11, 14, 16, 18, 19, 20, 21, 24, 27):
        p.panel("remote_s%d" % s, "premote_mc", "backremote", s)
    for s in (1, 4, 11):
        p.panel("map_s%d" % s, "map_mc", "map1", s)
    for s in (1, 3, 5, 6, 8, 10):
        p.panel("car_s%d" % s, "car_mc", "car1", s)
    for s in (1, 6):
        p.panel("card_s%d" % s, "card_mc", "card1", s)
    for s in (1, 4, 8, 12, 16, 20, 22, 25):
        p.panel("net_s%d" % s, "pnet_mc", "netHit", s)
    inventory = next(c for c in p.room["children"] if c["name"] == "inventory")["symbol"]
    icons = []
    for child in p.symbols[inventory]["children"]:
        if child["name"].startswith("obj"):
            sym = p.symbols[child["symbol"]]
            k = 1
            for st in sym["states"]:
                icons.append((child["symbol"], k))
                k += st.get("count", 1) if isinstance(st, dict) else 1
    p.sheet("icons", icons)


def main():
    if len(sys.argv) < 2:
        sys.exit("usage: preview.py OUT_DIR [NAME_FILTER]")
    out_dir = os.path.abspath(sys.argv[1])
    only = sys.argv[2] if len(sys.argv) > 2 else ""
    os.makedirs(out_dir, exist_ok=True)
    p = Previews(load())
    build(p)
    scratch = tempfile.mkdtemp(prefix="level1_preview_")
    try:
        shutil.copytree(os.path.join(ROOT, "assets"), os.path.join(scratch, "assets"))
        os.makedirs(os.path.join(scratch, "assets", "symbols", "preview"))
        with open(os.path.join(scratch, "assets", "symbols", "preview", "preview.json"), "w") as f:
            json.dump({"symbols": p.out}, f)
        names = [n for n in p.out if not n.startswith("Preview") and only in n]

        def snap(name):
            res = subprocess.run([SNAP, "--quiet", "--assets", os.path.join(scratch, "assets"), "--root", name,
                                  "--out", os.path.join(out_dir, name + ".png")], input=b"", capture_output=True)
            return name, res.returncode, res.stderr.decode()
        with ThreadPoolExecutor(4) as pool:
            for name, rc, err in pool.map(snap, names):
                if rc != 0:
                    print("%s: failed (%d) %s" % (name, rc, err.strip()[:2000]))
        print("%d pictures in %s" % (len(names), out_dir))
    finally:
        shutil.rmtree(scratch)


if __name__ == "__main__":
    main()
