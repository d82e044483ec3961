#!/usr/bin/env python3
"""Pictures of every view of room 2, of its puzzles and of its three close-up panels, each as
the player first finds it and as it looks once worked, made by playing the room through
escape-snapshot (the game's own renderer, headless) with real taps.

    python3 tests/rooms/tools/room2_snapshots.py [--out DIR] [--from-ref REF] [--snapshot PATH]

DIR defaults to /tmp/room2-snapshots. --from-ref REF shows the assets as they are at the git
ref REF (a branch, a commit) instead of the working tree's, with the same build: compare a
change's pictures with main's (REF's assets must suit the build, as its room files do).
PATH defaults to build/native/platform/sdl/escape-snapshot, which is built first (the
native preset) when it is missing."""
import sys

from snapshot_game import Game, run_tool


class Room2(Game):
    """Room 2's main view shows one half at a time; its hotspots lie on one or the other."""

    def __init__(self, snapshot, out, assets=None):
        super().__init__(snapshot, out, 2, assets=assets)

    def half(self, second):
        if (self.get("bgg")["y"] > 0) != second:
            self.tap("room1" if second else "room2")
            self.wait(1001)

    def hotspot(self, n):
        self.half(n > 7)
        self.tap("hit%d" % n)

    def dials(self, combination, states):
        super().dials("puz.s", combination, states)

    def solve_tiles(self):
        for k in range(1, 10):
            if self.state("sww.puz.s%d" % k) == k:
                continue
            for j in range(k + 1, 10):
                if self.state("sww.puz.s%d" % j) == k:
                    self.tap("sww.puz.s%d" % k)
                    self.tap("sww.puz.s%d" % j)
                    break


def first_looks(g):
    """Every view as the player first finds it."""
    g.snap("bg1_first_half")
    for n, view in [(1, "zoom1"), (2, "zoom12"), (3, "zoom19"), (4, "zoom9"), (5, "zoom18"), (6, "zoom24"), (7, "zoom23")]:
        g.hotspot(n)
        g.snap(view)
        g.tap("back_btn")
    g.hotspot(2)
    g.tap("ccc6")
    g.snap("zoom13")
    g.tap("back_btn")
    g.tap("back_btn")
    g.hotspot(3)
    for link, view in [("ccc7", "zoom5"), ("ccc8", "zoom20")]:
        g.tap(link)
        g.wait(1)
        g.snap(view)
        g.tap("back_btn")
    g.tap("back_btn")
    g.hotspot(6)
    for link, view in [("ccc", "zoom3"), ("ccc1", "zoom14"), ("ccc2", "zoom11")]:
        g.tap(link)
        g.wait(1)
        g.snap(view)
        g.tap("back_btn")
    g.tap("back_btn")
    g.hotspot(7)
    g.tap("ccc9")
    g.snap("zoom22")
    g.tap("back_btn")
    g.half(True)
    g.snap("bg1_second_half")
    for n, view in [(8, "zoom8"), (9, "zoom7"), (10, "zoom16"), (11, "zoom17"), (12, "zoom21"), (13, "zoom6"), (14, "zoom15")]:
        g.hotspot(n)
        g.snap(view)
        g.tap("back_btn")
    g.hotspot(14)
    g.tap("ccc10")
    g.snap("zoom25")
    g.tap("back_btn")
    g.tap("back_btn")


