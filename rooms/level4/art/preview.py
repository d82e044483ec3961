#!/usr/bin/env python3
"""Renders every view of room 4, the states of its elements that matter (opened states, the
ends of animations, frames of the runs), every panel's inner element states, every puzzle and
the bar's icons, as PNG files in OUT_DIR.

    python3 rooms/level4/art/preview.py OUT_DIR [--snapshot PATH] [--jobs N] [--only SUBSTRING]

It copies assets/ to a temporary folder, adds a symbols file of preview roots (each shows the
room at one view, or a piece at one state, with copies of symbols whose children start in other
states), and runs escape-snapshot once per picture."""
import argparse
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
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(ROOT, "tools", "art"))

import views  # noqa: E402

PANEL_OPEN = (559.05, 345.15)


class Previews:
    def __init__(self, symbols):
        self.symbols = symbols          # the room's generated symbols
        self.extra = {}                 # preview symbols to add
        self.roots = []                 # (file name, root symbol)
        self.count = 0

    def view_state(self, label):
        return views.VIEWS.index(label) + 1

    def variant(self, name, starts):
        """A copy of symbol `name` whose children start in other states: starts maps a child
        path ("cup1", "cup1.bb.cc", "s1") to a state number. Returns the copy's name."""
        if not starts:
            return name
        self.count += 1
        new_name = "Preview%d_%s" % (self.count, name)
        d = copy.deepcopy(self.symbols.get(name) or self.extra[name])
        kids = d.get("children", [])

        def picked(head):
            # "#N" is the room's child number N (names repeat across views), else every child of that name
            return [kids[int(head[1:])]] if head.startswith("#") else [c for c in kids if c["name"] == head]
        nested = {}
        for path, state in starts.items():
            head, _, rest = path.partition(".")
            if rest:
                nested.setdefault(head, {})[rest] = state
            else:
                for c in picked(head):
                    c["state"] = state
        for head, sub in nested.items():
            for c in picked(head):
                c["symbol"] = self.variant(c["symbol"], sub)
        self.extra[new_name] = d
        return new_name

    def add(self, file_name, children):
        root = "PreviewRoot_%s" % file_name
        self.extra[root] = {"children": children}
        self.roots.append((file_name, root))

    def view(self, file_name, label, starts=None):
        """The room at view `label`, its view's elements starting as `starts` says."""
        room = self.variant("level4", self.view_starts(label, starts or {}))
        self.add(file_name, [{"name": "r", "symbol": room, "state": self.view_state(label)}])

    def view_starts(self, label, starts):
        # the room has several children of one name in different views: pick the one of this view
        if not starts:
            return {}
        d = self.symbols["level4"]
        out = {}
        for path, state in starts.items():
            head = path.split(".")[0]
            index = [i for i, c in enumerate(d["children"]) if c["name"] == head and c.get("in") == label]
            if not index:
                raise SystemExit("no child %s in %s" % (head, label))
            out["#%d%s" % (index[0], path[len(head):])] = state
        return out

    def panel(self, file_name, n, starts, behind="bg1"):
        sym = self.variant("Level4Panel%d" % n, starts)
        self.add(file_name, [{"name": "r", "symbol": "level4", "state": self.view_state(behind)},
                             {"name": "dim", "symbol": "EnginePanelBlocker"},
                             {"name": "p", "symbol": sym, "x": PANEL_OPEN[0], "y": PANEL_OPEN[1]}])


