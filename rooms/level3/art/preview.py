#!/usr/bin/env python3
"""Draws room 3's art for looking at it: every view, the element states that matter (opened,
animation ends), every panel's inner element states, the puzzles and the item icons.

    python3 rooms/level3/art/preview.py OUT_DIR [NAME_FILTER]

It copies assets/ to a scratch folder, adds preview symbols built from the generated
level3.json (a view's picture with its children, some of them put to other states), and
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
PANEL_OPEN = (559.05, 345.15)
BAR = ["storagedevice", "prev_inv", "next_inv"]


def load():
    with open(os.path.join(ROOT, "assets", "symbols", "level3", "level3.json")) as f:
        return json.load(f)["symbols"]


class Previews:
    def __init__(self, symbols):
        self.symbols = symbols
        self.room = symbols["level3"]
        self.labels = [s["label"] for s in self.room["states"]]
        self.out = {}
        self.copies = 0

    def view_state(self, label):
        return self.labels.index(label) + 1

    def variant(self, sym_name, path, state):
        """A copy of symbol sym_name whose child at dotted path starts at `state`."""
        head, _, rest = path.partition(".")
        sym = copy.deepcopy(self.symbols[sym_name] if sym_name in self.symbols else self.out[sym_name])
        for child in sym.get("children", []):
            if child["name"] != head:
                continue
            if rest:
                child["symbol"] = self.variant(child["symbol"], rest, state)
            else:
                child["state"] = state
        self.copies += 1
        name = "Preview%d" % self.copies
        self.out[name] = sym
        return name

    def view(self, name, label, overrides=None, extra=()):
        """The view `label` with its children; overrides: {"element": state, "element.child": state}."""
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
                    else:
                        child["state"] = state
        persistent = [c for c in self.room["children"] if "in" not in c and (c["name"] in BAR or c["name"] == "vignette")]
        if label != "bg1":
            persistent.append({"name": "back", "symbol": "EngineBackButton", "x": 70, "y": 640})
        kids += persistent + list(extra)
        art = self.room["states"][self.view_state(label) - 1]["art"]
        self.out[name] = {"art": art, "at": [0, 0], "children": kids}

    def panel(self, name, n, state, under="bg1", overrides=None):
        panel = next(c for c in self.room["children"] if c["name"] == "panel%d" % n)
        sym = panel["symbol"]
        if state != 1:
            sym = self.variant(sym, "obj%d" % n, state)
        for path, st in (overrides or {}).items():
            sym = self.variant(sym, path, st)
        extra = [{"name": "dim", "symbol": "EnginePanelBlocker", "x": 0, "y": 0},
                 {"name": "panel", "symbol": sym, "x": PANEL_OPEN[0], "y": PANEL_OPEN[1]}]
        self.view(name, under, extra=extra)

    def sheet(self, name, entries, cols=10, step=(110, 110)):
        kids = []
        for i, (sym, state) in enumerate(entries):
            kids.append({"name": "e%d" % i, "symbol": sym, "state": state,
                         "x": 70 + (i % cols) * step[0], "y": 70 + (i // cols) * step[1]})
        self.out[name] = {"children": kids}


def build(p):
    for label in p.labels:
        p.view("view_" + label, label)
    p.view("bg1_late", "bg1", {"suitcase": 8, "sofa1": 3, "lock1": 6, "lock1.h1": 14, "lock1.h2": 14, "lock1.h3": 14,
                               "lock1.h4": 14, "table1": 2, "table2": 2, "table3": 2, "table4": 2, "chair": 14})
    for s in (3, 4, 5, 6, 7, 8):
        p.view("zoom1_s%d" % s, "zoom1", {"suitcase": s})
    for s in (2, 3):
        p.view("zoom2_s%d" % s, "zoom2", {"sofa": s})
    p.view("zoom3_open", "zoom3", {"lock1": 6})
    p.view("zoom3_holes", "zoom3", {"lock1": 6, "lock1.h1": 14, "lock1.h2": 14, "lock1.h3": 14, "lock1.h4": 14})
    for s in (2, 3, 4):
        p.view("zoom4_s%d" % s, "zoom4", {"locker": s})
    p.view("zoom6_sockets", "zoom6", {"table2.s%d" % k: 2 for k in range(1, 5)})
    p.view("zoom6_open", "zoom6", {"table1": 2, "table2": 2, "table3": 2, "table4": 2})
    p.view("zoom6_empty", "zoom6", {"table1": 2, "table2": 2, "table3": 3, "table4": 3})
    p.view("zoom7_code", "zoom7", {"puz.s1": 7, "puz.s2": 3, "puz.s3": 6, "puz.s4": 8})
    p.view("zoom12_sockets", "zoom12", {"black.s1": 2, "black.s2": 2, "black.s3": 2})
    p.view("zoom12_maze", "zoom12", {"black": 2, "black.s1": 2, "black.s2": 2, "black.s3": 2, "black.s4": 2})
    for s in (2, 3, 4, 5, 13, 14):
        p.view("zoom13_h%d" % s, "zoom13", {"h1": s, "h2": max(1, s - 1), "h3": 14 if s > 2 else 1, "h4": 1})
    p.view("zoom13_done", "zoom13", {"h1": 14, "h2": 14, "h3": 14, "h4": 14})
    p.view("zoom14_code", "zoom14", {"puz.s1": 4, "puz.s2": 3, "puz.s3": 2, "puz.s4": 1})
    for s in (2, 4, 6, 8, 10, 12, 14):
        p.view("zoom17_s%d" % s, "zoom17", {"chair": s})
    p.view("zoom19_open", "zoom19", {"ddr": 5})
    for k in (4, 8, 12, 18):
        p.view("zoom19_swing_s%d" % k, "zoom19", {"ddr": 5, "ddr.leaf": k})
    for s in (2, 3, 4):
        p.view("zoom20_s%d" % s, "zoom20", {"door": s})
    for s in range(1, 6):
        p.panel("panel3_s%d" % s, 3, s)
    for s in (1, 2, 3):
        p.panel("panel4_s%d" % s, 4, s)
    p.panel("panel4_code", 4, 2, overrides={"obj4.puz.z1": 3, "obj4.puz.z2": 4, "obj4.puz.z3": 2, "obj4.puz.s2": 2})
    for s in range(1, 9):
        p.panel("panel5_s%d" % s, 5, s)
    for s in (1, 2, 3):
        p.panel("panel8_s%d" % s, 8, s)
    for s in (1, 2, 3, 5, 9, 11, 12, 13, 14, 15, 16, 18, 20, 21, 22):
        p.panel("panel9_s%d" % s, 9, s)
    storage = next(c for c in p.room["children"] if c["name"] == "storagedevice")["symbol"]
    icons = []
    for child in p.symbols[storage]["children"]:
        if child["name"].startswith("stobj"):
            sym = p.symbols[child["symbol"]]
            n = sum(s.get("count", 1) if isinstance(s, dict) else 1 for s in sym["states"])
            seen = set()
            for k in range(1, n + 1):
                art = states_art(sym, k)
                if art not in seen:
                    seen.add(art)
                    icons.append((child["symbol"], k))
    p.sheet("icons", icons)


def states_art(sym, k):
    i = 0
    for s in sym["states"]:
        c = s.get("count", 1) if isinstance(s, dict) else 1
        if i + c >= k:
            return s.get("art") if isinstance(s, dict) else None
        i += c
    return None


def main():
    if len(sys.argv) < 2:
        sys.exit("usage: preview.py OUT_DIR [NAME_FILTER]")
    out_dir = os.path.abspath(sys.argv[1])
    only = sys.argv[2] if len(sys.argv) > 2 else ""
    os.makedirs(out_dir, exist_ok=True)
    p = Previews(load())
    build(p)
    scratch = tempfile.mkdtemp(prefix="level3_preview_")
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
