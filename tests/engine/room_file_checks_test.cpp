// The room files' checks: a valid small room passes; each kind of fault in it is reported
// once, naming the file, the entry and what is wrong.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <string>

#include "engine/behaviours.h"
#include "engine/content/room_checks.h"
#include "engine/content/room_parser.h"

namespace enginetest {
namespace {

using nlohmann::json;

// The symbol library behind the room tests. "in" ties a child to one state of its parent, so
// thing1 exists in zoom1 but not in bg1, and lid exists in Box at state 3 only. The counts matter
// to the faults below: Device has icons for items 1 and 2, Box has 3 states, and Lock has two
// dials of 4 states each.
const char* kSymbols = R"({"symbols": {
  "tiny": {"states": ["bg1", "zoom1"], "children": [
    {"name": "hit1", "symbol": "Hit", "in": "bg1"},
    {"name": "thing1", "symbol": "Hit", "in": "zoom1"},
    {"name": "hitstobj1", "symbol": "Hit", "in": "zoom1"},
    {"name": "lnk", "symbol": "Hit", "in": "zoom1"},
    {"name": "box", "symbol": "Box", "in": "zoom1"},
    {"name": "lock", "symbol": "Lock", "in": "zoom1"},
    {"name": "storagedevice", "symbol": "Device"}
  ]},
  "Hit": {"hit": [-40, -40, 80, 80]},
  "Box": {"states": 3, "children": [{"name": "lid", "symbol": "Hit", "in": 3}]},
  "Dial": {"states": 4},
  "Lock": {"children": [{"name": "s1", "symbol": "Dial"}, {"name": "s2", "symbol": "Dial"}]},
  "Device": {"children": [{"name": "stobj1", "symbol": "Hit"}, {"name": "stobj2", "symbol": "Hit"}]}
}})";

// A room in which every flag is set and read, every path found.
json validRoom() {
    // The flags close in pairs, so an edit here must keep both ends. The step sets gap1 and the
    // solved puzzle sets open1, both read by the looks of box; picking up thing1 provides th1 for
    // the link's hiddenWhen; the use rule for target 1 provides use1, which the puzzle needs.
    return json::parse(R"({
      "room": 2, "symbol": "tiny", "items": 2, "hotspots": ["zoom1"],
      "objects": [{"name": "box", "shownAs": {"zoom1": "box"},
                   "looks": [{"when": "gap1", "state": 2}, {"when": "open1", "part": "lid", "alpha": 1}]}],
      "views": {"zoom1": {"back": "bg1", "pickUps": ["thing1"], "useTargets": ["hitstobj1"],
                          "links": [{"element": "lnk", "view": "bg1", "hiddenWhen": "th1"}],
                          "steps": [{"element": "box", "state": 3, "do": [{"set": "gap1"}]}]}},
      "useRules": [{"items": [2], "targets": [1], "do": [{"goto": "box", "state": 3}]}],
      "puzzles": {"Lock": {"kind": "dialLock", "dials": 2, "states": 4, "answer": [1, 2], "needs": "use1",
                           "solved": {"set": ["open1"], "view": "bg1"}}}
    })");
}

// Parses and checks a room in one go, collecting the problems of both stages in one list. The
// symbols must load without a problem first, or a fault in the fixture would be mistaken for one
// in the room.
std::vector<rt::AssetProblem> check(const json& room) {
    std::vector<rt::AssetProblem> problems;
    auto library = rt::Library::fromJson(kSymbols, problems);
    EXPECT_TRUE(problems.empty());
    engine::RoomDefinition d = engine::parseRoomFile("rooms/tiny.json", room.dump(), problems);
    engine::checkRoom(d, *library, problems);
    return problems;
}

// One problem per line. An empty list gives an empty string, so comparing with "" both tests for
// no problems and prints them on failure.
std::string all(const std::vector<rt::AssetProblem>& problems) {
    std::string out;
    for (const auto& p : problems) out += p.text() + "\n";
    return out;
}

TEST(RoomFileChecks, AValidRoomHasNoProblems) { EXPECT_EQ(all(check(validRoom())), ""); }

// One way to break the valid room, together with the message it must cause.
struct Fault {
    // Becomes part of the test's name, so it must be unique in the table and hold only letters,
    // digits and underscores.
    const char* name;
    // Edits a fresh copy of the valid room in place, so no fault carries over into the next case.
    std::function<void(json&)> make;
    const char* expected;  // the whole problem line
};

