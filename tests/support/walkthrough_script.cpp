/*
 * Reads walkthrough scripts and plays them against a game session. load turns a file into set-up
 * values, steps and problems, checking the steps' shapes so that the playing code can index words
 * without testing for them. WalkthroughPlay keeps a stack of cursors, one for each script being
 * played, since a `play` line enters another script; pass takes the next step and step carries it
 * out through the shell player, the room player or the driver. current_ names the line that
 * reports refer to. ScriptPlay keeps a play for stepping, while playWalkthrough runs a whole
 * script and counts its problems.
 */
#include "tests/support/walkthrough_script.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>

#include "shell/records.h"
#include "tests/support/room_player.h"
#include "tests/support/shell_player.h"
#include "tests/support/temp_folder.h"

namespace testing_support {

namespace {

std::vector<std::string> split(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

// A comment starts at a '#' that begins the line or follows white space.
std::string withoutComment(const std::string& line) {
    for (std::size_t i = 0; i < line.size(); ++i)
        if (line[i] == '#' && (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t')) return line.substr(0, i);
    return line;
}

// The whole word must be used up, so "12s" is refused although stoll reads 12 from it; a number
// too large for long long throws and is refused too. `value` may have been written even when the
// answer is false.
bool isWhole(const std::string& word, long long* value = nullptr) {
    if (word.empty()) return false;
    std::size_t used = 0;
    try {
        long long v = std::stoll(word, &used);
        if (value) *value = v;
    } catch (const std::exception&) {
        return false;
    }
    return used == word.size();
}

// Gives 0 for a word that is no number, so callers rely on fits having checked the word first.
int whole(const std::string& word) {
    long long v = 0;
    isWhole(word, &v);
    return static_cast<int>(v);
}

// Joins with single spaces, so wider gaps in the script are not kept.
std::string rest(const ScriptLine& line, std::size_t from) {
    std::string out;
    for (std::size_t i = from; i < line.words.size(); ++i) out += (out.empty() ? "" : " ") + line.words[i];
    return out;
}

// Whether a line has a step's shape: fixed words, "N" a whole number, "N*" any more of them,
// "W" any word, "..." any rest.
bool fits(const ScriptLine& line, const std::vector<std::string>& shape) {
    // "N*" takes as many numbers as it can and never gives one back, so a shape must follow it
    // with a fixed word or its end. In "dials lock to 3 1 4 of 10", "N" takes 3, "N*" takes 1 and
    // 4, and "of" stops it. Words left over at the end make the line fail.
    std::size_t i = 0;
    for (const std::string& part : shape) {
        if (part == "...") return true;
        if (part == "N*") {
            while (i < line.words.size() && isWhole(line.words[i])) ++i;
            continue;
        }
        if (i >= line.words.size()) return false;
        const std::string& w = line.words[i++];
        bool matches = part == "N" ? isWhole(w) : part == "W" || w == part;
        if (!matches) return false;
    }
    return i == line.words.size();
}

// The step forms a player plays, in the order they are tried; anything else is a driver command.
const std::vector<std::vector<std::string>>& playerSteps() {
    static const std::vector<std::vector<std::string>> steps = {
        {"enter", "room", "N"},
        {"restart"},
        {"play", "W"},
        {"expect", "stored", "records", "N"},
        {"expect", "totals"},
        {"tap", "W"},
        {"back"},
        {"select", "N"},
        {"use", "N", "on", "W"},
        {"open", "panel", "N"},
        {"close", "panel", "N"},
        {"dials", "W", "to", "N", "N*", "of", "N"},
        {"dials", "W", "to", "N", "N*", "of", "N", "by", "W"},
        {"hold", "W", "for", "N", "ticks"},
        {"solve", "tiles", "W", "N"},
        {"solve", "tiles", "W", "N", "to", "N", "N*"},
        {"solve", "cards", "W", "N"},
        {"mark", "W"},
        {"mark", "W", "N"},
        {"expect", "view", "W"},
        {"expect", "screen", "W"},
        {"expect", "flag", "W"},
        {"expect", "no", "flag", "W"},
        {"expect", "state", "W", "N"},
        {"expect", "visible", "W"},
        {"expect", "hidden", "W"},
        {"expect", "text", "W", "..."},
        {"expect", "held", "none"},
        {"expect", "held", "N", "N*"},
        {"expect", "adverts", "N"},
        {"expect", "shell", "W", "N"},
        {"expect", "shell", "W", "at", "least", "N"},
        {"expect", "stored", "W", "N"},
        {"expect", "score", "N", "from", "W", "to", "W"},
    };
    return steps;
}

// A first word that some player form uses must fit one of the forms in full: "tap door" passes,
// "tap" alone does not. Needs at least one word in the line, which load makes sure of by skipping
// blank ones.
bool understood(const ScriptLine& line) {
    if (line.words[0] != "expect" && line.words[0] != "mark") {
        bool named = false;
        for (const auto& shape : playerSteps()) named = named || shape[0] == line.words[0];
        if (!named) return true;  // a driver command: the driver judges it
    }
    return std::any_of(playerSteps().begin(), playerSteps().end(), [&](const auto& shape) { return fits(line, shape); });
}

// A room is made at once and starts 10 ms after its main view shows.
constexpr double kRoomStartMs = 20;

}  // namespace

WalkthroughPlay::WalkthroughPlay(WalkthroughScript script, FailureReport report, GameMaker makeGame)
    : report_(std::move(report)), makeGame_(std::move(makeGame)) {
    // Set before start, because the session made there may already report and needs a file name;
    // it is also copied before the script is moved away.
    current_.file = script.file;
    cursors_.push_back({std::move(script)});
    start();
}

WalkthroughPlay::~WalkthroughPlay() {
    // The shell player holds a reference to the game, so the players go before it.
    room_.reset();
    shell_.reset();
    game_.reset();
}

void WalkthroughPlay::report(const std::string& what) {
    ++problems_;
    report_(current_.file + ":" + std::to_string(current_.line.number) + ": " +
            (current_.line.text.empty() ? "" : current_.line.text + ": ") + what);
}

// Finds the next line that is not a `play`, dropping finished scripts and entering named ones on
// the way, so it changes the cursors although it plays nothing. The pointer leads into the top
// cursor's script and is good only until the cursors change. Null means the end of the play or a
// stop.
const ScriptLine* WalkthroughPlay::upcoming() {
    while (!stopped_ && !cursors_.empty()) {
        Cursor& cursor = cursors_.back();
        if (cursor.next >= cursor.script.steps.size()) {
            cursors_.pop_back();
            continue;
        }
        const ScriptLine& line = cursor.script.steps[cursor.next];
        if (line.words[0] != "play") return &line;
        // Another script's steps, here (its set-up lines are its own game's, not this one's).
        current_ = {cursor.script.file, line};
        // Moved past the `play` line before the other script goes on the stack, so that this one
        // resumes after it when the other is done.
        ++cursor.next;
        // The name is taken relative to the folder of the script that contains the line, not to
        // the working directory.
        WalkthroughScript other = WalkthroughScript::load(cursor.script.folder + "/" + line.words[1]);
        for (const auto& problem : other.problems) report(problem);
        // A script with problems is not played in part: the whole play stops here.
        if (!other.problems.empty()) {
            stopped_ = true;
            return nullptr;
        }
        cursors_.push_back({std::move(other)});
    }
    return nullptr;
}

bool WalkthroughPlay::pass() {
    const ScriptLine* line = upcoming();
    if (!line) return false;
    Cursor& cursor = cursors_.back();
    // Copied rather than pointed to, so that reports can still name the line after its script has
    // left the stack.
    current_ = {cursor.script.file, *line};
    ++cursor.next;
    ++passed_;
    return true;
}

// Plays one step of the outermost script, chosen by index. Steps can be skipped but not gone back
// to: with the next step at 4, index 6 is accepted and index 3 refused. It also refuses while a
// script entered by `play` is still on the stack.
bool WalkthroughPlay::playStep(std::size_t index) {
    if (stopped_ || cursors_.size() != 1) return false;
    Cursor& top = cursors_.front();
    if (index < top.next || index >= top.script.steps.size()) return false;
    top.next = index;  // the steps before it are left out
    // For a `play` line this plays just the first step of the named script; the loop below does
    // the rest.
    if (!playNext()) return false;
    // A `play` line: every step of the script it names (and of those they name).
    for (;;) {
        while (cursors_.size() > 1 && cursors_.back().next >= cursors_.back().script.steps.size()) cursors_.pop_back();
        // Finished scripts were dropped first, for otherwise playNext would run on into the
        // outermost script's following step.
        if (cursors_.size() == 1) return true;
        if (!playNext()) return false;
    }
}

// A step that fails stops the play for good, as later steps build on it. An unmet expectation does
// not: step answers true for it, so it is reported and play goes on.
bool WalkthroughPlay::playNext() {
    if (!pass()) return false;
    if (step(current_.line)) return true;
    stopped_ = true;
    return false;
}

bool WalkthroughPlay::step(const ScriptLine& line) {
    const auto& w = line.words;
    const std::string& verb = w[0];
    if (verb == "expect") {
        expect(line);
        return true;
    }
    if (verb == "enter") {
        // From the start of the game, or from the level select a room's end led back to.
        if (game().screen() != "levelpage" && !shell().toLevelSelect()) return false;
        if (!shell().startRoom(whole(w[2]))) return false;
        // startRoom has already waited 1 ms of the room's start time, so 19 of the 20 remain.
        game().wait(kRoomStartMs - 1);
        return true;
    }
    if (verb == "restart") {
        // The game closed and started again on the same store: only what it flushed is left.
        start();
        return true;
    }
    if (verb == "tap") return game().tap(w[1]);
    if (verb == "back") return room().back();
    if (verb == "select") return room().select(whole(w[1]));
    // A numeric target is passed as a number, any other word as a name; each goes to its own
    // overload of use.
    if (verb == "use") return isWhole(w[3]) ? room().use(whole(w[1]), whole(w[3])) : room().use(whole(w[1]), w[3]);
    if (verb == "open") return room().openPanel(whole(w[2]));
    if (verb == "close") return room().closePanel(whole(w[2]));
    if (verb == "dials") {
        // The optional "by W" ends the line, so "of" is found by counting from the back. "dials
        // lock to 1 2 3 of 10 by up" has 10 words: "of" is word 10 - 4 = 6, the combination is
        // words 3 to 5, and word 7 is the 10. Without "by up" there are 8 words and 8 - 2 is again
        // 6.
        bool byButtons = w[w.size() - 2] == "by";
        std::size_t of = byButtons ? w.size() - 4 : w.size() - 2;
        std::vector<int> combination;
        for (std::size_t i = 3; i < of; ++i) combination.push_back(whole(w[i]));
        return room().setDials(w[1], combination, whole(w[of + 1]), byButtons ? w.back() : std::string());
    }
    if (verb == "hold") return room().hold(w[1], whole(w[3]));
    if (verb == "solve" && w[1] == "cards") return room().solveMemory(w[2], whole(w[3])) > 0;
    if (verb == "solve") {
        std::vector<int> order;
        // Without a "to" part there are no words from 5 on, and the order is passed empty.
        for (std::size_t i = 5; i < w.size(); ++i) order.push_back(whole(w[i]));
        if (room().solveTiles(w[2], whole(w[3]), order) > 0) return true;
        return game().fail("the tiles could not be put in order (or were dealt in order)");
    }
    if (verb == "mark") {
        // The optional number shifts the mark by that many milliseconds from the present game
        // time. Marking a name again replaces the earlier time.
        marks_[w[1]] = game().time() + (w.size() > 2 ? whole(w[2]) : 0);
        return true;
    }
    // What no branch above took is a driver command, sent as the line's text without its comment.
    // An "error" member in the reply fails the step.
    json reply = game().answer(line.text);
    return game().check(!reply.contains("error"), reply.dump());
}


// Checks one expectation and reports what was seen instead when it does not hold. It returns
// nothing, so the steps after it are played either way. The order of the branches matters where
// two forms share a first word.
void WalkthroughPlay::expect(const ScriptLine& line) {
    const auto& w = line.words;
    const std::string& what = w[1];
    auto is = [&](bool ok, const std::string& seen) {
        if (!ok) report("it is " + seen);
    };
    if (what == "view") return is(game().view() == w[2], "view " + game().view());
    if (what == "screen") return is(game().screen() == w[2], "screen " + game().screen());
    if (what == "flag") return is(game().flag(w[2]), "not set");
    // Here the words are "expect no flag W", so the flag's name is word 3, not 2.
    if (what == "no") return is(!game().flag(w[3]), "set");
    if (what == "state") return is(game().state(w[2]) == whole(w[3]), "state " + std::to_string(game().state(w[2])));
    if (what == "visible") return is(game().visible(w[2]), "hidden");
    if (what == "hidden") return is(!game().visible(w[2]), "visible");
    if (what == "text") {
        json text = game().get(w[2])["text"];
        // The expected text has single spaces between its words, so a shown text with a double
        // space or a line break does not match. With no words after the name, an empty text is
        // expected.
        return is(text == rest(line, 3), "\"" + (text.is_string() ? text.get<std::string>() : text.dump()) + "\"");
    }
    if (what == "held") {
        std::vector<int> expected;
        // "none" ends the loop at once and leaves the list empty. Otherwise the order counts too,
        // as whole lists are compared.
        for (std::size_t i = 2; i < w.size() && w[i] != "none"; ++i) expected.push_back(whole(w[i]));
        std::vector<int> held = room().held();
        std::string shown;
        for (int item : held) shown += " " + std::to_string(item);
        return is(held == expected, "held" + (shown.empty() ? std::string(" none") : shown));
    }
    if (what == "adverts") {
        int shown = GameSession::count(game().calls(), "adverts", "showInterstitial");
        return is(shown == whole(w[2]), std::to_string(shown) + " interstitial requests");
    }
    if (what == "shell") {
        json value = game().shell()[w[2]];
        // A field the shell does not have reads as null and is reported, not taken as 0.
        if (!value.is_number()) return is(false, value.dump());
        double v = value.get<double>(), wanted = whole(w.back());
        // Four words are the exact form, "expect shell W 3"; the longer form with "at least"
        // accepts 3 and above.
        return is(w.size() == 4 ? v == wanted : v >= wanted, value.dump());
    }
    // Must come before the general "stored" branch, since "expect stored records 3" also fits that
    // form and would be looked up as a field called "records".
    if (what == "stored" && w[2] == "records") {
        // The room's time and score as the shell has them are what the store holds.
        int room = whole(w[3]);
        json shell = game().shell(), stored = game().flushed();
        for (const std::string& key : {shell::Records::timeKey(room), shell::Records::scoreKey(room)})
            if (stored[key] != shell[key]) report(key + " is stored as " + stored[key].dump() + ", the shell has " + shell[key].dump());
        return;
    }
    if (what == "stored") {
        json value = game().flushed()[w[2]];
        return is(value.is_number() && value.get<double>() == whole(w[3]), "stored as " + value.dump());
    }
    if (what == "score") return expectScore(whole(w[2]), w[4], w[6]);
    if (what == "totals") return expectTotals();
}

// The room's counted time is the whole seconds between the two marks; its score follows
// from it (the shell's rule) and shows on the level-complete screen (after the last room,
// the game-complete screen shows the totals instead: `expect totals`).
void WalkthroughPlay::expectScore(int room, const std::string& from, const std::string& to) {
    if (!marks_.count(from) || !marks_.count(to)) return report("no mark " + (marks_.count(from) ? to : from));
    // Part seconds are dropped: marks at 1200 and 63900 ms are 62.7 s apart and count as 62.
    int counted = static_cast<int>(std::floor((marks_[to] - marks_[from]) / 1000));
    json shell = game().shell();
    const json& stored = shell[shell::Records::timeKey(room)];
    // A record within clockSlack_ seconds of the marks is accepted and replaces the computed
    // count, so that the score is checked against the time the game recorded. Beyond that, the
    // difference is reported and the score is checked against the marks' time.
    if (stored.is_number_integer() && std::abs(stored.get<int>() - counted) <= clockSlack_) counted = stored.get<int>();
    else report("counted " + stored.dump() + " s, not " + std::to_string(counted));
    int score = shell::Records::scoreOf(counted);
    if (shell[shell::Records::scoreKey(room)] != score)
        report("score " + shell[shell::Records::scoreKey(room)].dump() + ", not " + std::to_string(score));
    if (game().screen() == "scorepage") return;
    json shown = game().get("levelscore_txt")["text"];
    if (shown != std::to_string(score)) report("the screen shows the score " + shown.dump());
}

// The game-complete screen's totals are the sums of the five rooms' records.
void WalkthroughPlay::expectTotals() {
    // Sums the records the shell holds, then compares them with the shell's own totals and with
    // the two texts on the screen, so a wrong sum and a wrong display are reported separately.
    json shell = game().shell();
    int time = 0, score = 0;
    for (int n = 1; n <= shell::Records::kRooms; ++n) {
        time += shell[shell::Records::timeKey(n)].get<int>();
        score += shell[shell::Records::scoreKey(n)].get<int>();
    }
    if (shell["overallTime"] != time) report("total time " + shell["overallTime"].dump() + ", the rooms add up to " + std::to_string(time));
    if (shell["overallScore"] != score) report("total score " + shell["overallScore"].dump() + ", the rooms add up to " + std::to_string(score));
    if (game().get("totalscore_mc")["text"] != std::to_string(score)) report("the screen shows the total score " + game().get("totalscore_mc")["text"].dump());
    if (game().get("totaltime_mc")["text"] != shell::Records::minutesAndSeconds(time))
        report("the screen shows the total time " + game().get("totaltime_mc")["text"].dump());
}

// Used for the first game and for `restart`. The script position, the marks and the problem count
// are not touched, so they carry over into the new game.
void WalkthroughPlay::start() {
    room_.reset();
    shell_.reset();
    game_.reset();  // the old game closes before the new one reads the store
    game_ = makeGame_(*this);
    shell_ = std::make_unique<ShellPlayer>(*game_);
    room_ = std::make_unique<RoomPlayer>(*game_);
}

// Throws nothing for a bad line but collects it in problems and reads on, so that one run lists
// them all. Callers check problems before playing.
WalkthroughScript WalkthroughScript::load(const std::string& file) {
    WalkthroughScript script;
    script.file = std::filesystem::path(file).filename().string();
    script.folder = std::filesystem::path(file).parent_path().string();
    std::ifstream in(file);
    if (!in) {
        script.problems.push_back(script.file + ": cannot be read");
        return script;
    }
    int number = 0;
    for (std::string text; std::getline(in, text);) {
        // Blank and comment lines are counted too, so that the number matches the file.
        ++number;
        ScriptLine line{number, withoutComment(text), {}};
        line.words = split(line.text);
        if (line.words.empty()) continue;
        // Replaces the raw text by its words with single spaces; this is what reports show and
        // drivers receive.
        line.text = rest(line, 0);
        const std::string& first = line.words[0];
        bool setup = first == "seed" || first == "store";
        // The game is made before the first step is played, so a seed or store value given later
        // could not reach it.
        if (setup && !script.steps.empty()) {
            script.problems.push_back(script.file + ":" + std::to_string(number) + ": " + first + " comes before the first step");
        } else if (first == "seed" && fits(line, {"seed", "N"})) {
            script.seed = static_cast<uint64_t>(whole(line.words[1]));
        } else if (first == "store" && line.words.size() >= 3) {
            long long n = 0;
            std::string value = rest(line, 2);
            // A value that is one whole number is stored as a number, anything else as a string:
            // "store k 12" gives 12, "store k 12 a" gives "12 a".
            script.store[line.words[1]] = isWhole(value, &n) ? json(n) : json(value);
        } else if (setup || !understood(line)) {
            script.problems.push_back(script.file + ":" + std::to_string(number) + ": " + line.text + ": not understood");
        } else {
            script.steps.push_back(std::move(line));
        }
    }
    return script;
}

std::vector<std::string> walkthroughScripts(const std::string& folder) {
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().extension() == ".txt") files.push_back(entry.path().string());
    // A directory is listed in no fixed order; sorting gives the same order on each run.
    std::sort(files.begin(), files.end());
    return files;
}

// Turns a file name into one usable in a test's name: "room-1 a.txt" becomes "room_1_a".
std::string scriptCaseName(const std::string& file) {
    std::string name = std::filesystem::path(file).stem().string();
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

ScriptPlay::ScriptPlay(const WalkthroughScript& script, const std::string& storeFolder, FailureReport report)
    : problems_(static_cast<int>(script.problems.size())) {
    for (const auto& problem : script.problems) report(problem);
    // play_ stays empty then, and game() answers null.
    if (problems_) return;
    // Must precede the play, whose constructor already makes the game that reads the store.
    presetStore(storeFolder, script.store);
    // The session's own reports (a driver error, a tap that missed) name the line too.
    play_ = std::make_unique<WalkthroughPlay>(script, std::move(report), [storeFolder, seed = script.seed](WalkthroughPlay& p) {
        return std::make_unique<GameSession>(gameOptions(storeFolder, seed), [&p](const std::string& what) { p.report(what); });
    });
}

ScriptPlay::~ScriptPlay() = default;

GameSession* ScriptPlay::game() { return play_ ? &play_->game() : nullptr; }

// Answers the number of problems, 0 when the script held throughout. A script with problems of its
// own is reported but not played.
int playWalkthrough(const WalkthroughScript& script, const FailureReport& report) {
    for (const auto& problem : script.problems) report(problem);
    if (!script.problems.empty()) return static_cast<int>(script.problems.size());
    // Declared before the play so that it is destroyed after it: the game closes before its
    // store's folder is removed.
    TempFolder folder;
    presetStore(folder.path(), script.store);
    // The session's own reports (a driver error, a tap that missed) name the line too.
    WalkthroughPlay play(script, report, [&folder, &script](WalkthroughPlay& p) {
        return std::make_unique<GameSession>(gameOptions(folder.path(), script.seed), [&p](const std::string& what) { p.report(what); });
    });
    play.run();
    return play.problems();
}

}  // namespace testing_support
