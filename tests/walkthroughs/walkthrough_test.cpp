// Every walkthrough script in this folder (docs/walkthroughs.md), played on a new game.
#include <gtest/gtest.h>

#include "tests/support/walkthrough_script.h"

namespace {

const std::string kFolder = std::string(ESCAPE_SOURCE_DIR) + "/tests/walkthroughs";

class Walkthrough : public testing::TestWithParam<std::string> {};

TEST_P(Walkthrough, PlaysToItsEndWithEveryExpectationMet) {
    auto script = testing_support::WalkthroughScript::load(GetParam());
    // A script without steps could play with no problems and pass unnoticed. The check does not
    // return, so load's problems are still reported below.
    EXPECT_FALSE(script.steps.empty()) << "the script has no steps";
    EXPECT_EQ(testing_support::playWalkthrough(script), 0);
}

INSTANTIATE_TEST_SUITE_P(Scripts, Walkthrough, testing::ValuesIn(testing_support::walkthroughScripts(kFolder)),
                         [](const testing::TestParamInfo<std::string>& script) {
                             // Test names must be unique, so stems differing only in punctuation
                             // clash: "a-b" and "a_b" both give "a_b".
                             return testing_support::scriptCaseName(script.param);
                         });

}  // namespace
