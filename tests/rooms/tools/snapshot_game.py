"""A room played through escape-snapshot (the game's own renderer, headless) with real taps,
for the rooms' snapshot tools: the driver's commands one by one, the player's steps (items
selected on the bar, used, panels opened and closed, dials turned from the pictures they
show, memory cards turned, arrows held), and `snap` for a picture of the display as it is.
Also what the tools' command lines share: the build of escape-snapshot, the assets of another git ref."""
import argparse
import json
import os
import shutil
import subprocess
import tempfile

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", "..", ".."))
SNAPSHOT = os.path.join(ROOT, "build", "native", "platform", "sdl", "escape-snapshot")
LOADING_MS = 100 * 1000 / 30 + 1000


def ensure_built(snapshot):
    """Builds escape-snapshot (the native preset) when it is missing."""
    if os.path.exists(snapshot):
        return
    subprocess.run(["cmake", "--preset", "native"], cwd=ROOT, check=True, stdout=subprocess.DEVNULL)
    subprocess.run(["cmake", "--build", "--preset", "native", "-j", "6", "--target", "escape-snapshot"], cwd=ROOT, check=True)


def assets_of(ref):
    """REF's assets folder, unpacked into a temporary folder (remove_assets takes it away)."""
    where = tempfile.mkdtemp(prefix="snapshot-assets-")
    archive = subprocess.run(["git", "archive", ref, "assets"], cwd=ROOT, check=True, stdout=subprocess.PIPE).stdout
    subprocess.run(["tar", "-x", "-C", where], input=archive, check=True)
    return os.path.join(where, "assets")


def remove_assets(assets):
    shutil.rmtree(os.path.dirname(assets), ignore_errors=True)


def run_tool(description, room, make_game, looks):
    """A room's snapshot tool: its command line (--out, --from-ref, --snapshot), the game made by
    make_game(snapshot, out, assets), entered, then each of `looks` played on it in turn."""
    parser = argparse.ArgumentParser(description=description)
    parser.add_argument("--snapshot", default=SNAPSHOT)
    parser.add_argument("--out", default="/tmp/room%d-snapshots" % room)
    parser.add_argument("--from-ref", help="show the assets of this git ref instead of the working tree's")
    args = parser.parse_args()
    ensure_built(args.snapshot)
    os.makedirs(args.out, exist_ok=True)
    assets = assets_of(args.from_ref) if args.from_ref else None
    g = make_game(args.snapshot, args.out, assets)
    try:
        g.enter()
        for look in looks:
            look(g)
    finally:
        g.close()
        if assets:
            remove_assets(assets)
    print("%d pictures in %s" % (len(g.pictures), args.out))
    return 0


class Game:
    """Room `room` on a fresh store where its tile is open; `assets`: another assets folder.
    The bar's names are those of rooms 2 to 5; room 1's tool names its own (obj1.., nextInv)."""

    ICON, NEXT, PREV = "stobj", "next_inv", "prev_inv"

    def __init__(self, snapshot, out, room, seed=7, assets=None):
        self.out = out
        self.room = room
        self.store = tempfile.mkdtemp(prefix="room%d-snapshots-" % room)
        with open(os.path.join(self.store, "Vuvad.json"), "w") as f:
            json.dump({"selectCnt": room}, f)  # the rooms before it done: its tile is open
        extra = ["--assets", assets] if assets else []
        self.proc = subprocess.Popen([snapshot, "--store", self.store, "--seed", str(seed)] + extra, cwd=ROOT,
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

    def back(self):
        self.tap("back_btn")

    def snap(self, name):
        path = os.path.join(self.out, name + ".png")
        self.run("snap " + path)
        self.pictures.append(path)

    def close(self):
        self.proc.stdin.close()
        self.proc.wait()

    # --- the player's steps -----------------------------------------------------------
    def enter(self):
        """From the start of the game to the room's main view, started."""
        self.wait(LOADING_MS + 50)
        self.tap("play_btn")
        for _ in range((self.room - 1) // 2):
            self.tap("prevlevel")  # the carousel's forward arrow
            self.wait(1001)
        self.tap("levl%d" % self.room)
        self.wait(20)

    def select(self, item):
        icon = "%s%d" % (self.ICON, item)
        for _ in range(12):
            x = self.get(icon)["x"]
            if abs(x - 1162) < 1:
                break
            self.tap(self.NEXT if x > 1162 else self.PREV)
        self.tap(icon)

    def use(self, item, target):
        """Item on use target hitstobjT (T a number) or on the target named T (room 1)."""
        self.select(item)
        self.tap(target if isinstance(target, str) else "hitstobj%d" % target)

    def dials(self, prefix, combination, states, buttons=None):
        """Dials prefix1.. to the combination; with buttons, dial k turns by a tap on buttons+k."""
        self.wait(1)
        for i, want in enumerate(combination):
            dial = "%s%d" % (prefix, i + 1)
            for _ in range((want - self.state(dial)) % states):
                self.tap("%s%d" % (buttons, i + 1) if buttons else dial)

    def hold(self, path, ticks):
        self.run("press " + path)
        self.run("ticks %d" % ticks)
        self.run("release " + path)

    def panel(self, item):
        self.select(item)
        self.wait(501)

    def close_panel(self, item):
        """Taps the close button of item N's panel (closeN, or the name given) and waits."""
        self.tap(item if isinstance(item, str) else "close%d" % item)
        self.wait(501)

    def solve_cards(self, prefix, cards):
        """A memory game played with a perfect memory: pairs of cards not yet seen until every
        picture is known (a miss turns every card down after a look), then each pair."""
        seen = {}

        def down(k):
            return self.state("%s%d" % (prefix, k)) == 1

        def turn(k):
            self.tap("%s%d" % (prefix, k))
            seen[k] = self.state("%s%d" % (prefix, k))

        def partner(k):
            return next((j for j in range(1, cards + 1) if j != k and down(j) and seen.get(j) == seen[k]), None)

        def unknown(but=None):
            return next((j for j in range(1, cards + 1) if j != but and down(j) and j not in seen), None)

        first = unknown()
        while first:
            turn(first)
            second = partner(first) or unknown(first)
            turn(second)
            while seen[first] != seen[second] and not down(first):
                self.wait(10)
            first = unknown()
        for k in range(1, cards + 1):
            if down(k):
                other = partner(k)
                turn(k)
                turn(other)
