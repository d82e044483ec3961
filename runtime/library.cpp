/*
 * Builds a library of pictures, symbols, requirements and room files from SVG and JSON text, and
 * checks that its parts fit together. Faults go into the caller's problem list while reading
 * carries on, usually with a default in place of the bad value, so one run can report many of
 * them. Symbols, pictures and requirements refer to each other by name, and those names are looked
 * up in validate, so a symbol may use one from a file read later. Validate therefore belongs after
 * everything has been added. Room files are kept as text and not parsed here.
 */
#include "runtime/library.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdlib>
#include <cctype>
#include <cstring>
#include <functional>
#include <set>

namespace rt {

using nlohmann::json;

// Gives "file: element: problem", or "file: problem" when the fault concerns the file as a whole
// and the element is empty.
std::string AssetProblem::text() const {
    std::string out = file;
    if (!element.empty()) out += ": " + element;
    return out + ": " + problem;
}

namespace {

// Takes an unsigned number as it is, or exactly "#rrggbb": "#ff8000" gives 0xFF8000, while the
// short form "#fff" gives nothing because its length is 4, not 7.
std::optional<uint32_t> parseColour(const json& v) {
    if (v.is_number_unsigned()) return v.get<uint32_t>();
    if (!v.is_string()) return std::nullopt;
    std::string s = v.get<std::string>();
    if (s.size() == 7 && s[0] == '#') {
        char* end = nullptr;
        unsigned long value = std::strtoul(s.c_str() + 1, &end, 16);
        // Conversion stops at the first character that is no hex digit, so "#12345g" leaves end on
        // the 'g' and is refused.
        if (end && *end == '\0') return static_cast<uint32_t>(value);
    }
    return std::nullopt;
}

// Reads the symbols of one file. Both members are references, so a Reader must not outlive the
// file name and problem list it was made with.
struct Reader {
    const std::string& file;
    std::vector<AssetProblem>& problems;
    void fail(const std::string& element, const std::string& problem) { problems.push_back({file, element, problem}); }

    // A missing key gives the fallback silently; a value of the wrong type gives it too, but is
    // reported.
    double number(const json& obj, const char* key, double fallback, const std::string& where) {
        if (!obj.contains(key)) return fallback;
        if (!obj[key].is_number()) {
            fail(where, std::string("'") + key + "' must be a number");
            return fallback;
        }
        return obj[key].get<double>();
    }

    // A state number or count: a whole number within the state limit (checked before it is
    // converted, so that 1e300 is a problem and not undefined behaviour).
    int wholeNumber(const json& v, const char* what, int fallback, const std::string& where) {
        // Anything that is not a number becomes 0.5, which fails the whole-number test below, so
        // one message covers both faults. Negative whole numbers pass; callers that need at least
        // 1 see to that themselves.
        double n = v.is_number() ? v.get<double>() : 0.5;
        if (!(n >= -kMostStates && n <= kMostStates) || std::trunc(n) != n) {
            fail(where, std::string("'") + what + "' must be a whole number of at most " + std::to_string(kMostStates));
            return fallback;
        }
        return static_cast<int>(n);
    }

    int wholeNumberAt(const json& obj, const char* key, int fallback, const std::string& where) {
        return obj.contains(key) ? wholeNumber(obj[key], key, fallback, where) : fallback;
    }

    std::optional<Rect> rect(const json& v, const std::string& where, const char* what) {
        if (!v.is_array() || v.size() != 4 || !std::all_of(v.begin(), v.end(), [](const json& n) { return n.is_number(); })) {
            fail(where, std::string("'") + what + "' must be [x, y, width, height]");
            return std::nullopt;
        }
        return Rect{v[0].get<double>(), v[1].get<double>(), v[2].get<double>(), v[3].get<double>()};
    }

