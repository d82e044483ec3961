#!/usr/bin/env python3
"""Pictures of every view of room 5, of its puzzles and of its five close-up panels, each as
the player first finds it and as the chain changes it, made by playing the room through
escape-snapshot (the game's own renderer, headless) with real taps, ending on the
game-complete screen.

    python3 tests/rooms/tools/room5_snapshots.py [--out DIR] [--from-ref REF] [--snapshot PATH]

DIR defaults to /tmp/room5-snapshots. --from-ref REF shows the assets as they are at the git
ref REF instead of the working tree's, with the same build. PATH defaults to
build/native/platform/sdl/escape-snapshot, which is built first (the native preset) when it
is missing."""
import sys

from snapshot_game import Game, run_tool

HOTSPOTS = ["zoom2", "zoom3", "zoom5", "zoom6", "zoom8", "zoom9", "zoom10", "zoom11",
            "zoom12", "zoom15", "zoom17", "zoom18", "zoom19", "zoom21", "zoom22", "zoom24"]
# The pieces on the shelves: hotspot -> pick-ups.
SHELVES = {10: [26, 28, 29, 30], 11: [22, 25, 32], 12: [31, 34, 36], 13: [23, 24, 27], 14: [33, 35, 37]}
# The inlay tray's slots: target -> piece.
TRAY = {2: 22, 3: 31, 4: 33, 5: 37, 6: 24, 7: 25, 8: 34, 9: 35, 10: 23, 11: 27, 12: 32, 13: 36,
        14: 26, 15: 29, 16: 28, 17: 30}


def first_looks(g):
    """Every view the player can reach at the start, as first found."""
    g.snap("bg1")
    for n, view in enumerate(HOTSPOTS, 1):
        g.tap("hit%d" % n)
        g.snap(view)
        g.back()
    for hotspot, view in [(4, "zoom7"), (9, "zoom14"), (15, "zoom23")]:
        g.tap("hit%d" % hotspot)
        g.tap("zss1")
        g.wait(101)
        g.snap(view)
        g.back()
        g.back()


def take(g, hotspot, things):
    g.tap("hit%d" % hotspot)
    for thing in things:
        g.tap("thing%d" % thing)
    g.back()


def close(g, item):
    g.close_panel("panel%d.close" % item)  # each panel's close button is its child "close"