def worked_looks(g):
    """The whole chain, with a picture of each view and panel as the steps change it."""
    g.hotspot(1)
    g.tap("back_btn")
    g.hotspot(4)
    g.tap("thing7")
    g.snap("zoom9_taken")
    g.tap("back_btn")
    g.hotspot(9)
    g.tap("thing5")
    g.tap("back_btn")
    g.hotspot(8)
    g.tap("thing6")
    g.tap("back_btn")
    g.panel(7)
    g.snap("panel7_closed_notebook")
    g.tap("pep1")
    g.snap("panel7_open_notebook")
    g.close_panel(7)
    g.hotspot(6)
    g.tap("ccc")
    g.dials([3, 4, 1, 2], 4)
    g.snap("zoom3_solved")
    g.wait(100)
    g.tap("ccc2")
    g.dials([10, 6, 4, 8], 10)
    g.snap("zoom11_solved")
    g.wait(100)
    g.snap("zoom24_two_drawers_open")
    g.tap("thing1")
    g.tap("thing8")
    g.panel(1)
    g.snap("panel1_folded_letter")
    g.tap("pep")
    g.snap("panel1_open_letter")
    g.close_panel(1)
    g.tap("back_btn")
    g.hotspot(3)
    g.tap("ccc7")
    g.dials([2, 1, 3, 4], 4)
    g.snap("zoom5_solved")
    g.wait(100)
    g.snap("zoom19_upper_drawer_open")
    g.tap("thing2")
    g.tap("thing3")
    g.tap("back_btn")
    g.hotspot(13)
    g.use(2, 1)
    g.wait(301)
    g.snap("zoom6_key_in")
    g.wait(700)
    g.snap("zoom6_open")
    g.tap("thing4")
    g.tap("back_btn")
    g.hotspot(2)
    g.tap("ccc6")
    g.use(8, 2)
    g.snap("zoom13_puzzle")
    g.tap("back_btn")
    g.snap("zoom12_puzzle")
    g.tap("ccc6")
    g.solve_tiles()
    g.snap("zoom13_puzzle_assembled")
    g.wait(300)
    g.snap("zoom12_box_open")
    g.tap("thing9")
    g.tap("thing10")
    g.tap("back_btn")
    g.hotspot(6)
    g.tap("ccc1")
    g.use(9, 3)
    g.wait(601)
    g.snap("zoom14_drawer_out")
    g.wait(300)
    g.snap("zoom24_middle_drawer_open")
    g.tap("thing11")
    g.tap("back_btn")
    g.hotspot(14)
    g.tap("ccc10")
    for item, target in [(3, 4), (6, 5), (5, 6), (10, 7)]:
        g.use(item, target)
    g.snap("zoom25_four_filled")
    g.use(4, 8)
    g.wait(300)
    g.snap("zoom15_open")
    g.tap("thing12")
    g.tap("back_btn")
    g.hotspot(10)
    g.use(12, 9)
    g.wait(601)
    g.snap("zoom16_turning")
    g.wait(600)
    g.snap("zoom16_turned")
    g.tap("thing13")
    g.tap("back_btn")
    g.hotspot(11)
    g.use(13, 10)
    g.wait(901)
    g.snap("zoom17_open")
    g.tap("thing14")
    g.tap("thing15")
    g.tap("back_btn")
    g.panel(11)
    g.snap("panel11_closed_box")
    g.tap("sps")
    g.snap("panel11_slide")
    g.tap("sps1")
    g.snap("panel11_sockets")
    g.use(14, 14)
    g.use(15, 15)
    g.wait(300)
    g.snap("panel11_drawer_button")
    g.tap("pep3")
    g.snap("panel11_inner_lid")
    g.tap("pep4")
    g.snap("panel11_tape")
    g.tap("thing18")
    g.close_panel(11)
    g.snap("bg1_second_half_worked")
    g.hotspot(5)
    g.use(18, 11)
    g.snap("zoom18_tape_in")
    g.tap("retm")
    g.wait(800)
    g.snap("zoom18_programme")
    g.wait(1200)
    g.snap("zoom18_programme_end")
    g.tap("back_btn")
    g.hotspot(3)
    g.tap("ccc8")
    g.dials([4, 6, 10, 8], 10)
    g.snap("zoom20_solved")
    g.wait(100)
    g.snap("zoom19_both_drawers_open")
    g.tap("thing16")
    g.tap("back_btn")
    g.hotspot(12)
    g.use(16, 12)
    g.snap("zoom21_handle")
    g.tap("lok")
    g.wait(300)
    g.snap("zoom21_opening")
    g.wait(700)
    g.snap("zoom21_open")
    g.tap("thing17")
    g.tap("back_btn")
    g.half(False)
    g.snap("bg1_first_half_worked")
    g.hotspot(7)
    g.tap("ccc9")
    g.use(17, 13)
    g.wait(301)
    g.snap("zoom22_key_in")
    g.wait(600)
    g.snap("zoom23_exit")
    g.wait(800)
    g.snap("escapepage")


def main():
    return run_tool(__doc__.splitlines()[0], 2, Room2, [first_looks, worked_looks])


if __name__ == "__main__":
    sys.exit(main())
