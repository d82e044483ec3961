// The walkthrough scripts' own rules: what is not understood is reported before anything is
// played, a failed expectation is reported with its line and the play goes on, a failed
// step ends it.
#include <gtest/gtest.h>

#include <fstream>

#include "tests/support/temp_folder.h"
#include "tests/support/walkthrough_script.h"

namespace {

using testing_support::WalkthroughScript;

struct Reports {
    std::vector<std::string> lines;
    testing_support::FailureReport sink() {
        // The closure keeps a pointer to this object, so a Reports must stay alive and in place as
        // long as a play may still call its sink.
        return [this](const std::string& what) { lines.push_back(what); };
    }
};

// Loads `text` as if it were a script file. The folder is shared by the calls and the name is
// fixed, so a call overwrites the previous script, and expected reports start with "probe.txt:".
WalkthroughScript scriptOf(const std::string& text) {
    static testing_support::TempFolder folder;
    std::string file = folder.path() + "/probe.txt";
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before load reads it.
    std::ofstream(file) << text;
    return WalkthroughScript::load(file);
}

TEST(WalkthroughScript, LinesNotUnderstoodAreReportedBeforeAnythingIsPlayed) {
    auto script = scriptOf(
        "seed 3\nstore selectCnt 2\nstore loc1 english\n"
        "enter room 2\nexpect view\nuse 2 with 1\ndials puz.s to 1 2 of\nseed 4\nexpect held none   # a comment\n"
        "dials puz.z to 1 2 of 4 by\nhold puvp.s1 for ticks\ndials puz.z to 1 2 of 4 by puz.s\nhold puvp.s1 for 3 ticks\n");
    // Still 3: the later "seed 4" follows a step, so it is reported and not applied.
    EXPECT_EQ(script.seed, 3u);
    EXPECT_EQ(script.store, (nlohmann::json{{"selectCnt", 2}, {"loc1", "english"}}));
    ASSERT_EQ(script.problems.size(), 6u);
    EXPECT_EQ(script.problems[0], "probe.txt:5: expect view: not understood");
    EXPECT_EQ(script.problems[1], "probe.txt:6: use 2 with 1: not understood");
    EXPECT_EQ(script.problems[2], "probe.txt:7: dials puz.s to 1 2 of: not understood");
    EXPECT_EQ(script.problems[3], "probe.txt:8: seed comes before the first step");
    EXPECT_EQ(script.problems[4], "probe.txt:10: dials puz.z to 1 2 of 4 by: not understood");
    EXPECT_EQ(script.problems[5], "probe.txt:11: hold puvp.s1 for ticks: not understood");
    ASSERT_EQ(script.steps.size(), 4u);
    EXPECT_EQ(script.steps[1].text, "expect held none");
    EXPECT_EQ(script.steps[2].text, "dials puz.z to 1 2 of 4 by puz.s");
    Reports reports;
    // Six is the count of load's problems alone: had a step been played and failed, its report
    // would add to it.
    EXPECT_EQ(testing_support::playWalkthrough(script, reports.sink()), 6);
    EXPECT_EQ(reports.lines, script.problems);
}

TEST(WalkthroughScript, AFailedExpectationIsReportedAndThePlayGoesOnAFailedStepEndsIt) {
    auto script = scriptOf(
        "store selectCnt 2\n"
        "enter room 2\n"
        "expect view zoom1\n"       // it is bg1
        "expect held none\n"
        "tap hit9\n"                // on the high wall, hidden while the floor shows
        "expect view bg1\n");       // not played
    Reports reports;
    EXPECT_EQ(testing_support::playWalkthrough(script, reports.sink()), 2);
    ASSERT_EQ(reports.lines.size(), 2u);
    EXPECT_EQ(reports.lines[0], "probe.txt:3: expect view zoom1: it is view bg1");
    // rfind from position 0 matches only at the start, so this pins file, line and step but leaves
    // the wording after them free.
    EXPECT_EQ(reports.lines[1].rfind("probe.txt:5: tap hit9: ", 0), 0u) << reports.lines[1];
    EXPECT_NE(reports.lines[1].find("reached Main.cont_mc.level2.hit6"), std::string::npos) << reports.lines[1];
}

}  // namespace
