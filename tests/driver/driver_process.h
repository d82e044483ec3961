/*
 * Feeds a command script to the driver program through the shell and collects its output lines as
 * JSON. A file that includes this must include gtest first, and the build must define
 * ESCAPE_DRIVER and ESCAPE_SOURCE_DIR as string literals.
 */
#pragma once
// Runs escape-driver on a command script and returns its answers, one JSON per line.
#include <nlohmann/json.hpp>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace testing_support {

inline std::vector<nlohmann::json> runDriver(const std::string& args, const std::string& script, int* exitCode = nullptr) {
    static int counter = 0;
    const auto* info = testing::UnitTest::GetInstance()->current_test_info();
    // The counter keeps input files apart when one test runs the driver several times.
    std::string input = testing::TempDir() + "driver_" + (info ? std::string(info->name()) : "script") + "_" +
                        std::to_string(++counter) + ".txt";
    std::ofstream(input) << script;
    // Standard error is merged in, so plain start-up messages arrive as "unparsed" answers.
    std::string command = std::string(ESCAPE_DRIVER) + " " + args + " < " + input + " 2>&1";
    std::vector<nlohmann::json> answers;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return answers;
    char buffer[65536];
    while (fgets(buffer, sizeof buffer, pipe)) {
        // With exceptions turned off, a line that is no JSON gives a discarded value instead of
        // throwing.
        auto j = nlohmann::json::parse(buffer, nullptr, false);
        answers.push_back(j.is_discarded() ? nlohmann::json{{"unparsed", std::string(buffer)}} : j);
    }
    // pclose waits for the driver to end; only then may its input file go.
    int status = pclose(pipe);
    std::remove(input.c_str());
    // A driver that did not exit normally, for instance one killed by a signal, gives -1.
    if (exitCode) *exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return answers;
}

inline std::string fixtureArgs() {
    return std::string("--assets ") + ESCAPE_SOURCE_DIR + "/tests/fixtures/runtime --root Demo";
}

}  // namespace testing_support
