"""What room 4's code addresses in its assets, for the validator: the views, every element by
its path from the room, and the number of states each animated element needs."""
import views


def requirements():
    children = ["back_btn", "stop_mc", "panel_stop_mc", "storagedevice", "next_inv", "prev_inv", "nhit", "phit"]
    children += ["hit%d" % n for n in range(1, 15)]
    children += ["storagedevice.stobj%d" % n for n in range(1, 22)]
    children += ["storagedevice.slots.pos%d" % n for n in range(1, 31)]
    # the main view and its display copies
    children += ["hep", "hep.ky", "hep.thing20", "hitstobj13", "cup", "cup1", "cup2", "draw1", "draw2", "box", "bero", "dram",
                 "thing1", "thing6", "thing7", "thing8", "thing9", "thing15"]
    children += ["cup2.s%d" % n for n in range(1, 5)]
    # close-up views
    children += ["cup.thing2", "hitstobj1", "cup1.bd", "cup1.bb.cc", "cup1.thing4", "cup2.thing10", "ccc", "ccp",
                 "draw1.thing5", "draw2.thing12", "hitstobj7", "ccc1", "puv1", "black", "black.puv2", "drum", "drum.thing13",
                 "drum.thing14", "hitstobj8", "hitstobj9", "box.thing16", "bero.thing19", "ccc2", "puv3", "pep", "pep.thing20",
                 "drr", "hitstobj12", "agbird", "hitstobj2", "door", "dd"]
    children += ["black.s%d" % n for n in range(1, 5)] + ["hitstobj%d" % n for n in range(3, 7)]
    # the panels
    inner = {2: "obj2", 4: "obj4", 5: "obj5", 10: "obj10", 13: "obj13", 16: "obj16", 17: "obj17", 19: "obj19"}
    for n, name in inner.items():
        children += ["panel%d" % n, "panel%d.close%d" % (n, n), "panel%d.%s" % (n, name)]
    children += ["panel2.obj2.pk", "panel2.obj2.thing3", "panel4.obj4.car", "panel4.obj4.mty", "panel4.obj4.puv4",
                 "panel4.obj4.car1", "panel4.obj4.thing18", "panel5.obj5.dk1", "panel10.obj10.mdm", "panel10.obj10.thing11",
                 "panel13.hitstobj10", "panel13.obj13.nk", "panel13.obj13.nk1", "panel13.obj13.hr.pz", "panel13.obj13.mop",
                 "panel16.obj16.ket", "panel16.obj16.thing17", "panel17.obj17.dk", "panel19.hitstobj11", "panel19.obj19.thing21"]
    reqs = [{"symbol": "level4", "labels": views.VIEWS, "children": children}]
    for lock in ("puv1", "puv2", "puv3"):
        reqs.append({"symbol": lock, "children": ["s1", "s2", "s3", "s4"]})
    reqs.append({"symbol": "puv4", "children": ["s%d" % k for k in range(1, 7)]})
    counts = {"Level4DialTools": 4, "Level4DialDice": 6, "Level4DialSuits": 4, "Level4Cup": 4, "Level4Cup1": 4, "Level4Cup2": 3,
              "Level4Socket": 2, "Level4SocketBoardNear": 2, "Level4CageNear": 2, "Level4Drawer1": 3, "Level4Drawer2": 6,
              "Level4Drum": 8, "Level4Toolbox": 5, "Level4Locker": 2, "Level4Hep": 175, "Level4Pep": 3, "Level4DoorLock": 4,
              "Level4ExitDoor": 5, "Level4Bird": 2, "Level4SignalRun": 2, "Level4Tin": 2, "Level4PuzzleBox": 5, "Level4Blueprint": 2,
              "Level4Jar": 2, "Level4SignalBox": 4, "Level4SlideBox": 6, "Level4OrderCard": 2, "Level4CashTin": 2,
              "Level4Icon2": 2, "Level4Icon4": 4, "Level4Icon5": 2, "Level4Icon10": 2, "Level4Icon13": 2, "Level4Icon16": 6,
              "Level4Icon17": 2, "Level4Icon19": 2}
    for name in ("Button%s" % m.capitalize() for m in ("star", "ring", "triangle", "square", "moon", "cross")):
        counts["Level4" + name] = 2
    for name, n in counts.items():
        reqs.append({"symbol": name, "minStates": n})
    return reqs
