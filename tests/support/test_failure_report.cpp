// The game session's default report: a Google Test failure. In a file of its own, so that
// the players and the walkthrough scripts also build where Google Test is not (the
// browser's test page).
#include <gtest/gtest.h>

#include "tests/support/game_session.h"

namespace testing_support {

void reportTestFailure(const std::string& what) { ADD_FAILURE() << what; }

}  // namespace testing_support