def build(previews):
    p = previews
    for label in views.VIEWS:
        p.view(label, label)
    # the main view as the game goes on: everything opened, the automaton at frames of its run
    late = {"cup": 4, "cup1": 4, "cup2": 3, "draw1": 3, "draw2": 6, "box": 5, "bero": 2, "dram": 8}
    for s in (60, 120, 175):
        p.view("bg1_late_hep%d" % s, "bg1", dict(late, hep=s))
    p.view("bg1_sockets_filled", "bg1", {"cup2.s1": 2, "cup2.s2": 2, "cup2.s3": 2, "cup2.s4": 2})
    # close-ups at their states
    for s in (2, 3, 4):
        p.view("zoom2_cup%d" % s, "zoom2", {"cup": s})
    p.view("zoom4_wound", "zoom4", {"cup1": 2, "cup2.s1": 2, "cup2.s3": 2})
    for s in (3, 6, 10):
        p.view("zoom4_bird%d" % s, "zoom4", {"cup1": 2, "cup1.bb.cc": s})
    p.view("zoom4_open", "zoom4", {"cup1": 3, "cup2": 2, "cup2.s1": 2, "cup2.s2": 2, "cup2.s3": 2, "cup2.s4": 2})
    p.view("zoom4_empty", "zoom4", {"cup1": 4, "cup2": 3, "cup2.s1": 2, "cup2.s2": 2, "cup2.s3": 2, "cup2.s4": 2})
    p.view("zoom7_draw1_open", "zoom7", {"draw1": 2})
    for s in (2, 3, 4, 5, 6):
        p.view("zoom7_draw2_%d" % s, "zoom7", {"draw1": 3, "draw2": s})
    p.view("zoom8_code", "zoom8", {"puv1.s2": 4, "puv1.s3": 3, "puv1.s4": 2})
    p.view("zoom14_two", "zoom14", {"black.s1": 2, "black.s3": 2})
    p.view("zoom14_puzzle", "zoom14", {"black": 2, "black.s1": 2, "black.s2": 2, "black.s3": 2, "black.s4": 2})
    p.view("zoom14_code", "zoom14", {"black": 2, "black.s1": 2, "black.s2": 2, "black.s3": 2, "black.s4": 2, "black.puv2.s1": 6,
                                     "black.puv2.s2": 5, "black.puv2.s3": 5, "black.puv2.s4": 4})
    for s in range(2, 9):
        p.view("zoom16_drum%d" % s, "zoom16", {"drum": s})
    for s in range(2, 6):
        p.view("zoom19_box%d" % s, "zoom19", {"box": s})
    p.view("zoom23_open", "zoom23", {"bero": 2})
    p.view("zoom24_code", "zoom24", {"puv3.s1": 3, "puv3.s2": 2, "puv3.s4": 1, "puv3.s3": 4})
    for s in (1, 2, 3):
        p.view("zoom26_pep%d" % s, "zoom26", {"pep": s})
    for s in (2, 3, 4):
        p.view("zoom27_drr%d" % s, "zoom27", {"drr": s})
    p.view("zoom28_wound", "zoom28", {"agbird": 2})
    p.view("zoom30_open", "zoom30", {"door": 5, "cup": 4, "cup1": 4, "cup2": 3})
    # the panels at each state of their inner element
    counts = {2: 2, 4: 5, 5: 2, 10: 2, 13: 4, 16: 6, 17: 2, 19: 2}
    for n, count in counts.items():
        for s in range(1, count + 1):
            p.panel("panel%d_%d" % (n, s), n, {"obj%d" % n: s})
    p.panel("panel4_2_pressed", 4, {"obj4": 2, "obj4.puv4.s1": 2, "obj4.puv4.s2": 2, "obj4.puv4.s3": 2})
    for s in (16, 50, 90, 125, 160):
        p.panel("panel13_run%d" % s, 13, {"obj13": 4, "obj13.hr.pz": s})
    # every icon in every state, on a strip of slots
    icons = []
    x, y = 60, 60
    storage = p.symbols["Level4Storage"]
    for c in storage["children"]:
        if not c["name"].startswith("stobj"):
            continue
        for s in range(1, len(p.symbols[c["symbol"]]["states"]) + 1):
            icons.append({"name": "i%d" % len(icons), "symbol": "EngineSlots", "x": x - 1162, "y": y - 205, "scale": 1})
            icons.append({"name": "c%d" % len(icons), "symbol": c["symbol"], "state": s, "x": x, "y": y})
            x += 90
            if x > 1100:
                x, y = 60, y + 105
    p.add("icons", [{"name": "bg", "symbol": "EnginePanelBlocker"}] + [i for i in icons if i["symbol"] != "EngineSlots"])


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("out")
    ap.add_argument("--snapshot", default=os.path.join(ROOT, "build", "native", "platform", "sdl", "escape-snapshot"))
    ap.add_argument("--jobs", type=int, default=4)
    ap.add_argument("--only", default="")
    args = ap.parse_args()
    with open(os.path.join(ROOT, "assets", "symbols", "level4", "level4.json")) as f:
        symbols = json.load(f)["symbols"]
    previews = Previews(symbols)
    build(previews)
    os.makedirs(args.out, exist_ok=True)
    tmp = tempfile.mkdtemp(prefix="level4-preview-")
    try:
        assets = os.path.join(tmp, "assets")
        shutil.copytree(os.path.join(ROOT, "assets"), assets)
        os.makedirs(os.path.join(assets, "symbols", "preview"))
        with open(os.path.join(assets, "symbols", "preview", "preview.json"), "w") as f:
            json.dump({"symbols": previews.extra}, f)
        todo = [(n, r) for n, r in previews.roots if args.only in n]

        def snap(item):
            file_name, root = item
            out = os.path.join(args.out, file_name + ".png")
            r = subprocess.run([args.snapshot, "--quiet", "--assets", assets, "--root", root, "--out", out],
                               input="", capture_output=True, text=True)
            return file_name, r.returncode, r.stderr.strip()
        failed = 0
        with ThreadPoolExecutor(max_workers=args.jobs) as pool:
            for file_name, rc, err in pool.map(snap, todo):
                if rc != 0:
                    failed += 1
                    print("%s: failed (%d) %s" % (file_name, rc, err[:400]))
        print("%d pictures in %s" % (len(todo) - failed, args.out))
        return 1 if failed else 0
    finally:
        shutil.rmtree(tmp)


if __name__ == "__main__":
    sys.exit(main())
