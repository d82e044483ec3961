/*
 * Checks parsed room definitions against the symbol library, so that a wrong name shows up as a
 * problem with its place in the file and not as an action that silently does nothing in play.
 * checkRoomFiles() parses each room file and hands the result to a RoomChecker, which walks views,
 * objects, panels, rules and puzzles. Paths are resolved in a Scope that narrows as the walk goes
 * into an element. Along the way the flags set and read are gathered, and the two collections are
 * compared at the very end. Touch sizes go to a separate, optional list.
 */
#include "engine/content/room_checks.h"

#include <cstdio>
#include <map>
#include <set>

#include "engine/behaviours.h"
#include "engine/content/room_parser.h"
#include "engine/content/symbol_paths.h"
#include "engine/flags.h"
#include "engine/puzzles/puzzle_kind.h"
#include "runtime/names.h"

namespace engine {

namespace {

// Where a path is looked up: inside a symbol, with the state of that symbol in which the
// first name must exist (a view's state of the room), or in any state.
struct Scope {
    // Null means there is no element here: nothing resolves in such a scope, and as the context of
    // actions it makes "@" a problem.
    const rt::SymbolDef* symbol = nullptr;
    // Empty when the state cannot be known beforehand, for example in actions that run later.
    std::optional<int> state;
    double scaleX = 1, scaleY = 1;  // of `symbol` on the stage
};

// A finger's size on a phone held sideways (48 CSS pixels on 844 x 390) in stage units.
constexpr double kFingerWidth = 68;
constexpr double kFingerHeight = 86;

// Made for one room and one call of run(): the flag collections grow during the walk and are not
// reset. It keeps references to the room, the library and the problem list, which must outlive it.
class RoomChecker {
public:
    RoomChecker(const RoomDefinition& room, const rt::Library& library, std::vector<rt::AssetProblem>& problems,
                std::vector<rt::AssetProblem>* touch)
        : room_(room), library_(library), problems_(problems), touch_(touch) {}

    // The symbol comes first because the checks after it dereference it; without one, run() stops
    // after a single problem. checkFlags() must stay last, since a flag may be read in the first
    // view and set only by the last puzzle.
    void run() {
        symbol_ = library_.symbol(room_.symbol);
        if (!symbol_) {
            problem("symbol", "no symbol '" + room_.symbol + "' for the room");
            return;
        }
        checkItems();
        checkLabel("mainView", room_.mainView);
        // Slot 0 of the list is skipped, so the index matches the element's number. The place in
        // the message counts from 0 as the file does: slot 1 is hotspots[0] and its element is
        // hit1.
        for (std::size_t n = 1; n < room_.hotspots.size(); ++n) {
            checkLabel("hotspots[" + std::to_string(n - 1) + "]", room_.hotspots[n]);
            std::string hit = "hit" + std::to_string(n);
            if (!resolve(viewScope(room_.mainView), hit)) problem("hotspots[" + std::to_string(n - 1) + "]", "no hotspot '" + hit + "' in the main view");
            else
                checkTouch("hotspots[" + std::to_string(n - 1) + "]", viewScope(room_.mainView), hit);
        }
        for (const auto& [label, view] : room_.views) checkView(label, view);
        for (std::size_t i = 0; i < room_.objects.size(); ++i) checkObject("objects[" + std::to_string(i) + "]", room_.objects[i]);
        for (std::size_t i = 0; i < room_.panels.size(); ++i) checkPanel("panels[" + std::to_string(i) + "]", room_.panels[i]);
        // Persistent steps belong to no single view, so their elements may exist in any state of
        // the room.
        Scope persistent{symbol_, std::nullopt};
        for (std::size_t i = 0; i < room_.persistentSteps.size(); ++i)
            checkStep("persistentSteps[" + std::to_string(i) + "]", persistent, room_.persistentSteps[i]);
        for (std::size_t i = 0; i < room_.useRules.size(); ++i) checkRule("useRules[" + std::to_string(i) + "]", room_.useRules[i]);
        for (const auto& [name, check] : room_.checks) {
            std::string where = "checks." + name;
            for (const auto& f : check.all) reads(f, where);
            // A check has no element of its own, so the empty context makes "@" in its actions a
            // problem.
            checkActions(where + ".do", Scope{symbol_, std::nullopt}, Scope{}, check.actions);
        }
        for (std::size_t i = 0; i < room_.freefuns.size(); ++i) {
            const FreeFunDef& f = room_.freefuns[i];
            std::string where = "freefuns[" + std::to_string(i) + "]";
            checkItem(where, f.item);
            if (!f.openFlag.empty()) reads(f.openFlag, where);
            // Counted as both set and read, so the room file need not mention this flag anywhere
            // else to satisfy checkFlags().
            sets(f.frFlag, where);
            reads(f.frFlag, where);
        }
        for (const PuzzleDef& p : room_.puzzles) checkPuzzle(p);
        if (room_.pages) checkPagesVariant(*room_.pages);
        checkFlags();
    }

private:
    void problem(const std::string& where, const std::string& what) { problems_.push_back({room_.file, where, what}); }

