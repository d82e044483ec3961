#include "tests/support/walkthrough_script.h"

#include <algorithm>
#include <cctype>
#include <cmath>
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

int whole(const std::string& word) {
    long long v = 0;
    isWhole(word, &v);
    return static_cast<int>(v);
}

std::string rest(const ScriptLine& line, std::size_t from) {
    std::string out;
    for (std::size_t i = from; i < line.words.size(); ++i) out += (out.empty() ? "" : " ") + line.words[i];
    return out;
}

// Whether a line has a step's shape: fixed words, "N" a whole number, "N*" any more of them,
// "W" any word, "..." any rest.
bool fits(const ScriptLine& line, const std::vector<std::string>& shape) {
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

bool understood(const ScriptLine& line) {
    if (line.words[0] != "expect" && line.words[0] != "mark") {
        bool named = false;
        for (const auto& shape : playerSteps()) named = named || shape[0] == line.words[0];
        if (!named) return true;  // a driver command: the driver judges it
    }
    return std::any_of(playerSteps().begin(), playerSteps().end(), [&](const auto& shape) { return fits(line, shape); });
}

}  // namespace

// One play of a script.
class ScriptPlay::Play {
public:
    Play(const WalkthroughScript& script, const FailureReport& report, GameSession& game)
        : script_(script), report_(report), game_(game), shell_(game), room_(game) {}

    // Plays one step; false when it failed.
    bool run(const ScriptLine& line) {
        line_ = &line;
        return step(line);
    }

    // A problem on the line being played.
    void report(const std::string& what) {
        ++problems_;
        report_(script_.file + ":" + std::to_string(line_ ? line_->number : 0) + ": " + (line_ ? line_->text + ": " : "") + what);
    }
    int problems() const { return problems_; }

private:
    // A step answers false when the play cannot go on.
    bool step(const ScriptLine& line) {
        const auto& w = line.words;
        const std::string& verb = w[0];
        if (verb == "expect") {
            expect(line);
            return true;
        }
        if (verb == "enter") {
            if (!shell_.toLevelSelect() || !shell_.startRoom(whole(w[2]))) return false;
            game_.wait(kRoomStartMs - 1);
            return true;
        }
        if (verb == "tap") return game_.tap(w[1]);
        if (verb == "back") return room_.back();
        if (verb == "select") return room_.select(whole(w[1]));
        if (verb == "use") return isWhole(w[3]) ? room_.use(whole(w[1]), whole(w[3])) : room_.use(whole(w[1]), w[3]);
        if (verb == "open") return room_.openPanel(whole(w[2]));
        if (verb == "close") return room_.closePanel(whole(w[2]));
        if (verb == "dials") {
            bool byButtons = w[w.size() - 2] == "by";
            std::size_t of = byButtons ? w.size() - 4 : w.size() - 2;
            std::vector<int> combination;
            for (std::size_t i = 3; i < of; ++i) combination.push_back(whole(w[i]));
            return room_.setDials(w[1], combination, whole(w[of + 1]), byButtons ? w.back() : std::string());
        }
        if (verb == "hold") return room_.hold(w[1], whole(w[3]));
        if (verb == "solve") {
            std::vector<int> order;
            for (std::size_t i = 5; i < w.size(); ++i) order.push_back(whole(w[i]));
            if (room_.solveTiles(w[2], whole(w[3]), order) > 0) return true;
            return game_.fail("the tiles could not be put in order (or were dealt in order)");
        }
        if (verb == "mark") {
            marks_[w[1]] = game_.time() + (w.size() > 2 ? whole(w[2]) : 0);
            return true;
        }
        json reply = game_.answer(line.text);
        return game_.check(!reply.contains("error"), reply.dump());
    }

    void expect(const ScriptLine& line) {
        const auto& w = line.words;
        const std::string& what = w[1];
        auto is = [&](bool ok, const std::string& seen) {
            if (!ok) report("it is " + seen);
        };
        if (what == "view") return is(game_.view() == w[2], "view " + game_.view());
        if (what == "screen") return is(game_.screen() == w[2], "screen " + game_.screen());
        if (what == "flag") return is(game_.flag(w[2]), "not set");
        if (what == "no") return is(!game_.flag(w[3]), "set");
        if (what == "state") return is(game_.state(w[2]) == whole(w[3]), "state " + std::to_string(game_.state(w[2])));
        if (what == "visible") return is(game_.visible(w[2]), "hidden");
        if (what == "hidden") return is(!game_.visible(w[2]), "visible");
        if (what == "text") {
            json text = game_.get(w[2])["text"];
            return is(text == rest(line, 3), "\"" + (text.is_string() ? text.get<std::string>() : text.dump()) + "\"");
        }
        if (what == "held") {
            std::vector<int> expected;
            for (std::size_t i = 2; i < w.size() && w[i] != "none"; ++i) expected.push_back(whole(w[i]));
            std::vector<int> held = room_.held();
            std::string shown;
            for (int item : held) shown += " " + std::to_string(item);
            return is(held == expected, "held" + (shown.empty() ? std::string(" none") : shown));
        }
        if (what == "adverts") {
            int shown = GameSession::count(game_.calls(), "adverts", "showInterstitial");
            return is(shown == whole(w[2]), std::to_string(shown) + " interstitial requests");
        }
        if (what == "shell") {
            json value = game_.shell()[w[2]];
            if (!value.is_number()) return is(false, value.dump());
            double v = value.get<double>(), wanted = whole(w.back());
            return is(w.size() == 4 ? v == wanted : v >= wanted, value.dump());
        }
        if (what == "stored") {
            json value = game_.flushed()[w[2]];
            return is(value.is_number() && value.get<double>() == whole(w[3]), "stored as " + value.dump());
        }
        if (what == "score") return expectScore(whole(w[2]), w[4], w[6]);
    }

