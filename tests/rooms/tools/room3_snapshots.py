#!/usr/bin/env python3
"""Pictures of every view of room 3, of its ball maze and of its five close-up panels, each
as the player first finds it and as the chain changes it, made by playing the room through
escape-snapshot (the game's own renderer, headless) with real taps.

    python3 tests/rooms/tools/room3_snapshots.py [--out DIR] [--from-ref REF] [--snapshot PATH]

DIR defaults to /tmp/room3-snapshots. --from-ref REF shows the assets as they are at the git
ref REF instead of the working tree's, with the same build. PATH defaults to
build/native/platform/sdl/escape-snapshot, which is built first (the native preset) when it
is missing."""
import json
import os
import sys

from snapshot_game import ROOT, Game, run_tool

HOTSPOTS = ["zoom1", "zoom3", "zoom2", "zoom17", "zoom6", "zoom8", "zoom19"]


def maze_route():
    with open(os.path.join(ROOT, "rooms", "level3", "art", "maze.json")) as f:
        return json.load(f)["route"]


def first_looks(g):
    """Every view the player can reach at the start, as first found."""
    g.snap("bg1")
    for n, view in enumerate(HOTSPOTS, 1):
        g.tap("hit%d" % n)
        g.snap(view)
        g.back()
    g.tap("hit2")
    g.tap("ccc")
    g.snap("zoom4")
    g.back()
    g.tap("hit5")
    for link, view in [("ccc1", "zoom7"), ("ccc2", "zoom12"), ("ccc3", "zoom14")]:
        g.tap(link)
        g.wait(1)
        g.snap(view)
        g.back()
    g.back()
    g.tap("hit7")
    g.tap("ccc4")
    g.snap("zoom20")
    g.back()


def worked_looks(g):
    """The whole chain, with a picture of each view and panel as the steps change it."""
    g.tap("hit1")
    for k, button in enumerate(["cpp", "cpp1", "cpp2", "cpp3", "cpp4", "cpp5"]):
        g.tap(button)
        if k in (1, 3, 4, 5):
            g.snap("zoom1_after_%s" % button)
    g.tap("thing1")
    g.back()
    g.tap("hit3")
    g.use(1, 1)
    g.snap("zoom2_pull_on")
    g.tap("clk")
    g.snap("zoom2_open")
    g.tap("thing2")
    g.back()
    g.tap("hit2")
    g.tap("ccc")
    g.use(2, 2)
    g.wait(301)
    g.snap("zoom4_turning")
    g.wait(600)
    g.snap("zoom3_open")
    g.tap("thing3")
    g.tap("thing4")
    g.back()
    g.tap("hit6")
    g.tap("thing6")
    g.back()
    g.tap("hit5")
    g.tap("ccc1")
    g.dials("puz.s", [7, 3, 6, 8], 10)
    g.snap("zoom7_solved")
    g.wait(100)
    g.snap("zoom6_number_drawer_open")
    g.tap("thing5")
    g.panel(5)
    g.snap("panel5_tin")
    g.use(6, 3)
    g.wait(901)
    g.snap("panel5_unscrewing")
    g.wait(900)
    g.snap("panel5_open")
    g.tap("thing7")
    g.close_panel(5)
    g.panel(3)
    g.snap("panel3_box")
    g.tap("cr")
    g.snap("panel3_catch_open")
    g.use(7, 4)
    g.snap("panel3_key_turned")
    g.tap("rr")
    g.snap("panel3_lid_up")
    g.tap("cr1")
    g.snap("panel3_drawer_card")
    g.close_panel(3)
    g.panel(4)
    g.snap("panel4_case")
    g.tap("vg")
    g.wait(1)
    g.snap("panel4_shape_lock")
    g.dials("obj4.puz.z", [3, 4, 2], 4, "obj4.puz.s")
    g.wait(200)
    g.snap("panel4_batteries")
    for t in range(11, 15):
        g.tap("thing%d" % t)
    g.snap("panel4_empty")
    g.close_panel(4)
    g.tap("ccc2")
    for item, target in [(11, 5), (12, 6)]:
        g.use(item, target)
    g.snap("zoom12_two_batteries")
    for item, target in [(13, 7), (14, 8)]:
        g.use(item, target)
    g.wait(1)
    g.snap("zoom12_maze")
    route = maze_route()
    for k, (arrow, ticks) in enumerate(route):
        g.hold("puvp." + arrow, ticks)
        if k == len(route) // 2:
            g.snap("zoom12_maze_halfway")
    g.snap("zoom12_maze_goal")
    g.wait(100)
    g.snap("zoom6_console_open")
    g.tap("thing10")
    g.back()
    g.tap("hit2")
    g.tap("hen")
    g.snap("zoom13")
    g.use(10, 9)
    g.wait(1501)
    g.snap("zoom13_winding")
    g.wait(3000)
    g.snap("zoom13_first_hole")
    for target in (10, 11, 12):
        g.use(10, target)
        g.wait(3601)
    g.snap("zoom13_all_holes")
    g.back()
    g.snap("zoom3_holes_lit")
    g.back()
    g.tap("hit5")
    g.tap("ccc3")
    g.dials("puz.s", [4, 3, 2, 1], 4)
    g.snap("zoom14_solved")
    g.wait(100)
    g.tap("thing9")
    g.tap("cupp")
    g.snap("zoom6_cupboard_open")
    g.tap("thing8")
    g.snap("zoom6_all_open")
    g.panel(9)
    g.snap("panel9_music_box")
    g.use(10, 13)
    g.wait(1201)
    g.snap("panel9_winding")
    g.wait(1200)
    g.run("ticks 3")
    g.snap("panel9_playing")
    g.run("ticks 4")
    g.snap("panel9_dancing")
    g.wait(700)
    g.snap("panel9_drawer")
    g.tap("thing15")
    g.close_panel(9)
    g.panel(8)
    g.snap("panel8_case")
    g.use(15, 14)
    g.snap("panel8_key_in")
    g.tap("gpo")
    g.snap("panel8_open")
    g.tap("thing16")
    g.close_panel(8)
    g.back()
    g.tap("hit4")
    g.use(16, 15)
    g.wait(1801)
    g.snap("zoom17_rising")
    g.wait(1800)
    g.snap("zoom17_robot")
    g.tap("robo")
    g.snap("zoom18")
    g.tap("thing17")
    g.back()
    g.snap("bg1_worked")
    g.tap("hit7")
    g.tap("ccc4")
    g.use(17, 16)
    g.wait(301)
    g.snap("zoom20_key_in")
    g.wait(600)
    g.snap("zoom19_exit")
    g.run("ticks 8")
    g.snap("zoom19_door_swinging")
    g.run("ticks 10")
    g.snap("zoom19_door_open")
    g.wait(300)
    g.snap("escapepage")


def main():
    return run_tool(__doc__.splitlines()[0], 3, lambda snapshot, out, assets: Game(snapshot, out, 3, assets=assets), [first_looks, worked_looks])


if __name__ == "__main__":
    sys.exit(main())