def worked_looks(g):
    """The whole chain, with a picture of each view and panel as the steps change it."""
    g.tap("hit1")
    g.tap("thing13")
    g.snap("zoom2_taken")
    g.back()
    g.tap("hit2")
    g.use(13, 18)
    g.snap("zoom3_crank_in")
    for _ in range(3):
        g.tap("place18.zs1")
    g.snap("zoom3_three_gems")
    g.tap("place18.zs1")
    g.tap("place18.zs1")
    g.wait(500)
    g.snap("zoom3_cap_rising")
    g.wait(500)
    g.snap("zoom3_open")
    g.tap("thing12")
    g.back()
    g.tap("hit3")
    g.use(12, 19)
    g.wait(301)
    g.snap("zoom5_drawer_sliding")
    g.wait(450)
    g.snap("zoom5_tiles")
    for n in range(16, 22):
        g.tap("thing%d" % n)
    g.back()
    g.tap("hit4")
    g.tap("zss1")
    for item, target in [(16, 28), (17, 29), (18, 30)]:
        g.use(item, target)
    g.snap("zoom7_three_tiles")
    for item, target in [(19, 31), (20, 32), (21, 33)]:
        g.use(item, target)
    g.snap("zoom7_cards")
    g.tap("shr1.s1")
    g.tap("shr1.s2")
    g.snap("zoom7_two_cards_up")
    g.wait(101)
    g.solve_cards("shr1.s", 12)
    g.snap("zoom7_solved")
    g.wait(300)
    g.snap("zoom6_open")
    g.tap("thing14")
    g.snap("zoom6_taken")
    g.back()
    g.tap("hit5")
    g.snap("zoom8_tiles_taken")
    g.use(14, 20)
    g.wait(601)
    g.snap("zoom8_drawer_sliding")
    g.wait(600)
    g.snap("zoom8_egg")
    g.tap("thing1")
    g.panel(1)
    g.snap("panel1_egg")
    for step in range(2, 5):
        g.tap("panel1.objj.zs1")
        g.snap("panel1_egg_%d" % step)
    g.tap("thing6")
    close(g, 1)
    g.back()
    g.tap("hit8")
    g.tap("drawer2.zs1")
    g.snap("zoom11_drawer_open")
    g.tap("thing2")
    g.tap("thing3")
    g.snap("zoom11_taken")
    g.back()
    g.snap("bg1_drawer_open")
    g.tap("hit6")
    g.snap("zoom9_drawer_open")
    g.back()
    g.panel(2)
    g.snap("panel2_diary")
    g.use(6, 1)
    g.wait(501)
    g.snap("panel2_diary_opening")
    g.wait(500)
    g.snap("panel2_diary_open")
    g.tap("thing7")
    close(g, 2)
    g.tap("hit7")
    g.use(7, 21)
    g.wait(400)
    g.snap("zoom10_slide_in")
    g.wait(600)
    g.snap("zoom10_beam")
    g.wait(800)
    g.snap("zoom10_clue")
    g.back()
    g.panel(3)
    g.snap("panel3_cryptex")
    g.dials("shr2.s", [4, 5, 3, 2], 5)
    g.snap("panel3_solved")
    g.wait(700)
    g.snap("panel3_cap_sliding")
    g.wait(500)
    g.snap("panel3_scroll")
    g.tap("thing4")
    close(g, 3)
    g.panel(4)
    g.snap("panel4_scroll")
    g.tap("panel4.objj.zs1")
    g.snap("panel4_scroll_clue")
    close(g, 4)
    g.snap("bg1_scroll_icon")
    g.tap("hit9")
    g.tap("zss1")
    g.wait(100)  # the drums take presses 100 ms after the lock is made
    g.dials("shr3.s", [6, 8, 3, 10], 10)
    g.snap("zoom14_solved")
    g.wait(300)
    g.snap("zoom12_open")
    g.back()
    g.tap("hit3")
    g.snap("zoom5_glass_door_open")
    g.tap("thing5")
    g.back()
    for hotspot, things in SHELVES.items():
        g.tap("hit%d" % hotspot)
        for thing in things:
            g.tap("thing%d" % thing)
        g.back()
    g.snap("bg1_shelves_empty")
    g.panel(5)
    g.snap("panel5_tray")
    g.tap("panel5.objj.zs1")
    g.snap("panel5_lid_off")
    for n, (target, piece) in enumerate(TRAY.items()):
        g.use(piece, target)
        if n == 7:
            g.snap("panel5_half")
    g.wait(300)
    g.snap("panel5_medallions")
    g.tap("thing8")
    g.tap("thing9")
    close(g, 5)
    g.snap("bg1_tray_icon_two_taken")
    g.panel(5)
    g.tap("thing10")
    g.tap("thing11")
    close(g, 5)
    g.tap("hit15")
    g.tap("zss1")
    g.use(10, 23)
    g.use(8, 24)
    g.snap("zoom23_two")
    g.use(9, 25)
    g.use(11, 26)
    g.snap("zoom23_full")
    g.wait(300)
    g.snap("zoom22_medallions")
    g.tap("place27.zs1")
    g.snap("zoom22_lever_down")
    g.tap("place27.zs1")
    g.snap("zoom22_keyhole")
    g.use(6, 27)
    g.wait(451)
    g.snap("zoom22_key_turning")
    g.wait(750)
    g.snap("zoom22_open")
    g.tap("thing15")
    g.back()
    g.snap("bg1_worked")
    g.tap("hit16")
    g.use(15, 22)
    g.wait(300)
    g.snap("zoom24_key_turning")
    g.wait(300)
    g.snap("zoom24_door_opening")
    g.wait(134)
    g.snap("bg1_exit")
    g.wait(834)
    g.snap("scorepage")


def main():
    return run_tool(__doc__.splitlines()[0], 5, lambda snapshot, out, assets: Game(snapshot, out, 5, assets=assets),
                    [first_looks, worked_looks])


if __name__ == "__main__":
    sys.exit(main())