    // --- flags -------------------------------------------------------------------------
    void sets(const std::string& flag, const std::string& where) { set_.emplace(flag, where); }
    // emplace() leaves an entry that is already there, so a flag read in many places gives at most
    // one message, with the first of them.
    void reads(const std::string& flag, const std::string& where) { read_.emplace(flag, where); }
    // Counts the condition's flags as read and checks its counters, view and element paths. An
    // empty condition adds nothing, so callers pass theirs without testing it first.
    void reads(const Condition& c, const std::string& where) {
        for (const auto& f : c.flagsRead()) reads(f, where);
        for (const auto& [name, value] : c.vars) {
            (void)value;
            checkCounter(where, name);
        }
        if (!c.view.empty()) checkLabel(where, c.view);
        // An element the condition looks at that never exists would keep it false for ever.
        for (const auto& [path, state] : c.states) {
            (void)state;
            if (!resolve(Scope{symbol_, std::nullopt}, path)) problem(where, "no element '" + path + "' in the room");
        }
    }
    void checkCounter(const std::string& where, const std::string& name) {
        if (!room_.vars.count(name)) problem(where, "no counter '" + name + "' in the room's \"vars\"");
    }
    // Compares both ways because one misspelt flag usually shows on both sides: setting "gpa6"
    // where a condition reads "gap6" reports the first as never read and the second as never set.
    void checkFlags() {
        for (const auto& [flag, where] : read_)
            if (!set_.count(flag)) problem(where, "flag '" + flag + "' is read but nothing sets it");
        for (const auto& [flag, where] : set_)
            if (!read_.count(flag)) problem(where, "flag '" + flag + "' is set but nothing reads it");
    }

    // --- names -------------------------------------------------------------------------
    void checkLabel(const std::string& where, const std::string& label) {
        if (!symbol_->stateOf(label)) problem(where, "no view '" + label + "' in the room's symbol '" + room_.symbol + "'");
    }
    void checkItem(const std::string& where, int item) {
        // Items count from 1, so 0 is refused here; callers for which 0 means "none" test for that
        // first.
        if (item < 1 || item > room_.items) problem(where, "no item " + std::to_string(item) + " (the room has items 1 to " + std::to_string(room_.items) + ")");
    }
    std::string iconName(int item) const { return room_.bar.iconPrefix + std::to_string(item); }
    void checkItems() {
        const std::string& name = room_.bar.device;
        const rt::SymbolDef* device = resolve(Scope{symbol_, std::nullopt}, name);
        if (!device) {
            problem("items", "the room's symbol has no " + name);
            return;
        }
        // Each item needs an icon inside the bar element, whether or not the rest of the file
        // mentions the item.
        for (int n = 1; n <= room_.items; ++n)
            if (!childNamed(*device, iconName(n))) problem("items", "item " + std::to_string(n) + " has no icon '" + iconName(n) + "' in " + name);
    }

