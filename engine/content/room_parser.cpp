/*
 * Builds one RoomDefinition from a room's JSON text by walking down the document, with one small
 * reader for each kind of entry. parseRoomFile wraps the parsed document in a JsonEntry and hands
 * nested entries to the readers, which share the condition and action readers at the bottom.
 * Complaints go to one shared problem list and reading carries on, so a returned definition can be
 * partly filled and has to be judged together with that list. The variant is read before the
 * fields whose defaults it changes.
 */
#include "engine/content/room_parser.h"

#include <nlohmann/json.hpp>

#include <map>

#include "engine/content/json_entry.h"

namespace engine {

using nlohmann::json;

namespace {

using Problems = std::vector<rt::AssetProblem>;

// A bare string or a list is the short form and fills `all` alone, so "when": ["x", "y"] asks for
// both flags. The other tests need the object form, where they can be combined.
Condition readCondition(const json& value, const JsonEntry& owner, const std::string& key) {
    Condition c;
    if (value.is_string() || value.is_array()) {
        c.all = owner.expandNames(value, key);
        return c;
    }
    // The value was taken raw from its owner, so its place in the file is joined by hand: `needs`
    // of the puzzle "lock" becomes "puzzles.lock.needs". At the top of the document the owner's
    // place is empty and the key stands alone, without a leading dot.
    JsonEntry e(value, owner.file(), owner.where().empty() ? key : owner.where() + "." + key, owner.problems());
    if (!e.isObject()) return c;
    c.all = e.names("all");
    c.none = e.names("none");
    c.notAll = e.names("notAll");
    c.any = e.names("any");
    if (const json* vars = e.raw("vars")) {
        if (!vars->is_object()) e.problemAt("vars", "must map counters to values");
        else
            for (const auto& [name, v] : vars->items()) {
                // A counter's value may be zero or negative, but 2.0 or "2" is reported and left
                // out of the condition.
                if (v.is_number_integer()) c.vars[name] = v.get<int>();
                else e.problemAt("vars." + name, "must be a whole number");
            }
    }
    if (const json* states = e.raw("states")) {
        if (!states->is_object()) e.problemAt("states", "must map element paths to states");
        else
            for (const auto& [path, v] : states->items()) {
                // The type test must come first: get<int>() throws on a string, and the short
                // circuit keeps such a value from reaching it. States count from 1, so 0 is
                // reported and dropped.
                if (v.is_number_integer() && v.get<int>() >= 1) c.states[path] = v.get<int>();
                else e.problemAt("states." + path, "must be a state number from 1");
            }
    }
    c.view = e.text("view");
    return c;
}

// A missing key gives an empty condition and no problem, which is how the optional `when`, `needs`
// and `hiddenWhen` fields are left out.
Condition conditionField(JsonEntry& e, const std::string& key) {
    const json* v = e.raw(key);
    return v ? readCondition(*v, e, key) : Condition{};
}

// Declared ahead because the two action readers call each other: an `after` or an `if` holds lists
// of further actions.
Actions readActions(JsonEntry& owner, const std::string& key);

// The verbs and the field that carries each one's main value.
const std::map<std::string, Action::Verb>& verbs() {
    // Built once, on the first call. A verb added here also needs a case in readAction's switch,
    // which has no default: without one the action would be accepted with its fields unread. The
    // list in the "no known verb" message is written out separately and has to be kept in step.
    static const std::map<std::string, Action::Verb> kVerbs = {
        {"set", Action::Verb::Set},         {"goto", Action::Verb::Goto},         {"play", Action::Verb::Play},
        {"show", Action::Verb::Show},       {"hide", Action::Verb::Hide},         {"alpha", Action::Verb::Alpha},
        {"view", Action::Verb::View},       {"after", Action::Verb::After},       {"if", Action::Verb::If},
        {"consume", Action::Verb::Consume}, {"showIcon", Action::Verb::ShowIcon}, {"hideIcon", Action::Verb::HideIcon},
        {"freefun", Action::Verb::Freefun}, {"advert", Action::Verb::Advert},     {"sound", Action::Verb::Sound},
        {"add", Action::Verb::Add},         {"setVar", Action::Verb::SetVar},     {"restoreView", Action::Verb::RestoreView},
        {"deal", Action::Verb::Deal},       {"finish", Action::Verb::Finish},     {"call", Action::Verb::Call},
        {"startExit", Action::Verb::StartExit}, {"clear", Action::Verb::Clear},
        {"armPickUp", Action::Verb::ArmPickUp}, {"armUseTarget", Action::Verb::ArmUseTarget}, {"disarm", Action::Verb::Disarm},
    };
    return kVerbs;
}

// The verb is recognised by which key is present, not by a field that names it. The names of side
// fields such as "to", "by", "state" or "do" must therefore stay out of the verb table, or they
// would count as a second verb.
Action readAction(JsonEntry& e) {
    Action a;
    std::string verb;
    for (const auto& [name, v] : verbs())
        if (e.has(name)) {
            // The table is walked in alphabetical order, so of two verbs the alphabetically first
            // is kept, whatever their order in the file: {"show": "a", "hide": "b"} is read as a
            // hide, with a problem reported.
            if (!verb.empty()) {
                e.problem("has two verbs, '" + verb + "' and '" + name + "'");
                continue;
            }
            verb = name;
            a.verb = v;
        }
    // Returns a default Action, which readActions still appends. The reported problem is the sign
    // that the entry is not to be played.
    if (verb.empty()) {
        e.problem("names no known verb (set, goto, play, show, hide, alpha, view, after, if, consume, showIcon, hideIcon, "
                  "freefun, advert, sound, add, setVar, restoreView, deal, startExit, finish, call, clear, armPickUp, armUseTarget, "
                  "disarm)");
        e.keepRest();
        return a;
    }
    using V = Action::Verb;
    switch (a.verb) {
        case V::Set: a.flags = e.names("set"); break;
        case V::Clear: a.flags = e.names("clear"); break;
        case V::ArmPickUp: a.path = e.text("armPickUp"); break;
        case V::ArmUseTarget: a.path = e.text("armUseTarget"); break;
        case V::Disarm: a.path = e.text("disarm"); break;
        case V::Goto:
            a.path = e.text("goto");
            // A counter named by "stateOf" takes precedence and "state" is then not read.
            // Otherwise the default of 0 lies below the first state on purpose, so a goto with
            // neither field fails the same test as one with "state": 0.
            if (e.has("stateOf")) a.counter = e.text("stateOf");
            else {
                a.number = e.integer("state", 0);
                if (a.number < 1) e.problem("goto needs a state from 1 (\"state\") or a counter (\"stateOf\")");
            }
            break;
        case V::Play:
            a.path = e.text("play");
            a.number = e.integer("from", 1);
            break;
        case V::Show: a.path = e.text("show"); break;
        case V::Hide: a.path = e.text("hide"); break;
        case V::Alpha:
            a.path = e.text("alpha");
            a.value = e.number("to", 1);
            break;
        case V::View: a.path = e.text("view"); break;
        case V::After:
            // The verb's own value is the delay and the delayed actions stand in "do": {"after":
            // 300, "do": [{"hide": "x"}]} gives value 300 and one action in `then`.
            a.value = e.number("after");
            if (a.value < 0) e.problem("after needs a delay of 0 ms or more");
            a.then = readActions(e, "do");
            break;
        case V::If:
            // The verb's value is itself a condition, in either the short or the object form; "do"
            // goes to `then` and "else" to `otherwise`.
            a.condition = conditionField(e, "if");
            a.then = readActions(e, "do");
            a.otherwise = readActions(e, "else");
            break;
        case V::Consume: a.number = e.integer("consume"); break;
        case V::ShowIcon: a.number = e.integer("showIcon"); break;
        case V::HideIcon: a.number = e.integer("hideIcon"); break;
        case V::Freefun: a.number = e.integer("freefun"); break;
        case V::Sound: a.path = e.text("sound"); break;
        case V::Add:
            a.path = e.text("add");
            a.number = e.integer("by", 1);
            break;
        case V::SetVar:
            a.path = e.text("setVar");
            // The new value comes from another counter with "valueOf", or is the number in "to", 0
            // when absent. `counter` is filled in the first case and `number` in the second.
            if (e.has("valueOf")) a.counter = e.text("valueOf");
            else
                a.number = e.integer("to", 0);
            break;
        case V::Deal: a.path = e.text("deal"); break;
        case V::Call: a.path = e.text("call"); break;
        case V::Advert:
        case V::RestoreView:
        case V::StartExit:
        case V::Finish:
            // These verbs take no operand, so their value is just a marker. {"finish": false} is
            // reported instead of being taken as a way to switch the action off, and the action is
            // still returned.
            if (!e.flag(verb, true)) e.problem("'" + verb + "' can only be true");
            break;
    }
    return a;
}

// Keeps the order of the list, and appends an entry even when it had a problem.
Actions readActions(JsonEntry& owner, const std::string& key) {
    Actions out;
    owner.each(key, [&](JsonEntry& e) { out.push_back(readAction(e)); });
    return out;
}

LinkDef readLink(JsonEntry& e) {
    LinkDef l;
    l.element = e.text("element");
    l.view = e.text("view");
    l.hiddenWhen = conditionField(e, "hiddenWhen");
    if (l.element.empty() || l.view.empty()) e.problem("a link needs an element and a view");
    return l;
}

ButtonDef readButton(JsonEntry& e) {
    ButtonDef b;
    b.element = e.text("element");
    if (b.element.empty()) e.problem("a button needs an element");
    b.onPress = e.flag("press");
    b.when = conditionField(e, "when");
    b.actions = readActions(e, "do");
    return b;
}

// Pick-ups, use targets, links and buttons: what a view, a step or a panel arms.
template <class T>
void readArming(JsonEntry& e, T& into) {
    // A template because ViewDef and StepDef share these field names but no base type. PanelDef
    // has no `pickUps`, so readPanel reads its use targets itself.
    into.pickUps = e.names("pickUps");
    into.useTargets = e.names("useTargets");
    into.lastingUseTargets = e.names("lastingUseTargets");
}

StepDef readStep(JsonEntry& e) {
    StepDef s;
    s.element = e.text("element");
    if (s.element.empty()) e.problem("a step needs an element");
    s.state = e.integer("state", 1);
    // The bad number is reported but kept in the step; it is not replaced by 1.
    if (s.state < 1) e.problemAt("state", "must be a state from 1");
    readArming(e, s);
    e.each("links", [&](JsonEntry& l) { s.links.push_back(readLink(l)); });
    e.each("buttons", [&](JsonEntry& b) { s.buttons.push_back(readButton(b)); });
    s.actions = readActions(e, "do");
    return s;
}

RunDef readRun(JsonEntry& e) {
    RunDef r;
    // Comparing the two answers catches both mistakes at once: neither key present, or both. With
    // both, the run is read on as continuous; with neither, as stepped with whatever the missing
    // path yields.
    if (e.has("stepped") == e.has("continuous")) e.problem("a run is either \"stepped\" or \"continuous\" (an element path)");
    if (e.has("continuous")) {
        r.kind = RunDef::Kind::Continuous;
        r.element = e.text("continuous");
        // Changes the default before "blocker" is read further down with r.blocker as its
        // fallback. A continuous run thus has no blocker unless the file asks for one, while a
        // stepped run keeps the struct's true.
        r.blocker = false;
    } else {
        r.element = e.text("stepped");
    }
    if (e.has("states")) {
        // Listed states keep the file's order and may skip or go backwards; "from" and "to" are
        // then not read.
        r.states = e.integers("states");
    } else {
        // A missing bound becomes 0 and fails the test below. From 3 to 6 gives 3, 4, 5, 6. From 0
        // to 6 gives nothing, because the loop also demands k >= 1, so a bad start never puts
        // state 0 into the run; the empty list is then reported as well.
        int from = e.integer("from", 0), to = e.integer("to", 0);
        if (from < 1 || to < from) e.problem("a run needs \"from\" and \"to\" (from 1, to not below from) or \"states\"");
        for (int k = from; k >= 1 && k <= to; ++k) r.states.push_back(k);
    }
    if (r.states.empty()) e.problem("a run needs at least one state");
    for (int k : r.states)
        if (k < 1) e.problemAt("states", "states count from 1");
    r.blocker = e.flag("blocker", r.blocker);
    r.keepBlocker = e.flag("keepBlocker");
    r.stepMs = e.number("stepMs", r.stepMs);
    if (r.stepMs <= 0) e.problemAt("stepMs", "must be above 0");
    r.atLast = readActions(e, "atLast");
    return r;
}

Look readLook(JsonEntry& e) {
    Look l;
    l.when = conditionField(e, "when");
    l.part = e.text("part");
    // Each optional is set only when its key is present, so that "leave this alone" stays distinct
    // from a given value such as state 1 or alpha 0.
    if (e.has("state")) {
        l.state = e.integer("state", 1);
        if (*l.state < 1) e.problemAt("state", "must be a state from 1");
    }
    if (e.has("visible")) l.visible = e.flag("visible");
    if (e.has("alpha")) l.alpha = e.number("alpha");
    // Tests whether the optionals hold something, not what they hold: {"visible": false} is a
    // complete look.
    if (!l.state && !l.visible && !l.alpha) e.problem("a look needs a state, visible or alpha");
    return l;
}

ViewDef readView(const std::string& label, JsonEntry& e) {
    ViewDef v;
    v.label = label;
    v.back = e.text("back");
    readArming(e, v);
    e.each("links", [&](JsonEntry& l) { v.links.push_back(readLink(l)); });
    e.each("buttons", [&](JsonEntry& b) { v.buttons.push_back(readButton(b)); });
    e.each("steps", [&](JsonEntry& s) { v.steps.push_back(readStep(s)); });
    e.each("runs", [&](JsonEntry& r) { v.runs.push_back(readRun(r)); });
    v.onShow = readActions(e, "onShow");
    e.each("looks", [&](JsonEntry& l) {
        // The element's path stands in the same entry as the look's own fields, so it is taken
        // here and paired with what readLook reads from the rest. List order is kept, since looks
        // are applied in order.
        std::string element = l.text("element");
        if (element.empty()) l.problem("a view's look needs an element");
        v.looks.emplace_back(element, readLook(l));
    });
    v.afterLooks = readActions(e, "afterLooks");
    v.armHotspots = e.flag("hotspots", true);
    return v;
}

ObjectDef readObject(JsonEntry& e) {
    ObjectDef o;
    o.name = e.text("name");
    if (o.name.empty()) e.problem("an object needs a name");
    if (const json* shown = e.raw("shownAs")) {
        if (!shown->is_object()) e.problemAt("shownAs", "must map view labels to element paths");
        else
            for (const auto& [view, path] : shown->items()) {
                // One path per view label. A value that is not a string is reported and left out;
                // if that leaves the map empty, the check below reports the object too.
                if (path.is_string()) o.shownAs[view] = path.get<std::string>();
                else e.problemAt("shownAs." + view, "must be an element path");
            }
    }
    if (o.shownAs.empty()) e.problem("an object needs the views it is shown in (\"shownAs\")");
    e.each("looks", [&](JsonEntry& l) { o.looks.push_back(readLook(l)); });
    return o;
}

PanelDef readPanel(JsonEntry& e) {
    PanelDef p;
    // Read first because the default names are built from it: item 7 gives the panel "panel7", the
    // close button "close7" and the consumed flag "a7".
    p.item = e.integer("item");
    if (p.item < 1) e.problemAt("item", "a panel needs the number of its item, from 1");
    std::string n = std::to_string(p.item);
    p.element = e.text("element", "panel" + n);
    p.closeButton = e.text("closeButton", "close" + n);
    p.inner = e.text("inner");
    e.each("looks", [&](JsonEntry& l) {
        PanelLook look;
        look.when = conditionField(l, "when");
        look.elementState = l.integer("state", 1);
        // The icon follows the enlarged element unless told otherwise: "state": 3 alone gives 3
        // for both.
        look.iconState = l.integer("iconState", look.elementState);
        p.looks.push_back(look);
    });
    p.consumeWhenTaken = e.integers("consumeWhenTaken");
    p.consumedFlag = e.text("consumedFlag", "a" + n);
    // Both positions stay unset when absent, which leaves the room's own positions in force for
    // this panel.
    p.parked = e.point("parked");
    p.open = e.point("open");
    p.blocker = e.flag("blocker", true);
    p.opensWhen = conditionField(e, "opensWhen");
    p.useTargets = e.names("useTargets");
    p.lastingUseTargets = e.names("lastingUseTargets");
    e.each("steps", [&](JsonEntry& s) { p.steps.push_back(readStep(s)); });
    e.each("runs", [&](JsonEntry& r) { p.runs.push_back(readRun(r)); });
    p.onStart = readActions(e, "onStart");
    p.onClose = readActions(e, "onClose");
    return p;
}

UseRule readRule(JsonEntry& e) {
    UseRule r;
    r.items = e.integers("items");
    r.targets = e.integers("targets");
    if (r.items.empty() || r.targets.empty()) e.problem("a use rule needs items and targets");
    // Left empty when absent: the default name depends on which target is pressed, and one rule
    // can cover several.
    r.flag = e.text("flag");
    r.actions = readActions(e, "do");
    // The file states the exception, the struct the usual case, so the value is inverted: without
    // "keepTarget" the target is hidden.
    r.hideTarget = !e.flag("keepTarget");
    // Taken raw because it may be a word or an object. When absent, and also after a reported bad
    // value, the rule stays at Consume::Now. The size test turns down an object with anything
    // beside "whenAll".
    if (const json* c = e.raw("consume")) {
        if (c->is_string() && *c == "now") r.consume = Consume::Now;
        else if (c->is_string() && *c == "never") r.consume = Consume::Never;
        else if (c->is_object() && c->contains("whenAll") && c->size() == 1) {
            r.consume = Consume::WhenAllSet;
            r.consumeWhenAllSet = e.expandNames(c->at("whenAll"), "consume.whenAll");
        } else
            e.problemAt("consume", "must be \"now\", \"never\" or {\"whenAll\": [flags]}");
    }
    r.advert = e.flag("advert");
    r.check = e.text("check");
    r.view = e.text("view");
    r.onlyOnce = e.flag("onlyOnce");
    return r;
}

// The name is the entry's key under "checks", the one a use rule gives in its "check" field.
CheckDef readCheck(const std::string& name, JsonEntry& e) {
    CheckDef c;
    c.name = name;
    c.all = e.names("all");
    if (c.all.empty()) e.problem("a check needs the flags it waits for (\"all\")");
    // The fallback is the struct's own 300 ms, so an explicit 0 is kept and means checking at
    // once.
    c.afterMs = e.number("afterMs", c.afterMs);
    c.actionsAfterMs = e.number("actionsAfterMs", 0);
    c.advert = e.flag("advert");
    c.actions = readActions(e, "do");
    return c;
}

FreeFunDef readFreefun(JsonEntry& e) {
    FreeFunDef f;
    f.n = e.integer("n");
    f.item = e.integer("item");
    f.openFlag = e.text("openFlag");
    // Built from the number just read: n = 4 gives "fr4". An absent openFlag stays empty, which
    // means no test.
    f.frFlag = e.text("frFlag", "fr" + std::to_string(f.n));
    if (f.n < 1 || f.item < 1) e.problem("freefun needs its number \"n\" and its \"item\", both from 1");
    return f;
}

// Takes the raw JSON beside the entry because the kind's parameters are passed on as text. `raw`
// must be an object, since erase with a key throws on other types; parseRoomFile tests this before
// calling.
PuzzleDef readPuzzle(const std::string& symbol, JsonEntry& e, const json& raw) {
    PuzzleDef p;
    p.symbol = symbol;
    p.kind = e.text("kind");
    if (p.kind.empty()) e.problem("a puzzle needs its kind");
    p.needs = conditionField(e, "needs");
    p.armWhen = conditionField(e, "armWhen");
    // Without "solved" the struct's defaults stand: an advert, then the outcome after 100 ms.
    e.object("solved", [&](JsonEntry& s) {
        p.solved.advert = s.flag("advert", true);
        p.solved.afterMs = s.number("afterMs", p.solved.afterMs);
        p.solved.set = s.names("set");
        p.solved.freefun = s.integer("freefun", 0);
        p.solved.actions = readActions(s, "do");
        p.solved.view = s.text("view");
    });
    // Works on a copy, so the document stays whole. Removing the common keys leaves what belongs
    // to the kind: {"kind": "dialLock", "needs": "a1", "dials": 3} becomes {"dials":3}. A new
    // common field must be added to this list too, or it would be handed to the kind as a
    // parameter.
    json parameters = raw;
    for (const char* key : {"kind", "needs", "armWhen", "solved"}) parameters.erase(key);
    p.parameters = parameters.dump();
    e.keepRest();  // the kind checks its own parameters
    return p;
}

// Room 1's older engine: the bar's other names, pick-ups named takN, what taking, choosing and
// using each item does.
void readPagesVariant(JsonEntry& e, RoomDefinition& d) {
    PagesVariant v;
    // These values replace the definition's defaults, so this must run before parseRoomFile reads
    // the fields that fall back on them. The bar's names are given by position and must follow the
    // order of BarNames.
    d.bar = BarNames{"inventory", "obj", "nextInv", "prevInv", "nhit", "phit", true};
    d.panelBlocker = "stop_panel";
    d.backOnClick = true;
    d.startDelayMs = 0;
    // A new default rather than a fixed value: "pickUpFlagLimit" in the file still overrides it
    // afterwards.
    d.pickUpFlagLimit = 0;  // no thN family: the file's rules set their own flags
    v.pickUpPrefix = e.text("pickUpPrefix", v.pickUpPrefix);
    v.startFlag = e.text("startFlag", v.startFlag);
    e.each("pickUpRules", [&](JsonEntry& r) {
        PickUpRule rule;
        rule.pickUp = r.integer("pickUp");
        if (rule.pickUp < 1) r.problemAt("pickUp", "the number of the pick-up, from 1");
        rule.when = conditionField(r, "when");
        // 0 stands for the pick-up's own number, so a rule for pick-up 5 without "item" yields
        // item 5.
        rule.item = r.integer("item", 0);
        rule.actions = readActions(r, "do");
        // File order matters here: the first rule whose condition holds applies, so a special case
        // has to stand before the general one.
        v.pickUpRules.push_back(std::move(rule));
    });
    e.each("chooseRules", [&](JsonEntry& r) {
        ChooseRule rule;
        rule.item = r.integer("item");
        rule.actions = readActions(r, "do");
        v.chooseRules.push_back(std::move(rule));
    });
    e.each("namedUseRules", [&](JsonEntry& r) {
        NamedUseRule rule;
        rule.target = r.text("target");
        if (rule.target.empty()) r.problem("a use rule needs its target's name");
        rule.when = conditionField(r, "when");
        rule.actions = readActions(r, "do");
        rule.consume = r.integer("consume", 0);
        rule.advert = r.flag("advert");
        v.useRules.push_back(std::move(rule));
    });
    // Having a value in `pages` is what marks the room as one for the older engine, so it is set
    // even when the file gives no rules at all.
    d.pages = std::move(v);
}

}  // namespace

// Problems are appended to the caller's list, which is not cleared, so one list can collect those
// of several files.
RoomDefinition parseRoomFile(const std::string& file, const std::string& text, Problems& problems) {
    RoomDefinition d;
    d.file = file;
    // The false turns exceptions off: broken text gives a discarded value instead of a throw. The
    // caller then gets a definition with nothing but its file name filled in, and one problem.
    json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded()) {
        problems.push_back({file, "", "is not valid JSON"});
        return d;
    }
    JsonEntry e(doc, file, "", problems);
    if (!e.isObject()) return d;
    // The fallback of 0 makes a missing number a problem; the struct's default of 2 is always
    // overwritten here.
    d.number = e.integer("room", 0);
    if (d.number < 1) e.problemAt("room", "the room's number, from 1");
    // Needs the number first: room 4 without a "symbol" gets "level4".
    d.symbol = e.text("symbol", "level" + std::to_string(d.number));
    std::string variant = e.text("variant", "views");
    // Must stay ahead of the reads below. "pickUpFlagLimit", for one, falls back on what the
    // definition holds by then: 42 for "views", 0 for "pages".
    if (variant == "pages") readPagesVariant(e, d);
    else if (variant != "views") e.problemAt("variant", "is \"views\" (rooms 2 to 5) or \"pages\" (room 1's older engine)");
    d.items = e.integer("items");
    if (d.items < 0) e.problemAt("items", "cannot be negative");
    d.pickUpFlagLimit = e.integer("pickUpFlagLimit", d.pickUpFlagLimit);
    d.mainView = e.text("mainView", d.mainView);
    // Replaces the whole list so that hotspot N sits at index N: ["door", "box"] becomes the
    // placeholder, "door", "box", and index 1 is "door".
    d.hotspots = {e.text("hotspotPlaceholder", " ")};
    for (const auto& h : e.names("hotspots")) d.hotspots.push_back(h);
    // The default position is overwritten only when the file gives a point.
    if (auto p = e.point("panelOpen")) d.panelOpen = *p;
    if (auto p = e.point("panelParked")) d.panelParked = *p;
    e.object("exit", [&](JsonEntry& x) { d.exit.blockInput = x.flag("blockInput", true); });
    if (const json* vars = e.raw("vars")) {
        if (!vars->is_object()) e.problemAt("vars", "must map counter names to start values");
        else
            for (const auto& [name, v] : vars->items()) {
                if (v.is_number_integer()) d.vars[name] = v.get<int>();
                else e.problemAt("vars." + name, "must be a whole number");
            }
    }
    e.each("objects", [&](JsonEntry& o) { d.objects.push_back(readObject(o)); });
    e.members("views", [&](const std::string& label, JsonEntry& v) { d.views[label] = readView(label, v); });
    e.each("panels", [&](JsonEntry& p) { d.panels.push_back(readPanel(p)); });
    e.each("persistentSteps", [&](JsonEntry& s) { d.persistentSteps.push_back(readStep(s)); });
    e.each("useRules", [&](JsonEntry& r) { d.useRules.push_back(readRule(r)); });
    e.members("checks", [&](const std::string& name, JsonEntry& c) { d.checks[name] = readCheck(name, c); });
    e.each("freefuns", [&](JsonEntry& f) { d.freefuns.push_back(readFreefun(f)); });
    // Walked by hand because readPuzzle needs both the entry and its raw value. The JSON library
    // keeps object members sorted by key, so puzzles are stored by symbol name and not in file
    // order.
    if (const json* puzzles = e.raw("puzzles"); puzzles && puzzles->is_object())
        for (const auto& [symbol, value] : puzzles->items()) {
            JsonEntry p(value, file, "puzzles." + symbol, problems);
            // Guards readPuzzle's erase calls, which would throw on a value that is not an object.
            if (p.isObject()) d.puzzles.push_back(readPuzzle(symbol, p, value));
        }
    return d;
}

}  // namespace engine
