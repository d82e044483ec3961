#pragma once
// A test on the room's state, as a room file writes it:
//   "use3"                          the flag is set
//   ["th9", "th10"]                 every flag is set
//   {"all": [...], "none": [...], "notAll": [...], "any": [...],
//    "vars": {"cnt1": 3}, "states": {"storagedevice.stobj4.obj4": 2}, "view": "zoom14"}
// Every part that is given must hold; an empty condition always holds.
#include <map>
#include <string>
#include <vector>

namespace engine {

class Room;

struct Condition {
    std::vector<std::string> all;     // every flag set
    std::vector<std::string> none;    // no flag set
    std::vector<std::string> notAll;  // at least one flag clear
    std::vector<std::string> any;     // at least one flag set
    std::map<std::string, int> vars;    // room counters equal to these values
    std::map<std::string, int> states;  // elements (paths from the room) at these states
    std::string view;                   // the room shows this view (empty: any)

    bool empty() const {
        return all.empty() && none.empty() && notAll.empty() && any.empty() && vars.empty() && states.empty() && view.empty();
    }
    bool holds(const Room& room) const;
    // Every flag the condition reads.
    std::vector<std::string> flagsRead() const;
};

}  // namespace engine