    // stateOf() gives 0 for an unknown label. The scope then falls back to any state, so one wrong
    // label does not also report the elements looked up in that view as missing.
    Scope viewScope(const std::string& label) const {
        int s = symbol_->stateOf(label);
        return s ? Scope{symbol_, s} : Scope{symbol_, std::nullopt};
    }
    const rt::SymbolDef* resolve(const Scope& scope, const std::string& path) const {
        // A null scope symbol gives null, so lookups can be chained after a failed one without a
        // test at each step.
        return scope.symbol ? symbolAt(library_, *scope.symbol, path, scope.state) : nullptr;
    }
    // A path that must resolve: reports and returns nullptr when it does not.
    const rt::SymbolDef* require(const std::string& where, const Scope& scope, const std::string& path, const std::string& in) {
        const rt::SymbolDef* s = resolve(scope, path);
        if (!s) problem(where, "no element '" + path + "' " + in);
        return s;
    }
    static std::string inView(const std::string& label) { return "in view " + label; }

    // Something a finger presses: its hit area on the stage is at least a finger's size.
    void checkTouch(const std::string& where, const Scope& scope, const std::string& path) {
        // Without a touch list the size checks are off; the other checks run the same.
        if (!touch_ || !scope.symbol) return;
        Placement p = placementAt(library_, *scope.symbol, path, scope.state);
        // A missing element is passed over here because callers report it through require() or a
        // check of their own.
        if (!p.symbol) return;
        rt::Rect area = madeHitArea(library_, *p.symbol);
        // The area is scaled by the element's placement and then by the scope: 30 x 30 at scale 2
        // inside a scope at 1.5 takes touches in 90 x 90 units, enough for 68 x 86.
        double w = area.w * p.scaleX * scope.scaleX, h = area.h * p.scaleY * scope.scaleY;
        // The half unit lets through a size that rounds to the limit: 67.5 wide passes, 67.4 does
        // not. Both directions must be large enough.
        if (w + 0.5 >= kFingerWidth && h + 0.5 >= kFingerHeight) return;
        char size[64];
        std::snprintf(size, sizeof size, "%.0f x %.0f", w, h);
        touch_->push_back({room_.file, where, "'" + path + "' takes touches in " + size +
                                                  " units; a finger needs " + std::to_string(int(kFingerWidth)) + " x " +
                                                  std::to_string(int(kFingerHeight)) + " (give it a larger hit area)"});
    }
    // The scope inside an element: the element's symbol, in its state, at its scale.
    Scope insideOf(const Scope& scope, const std::string& path, std::optional<int> state) const {
        // Scales multiply on the way in, so a touch area deep inside still comes out in stage
        // units. If the path does not resolve, the scope has a null symbol.
        Placement p = scope.symbol ? placementAt(library_, *scope.symbol, path, scope.state) : Placement{};
        return {p.symbol, state, scope.scaleX * p.scaleX, scope.scaleY * p.scaleY};
    }

    void checkState(const std::string& where, const rt::SymbolDef* s, const std::string& path, int state) {
        // States run from 1 to stateCount(). A null symbol is skipped, so callers may pass on the
        // result of a failed lookup.
        if (s && (state < 1 || state > s->stateCount()))
            problem(where, "'" + path + "' has no state " + std::to_string(state) + " (it has " + std::to_string(s->stateCount()) + ")");
    }

    // Pick-ups, use targets and links found from `scope`.
    void checkPickUps(const std::string& where, const Scope& scope, const std::vector<std::string>& paths, const std::string& in) {
        for (const auto& path : paths) {
            if (require(where + ".pickUps", scope, path, in)) checkTouch(where + ".pickUps", scope, path);
            // Only the last name of the path carries the number: "box.thing7" is judged as
            // "thing7" and gives item 7.
            std::string name = rt::splitPath(path).empty() ? path : rt::splitPath(path).back();
            const std::string prefix = room_.pages ? room_.pages->pickUpPrefix : "thing";
            auto n = rt::numberAfterPrefix(name, prefix.size());
            // numberAfterPrefix() is given just the prefix's length, so the prefix text itself has
            // to be compared here.
            if (!n || name.rfind(prefix, 0) != 0) {
                problem(where + ".pickUps", "'" + path + "' is not a pick-up " + prefix + "N");
                continue;
            }
            checkItem(where + ".pickUps", *n);
            // Pick-ups above the limit get no flag counted. For the others it counts as both set
            // and read, so a pick-up that no rule mentions is not reported.
            if (*n <= room_.pickUpFlagLimit) {
                sets(flag::th(*n), where);
                reads(flag::th(*n), where);
            }
        }
    }
    void checkUseTargets(const std::string& where, const Scope& scope, const std::vector<std::string>& paths, bool lasting,
                         const std::string& in) {
        for (const auto& path : paths) {
            if (require(where, scope, path, in)) checkTouch(where, scope, path);
            std::string name = rt::splitPath(path).empty() ? path : rt::splitPath(path).back();
            // 8 is the length of "hitstobj": "hitstobj12" gives 12.
            auto n = rt::numberAfterPrefix(name, 8);
            if (room_.pages) continue;  // room 1 names its targets
            if (!n || name.rfind("hitstobj", 0) != 0) problem(where, "'" + path + "' is not a use target hitstobjN");
            else if (!lasting)
                reads(flag::use(*n), where);
            targets_.insert(n.value_or(0));
        }
    }
    void checkLinks(const std::string& where, const Scope& scope, const std::vector<LinkDef>& links, const std::string& in) {
        for (std::size_t i = 0; i < links.size(); ++i) {
            std::string w = where + ".links[" + std::to_string(i) + "]";
            // The link's element is looked up in the current scope, its view among the labels of
            // the whole room.
            if (require(w, scope, links[i].element, in)) checkTouch(w, scope, links[i].element);
            checkLabel(w, links[i].view);
            reads(links[i].hiddenWhen, w);
        }
    }