    // Fills the state list from a missing value, a count or a list. At least one state results in
    // each case, since states are numbered from 1 and a symbol needs a first one. With the
    // symbol's art "door" and "states": 3, three unlabelled states come out, each drawing "door".
    void states(SymbolDef& def, const json& v) {
        // Taken before the list is cleared: symbol() passes the symbol's own art in as a
        // provisional first state.
        std::string defaultArt = def.states.empty() ? "" : def.states[0].art;
        def.states.clear();
        if (v.is_null()) {
            def.states.push_back(StateDef{"", defaultArt, {}, ""});
            return;
        }
        if (v.is_number()) {
            int n = wholeNumber(v, "states", 1, def.name);
            if (n < 1) fail(def.name, "'states' must be at least 1");
            // A count below 1 has been reported, yet still makes one state.
            for (int i = 0; i < std::max(1, n); ++i) def.states.push_back(StateDef{"", defaultArt, {}, ""});
            return;
        }
        if (!v.is_array() || v.empty()) {
            fail(def.name, "'states' must be a count or a non-empty list");
            def.states.push_back(StateDef{"", defaultArt, {}, ""});
            return;
        }
        for (const auto& s : v) {
            StateDef state{"", defaultArt, {}, ""};
            int count = 1;
            if (s.is_string()) {
                state.label = s.get<std::string>();
            } else if (s.is_object()) {
                // A value of the wrong type throws here; symbol() catches it and reports the
                // symbol as malformed.
                if (s.contains("label")) state.label = s["label"].get<std::string>();
                // Null means that the state draws nothing, whereas leaving "art" out keeps the
                // symbol's picture.
                if (s.contains("art")) state.art = s["art"].is_null() ? "" : s["art"].get<std::string>();
                if (s.contains("at") && s["at"].is_array() && s["at"].size() == 2)
                    state.artAt = Point{s["at"][0].get<double>(), s["at"][1].get<double>()};
                count = wholeNumberAt(s, "count", 1, def.name);
            } else {
                fail(def.name, "a state must be a label or an object");
            }
            // Checked before anything is added, so the list never grows past the limit. The states
            // gathered so far are kept.
            if (def.states.size() + static_cast<std::size_t>(std::max(1, count)) > static_cast<std::size_t>(kMostStates)) {
                fail(def.name, "more than " + std::to_string(kMostStates) + " states");
                return;
            }
            for (int i = 0; i < std::max(1, count); ++i) {
                def.states.push_back(state);
                // Only the first of the repeated states carries the label, as labels must be
                // unique within a symbol. As the second entry after a single state, "open" with a
                // count of 3 makes states 2, 3 and 4, and "open" names state 2.
                state.label.clear();
            }
        }
    }

    // Adds one placed child to the symbol. Without a usable name and symbol the child is reported
    // and dropped; most later faults fall back to a default and keep it.
    void child(SymbolDef& def, const json& c) {
        ChildDef child;
        std::string where = def.name;
        if (!c.is_object() || !c.contains("name") || !c.contains("symbol") || !c["name"].is_string() || !c["symbol"].is_string()) {
            fail(where, "a child needs a 'name' and a 'symbol'");
            return;
        }
        child.name = c["name"].get<std::string>();
        child.symbol = c["symbol"].get<std::string>();
        where += "." + child.name;
        child.x = number(c, "x", 0, where);
        child.y = number(c, "y", 0, where);
        // "scale" sets both axes first and then serves as the fallback for each, so a scale of 2
        // with a scaleY of 3 gives 2 across and 3 down.
        if (c.contains("scale")) child.scaleX = child.scaleY = number(c, "scale", 1, where);
        child.scaleX = number(c, "scaleX", child.scaleX, where);
        child.scaleY = number(c, "scaleY", child.scaleY, where);
        child.alpha = number(c, "alpha", 1, where);
        if (c.contains("visible")) child.visible = c["visible"].get<bool>();
        child.startState = wholeNumberAt(c, "state", 1, where);
        if (c.contains("in")) {
            const json& in = c["in"];
            // Turns one end of the range into a state number. Labels are looked up in the symbol
            // that holds the child, not in the child's own, so that symbol's states must already
            // have been read.
            auto resolve = [&](const json& x) -> int {
                if (x.is_number()) return wholeNumber(x, "in", 1, where);
                if (x.is_string()) {
                    int n = def.stateOf(x.get<std::string>());
                    if (n == 0) fail(where, "'in' names the unknown state label '" + x.get<std::string>() + "'");
                    return n;
                }
                fail(where, "'in' must be a state label, a state number or [from, to]");
                return 1;
            };
            if (in.is_array() && in.size() == 2) {
                child.from = resolve(in[0]);
                child.to = resolve(in[1]);
            } else {
                // A single value makes a range of one state.
                child.from = child.to = resolve(in);
            }
            // An unknown label resolves to 0 and has been reported above; the start is raised so
            // that it is a real state number.
            if (child.from < 1) child.from = 1;
        }
        if (c.contains("keys")) {
            for (const auto& k : c["keys"]) {
                Keyframe key;
                // A key without a state belongs to state 1. Fields that the key leaves out stay at
                // Keyframe's own defaults.
                key.state = wholeNumberAt(k, "state", 1, where);
                if (k.contains("x")) key.x = k["x"].get<double>();
                if (k.contains("y")) key.y = k["y"].get<double>();
                if (k.contains("scale")) key.scaleX = key.scaleY = k["scale"].get<double>();
                if (k.contains("scaleX")) key.scaleX = k["scaleX"].get<double>();
                if (k.contains("scaleY")) key.scaleY = k["scaleY"].get<double>();
                if (k.contains("alpha")) key.alpha = k["alpha"].get<double>();
                if (k.contains("visible")) key.visible = k["visible"].get<bool>();
                child.keys.push_back(key);
            }
            // Keys may be written in any order; from here on they run by ascending state.
            std::sort(child.keys.begin(), child.keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.state < b.state; });
        }
        def.children.push_back(std::move(child));
    }