// One edit can have a second effect. Reading gap7 instead of gap1, for instance, also leaves gap1
// set with no reader, so an expected line is looked for among the problems found rather than
// compared with the whole output. The paths count list entries from 0, while dials, states and
// items count from 1: in the answer {1, 5} the 5 belongs to dial 2.
const Fault kFaults[] = {
    {"WrongPath", [](json& r) { r["views"]["zoom1"]["steps"][0]["element"] = "boxx"; },
     "rooms/tiny.json: views.zoom1.steps[0]: no element 'boxx' for this step"},
    {"PathOfAnotherView", [](json& r) { r["views"]["bg1"] = {{"pickUps", {"thing1"}}}; },
     "rooms/tiny.json: views.bg1.pickUps: no element 'thing1' in view bg1"},
    {"UnknownView", [](json& r) { r["views"]["zoom1"]["links"][0]["view"] = "zoom9"; },
     "rooms/tiny.json: views.zoom1.links[0]: no view 'zoom9' in the room's symbol 'tiny'"},
    {"UnknownBackTarget", [](json& r) { r["views"]["zoom1"]["back"] = "zoom2"; },
     "rooms/tiny.json: views.zoom1.back: no view 'zoom2' in the room's symbol 'tiny'"},
    {"FlagReadButNeverSet", [](json& r) { r["objects"][0]["looks"][0]["when"] = "gap7"; },
     "rooms/tiny.json: objects[0].looks[0]: flag 'gap7' is read but nothing sets it"},
    {"FlagSetButNeverRead", [](json& r) { r["views"]["zoom1"]["steps"][0]["do"].push_back({{"set", "gap8"}}); },
     "rooms/tiny.json: views.zoom1.steps[0].do[1]: flag 'gap8' is set but nothing reads it"},
    {"ItemWithoutIcon", [](json& r) { r["items"] = 3; }, "rooms/tiny.json: items: item 3 has no icon 'stobj3' in storagedevice"},
    {"RuleForAnItemTheRoomLacks", [](json& r) { r["useRules"][0]["items"] = {5}; },
     "rooms/tiny.json: useRules[0].items: no item 5 (the room has items 1 to 2)"},
    {"StateBeyondTheElement", [](json& r) { r["useRules"][0]["do"][0]["state"] = 9; },
     "rooms/tiny.json: useRules[0].do[0]: 'box' has no state 9 (it has 3)"},
    {"PartOfAnotherState", [](json& r) { r["views"]["zoom1"]["steps"][0]["state"] = 2; r["views"]["zoom1"]["steps"][0]["pickUps"] = {"lid"}; },
     "rooms/tiny.json: views.zoom1.steps[0].pickUps: no element 'lid' in 'box' at state 2"},
    {"MisspeltField", [](json& r) { r["views"]["zoom1"]["pickups"] = json::array(); },
     "rooms/tiny.json: views.zoom1: unknown field 'pickups'"},
    {"UnknownVerb", [](json& r) { r["useRules"][0]["do"] = {{{"jump", "box"}}}; },
     "rooms/tiny.json: useRules[0].do[0]: names no known verb"},
    {"UnknownBehaviour", [](json& r) { r["views"]["zoom1"]["onShow"] = {{{"call", "nope"}}}; },
     "rooms/tiny.json: views.zoom1.onShow[0]: no behaviour 'nope' registered for tiny"},
    {"UnknownPuzzleKind", [](json& r) { r["puzzles"]["Lock"]["kind"] = "slidingBlocks"; },
     "rooms/tiny.json: puzzles.Lock.kind: no puzzle kind 'slidingBlocks'"},
    {"AnswerOffTheDial", [](json& r) { r["puzzles"]["Lock"]["answer"] = {1, 5}; },
     "rooms/tiny.json: puzzles.Lock.answer: dial 2 has no picture 5"},
    {"MoreDialsThanTheSymbolHas", [](json& r) { r["puzzles"]["Lock"]["dials"] = 3; r["puzzles"]["Lock"]["answer"] = {1, 2, 3}; },
     "rooms/tiny.json: puzzles.Lock: the puzzle's symbol has no dial 's3'"},
    {"DialTurnedPastItsPictures", [](json& r) { r["puzzles"]["Lock"]["states"] = 6; },
     "rooms/tiny.json: puzzles.Lock: dial 's1' has 4 states, the puzzle needs 6"},
    {"ConditionOnAViewTheRoomLacks", [](json& r) { r["objects"][0]["looks"][0]["when"] = {{"all", {"gap1"}}, {"view", "zoom7"}}; },
     "rooms/tiny.json: objects[0].looks[0]: no view 'zoom7' in the room's symbol 'tiny'"},
    {"ConditionOnAnElementTheRoomLacks", [](json& r) { r["puzzles"]["Lock"]["needs"] = {{"states", {{"stobj1.obj1", 2}}}}; },
     "rooms/tiny.json: puzzles.Lock.needs: no element 'stobj1.obj1' in the room"},
    {"CounterCopiedFromOneTheRoomLacks", [](json& r) { r["vars"] = {{"cnt1", 0}}; r["useRules"][0]["do"].push_back({{"setVar", "cnt1"}, {"valueOf", "cnt2"}}); },
     "rooms/tiny.json: useRules[0].do[1]: no counter 'cnt2' in the room's \"vars\""},
    {"NotJson", [](json& r) { r = "{ not json"; }, "rooms/tiny.json: is not valid JSON"},
};

// Adds nothing of its own; it ties the parameter type Fault to the tests declared with TEST_P.
class RoomFileFault : public testing::TestWithParam<Fault> {};