    // --- actions -----------------------------------------------------------------------
    // `scope` for paths from the room, `context` for "@".
    void checkActions(const std::string& where, const Scope& scope, const Scope& context, const Actions& actions) {
        for (std::size_t i = 0; i < actions.size(); ++i) checkAction(where + "[" + std::to_string(i) + "]", scope, context, actions[i]);
    }
    // Resolves the three forms of a path: "@" is the context itself, "@.part" is looked up inside
    // it, and anything else starts from the scope. A failure is reported here, so callers only
    // need to cope with null.
    const rt::SymbolDef* actionTarget(const std::string& where, const Scope& scope, const Scope& context, const std::string& path) {
        if (path == "@") {
            if (!context.symbol) problem(where, "'@' names no element here");
            return context.symbol;
        }
        if (path.rfind("@.", 0) == 0) {
            if (!context.symbol) {
                problem(where, "'@' names no element here");
                return nullptr;
            }
            // The part may exist in any state, since the context's state at the time the action
            // runs is not known here.
            return require(where, Scope{context.symbol, std::nullopt}, path.substr(2), "inside '@'");
        }
        // From the room: the view's children, or (delayed actions) any of the room's.
        const rt::SymbolDef* s = resolve(scope, path);
        // Falls back from the present view to any state of the room, because an action may name an
        // element that only another view has.
        if (!s) s = resolve(Scope{symbol_, std::nullopt}, path);
        if (!s) problem(where, "no element '" + path + "' in the room");
        return s;
    }
    void checkAction(const std::string& where, const Scope& scope, const Scope& context, const Action& a) {
        using V = Action::Verb;
        switch (a.verb) {
            case V::Set:
            case V::Clear:
                // Clear goes into the same collection as Set, so a flag that is only ever cleared
                // still needs a reader.
                for (const auto& f : a.flags) sets(f, where);
                break;
            case V::ArmPickUp:
            case V::ArmUseTarget:
            case V::Disarm: actionTarget(where, scope, context, a.path); break;
            case V::Goto: {
                const rt::SymbolDef* s = actionTarget(where, scope, context, a.path);
                // With a counter the state is known only in play, so what can be checked is that
                // the counter exists.
                if (a.counter.empty()) checkState(where, s, a.path, a.number);
                else
                    checkCounter(where, a.counter);
                break;
            }
            case V::Play: checkState(where, actionTarget(where, scope, context, a.path), a.path, a.number); break;
            case V::Show:
            case V::Hide:
            case V::Alpha: actionTarget(where, scope, context, a.path); break;
            case V::View: checkLabel(where, a.path); break;
            // The view may have changed by the time the delay ends, so the inner actions look in
            // any state of the room. The context stays, as Room::runAction holds on to the
            // element.
            case V::After: checkActions(where + ".do", Scope{symbol_, std::nullopt}, context, a.then); break;
            case V::If:
                reads(a.condition, where);
                // Both branches are checked whatever the condition says, and flags set in either
                // one count as set.
                checkActions(where + ".do", scope, context, a.then);
                checkActions(where + ".else", scope, context, a.otherwise);
                break;
            case V::Consume:
            case V::ShowIcon:
            case V::HideIcon: checkItem(where, a.number); break;
            case V::Freefun: {
                bool known = false;
                // Matched by the number the entry carries, not by its position in the list.
                for (const auto& f : room_.freefuns) known = known || f.n == a.number;
                if (!known) problem(where, "no freefun " + std::to_string(a.number) + " in the room's \"freefuns\"");
                break;
            }
            case V::Add:
            case V::SetVar:
                checkCounter(where, a.path);
                if (!a.counter.empty()) checkCounter(where, a.counter);
                break;
            case V::Deal: {
                const rt::SymbolDef* s = actionTarget(where, scope, context, a.path);
                bool puzzle = false;
                // A puzzle is recognised by the symbol the path leads to, so the name of the
                // element itself does not matter.
                for (const auto& p : room_.puzzles) puzzle = puzzle || (s && p.symbol == s->name);
                if (s && !puzzle) problem(where, "'" + a.path + "' is no puzzle of the room");
                break;
            }
            case V::Call:
                // The lookup happens now, so the room's behaviours must be registered before its
                // file is checked.
                if (!findBehaviour(room_.symbol, a.path)) problem(where, "no behaviour '" + a.path + "' registered for " + room_.symbol);
                break;
            // These name no element, item or counter that could be looked up; a sound's name
            // passes unchecked.
            case V::Sound:
            case V::Advert:
            case V::RestoreView:
            case V::StartExit:
            case V::Finish: break;
        }
    }