    // Reads one symbol and stores it under its name. The order of steps matters: the art must be
    // there before the states, which take it as their default, and the states before the children,
    // which look up labels in them.
    void symbol(const std::string& name, const json& v, std::map<std::string, SymbolDef>& into) {
        if (!v.is_object()) {
            fail(name, "a symbol must be an object");
            return;
        }
        // Concerns repeats between files, since the parser keeps a single entry per name within
        // one. The later definition replaces the earlier.
        if (into.count(name)) fail(name, "symbol defined twice (also in " + into[name].file + ")");
        SymbolDef def;
        def.name = name;
        def.file = file;
        // The typed reads below throw on a wrong type. That ends the reading of this symbol alone,
        // and what was read up to then is still stored, so children that use the symbol are not
        // reported as naming an unknown one.
        try {
            if (v.contains("art")) def.states.push_back(StateDef{"", v["art"].get<std::string>(), {}, ""});
            states(def, v.contains("states") ? v["states"] : json());
            // The symbol's position goes to the states that have none of their own; a state at 0,
            // 0 counts as having none.
            if (v.contains("at") && v["at"].is_array() && v["at"].size() == 2)
                for (auto& s : def.states)
                    if (s.artAt.x == 0 && s.artAt.y == 0) s.artAt = Point{v["at"][0].get<double>(), v["at"][1].get<double>()};
            if (v.contains("children")) {
                if (!v["children"].is_array()) fail(name, "'children' must be a list");
                else
                    for (const auto& c : v["children"]) child(def, c);
            }
            // A malformed rectangle is reported and leaves the symbol without an authored hit
            // area.
            if (v.contains("hit")) def.hit = rect(v["hit"], name, "hit");
            if (v.contains("blocker")) def.blocker = v["blocker"].get<bool>();
            if (v.contains("loop")) def.loop = v["loop"].get<bool>();
            if (v.contains("text")) {
                const json& t = v["text"];
                // Starts from TextStyle's defaults, which stay in force for whatever the file
                // leaves out and for a colour that cannot be read.
                TextStyle style;
                style.w = number(t, "w", style.w, name);
                style.h = number(t, "h", style.h, name);
                style.size = number(t, "size", style.size, name);
                if (t.contains("colour")) {
                    if (auto c = parseColour(t["colour"])) style.colour = *c;
                    else fail(name, "text 'colour' must be \"#rrggbb\"");
                }
                if (t.contains("align")) style.align = t["align"].get<std::string>();
                if (style.align != "left" && style.align != "center" && style.align != "right")
                    fail(name, "text 'align' must be left, center or right");
                if (t.contains("bold")) style.bold = t["bold"].get<bool>();
                if (t.contains("value")) def.initialText = t["value"].get<std::string>();
                def.text = style;
            }
        } catch (const json::exception& e) {
            fail(name, std::string("malformed: ") + e.what());
        }
        into[name] = std::move(def);
    }
};

}  // namespace

void Library::addSymbols(const std::string& file, const std::string& text, std::vector<AssetProblem>& problems) {
    Reader reader{file, problems};
    // With exceptions turned off, a syntax error yields a discarded value, tested next, instead of
    // a throw.
    json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded()) {
        reader.fail("", "not valid JSON");
        return;
    }
    if (!doc.is_object() || !doc.contains("symbols") || !doc["symbols"].is_object()) {
        reader.fail("", "expected an object with a 'symbols' object");
        return;
    }
    for (const auto& [name, value] : doc["symbols"].items()) reader.symbol(name, value, symbols_);
}

