"""A game played through escape-snapshot (the game's own renderer, headless, on the virtual
clock) for the rooms' snapshot tools: driver commands one a line, pictures on request, and
the player's ways with the bar and the close-up panels. A room's tool adds its own ways
through its views."""
import json
import os
import subprocess
import tempfile

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", "..", ".."))
LOADING_MS = 100 * 1000 / 30 + 1000
SNAPSHOT = os.path.join(ROOT, "build", "native", "platform", "sdl", "escape-snapshot")


class Game:
    # The bar's names: rooms 2 to 5, or room 1's older engine (icon prefix, arrows).
    ICON, NEXT, PREV = "stobj", "next_inv", "prev_inv"

    def __init__(self, snapshot, out, store=None, seed=7):
        self.out = out
        self.store = tempfile.mkdtemp(prefix="room-snapshots-")
        with open(os.path.join(self.store, "Vuvad.json"), "w") as f:
            json.dump(store or {}, f)
        self.proc = subprocess.Popen([snapshot, "--store", self.store, "--seed", str(seed)], cwd=ROOT,
                                     stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True, bufsize=1)
        self.pictures = []

    def run(self, line):
        self.proc.stdin.write(line + "\n")
        self.proc.stdin.flush()
        answer = json.loads(self.proc.stdout.readline())
        if "error" in answer:
            raise RuntimeError("%s: %s" % (line, answer["error"]))
        return answer

    def wait(self, ms):
        self.run("wait %s" % ms)

    def get(self, path):
        return self.run("get " + path)

    def state(self, path):
        return self.get(path)["state"]

    def view(self):
        return self.run("view")["view"]

    def tap(self, path):
        self.run("tap " + path)

    def snap(self, name):
        path = os.path.join(self.out, name + ".png")
        self.run("snap " + path)
        self.pictures.append(path)

    def close(self):
        self.proc.stdin.close()
        self.proc.wait()

    def enter_room(self, n):
        """From the loading view: play, the room's tile (on the carousel's first page)."""
        self.wait(LOADING_MS + 50)
        self.tap("play_btn")
        self.tap("levl%d" % n)
        self.wait(20)

    # --- the bar and the panels -------------------------------------------------------------
    def select(self, item):
        icon = "%s%d" % (self.ICON, item)
        for _ in range(12):
            x = self.get(icon)["x"]
            if abs(x - 1162) < 1:
                break
            self.tap(self.NEXT if x > 1162 else self.PREV)
        self.tap(icon)

    def use(self, item, target):
        self.select(item)
        self.tap(target if isinstance(target, str) else "hitstobj%d" % target)

    def panel(self, item):
        self.select(item)
        self.wait(501)

    def close_panel(self, button):
        self.tap(button if isinstance(button, str) else "close%d" % button)
        self.wait(501)