    // --- steps, runs, looks -------------------------------------------------------------
    void checkStep(const std::string& where, const Scope& scope, const StepDef& step) {
        const rt::SymbolDef* e = require(where, scope, step.element, "for this step");
        // Without the element the parts inside it could only produce follow-up messages, so the
        // whole step is skipped.
        if (!e) return;
        checkState(where, e, step.element, step.state);
        // Pick-ups, targets, links and buttons are looked up inside the element as it stands in
        // the step's own state. A part that exists only in state 3 is thus a problem in a step for
        // state 2.
        Scope inside = insideOf(scope, step.element, step.state);
        std::string in = "in '" + step.element + "' at state " + std::to_string(step.state);
        checkPickUps(where, inside, step.pickUps, in);
        checkUseTargets(where + ".useTargets", inside, step.useTargets, false, in);
        checkUseTargets(where + ".lastingUseTargets", inside, step.lastingUseTargets, true, in);
        checkLinks(where, inside, step.links, in);
        // The step's actions use two starting points: plain paths begin at the outer scope, and
        // "@" is the step's element, also for actions of buttons inside it.
        Scope self{e, std::nullopt};
        for (std::size_t i = 0; i < step.buttons.size(); ++i) {
            std::string w = where + ".buttons[" + std::to_string(i) + "]";
            if (require(w, inside, step.buttons[i].element, in)) checkTouch(w, inside, step.buttons[i].element);
            reads(step.buttons[i].when, w);
            checkActions(w + ".do", scope, self, step.buttons[i].actions);
        }
        checkActions(where + ".do", scope, self, step.actions);
    }
    void checkRun(const std::string& where, const Scope& scope, const RunDef& run) {
        const rt::SymbolDef* e = require(where, scope, run.element, "for this run");
        // If the run's element is missing, checkState() ignores the null symbol, and "@" in the
        // last actions is reported as naming nothing.
        for (int k : run.states) checkState(where, e, run.element, k);
        checkActions(where + ".atLast", scope, Scope{e, std::nullopt}, run.atLast);
    }
    void checkLook(const std::string& where, const rt::SymbolDef* e, const std::string& path, const Look& look) {
        // Counted before the element is tested, so a missing element does not also make the flags
        // of its looks seem unread.
        reads(look.when, where);
        if (!e) return;
        const rt::SymbolDef* target = e;
        if (!look.part.empty()) target = require(where, Scope{e, std::nullopt}, look.part, "inside '" + path + "'");
        // The state belongs to the part when the look names one, otherwise to the element itself.
        if (look.state) checkState(where, target, look.part.empty() ? path : path + "." + look.part, *look.state);
    }

