"""What room 2's code addresses in its assets, for the validator."""
import views


def requirements():
    children = ["bgg", "room1", "room2", "back_btn", "stop_mc", "panel_stop_mc", "storagedevice",
                "next_inv", "prev_inv", "nhit", "phit"]
    children += ["hit%d" % n for n in range(1, 15)]
    children += ["storagedevice.stobj%d" % n for n in range(1, 19)]
    children += ["storagedevice.slots.pos%d" % n for n in range(1, 31)]
    children += ["bgg." + p for p in ["table1.tab1", "table1.tab2", "table1.tab3", "des1", "des2", "lock1", "thing5",
                                      "thing6", "thing7", "sww", "cab1", "mirror1", "lock2", "cab2", "tv"]]
    children += ["bgg.cab1.s%d" % n for n in range(1, 6)]
    children += ["panel1.close1", "panel1.obj1", "panel1.obj1.pep", "panel7.close7", "panel7.obj7", "panel7.obj7.pep1",
                 "panel11.close11", "panel11.obj11", "panel11.obj11.sps", "panel11.obj11.sps1", "panel11.obj11.pep3",
                 "panel11.obj11.pep4", "panel11.obj11.hitstobj14", "panel11.obj11.hitstobj15", "panel11.obj11.s1",
                 "panel11.obj11.s2", "panel11.obj11.thing18", "storagedevice.stobj11.s1", "storagedevice.stobj11.s2"]
    children += ["lock1", "lock1.thing4", "hitstobj1", "thing5", "thing6", "thing7", "sww",
                 "ccc6", "hitstobj2", "tat.tab2", "hitstobj3", "man1", "man1.thing12", "ccc10", "mirror",
                 "mirror.thing13", "hitstobj9", "lock2k", "lock2k.thing14", "lock2k.thing15", "hitstobj10", "tv", "tv.retm",
                 "hitstobj11", "des1", "des2", "ccc7", "ccc8", "dep",
                 "dep.lok", "dep.thing17", "hitstobj12", "door", "hitstobj13", "dr", "ccc9", "table", "table.tab1",
                 "table.tab2", "table.tab3", "table.tab1.thing1", "table.tab3.thing8", "table.tab2.thing11", "ccc",
                 "ccc1", "ccc2"]
    children += ["man1.s%d" % n for n in range(1, 6)]
    children += ["s%d" % n for n in range(1, 6)] + ["hitstobj%d" % n for n in range(4, 9)]
    reqs = [{"symbol": "level2", "labels": views.ALL_VIEWS, "children": children, "minStates": 26}]
    for lock in ("shw1", "shw2", "shw3", "shw5"):
        reqs.append({"symbol": lock, "children": ["s1", "s2", "s3", "s4"]})
    reqs.append({"symbol": "shw4", "children": ["s%d" % k for k in range(1, 10)]})
    for name, kids in (("Level2BoxFar", ["thing9", "thing10"]), ("Level2BoxNear", ["puz"]),
                       ("Level2ChestDrawer1", ["thing2", "thing3"]), ("Level2ChestDrawer2", ["thing16"])):
        reqs.append({"symbol": name, "children": kids})
    counts = {"Level2DialShapes": 4, "Level2DialWeather": 4, "Level2DialNumbers": 10, "Level2DialDots": 10, "Level2Tile": 9,
              "Level2Tv": 55, "Level2TallCabinet": 26, "Level2Mirror": 6, "Level2Safe": 5, "Level2Casket": 5,
              "Level2TableNearDrawer": 4, "Level2DoorNear": 4, "Level2ExitDoor": 5, "Level2BoxFar": 4, "Level2BoxNear": 4,
              "Level2ChestDrawer1": 3, "Level2ChestDrawer2": 3, "Level2TableDrawerMiddle": 5, "Level2TableDrawerLeft": 2,
              "Level2TableDrawerRight": 2, "Level2RecessCabinet": 2, "Level2LittleBoxTop": 6, "Level2Letter": 2,
              "Level2Notebook": 2, "Level2Icon1": 2, "Level2Icon7": 2, "Level2Icon11": 6}
    for name, n in counts.items():
        reqs.append({"symbol": name, "minStates": n})
    return reqs