void Library::addRequirements(const std::string& file, const std::string& text, std::vector<AssetProblem>& problems) {
    json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("requires") || !doc["requires"].is_array()) {
        problems.push_back({file, "", "expected an object with a 'requires' list"});
        return;
    }
    // One try surrounds the whole loop: the first malformed entry ends the reading of this file,
    // and the requirements before it are kept.
    try {
        for (const auto& r : doc["requires"]) {
            AssetRequirement req;
            req.file = file;
            req.symbol = r.at("symbol").get<std::string>();
            if (r.contains("labels")) req.labels = r["labels"].get<std::vector<std::string>>();
            if (r.contains("children")) req.children = r["children"].get<std::vector<std::string>>();
            if (r.contains("minStates")) req.minStates = r["minStates"].get<int>();
            requirements_.push_back(std::move(req));
        }
    } catch (const json::exception& e) {
        problems.push_back({file, "", std::string("malformed requirement: ") + e.what()});
    }
}

namespace {
// The value of attribute `name` in an XML start tag, or nothing.
std::optional<std::string> attributeOf(const std::string& tag, const std::string& name) {
    // Whitespace must stand before the name and an equals sign after it, so looking for "width"
    // passes over "stroke-width" and goes on to the next occurrence.
    for (std::size_t at = tag.find(name); at != std::string::npos; at = tag.find(name, at + 1)) {
        if (at == 0 || !std::isspace(static_cast<unsigned char>(tag[at - 1]))) continue;
        std::size_t i = at + name.size();
        while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
        if (i >= tag.size() || tag[i] != '=') continue;
        ++i;
        while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
        if (i >= tag.size() || (tag[i] != '"' && tag[i] != '\'')) continue;
        // The value ends at the same kind of quote that opened it, so the other kind may appear
        // inside.
        std::size_t close = tag.find(tag[i], i + 1);
        if (close == std::string::npos) return std::nullopt;
        return tag.substr(i + 1, close - i - 1);
    }
    return std::nullopt;
}

// Numbers separated by spaces or commas; a "px" unit after a number is allowed.
std::vector<double> numbersIn(const std::string& text) {
    std::vector<double> out;
    const char* p = text.c_str();
    while (*p) {
        if (std::isspace(static_cast<unsigned char>(*p)) || *p == ',') {
            ++p;
            continue;
        }
        char* end = nullptr;
        double v = std::strtod(p, &end);
        // One unreadable piece empties the whole result: "100%" reads 100, then stops at the
        // percent sign and gives no numbers, while "12px" gives 12.
        if (end == p) return {};
        out.push_back(v);
        p = end;
        if (std::strncmp(p, "px", 2) == 0) p += 2;
    }
    return out;
}
}  // namespace

// Prefers width and height, each a single positive number, and otherwise takes the last two
// numbers of the viewBox. A width of "100%", a height of "50" and a viewBox of "0 0 24 16" give 24
// x 16. On failure the outputs are left untouched.
bool svgSize(const std::string& svg, double& width, double& height) {
    std::size_t open = svg.find("<svg");
    if (open == std::string::npos) return false;
    std::size_t close = svg.find('>', open);
    // Cutting the text at the end of the start tag keeps the width of an inner shape from being
    // taken for the picture's.
    std::string tag = svg.substr(open, close == std::string::npos ? std::string::npos : close - open);
    auto w = attributeOf(tag, "width"), h = attributeOf(tag, "height");
    if (w && h) {
        auto wn = numbersIn(*w), hn = numbersIn(*h);
        if (wn.size() == 1 && hn.size() == 1 && wn[0] > 0 && hn[0] > 0) {
            width = wn[0];
            height = hn[0];
            return true;
        }
    }
    if (auto box = attributeOf(tag, "viewBox")) {
        auto n = numbersIn(*box);
        if (n.size() == 4 && n[2] > 0 && n[3] > 0) {
            width = n[2];
            height = n[3];
            return true;
        }
    }
    return false;
}