    void checkView(const std::string& label, const ViewDef& v) {
        std::string where = "views." + label;
        if (!symbol_->stateOf(label)) {
            problem(where, "no view '" + label + "' in the room's symbol '" + room_.symbol + "'");
            return;
        }
        // Only the main view may leave out its back target; a close-up without one is reported.
        if (!v.back.empty()) checkLabel(where + ".back", v.back);
        else if (label != room_.mainView)
            problem(where, "a close-up view needs its back target (\"back\")");
        Scope scope = viewScope(label);
        std::string in = inView(label);
        checkPickUps(where, scope, v.pickUps, in);
        checkUseTargets(where + ".useTargets", scope, v.useTargets, false, in);
        checkUseTargets(where + ".lastingUseTargets", scope, v.lastingUseTargets, true, in);
        checkLinks(where, scope, v.links, in);
        for (std::size_t i = 0; i < v.buttons.size(); ++i) {
            std::string w = where + ".buttons[" + std::to_string(i) + "]";
            const rt::SymbolDef* b = require(w, scope, v.buttons[i].element, in);
            if (b) checkTouch(w, scope, v.buttons[i].element);
            reads(v.buttons[i].when, w);
            checkActions(w + ".do", scope, Scope{b, std::nullopt}, v.buttons[i].actions);
        }
        for (std::size_t i = 0; i < v.steps.size(); ++i) checkStep(where + ".steps[" + std::to_string(i) + "]", scope, v.steps[i]);
        for (std::size_t i = 0; i < v.runs.size(); ++i) checkRun(where + ".runs[" + std::to_string(i) + "]", scope, v.runs[i]);
        checkActions(where + ".onShow", scope, Scope{}, v.onShow);
        for (std::size_t i = 0; i < v.looks.size(); ++i) {
            std::string w = where + ".looks[" + std::to_string(i) + "]";
            // A look whose element is missing is still passed on, as null, so that its condition
            // is checked.
            checkLook(w, require(w, scope, v.looks[i].first, in), v.looks[i].first, v.looks[i].second);
        }
        checkActions(where + ".afterLooks", scope, Scope{}, v.afterLooks);
    }

    void checkObject(const std::string& where, const ObjectDef& o) {
        // The same object may have another path in each view, so its looks are checked once per
        // view. A wrong state can therefore be reported several times for the same look, once for
        // each path.
        for (const auto& [label, path] : o.shownAs) {
            std::string w = where + ".shownAs." + label;
            if (!symbol_->stateOf(label)) {
                problem(w, "no view '" + label + "' in the room's symbol '" + room_.symbol + "'");
                continue;
            }
            const rt::SymbolDef* e = require(w, viewScope(label), path, inView(label));
            for (std::size_t i = 0; i < o.looks.size(); ++i) checkLook(where + ".looks[" + std::to_string(i) + "]", e, path, o.looks[i]);
        }
    }

