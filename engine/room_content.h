#pragma once
// What a room is made of, as data: its views (back target, what they arm, how they restore
// their elements from the flags), its hotspots, links, element steps, close-up panels, use
// rules and puzzle consumption. A room fills one RoomTables and hands it to engine::Room;
// what tables cannot say goes into the per-view set-up functions and the mini-puzzle classes.
// docs/engine.md describes the format with an example.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/inventory.h"
#include "runtime/geometry.h"

namespace rt {
class Element;
}

namespace engine {

class Room;

// Code a table entry may carry. It gets the room and, where there is one, the element.
using RoomAction = std::function<void(Room&)>;
using ElementAction = std::function<void(Room&, rt::Element&)>;
using FlagTest = std::function<bool(const Room&)>;

// A look an element is put into: any of state, visibility, opacity.
struct Look {
    std::optional<int> state = {};
    std::optional<bool> visible = {};
    std::optional<double> alpha = {};
};
inline Look toState(int n) { return Look{n, std::nullopt, std::nullopt}; }
inline Look hidden() { return Look{std::nullopt, false, std::nullopt}; }
inline Look shown() { return Look{std::nullopt, true, std::nullopt}; }
inline Look atAlpha(double a) { return Look{std::nullopt, std::nullopt, a}; }

// One ordered restore condition of a view: when every flag of `allOf` is set (and none of
// `noneOf`), put `element` (a dotted path from the room) into `look`. A view's conditions run
// in order, so a later one overrides an earlier one and the furthest step shows.
struct Restore {
    std::vector<std::string> allOf = {};
    std::string element = {};
    Look look = {};
    std::vector<std::string> noneOf = {};
};

// A link: a click on `element` shows `view`. Hidden while every flag of `hiddenWhen` is set
// (an empty list never hides it).
struct Link {
    std::string element = {};
    std::string view = {};
    std::vector<std::string> hiddenWhen = {};
};

// What an element does each time it arrives at one of its states (by a use, a click, another
// element or a view set-up restoring it). Paths in pickUps/useTargets/links are inside the
// element ("thing11" for tab2.thing11).
struct StateStep {
    std::string element = {};  // dotted path from the room
    int state = 1;
    std::vector<std::string> pickUps = {};  // armed with addstoragefunction, hidden if taken
    std::vector<std::string> useTargets = {};  // armed with hitobject, hidden if used
    std::vector<std::string> lastingUseTargets = {};  // armed, staying shown after use
    std::vector<Link> links = {};
    std::vector<std::string> setFlags = {};  // flags set on arrival
    bool hideBlocker = false;  // hide stop_mc on arrival
    ElementAction run = {};  // anything else, after the above
};

// A stepped animation: arriving at `first` shows stop_mc, then one state on every `stepMs`
// until `last`. Arriving at `last` (also straight from a restore) hides stop_mc unless
// keepBlocker, then runs `atLast` (e.g. show another view after a delay).
struct SteppedRun {
    std::string element = {};
    int first = 2;
    int last = 2;
    bool keepBlocker = false;
    ElementAction atLast = {};
    double stepMs = 300;
};

// A continuous run: started by play(first) / gotoAndPlay(first), it plays at the display
// rate and holds at `last`. With `blocker`, stop_mc is shown from `first` and hidden at `last`.
struct ContinuousRun {
    std::string element = {};
    int first = 2;
    int last = 2;
    bool blocker = false;
    ElementAction atLast = {};
};

// Everything a view does when it is shown (engine::Room::showView does them in this order):
// push backTarget; currentbg; back button handler; main view only: startGame in 10 ms, arrow
// handlers, hotspots; arm pickUps, useTargets, links; install steps and runs; `prepare`;
// the restore conditions in order; `setUp` (the view's own code, last word).
struct ViewDef {
    std::string backTarget = {};  // empty for the main view
    std::vector<std::string> pickUps = {};  // paths from the room: thingN elements
    std::vector<std::string> useTargets = {};  // hitstobjN, hidden once their useN is set
    std::vector<std::string> lastingUseTargets = {};  // hitstobjN that stay shown after use
    std::vector<Link> links = {};
    std::vector<StateStep> steps = {};
    std::vector<SteppedRun> steppedRuns = {};
    std::vector<ContinuousRun> continuousRuns = {};
    RoomAction prepare = {};
    std::vector<Restore> restore = {};
    RoomAction setUp = {};
    bool armHotspots = true;  // main view: arm hit1..hitK (room 2 arms its halves itself)
};

// A look of a close-up panel's inner element and of the item's icon, reached by flags.
struct PanelLook {
    std::vector<std::string> allOf = {};
    int elementState = 1;
    int iconState = 1;
};

// A close-up panel of item N: element `panelN` (persistent child of the room), close button
// `closeN` inside it (room 5: "close"), the enlarged inner element, the looks its close
// restores, and the pick-ups whose taking lets the close consume the item.
struct PanelDef {
    int item = 0;
    std::string element = {};  // default "panel" + item
    std::string closeButton = {};  // default "close" + item, searched inside the panel
    std::string inner = {};  // the enlarged element inside the panel ("obj11"), may be empty
    std::vector<PanelLook> looks = {};
    std::vector<int> pickUps = {};  // all taken (th flags) -> the close consumes the item
    std::string consumedFlag = {};  // default "a" + item (room 5: "frN")
    std::optional<rt::Point> parked = {};  // overrides the room's parked position
    std::vector<std::string> useTargets = {};  // inside the panel, armed at the room's start
    std::vector<std::string> lastingUseTargets = {};  // the same, staying shown after use
    std::vector<StateStep> steps = {};  // steps of the panel's parts, installed at start
    std::vector<SteppedRun> steppedRuns = {};
    std::vector<ContinuousRun> continuousRuns = {};
    ElementAction prepare = {};  // once at the room's start, with the panel
    ElementAction onClose = {};  // at close, after the looks and before show/consume
};

// A group check after a use: when every flag of allOf is set, run `effect` (and ask for an
// advert if `advert`). checkAfterMs = 0 checks at once; effectAfterMs delays the effect
// after a successful check (room 5 checks at once and acts 300 ms later).
struct CompletionCheck {
    std::vector<std::string> allOf = {};
    double checkAfterMs = 300;
    double effectAfterMs = 0;
    bool advert = false;
    RoomAction effect = {};
};

enum class Consume {
    Now,         // freeobject at once (most rules)
    WhenAllSet,  // freeobject only once every flag of consumeWhenAllSet is set
    Never,       // the rule's effect or its check consumes (Room::consumeItem)
};

// One use rule: the selected item's id in `items`, the pressed target's number in
// `targets`, and the shown view equal to `view` (when given).
struct UseRule {
    std::vector<int> items = {};
    std::vector<int> targets = {};
    std::string flag = {};  // empty: "use" + the pressed target's number
    ElementAction effect = {};  // gets the pressed target
    bool hideTarget = true;
    Consume consume = Consume::Now;
    std::vector<std::string> consumeWhenAllSet = {};
    bool advert = false;
    std::optional<CompletionCheck> check = std::nullopt;
    std::string view = {};
    bool onlyOnce = false;  // does not match once its flag is set (a filled slot takes no piece)
};

// freefunN: once openFlag is set (empty: no test) and frFlag is not, set frFlag and
// consume `item`.
struct FreeFun {
    int n = 0;
    std::string openFlag = {};
    std::string frFlag = {};
    int item = 0;
};

struct RoomTables {
    int number = 2;  // room N: tIdN/timerFuncN, scoreFuncN, tweeningFuncN
    int itemIcons = 0;  // M: stobj1 .. stobjM in storagedevice
    int pickUpFlagLimit = 42;  // thN is set for N in 1..limit (room 5: 40)
    std::string mainView = "bg1";
    std::vector<std::string> bg1array = {" "};  // entry 0 is the placeholder
    std::map<std::string, ViewDef> views = {};
    std::vector<PanelDef> panels = {};
    rt::Point panelOpen{497.1, 349.2};
    rt::Point panelParked{-1789.4, 353.7};
    std::vector<UseRule> useRules = {};
    std::vector<FreeFun> freefuns = {};
    BarNames bar = {};  // the bar's element names (rooms 2 to 5: the defaults)
};

}  // namespace engine
