#pragma once
// One step of what a room does, as a room file writes it: an object with one verb.
//
//   {"set": "gap6"}  {"set": ["a4", "gap2"]}       set flags
//   {"clear": ["h2", "h3"]}                        clear flags (room 1's choices; other rooms only set)
//   {"goto": "lock1", "state": 2}                  element to a state (its step there runs)
//   {"goto": "puz.s1", "stateOf": "pyvar1"}        ... to the state a room counter holds
//   {"play": "tv", "from": 5}                      element plays on from a state
//   {"show": "s2"}  {"hide": "hitstobj1"}          visibility
//   {"alpha": "s1", "to": 1}                       shown at an opacity
//   {"view": "zoom24"}                             the room shows a view
//   {"after": 300, "do": [...]}                    later (the room stays alive until then)
//   {"if": CONDITION, "do": [...], "else": [...]}  (condition: see condition.h)
//   {"consume": 7}                                 item 7 leaves the bar
//   {"showIcon": 10}  {"hideIcon": 10}             an item's icon, shown only while held
//   {"freefun": 2}                                 the room's puzzle consumption freefunN
//   {"advert": true}                               ask the shell for an interstitial advert
//   {"sound": "unlock"}                            a short sound effect
//   {"add": "cnt1", "by": 1}  {"setVar": "cnt1", "to": 0}   room counters
//   {"setVar": "pyvar1", "valueOf": "piece"}       ... a counter takes another one's value
//   {"restoreView": true}                          the shown view's looks again, in place
//   {"deal": "@.puz"}                              a puzzle deals a fresh arrangement
//   {"startExit": true}                            the exit begins: the options button stays covered
//   {"finish": true}                               the exit: hand the room over to the shell
//   {"call": "halves"}                             a named behaviour of the room
//   {"armPickUp": "tak9"}  {"armUseTarget": "remote"}  {"disarm": "tak9"}   arming by condition
//
// Paths are dotted from the room; "@" is the element the actions belong to (the element
// of a step, the pressed use target), "@.part" a part inside it.
#include <string>
#include <vector>

#include "engine/content/condition.h"

namespace engine {

struct Action {
    enum class Verb {
        Set, Clear, Goto, Play, Show, Hide, Alpha, View, After, If, Consume, ShowIcon, HideIcon, Freefun,
        Advert, Sound, Add, SetVar, RestoreView, Deal, StartExit, Finish, Call, ArmPickUp, ArmUseTarget, Disarm,
    };
    Verb verb = Verb::Set;
    std::string path;                // element path, view label, counter, behaviour or sound name
    std::vector<std::string> flags;  // Set, Clear
    int number = 0;                  // state, item, freefun number, counter amount
    std::string counter;             // Goto: the counter that holds the state; SetVar: the one copied
    double value = 0;                // Alpha's opacity, After's milliseconds
    Condition condition;             // If
    std::vector<Action> then;        // If, After
    std::vector<Action> otherwise;   // If
};

using Actions = std::vector<Action>;

}  // namespace engine