    void checkPanel(const std::string& where, const PanelDef& p) {
        checkItem(where + ".item", p.item);
        // The panel is looked up in any state of the room because it is not tied to one view.
        const rt::SymbolDef* panel = require(where, Scope{symbol_, std::nullopt}, p.element, "in the room");
        if (!panel) return;
        Scope inside = insideOf(Scope{symbol_, std::nullopt}, p.element, std::nullopt);
        std::string in = "in '" + p.element + "'";
        if (require(where + ".closeButton", inside, p.closeButton, in)) checkTouch(where + ".closeButton", inside, p.closeButton);
        const rt::SymbolDef* inner = p.inner.empty() ? nullptr : require(where + ".inner", inside, p.inner, in);
        const rt::SymbolDef* icon = resolve(Scope{symbol_, std::nullopt}, iconName(p.item));
        for (std::size_t i = 0; i < p.looks.size(); ++i) {
            std::string w = where + ".looks[" + std::to_string(i) + "]";
            reads(p.looks[i].when, w);
            // Each look pairs a state of the inner element with a state of the item's icon. The
            // first is tested only if the panel names an inner element that was found.
            if (inner) checkState(w, inner, p.inner, p.looks[i].elementState);
            checkState(w, icon, iconName(p.item), p.looks[i].iconState);
        }
        for (int n : p.consumeWhenTaken) {
            checkItem(where + ".consumeWhenTaken", n);
            // Taking the listed items is what triggers the consumption, so their pick-up flags
            // count as read.
            reads(flag::th(n), where + ".consumeWhenTaken");
        }
        // The consumed flag matters only when there is a list to wait for. It then counts as both
        // set and read, so the file need not mention it again.
        if (!p.consumeWhenTaken.empty()) {
            sets(p.consumedFlag, where);
            reads(p.consumedFlag, where);
        }
        checkUseTargets(where + ".useTargets", inside, p.useTargets, false, in);
        checkUseTargets(where + ".lastingUseTargets", inside, p.lastingUseTargets, true, in);
        for (std::size_t i = 0; i < p.steps.size(); ++i) checkStep(where + ".steps[" + std::to_string(i) + "]", inside, p.steps[i]);
        for (std::size_t i = 0; i < p.runs.size(); ++i) checkRun(where + ".runs[" + std::to_string(i) + "]", inside, p.runs[i]);
        reads(p.opensWhen, where + ".opensWhen");
        // From here paths start at the room, with the panel as "@"; the steps and runs above start
        // inside the panel.
        checkActions(where + ".onStart", Scope{symbol_, std::nullopt}, Scope{panel, std::nullopt}, p.onStart);
        checkActions(where + ".onClose", Scope{symbol_, std::nullopt}, Scope{panel, std::nullopt}, p.onClose);
    }

    void checkRule(const std::string& where, const UseRule& r) {
        for (int item : r.items) checkItem(where + ".items", item);
        for (int t : r.targets) {
            std::string name = "hitstobj" + std::to_string(t);
            const rt::SymbolDef* target = resolve(Scope{symbol_, std::nullopt}, name);
            if (!target) problem(where + ".targets", "no use target '" + name + "' in the room");
            // Without a flag of its own the rule sets the target's use flag: target 3 is the
            // element hitstobj3 and sets flag::use(3). This is counted before a missing target is
            // skipped, so that a wrong number does not also make the flag seem never set.
            sets(r.flag.empty() ? flag::use(t) : r.flag, where);
            // A rule that works only once has to look at its own flag, which makes it a reader as
            // well.
            if (r.onlyOnce) reads(r.flag.empty() ? flag::use(t) : r.flag, where);
            if (!target) continue;
            // The actions are checked once for each target, because "@" is a different element
            // each time and "@.part" may exist in one and not in another.
            checkActions(where + ".do", Scope{symbol_, std::nullopt}, Scope{target, std::nullopt}, r.actions);
        }
        for (const auto& f : r.consumeWhenAllSet) reads(f, where + ".consume");
        if (!r.check.empty() && !room_.checks.count(r.check)) problem(where + ".check", "no check '" + r.check + "' in the room's \"checks\"");
        if (!r.view.empty()) checkLabel(where + ".view", r.view);
    }

    void checkPuzzle(const PuzzleDef& p) {
        std::string where = "puzzles." + p.symbol;
        const PuzzleKind* kind = findPuzzleKind(p.kind);
        // The kind decides how the rest of the definition is checked, so an unknown one ends the
        // work here; the message lists the known kinds to help with a misspelling.
        if (!kind) {
            std::string known;
            for (const auto& n : puzzleKindNames()) known += (known.empty() ? "" : ", ") + n;
            problem(where + ".kind", "no puzzle kind '" + p.kind + "' (known: " + known + ")");
            return;
        }
        kind->check(p, library_, room_.file, problems_);
        if (const rt::SymbolDef* s = library_.symbol(p.symbol)) {
            Placement at = placementOfSymbol(library_, *symbol_, p.symbol);
            // Pressable parts are named from the puzzle's symbol, so its placement in the room
            // supplies the scale. If it is not found placed there, the sizes are taken at scale 1.
            Scope inside{s, std::nullopt, at.symbol ? at.scaleX : 1, at.symbol ? at.scaleY : 1};
            for (const auto& part : kind->pressableParts(p)) checkTouch(where, inside, part);
        }
        reads(p.needs, where + ".needs");
        reads(p.armWhen, where + ".armWhen");
        for (const auto& f : p.solved.set) sets(f, where + ".solved");
        if (!p.solved.view.empty()) checkLabel(where + ".solved.view", p.solved.view);
        // 0 means no freefun. The number is wrapped in an action so that it goes through the same
        // test as a written {"freefun": N}.
        if (p.solved.freefun != 0) {
            Action a;
            a.verb = Action::Verb::Freefun;
            a.number = p.solved.freefun;
            checkAction(where + ".solved.freefun", Scope{symbol_, std::nullopt}, Scope{}, a);
        }
        checkActions(where + ".solved.do", Scope{symbol_, std::nullopt}, Scope{library_.symbol(p.symbol), std::nullopt}, p.solved.actions);
    }