TEST_P(RoomFileFault, IsReportedWithFileEntryAndProblem) {
    json room = validRoom();
    GetParam().make(room);
    // The NotJson case replaces the whole room with a string value. Its raw text is passed on,
    // because dump would put it in quotes and so turn it into valid JSON.
    std::string text = room.is_string() ? room.get<std::string>() : room.dump();
    std::vector<rt::AssetProblem> problems;
    auto library = rt::Library::fromJson(kSymbols, problems);
    engine::RoomDefinition d = engine::parseRoomFile("rooms/tiny.json", text, problems);
    // The room is checked against the symbols only after a parse without problems. A file that
    // fails to parse is thus judged by the parser's message alone, not by what a half-filled
    // definition would add.
    if (problems.empty()) engine::checkRoom(d, *library, problems);
    std::string found = all(problems);
    EXPECT_NE(found.find(GetParam().expected), std::string::npos) << "expected: " << GetParam().expected << "\nfound:\n" << found;
}

// Names the cases after the fault instead of a running number, so that a failure shows which entry
// of the table it came from.
INSTANTIATE_TEST_SUITE_P(Checks, RoomFileFault, testing::ValuesIn(kFaults),
                         [](const testing::TestParamInfo<Fault>& p) { return std::string(p.param.name); });

TEST(RoomFileChecks, ANamedBehaviourThatIsRegisteredPasses) {
    // The behaviour is registered for the room's symbol, tiny, and under the name that onShow
    // calls. This has to happen before the check, which reports a name it can't find, as the
    // UnknownBehaviour case shows.
    engine::registerBehaviour("tiny", "wave", [](engine::Room&, rt::Element*) {});
    json room = validRoom();
    room["views"]["zoom1"]["onShow"] = {{{"call", "wave"}}};
    EXPECT_EQ(all(check(room)), "");
}

TEST(RoomFileChecks, ThingsAFingerPressesAreMeasuredOnTheStage) {
    std::vector<rt::AssetProblem> problems, small;
    auto library = rt::Library::fromJson(kSymbols, problems);
    engine::RoomDefinition d = engine::parseRoomFile("rooms/tiny.json", validRoom().dump(), problems);
    // The optional last argument collects targets that are too small in a list of their own.
    // Without it, as in check above, the same room passes with no problems.
    engine::checkRoom(d, *library, problems, &small);
    EXPECT_EQ(all(problems), "") << "a small target is no fault of the room's logic";
    std::string found = all(small);
    // The fixture's touch areas are 80 x 80: wide enough, too low for a finger.
    for (const char* what : {"views.zoom1.pickUps: 'thing1' takes touches in 80 x 80 units",
                             "views.zoom1.useTargets: 'hitstobj1' takes touches in 80 x 80 units",
                             "views.zoom1.links[0]: 'lnk' takes touches in 80 x 80 units",
                             "hotspots[0]: 'hit1' takes touches in 80 x 80 units",
                             "puzzles.Lock: 's1' takes touches in"})
        EXPECT_NE(found.find(what), std::string::npos) << what << "\nin:\n" << found;
    // Scaled up in its placement, the same area is large enough.
    json big = json::parse(kSymbols);
    // Only thing1 is enlarged: 80 * 1.2 = 96 units each way. The other targets stay small, so the
    // assertion below looks for this one name and not for an empty list.
    for (auto& c : big["symbols"]["tiny"]["children"])
        if (c["name"] == "thing1") c["scale"] = 1.2;
    std::vector<rt::AssetProblem> none, small2;
    auto scaled = rt::Library::fromJson(big.dump(), none);
    // The definition parsed earlier is used again, since the room file is unchanged and only the
    // symbols differ.
    engine::checkRoom(d, *scaled, none, &small2);
    EXPECT_EQ(all(small2).find("'thing1'"), std::string::npos) << all(small2);
}

TEST(RoomFileChecks, RangesOfNamesAndNumbersExpand) {
    std::vector<rt::AssetProblem> problems;
    // A range includes both ends and can stand beside single entries: "16..18" with 20 gives 16,
    // 17, 18, 20. In names the text before the first number is repeated, so "use2..4" gives use2,
    // use3, use4, while gap passes through as it is.
    engine::RoomDefinition d = engine::parseRoomFile("r.json", R"({"room": 3, "items": 30, "useRules": [
        {"items": ["16..18", 20], "targets": [5], "check": "board"}],
        "checks": {"board": {"all": ["use2..4", "gap"]}}})", problems);
    EXPECT_EQ(all(problems), "");
    // Stops the test here if the rule is absent, because the next line indexes into the list.
    ASSERT_EQ(d.useRules.size(), 1u);
    EXPECT_EQ(d.useRules[0].items, (std::vector<int>{16, 17, 18, 20}));
    EXPECT_EQ(d.checks["board"].all, (std::vector<std::string>{"use2", "use3", "use4", "gap"}));
    // The file gives no "symbol", so the name is formed from the room number 3.
    EXPECT_EQ(d.symbol, "level3");
}

}  // namespace
}  // namespace enginetest
