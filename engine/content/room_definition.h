#pragma once
// A room as its data file describes it (assets/rooms/levelN.json; docs/engine.md has the
// format with an example). The parser fills it, the validator checks it against the symbols,
// engine::Room plays it.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/action.h"
#include "engine/content/condition.h"
#include "engine/inventory.h"
#include "runtime/geometry.h"

namespace engine {

// A look an element is put into when a condition holds: any of state, visibility, opacity,
// on the element itself or on one of its parts.
struct Look {
    Condition when;
    std::string part;  // a child path inside the element, empty = the element
    std::optional<int> state;
    std::optional<bool> visible;
    std::optional<double> alpha;
};

// A thing that appears in several views (a chest drawn small in the main view and large in
// its close-up): its looks are written once and applied, in order, wherever it is shown, so
// that the furthest step shows.
struct ObjectDef {
    std::string name;
    std::map<std::string, std::string> shownAs;  // view label -> path of its instance there
    std::vector<Look> looks;
};

// A click shows a view; hidden while `hiddenWhen` holds (an empty condition never hides).
struct LinkDef {
    std::string element;
    std::string view;
    Condition hiddenWhen;
};

// A part of an element (or a view's element) that answers a click or a press.
struct ButtonDef {
    std::string element;      // path: inside the step's element, or from the room in a view
    bool onPress = false;     // press instead of click (press and release)
    Condition when;           // the button does nothing while this does not hold
    Actions actions;
};

// What an element does each time it arrives at one of its states. Paths of what it arms
// are inside the element.
struct StepDef {
    std::string element;  // path from the view's base (the room, or the panel)
    int state = 1;
    std::vector<std::string> pickUps;
    std::vector<std::string> useTargets;
    std::vector<std::string> lastingUseTargets;  // stay shown once used
    std::vector<LinkDef> links;
    std::vector<ButtonDef> buttons;
    Actions actions;  // after the arming
};

// An animation of an element through a run of states. Stepped: arriving at the first state
// shows stop_mc, then one state every stepMs; continuous: played at the display rate from
// the first state, held at the last. Arriving at the last state (also straight from a look)
// hides stop_mc (unless keepBlocker) and runs atLast.
struct RunDef {
    enum class Kind { Stepped, Continuous };
    Kind kind = Kind::Stepped;
    std::string element;
    std::vector<int> states;  // the run in order (a range from..to, or listed)
    bool blocker = true;      // continuous runs: stop_mc from the first state to the last
    bool keepBlocker = false;
    double stepMs = 300;
    Actions atLast;
};

// Everything a view does when it is shown, in this order: push `back`; currentbg; the back
// button's handler; main view only: startGame in 10 ms, the bar's arrows, the hotspots;
// arm pick-ups, use targets, links, buttons; install steps and runs; `onShow`; the looks of
// the objects shown here and the view's own looks, in order; `afterLooks`.
struct ViewDef {
    std::string label;
    std::string back;  // empty for the main view
    std::vector<std::string> pickUps;
    std::vector<std::string> useTargets;
    std::vector<std::string> lastingUseTargets;
    std::vector<LinkDef> links;
    std::vector<ButtonDef> buttons;
    std::vector<StepDef> steps;
    std::vector<RunDef> runs;
    Actions onShow;
    std::vector<std::pair<std::string, Look>> looks;  // element path, look
    Actions afterLooks;
    bool armHotspots = true;  // main view: arm hit1..hitK (a behaviour may arm them instead)
};

// A look of a close-up panel's inner element and of the item's icon, reached by a condition.
struct PanelLook {
    Condition when;
    int elementState = 1;
    int iconState = 1;
};

// The close-up panel of item N: `panelN` (persistent child of the room) with its close
// button, the enlarged inner element, the looks its close restores, and the pick-ups whose
// taking lets the close consume the item.
struct PanelDef {
    int item = 0;
    std::string element;      // default "panel" + item
    std::string closeButton;  // default "close" + item, searched inside the panel
    std::string inner;        // the enlarged element inside the panel, may be empty
    std::vector<PanelLook> looks;
    std::vector<int> consumeWhenTaken;  // every item taken: the close consumes this item
    std::string consumedFlag;           // default "a" + item
    std::optional<rt::Point> parked;    // overrides the room's parked position
    std::optional<rt::Point> open;      // overrides the room's open position
    bool blocker = true;                // the panel blocker shows while it is open
    Condition opensWhen;                // older rooms: the panel moves in only while this holds
    std::vector<std::string> useTargets;         // inside the panel, armed at the start
    std::vector<std::string> lastingUseTargets;
    std::vector<StepDef> steps;  // of the panel's parts, installed at the room's start
    std::vector<RunDef> runs;
    Actions onStart;  // once at the room's start ("@" is the panel)
    Actions onClose;  // at a close, after the looks and before the icon is shown or consumed
};

// A group check after a use: when every flag of `all` is set, run `actions` (and ask for
// an advert). afterMs = 0 checks at once; actionsAfterMs delays the actions after a
// successful check.
struct CheckDef {
    std::string name;
    std::vector<std::string> all;
    double afterMs = 300;
    double actionsAfterMs = 0;
    bool advert = false;
    Actions actions;
};

enum class Consume {
    Now,         // the item used leaves the bar at once (most rules)
    WhenAllSet,  // only once every flag of consumeWhenAllSet is set
    Never,       // the rule's actions or its check consume
};

// One use rule: the selected item in `items`, the pressed target's number in `targets`,
// and the shown view equal to `view` (when given). Every matching rule applies, in order.
struct UseRule {
    std::vector<int> items;
    std::vector<int> targets;
    std::string flag;  // empty: "use" + the pressed target's number
    Actions actions;   // "@" is the pressed target
    bool hideTarget = true;
    Consume consume = Consume::Now;
    std::vector<std::string> consumeWhenAllSet;
    bool advert = false;
    std::string check;  // name of a CheckDef
    std::string view;
    bool onlyOnce = false;  // does not match once its flag is set (a filled slot takes no piece)
};

// freefunN: once openFlag is set (empty: no test) and frFlag is not, set frFlag and
// consume `item`.
struct FreeFunDef {
    int n = 0;
    std::string openFlag;
    std::string frFlag;
    int item = 0;
};

// What a solved puzzle does: an advert at once, then after `afterMs`: the flags, the
// puzzle consumption, the actions, the view.
struct PuzzleOutcome {
    bool advert = true;
    double afterMs = 100;
    std::vector<std::string> set;
    int freefun = 0;
    Actions actions;
    std::string view;
};

// A mini-puzzle: the symbol it stands behind, its kind ("dialLock", "tileSwap", ...), the
// kind's parameters (checked by the kind) and what solving it does.
struct PuzzleDef {
    std::string symbol;
    std::string kind;
    std::string parameters;  // the entry's JSON text; the kind reads it
    Condition needs;         // besides the right setting (a clue seen, an item taken)
    Condition armWhen;       // the puzzle takes presses only while this holds
    PuzzleOutcome solved;
};

// How the exit hands over: rooms 2, 4 and 5 keep both blockers up, room 3 hides them.
struct ExitDef {
    bool blockInput = true;
};

// The older engine that room 1 runs ("variant": "pages"): what taking, choosing and using an
// item does is told per item and per named target instead of by families of flags.
struct PickUpRule {  // the first rule of a pick-up whose condition holds applies
    int pickUp = 0;   // takN
    Condition when;
    int item = 0;     // the item it yields (0: N)
    Actions actions;  // "@" is the pick-up
};
struct ChooseRule {  // pressing an item's icon
    int item = 0;
    Actions actions;
};
struct NamedUseRule {  // a press on the target while the condition holds
    std::string target;
    Condition when;
    Actions actions;  // "@" is the target
    int consume = 0;  // the item that leaves the bar, 0 = none
    bool advert = false;
};
struct PagesVariant {
    std::string pickUpPrefix = "tak";
    std::string startFlag = "d1";  // set by the room's start, which runs at once on the main view
    std::vector<PickUpRule> pickUpRules;
    std::vector<ChooseRule> chooseRules;
    std::vector<NamedUseRule> useRules;
};

struct RoomDefinition {
    std::string file;    // "rooms/level2.json", for messages
    std::string symbol;  // the room's symbol ("level2")
    std::optional<PagesVariant> pages;  // room 1's older engine, when the file says so
    BarNames bar;                       // the bar's element names
    std::string panelBlocker = "panel_stop_mc";
    bool backOnClick = false;    // the back button and the bar's arrows take a click, not a press
    double startDelayMs = 10;    // the main view's start
    int number = 2;
    int items = 0;               // icons stobj1..stobjM
    int pickUpFlagLimit = 42;    // thN is set for N in 1..limit
    std::string mainView = "bg1";
    std::vector<std::string> hotspots = {" "};  // entry 0 is the placeholder
    rt::Point panelOpen{497.1, 349.2};
    rt::Point panelParked{-1789.4, 353.7};
    ExitDef exit;
    std::map<std::string, int> vars;  // room counters and their start values
    std::vector<ObjectDef> objects;
    std::map<std::string, ViewDef> views;
    std::vector<PanelDef> panels;
    std::vector<StepDef> persistentSteps;  // steps of the room's persistent parts (icons)
    std::vector<UseRule> useRules;
    std::map<std::string, CheckDef> checks;
    std::vector<FreeFunDef> freefuns;
    std::vector<PuzzleDef> puzzles;
};

}  // namespace engine
