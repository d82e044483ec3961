// Random play from every walkthrough script (tests/walkthroughs/*.txt: one per room, picked
// up as rooms add theirs): a few thousand seeded random moves from milestones along each,
// every rule checked after every command, the options checked at the end of every run.
// ESCAPE_RANDOM_ACTIONS and ESCAPE_RANDOM_SEED change the amount and the seed
// (tools/random_play.sh runs the long version).
#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>

#include "tests/random/random_play.h"

namespace {

const std::string kFolder = std::string(ESCAPE_SOURCE_DIR) + "/tests/walkthroughs";

long fromEnvironment(const char* name, long fallback) {
    const char* value = std::getenv(name);
    return value && *value ? std::atol(value) : fallback;
}

class RandomPlay : public testing::TestWithParam<std::string> {};

TEST_P(RandomPlay, KeepsEveryRuleFromEveryMilestone) {
    auto script = testing_support::WalkthroughScript::load(GetParam());
    ASSERT_TRUE(script.problems.empty()) << script.problems.front();
    long actions = fromEnvironment("ESCAPE_RANDOM_ACTIONS", 3000);
    auto seed = static_cast<uint64_t>(fromEnvironment("ESCAPE_RANDOM_SEED", 1));
    random_play::Tally tally = random_play::playScript(script, actions, seed);
    std::cout << script.file << ", seed " << seed << ": " << random_play::describe(random_play::summary(tally));
    EXPECT_GE(tally.actions, actions);
    for (const random_play::Fault& fault : tally.faults)
        ADD_FAILURE() << fault.problem.rule << ": " << fault.problem.detail << "\nshrunk:\n"
                      << random_play::reproScript(random_play::shrink(fault));
}

INSTANTIATE_TEST_SUITE_P(Scripts, RandomPlay, testing::ValuesIn(testing_support::walkthroughScripts(kFolder)),
                         [](const testing::TestParamInfo<std::string>& script) {
                             return testing_support::scriptCaseName(script.param);
                         });

}  // namespace