    // Room 1's older engine: its pick-up, choose and use rules.
    void checkPagesVariant(const PagesVariant& v) {
        Scope room{symbol_, std::nullopt};
        for (std::size_t i = 0; i < v.pickUpRules.size(); ++i) {
            const PickUpRule& r = v.pickUpRules[i];
            std::string where = "pickUpRules[" + std::to_string(i) + "]";
            std::string name = v.pickUpPrefix + std::to_string(r.pickUp);
            const rt::SymbolDef* thing = require(where, room, name, "in the room");
            // An item of 0 stands for the pick-up's own number: pick-up 5 with item 0 gives item
            // 5.
            checkItem(where, r.item != 0 ? r.item : r.pickUp);
            reads(r.when, where);
            checkActions(where + ".do", room, Scope{thing, std::nullopt}, r.actions);
        }
        for (std::size_t i = 0; i < v.chooseRules.size(); ++i) {
            std::string where = "chooseRules[" + std::to_string(i) + "]";
            checkItem(where, v.chooseRules[i].item);
            // In a choose rule "@" is the icon of the chosen item.
            checkActions(where + ".do", room, Scope{resolve(room, iconName(v.chooseRules[i].item)), std::nullopt}, v.chooseRules[i].actions);
        }
        for (std::size_t i = 0; i < v.useRules.size(); ++i) {
            const NamedUseRule& r = v.useRules[i];
            std::string where = "namedUseRules[" + std::to_string(i) + "]";
            const rt::SymbolDef* target = require(where, room, r.target, "in the room");
            // 0 means that the use consumes nothing.
            if (r.consume != 0) checkItem(where + ".consume", r.consume);
            reads(r.when, where);
            checkActions(where + ".do", room, Scope{target, std::nullopt}, r.actions);
        }
        sets(v.startFlag, "startFlag");
        reads(v.startFlag, "startFlag");  // the start runs while it is clear
    }

    const RoomDefinition& room_;
    const rt::Library& library_;
    std::vector<rt::AssetProblem>& problems_;
    std::vector<rt::AssetProblem>* touch_;
    const rt::SymbolDef* symbol_ = nullptr;
    std::map<std::string, std::string> set_, read_;  // flag -> first place
    std::set<int> targets_;
};

}  // namespace

void checkRoom(const RoomDefinition& room, const rt::Library& library, std::vector<rt::AssetProblem>& problems,
               std::vector<rt::AssetProblem>* touchTargets) {
    // The checker is a temporary, so nothing gathered for one room reaches the next; only the two
    // problem lists carry over.
    RoomChecker(room, library, problems, touchTargets).run();
}

std::vector<rt::AssetProblem> checkRoomFiles(const rt::Library& library, std::vector<rt::AssetProblem>* touchTargets) {
    std::vector<rt::AssetProblem> problems;
    for (const auto& [name, file] : library.roomFiles()) {
        // Remembered so that problems from parsing this file can be told from those of earlier
        // rooms.
        std::size_t before = problems.size();
        RoomDefinition room = parseRoomFile(file.file, file.text, problems);
        // The names are compared only after a clean parse, as a failed one may have left the
        // symbol unset and the message would mislead.
        if (problems.size() == before && room.symbol != name)
            problems.push_back({file.file, "symbol", "the room file " + name + " plays symbol '" + room.symbol + "'; name them alike"});
        // Runs even when parsing found problems, so one pass shows the faults of both stages.
        checkRoom(room, library, problems, touchTargets);
    }
    return problems;
}

}  // namespace engine