    // The room's counted time is the whole seconds between the two marks; its score follows
    // from it (the shell's rule) and shows on the level-complete screen.
    void expectScore(int room, const std::string& from, const std::string& to) {
        if (!marks_.count(from) || !marks_.count(to)) return report("no mark " + (marks_.count(from) ? to : from));
        int counted = static_cast<int>(std::floor((marks_[to] - marks_[from]) / 1000));
        int score = shell::Records::scoreOf(counted);
        json shell = game_.shell();
        if (shell[shell::Records::timeKey(room)] != counted)
            report("counted " + shell[shell::Records::timeKey(room)].dump() + " s, not " + std::to_string(counted));
        if (shell[shell::Records::scoreKey(room)] != score)
            report("score " + shell[shell::Records::scoreKey(room)].dump() + ", not " + std::to_string(score));
        json shown = game_.get("levelscore_txt")["text"];
        if (shown != std::to_string(score)) report("the screen shows the score " + shown.dump());
    }

    // A room is made at once and starts 10 ms after its main view shows.
    static constexpr double kRoomStartMs = 20;

    const WalkthroughScript& script_;
    const FailureReport& report_;
    GameSession& game_;
    ShellPlayer shell_;
    RoomPlayer room_;
    const ScriptLine* line_ = nullptr;
    std::map<std::string, double> marks_;
    int problems_ = 0;
};

WalkthroughScript WalkthroughScript::load(const std::string& file) {
    WalkthroughScript script;
    script.file = std::filesystem::path(file).filename().string();
    std::ifstream in(file);
    if (!in) {
        script.problems.push_back(script.file + ": cannot be read");
        return script;
    }
    int number = 0;
    for (std::string text; std::getline(in, text);) {
        ++number;
        ScriptLine line{number, withoutComment(text), {}};
        line.words = split(line.text);
        if (line.words.empty()) continue;
        line.text = rest(line, 0);
        const std::string& first = line.words[0];
        bool setup = first == "seed" || first == "store";
        if (setup && !script.steps.empty()) {
            script.problems.push_back(script.file + ":" + std::to_string(number) + ": " + first + " comes before the first step");
        } else if (first == "seed" && fits(line, {"seed", "N"})) {
            script.seed = static_cast<uint64_t>(whole(line.words[1]));
        } else if (first == "store" && line.words.size() >= 3) {
            long long n = 0;
            std::string value = rest(line, 2);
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
    std::sort(files.begin(), files.end());
    return files;
}

std::string scriptCaseName(const std::string& file) {
    std::string name = std::filesystem::path(file).stem().string();
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

namespace {
// The lines not understood, reported; answers how many.
int reportProblems(const WalkthroughScript& script, const FailureReport& report) {
    for (const auto& problem : script.problems) report(problem);
    return static_cast<int>(script.problems.size());
}
}  // namespace

ScriptPlay::ScriptPlay(const WalkthroughScript& script, GameSession& game, FailureReport report)
    : script_(script), report_(std::move(report)), game_(game), problems_(reportProblems(script, report_)) {
    if (problems_) return;
    play_ = std::make_unique<Play>(script_, report_, game_);
    before_ = game_.reportTo([this](const std::string& what) { play_->report(what); });
}

ScriptPlay::~ScriptPlay() {
    if (play_) game_.reportTo(std::move(before_));
}

bool ScriptPlay::play(std::size_t step) {
    if (!play_ || step >= script_.steps.size()) return false;
    return play_->run(script_.steps[step]);
}

int ScriptPlay::problems() const { return problems_ + (play_ ? play_->problems() : 0); }

int playSteps(const WalkthroughScript& script, GameSession& game, std::size_t count, const FailureReport& report,
              const AfterStep& afterStep) {
    ScriptPlay play(script, game, report);
    for (std::size_t i = 0; i < count && play.play(i); ++i)
        if (afterStep && !afterStep(script.steps[i])) break;
    return play.problems();
}

int playWalkthrough(const WalkthroughScript& script, const FailureReport& report) {
    if (int problems = reportProblems(script, report)) return problems;
    TempFolder folder;
    presetStore(folder.path(), script.store);
    GameSession game(gameOptions(folder.path(), script.seed));
    return playSteps(script, game, script.steps.size(), report);
}

}  // namespace testing_support
