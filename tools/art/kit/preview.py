"""Pictures of a room's generated art for looking at it, before (or without) the room's
behaviour: every view with its children, element states put by hand (opened, animation ends),
panels open at their inner element's states, sheets of icons. A room's preview.py says what
to draw with Previews and hands it to main().

Each picture is a preview symbol built from the room's generated symbols file (a view's
picture with its children, some of them started at other states or hidden), written into a
scratch copy of assets/ and drawn with escape-snapshot (build it with the native preset)."""
import copy
import json
import os
import shutil
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor

from kit.output import ROOT

SNAP = os.path.join(ROOT, "build", "native", "platform", "sdl", "escape-snapshot")


class Previews:
    """The preview symbols of room symbol `room` (its symbols file assets/symbols/ROOM/ROOM.json).
    keep: the names of the persistent children each picture shows (the bar, its arrows, the
    vignette); no_back: the views without a back button."""

    def __init__(self, room, keep=(), no_back=("bg1",)):
        with open(os.path.join(ROOT, "assets", "symbols", room, room + ".json")) as f:
            self.symbols = json.load(f)["symbols"]
        self.room = self.symbols[room]
        self.keep = set(keep)
        self.no_back = set(no_back)
        self.labels = [s["label"] for s in self.room["states"]]
        self.out = {}
        self.copies = 0

    def symbol(self, name):
        return self.symbols[name] if name in self.symbols else self.out[name]

    def child(self, name):
        return next(c for c in self.room["children"] if c["name"] == name)

    @staticmethod
    def _start(child, state):
        """The child starts at `state`; 0 hides it."""
        if state == 0:
            child["visible"] = False
        else:
            child["state"] = state

    def variant(self, sym_name, path, state):
        """A copy of symbol sym_name whose child at dotted path starts at `state` (0: hidden)."""
        head, _, rest = path.partition(".")
        sym = copy.deepcopy(self.symbol(sym_name))
        for child in sym.get("children", []):
            if child["name"] != head:
                continue
            if rest:
                child["symbol"] = self.variant(child["symbol"], rest, state)
            else:
                self._start(child, state)
        self.copies += 1
        name = "Preview%d" % self.copies
        self.out[name] = sym
        return name

    def view(self, name, label, overrides=None, extra=()):
        """View `label` with its children; overrides: {"element": state, "element.child": state},
        0 hides."""
        kids = [{k: v for k, v in c.items() if k != "in"} for c in self.room["children"] if c.get("in") == label]
        for path, state in sorted((overrides or {}).items(), key=lambda kv: kv[0].count(".")):
            head, _, rest = path.partition(".")
            for child in kids:
                if child["name"] == head:
                    if rest:
                        child["symbol"] = self.variant(child["symbol"], rest, state)
                    else:
                        self._start(child, state)
        kids += [c for c in self.room["children"] if "in" not in c and c["name"] in self.keep]
        if label not in self.no_back:
            kids.append({"name": "back", "symbol": "EngineBackButton", "x": 70, "y": 640})
        kids += list(extra)
        art = self.room["states"][self.labels.index(label)]["art"]
        self.out[name] = {"art": art, "at": [0, 0], "children": kids}

    def panel(self, name, element, inner, state, at, under="bg1", overrides=None, view_overrides=None):
        """The panel child `element` open at `at` over view `under`, its inner element at `state`."""
        sym = self.child(element)["symbol"]
        if state != 1:
            sym = self.variant(sym, inner, state)
        for path, st in (overrides or {}).items():
            sym = self.variant(sym, path, st)
        extra = [{"name": "dim", "symbol": "EnginePanelBlocker", "x": 0, "y": 0},
                 {"name": "panel", "symbol": sym, "x": at[0], "y": at[1]}]
        self.view(name, under, view_overrides, extra=extra)

    def sheet(self, name, entries, cols=10, step=(110, 110)):
        """A grid of symbols at states: entries [(symbol, state), ...]."""
        kids = [{"name": "e%d" % i, "symbol": sym, "state": state, "x": 70 + (i % cols) * step[0], "y": 70 + (i // cols) * step[1]}
                for i, (sym, state) in enumerate(entries)]
        self.out[name] = {"children": kids}

    def icon_sheet(self, name, bar, prefix):
        """Every look of every icon prefixN of the bar child `bar`: the first state of each of
        its state entries."""
        entries = []
        for child in self.symbol(self.child(bar)["symbol"])["children"]:
            if not child["name"].startswith(prefix):
                continue
            k = 1
            for st in self.symbol(child["symbol"])["states"]:
                entries.append((child["symbol"], k))
                k += st.get("count", 1) if isinstance(st, dict) else 1
        self.sheet(name, entries)


def main(build, room, keep=(), no_back=("bg1",)):
    """Command line of a room's preview.py: OUT_DIR [NAME_FILTER]. build(previews) adds the pictures."""
    if len(sys.argv) < 2:
        sys.exit("usage: preview.py OUT_DIR [NAME_FILTER]")
    out_dir = os.path.abspath(sys.argv[1])
    only = sys.argv[2] if len(sys.argv) > 2 else ""
    os.makedirs(out_dir, exist_ok=True)
    p = Previews(room, keep, no_back)
    build(p)
    scratch = tempfile.mkdtemp(prefix="%s_preview_" % room)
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