// Returns a library even when files were faulty, so the caller has to look at the problem list.
// Validate is not called here; references between symbols, pictures and requirements stay
// unchecked until the caller runs it.
std::shared_ptr<Library> Library::load(const AssetSource& source, std::vector<AssetProblem>& problems) {
    auto library = std::make_shared<Library>();
    for (const auto& path : source.list("art", ".svg")) {
        auto text = source.read(path);
        ArtDef art;
        art.file = path;
        // Relies on paths that begin with the directory and end in the extension. "art/door.svg"
        // has 12 characters, so the 4 from position 4 are taken: "door".
        art.id = path.substr(4, path.size() - 4 - 4);  // drop "art/" and ".svg"
        // A picture left out here is missing from the library, so validate will also report each
        // state that draws it.
        if (!text || !svgSize(*text, art.width, art.height)) {
            problems.push_back({source.describe(path), "", "picture has no width and height (or viewBox)"});
            continue;
        }
        library->addArt(std::move(art));
    }
    for (const auto& path : source.list("symbols", ".json")) {
        auto text = source.read(path);
        if (!text) {
            problems.push_back({source.describe(path), "", "cannot be read"});
            continue;
        }
        library->addSymbols(source.describe(path), *text, problems);
    }
    for (const auto& path : source.list("requires", ".json")) {
        if (auto text = source.read(path)) library->addRequirements(source.describe(path), *text, problems);
    }
    for (const auto& path : source.list("rooms", ".json")) {
        auto text = source.read(path);
        if (!text) {
            problems.push_back({source.describe(path), "", "cannot be read"});
            continue;
        }
        // The room's name is the last part of the path: "rooms/hall.json" gives "hall.json", and
        // cutting 5 characters leaves "hall".
        std::string name = path.substr(path.rfind('/') + 1);
        name = name.substr(0, name.size() - 5);  // drop ".json"
        library->addRoomFile(name, DataFile{source.describe(path), std::move(*text)});
    }
    return library;
}

const DataFile* Library::roomFile(const std::string& name) const {
    auto it = roomFiles_.find(name);
    return it == roomFiles_.end() ? nullptr : &it->second;
}

// Builds a library from text alone. Pictures are declared by id and size with no file read, and
// neither requirements nor room files are added.
std::shared_ptr<Library> Library::fromJson(const std::string& text, std::vector<AssetProblem>& problems,
                                           const std::map<std::string, std::pair<double, double>>& arts) {
    auto library = std::make_shared<Library>();
    for (const auto& [id, size] : arts) library->addArt(ArtDef{id, id + ".svg", size.first, size.second});
    library->addSymbols("<inline>", text, problems);
    return library;
}

// The pointer leads into the library's own map, so it must not be used after the library is gone.
// Null means that the name is unknown.
const SymbolDef* Library::symbol(const std::string& name) const {
    auto it = symbols_.find(name);
    return it == symbols_.end() ? nullptr : &it->second;
}

const ArtDef* Library::art(const std::string& id) const {
    auto it = arts_.find(id);
    return it == arts_.end() ? nullptr : &it->second;
}

namespace {

// The first chain "A.b -> B.c -> A" by which a symbol contains itself, if one does: making an
// instance of it would never end.
std::optional<std::string> containmentCycle(const std::map<std::string, SymbolDef>& symbols, const std::string& start) {
    std::map<std::string, int> mark;  // 1: on the current chain, 2: known free of cycles
    std::vector<std::string> chain;
    // A depth-first walk over the symbols of the children. It is a std::function because it has to
    // call itself.
    std::function<std::optional<std::string>(const std::string&)> visit = [&](const std::string& name) -> std::optional<std::string> {
        auto def = symbols.find(name);
        // An unknown symbol ends the walk quietly, as validate reports it on its own. Skipping
        // symbols already marked 2 means that one used in many places is walked just once.
        if (def == symbols.end() || mark[name] == 2) return std::nullopt;
        if (mark[name] == 1) {
            std::string text;
            for (const auto& step : chain) text += step + " -> ";
            return text + name;
        }
        mark[name] = 1;
        for (const auto& c : def->second.children) {
            chain.push_back(name + "." + c.name);
            if (auto cycle = visit(c.symbol)) return cycle;
            chain.pop_back();
        }
        mark[name] = 2;
        return std::nullopt;
    };
    return visit(start);
}

}  // namespace

