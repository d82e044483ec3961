"""What room 3's code addresses in its assets, for the validator: the views, every element
the room names (with its place in the symbol tree) and the state counts its steps need."""
import views


def requirements():
    kids = ["back_btn", "stop_mc", "panel_stop_mc", "storagedevice", "next_inv", "prev_inv", "nhit", "phit"]
    kids += ["hit%d" % n for n in range(1, 8)]
    kids += ["storagedevice.stobj%d" % n for n in range(1, 18)]
    kids += ["storagedevice.slots.pos%d" % n for n in range(1, 31)]
    kids += ["suitcase", "suitcase.thing1", "sofa", "sofa.thing2", "sofa1", "hitstobj1"]
    kids += ["lock1", "lock1.thing3", "lock1.thing4", "ccc"] + ["lock1.h%d" % n for n in range(1, 5)]
    kids += ["locker", "hitstobj2"]
    kids += ["table%d" % n for n in range(1, 5)] + ["table1.thing5", "table2.thing10", "table3.thing9", "table4.thing8",
                                                   "ccc1", "ccc2", "ccc3"]
    kids += ["table2.s%d" % n for n in range(1, 5)]
    kids += ["black", "black.puzz"] + ["black.s%d" % n for n in range(1, 5)] + ["hitstobj%d" % n for n in range(5, 13)]
    kids += ["h%d" % n for n in range(1, 5)] + ["thing4", "thing6", "thing17"]
    kids += ["chair", "chair.thing17", "hitstobj15", "ddr", "ccc4", "door", "hitstobj16"]
    kids += ["panel3.close3", "panel3.obj3", "panel3.obj3.cr", "panel3.obj3.hitstobj4", "panel3.obj3.rr", "panel3.obj3.cr1"]
    kids += ["panel4.close4", "panel4.obj4", "panel4.obj4.vg", "panel4.obj4.puz"] + ["panel4.obj4.thing%d" % n for n in range(11, 15)]
    kids += ["panel5.close5", "panel5.obj5", "panel5.hitstobj3", "panel5.obj5.thing7"]
    kids += ["panel8.close8", "panel8.obj8", "panel8.hitstobj14", "panel8.obj8.gpo", "panel8.obj8.thing16"]
    kids += ["panel9.close9", "panel9.obj9", "panel9.hitstobj13", "panel9.obj9.thing15"]
    reqs = [{"symbol": "level3", "labels": views.VIEWS, "children": kids, "minStates": len(views.VIEWS)}]
    # the buttons of elements whose main-view copies have none
    buttons = {"Level3Suitcase": ["cpp", "cpp1", "cpp2", "cpp3", "cpp4", "cpp5"], "Level3Sofa": ["clk"],
               "Level3Cabinet": ["hen"], "Level3Table4": ["cupp"], "Level3Chair": ["robo"]}
    for name, children in buttons.items():
        reqs.append({"symbol": name, "children": children})
    for lock in ("boy1", "boy4"):
        reqs.append({"symbol": lock, "children": ["s1", "s2", "s3", "s4"]})
    reqs.append({"symbol": "boy2", "children": ["s1", "s2", "s3", "z1", "z2", "z3"]})
    maze_kids = ["puvp", "puvp.s1", "puvp.s2", "puvp.s3", "puvp.s4", "puvp.ball", "puvp.ball.hit1", "puvp.ball.hit2", "ed"]
    maze_kids += ["w%d" % n for n in range(1, 13)] + ["m%d" % n for n in range(1, 5)] + ["z1", "z2"]
    reqs.append({"symbol": "boy3", "children": maze_kids})
    counts = {"Level3DialDigit": 10, "Level3DialSuit": 4, "Level3DialShape": 4, "Level3Button": 2,
              "Level3Suitcase": 8, "Level3SuitcaseCopy": 8, "Level3Sofa": 3, "Level3SofaCopy": 3,
              "Level3Cabinet": 6, "Level3CabinetCopy": 6, "Level3Locker": 4, "Level3Table1": 2, "Level3Table2": 2,
              "Level3Table3": 3, "Level3Table4": 3, "Level3Table4Copy": 3, "Level3Console": 2, "Level3Socket": 2,
              "Level3Chair": 14, "Level3ChairCopy": 14, "Level3ExitDoor": 5, "Level3DoorLock": 4,
              "Level3Obj3": 5, "Level3Obj4": 4, "Level3Obj5": 8, "Level3Obj8": 3, "Level3Obj9": 22,
              "Level3Icon3": 5, "Level3Icon4": 4, "Level3Icon5": 8, "Level3Icon8": 3, "Level3Icon9": 22}
    for suit in ("Club", "Diamond", "Heart", "Spade"):
        counts["Level3Hole%s" % suit] = 17
    for name, n in counts.items():
        reqs.append({"symbol": name, "minStates": n})
    return reqs