std::vector<AssetProblem> Library::validate() const {
    std::vector<AssetProblem> out;
    for (const auto& [name, def] : symbols_)
        if (auto cycle = containmentCycle(symbols_, name); cycle && cycle->rfind(name + ".", 0) == 0)
            out.push_back({def.file, name, "contains itself (" + *cycle + ")"});
    for (const auto& [name, def] : symbols_) {
        std::set<std::string> labels;
        for (std::size_t i = 0; i < def.states.size(); ++i) {
            const StateDef& s = def.states[i];
            // Empty labels are passed over, because unlabelled and repeated states all have one.
            if (!s.label.empty() && !labels.insert(s.label).second)
                out.push_back({def.file, name, "state label '" + s.label + "' used twice"});
            if (!s.art.empty() && !art(s.art))
                out.push_back({def.file, name, "state " + std::to_string(i + 1) + " draws missing picture '" + s.art + "'"});
        }
        for (std::size_t i = 0; i < def.children.size(); ++i) {
            const ChildDef& c = def.children[i];
            std::string where = name + "." + c.name;
            const SymbolDef* childDef = symbol(c.symbol);
            if (!childDef) out.push_back({def.file, where, "unknown symbol '" + c.symbol + "'"});
            int last = def.lastStateOf(c);
            // The range must start at 1 or later, end within the symbol's states and not run
            // backwards: 3..5 in a symbol of 4 states is reported.
            if (c.from < 1 || last > def.stateCount() || c.from > last)
                out.push_back({def.file, where, "state range " + std::to_string(c.from) + ".." + std::to_string(last) +
                                                     " is outside 1.." + std::to_string(def.stateCount())});
            // The start state counts in the child's own symbol, so it can be checked only when
            // that symbol is known.
            if (childDef && (c.startState < 1 || c.startState > childDef->stateCount()))
                out.push_back({def.file, where, "starts in state " + std::to_string(c.startState) + " of " +
                                                     std::to_string(childDef->stateCount())});
            for (const auto& k : c.keys)
                if (k.state < c.from || k.state > last)
                    out.push_back({def.file, where, "keyframe at state " + std::to_string(k.state) + " outside its range"});
            for (std::size_t j = 0; j < i; ++j) {
                const ChildDef& o = def.children[j];
                if (o.name != c.name) continue;
                // Two ranges meet when each starts no later than the other ends. Children on 1..2
                // and 3..4 may share a name; on 1..3 and 3..4 they meet in state 3 and are
                // reported.
                if (c.from <= def.lastStateOf(o) && o.from <= last)
                    out.push_back({def.file, where, "instance name used twice in the same states"});
            }
        }
    }
    for (const auto& req : requirements_) {
        const SymbolDef* def = symbol(req.symbol);
        if (!def) {
            // Charged to the requirements file, as there is no symbol file to point to. The
            // problems below name the file of the symbol that falls short.
            out.push_back({req.file, req.symbol, "required symbol is missing"});
            continue;
        }
        for (const auto& label : req.labels)
            if (!def->stateOf(label)) out.push_back({def->file, req.symbol, "required state label '" + label + "' is missing"});
        if (def->stateCount() < req.minStates)
            out.push_back({def->file, req.symbol, "has " + std::to_string(def->stateCount()) + " states, code needs " +
                                                      std::to_string(req.minStates)});
        // Follows a dotted path one name at a time. For "panel.ok" it finds "panel" among the
        // required symbol's children, moves to the symbol that child is made of, and looks for
        // "ok" there.
        for (const auto& path : req.children) {
            const SymbolDef* at = def;
            std::string walked = req.symbol;
            std::size_t start = 0;
            while (at && start <= path.size()) {
                std::size_t dot = path.find('.', start);
                std::string part = path.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
                const ChildDef* found = nullptr;
                // Several children may share a name in separate state ranges; the last of them is
                // the one followed.
                for (const auto& c : at->children)
                    if (c.name == part) found = &c;
                if (!found) {
                    out.push_back({at->file, walked, "required child '" + part + "' is missing"});
                    at = nullptr;
                    break;
                }
                walked += "." + part;
                // Becomes null when the child's symbol is unknown. That ends the walk without a
                // second report, since the loop over the symbols has already made one.
                at = symbol(found->symbol);
                // Must come before the next step: npos + 1 wraps round to 0 and would start the
                // path again.
                if (dot == std::string::npos) break;
                start = dot + 1;
            }
        }
    }
    return out;
}

}  // namespace rt
