#pragma once
// Child processes for the desktop tests: run to the end with a time limit, or keep running
// in the background (a virtual X server, the game) and stop on demand.
#include <sys/types.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace platform_tests {

struct Finished {
    int exitCode = -1;   // -1 when killed by a signal or timed out
    bool timedOut = false;
    std::string output;  // standard output and error together
};

// Runs `argv` (argv[0] searched on PATH) with extra environment variables and `input` on
// standard input; kills it after `timeoutMs`.
Finished runProgram(const std::vector<std::string>& argv, const std::map<std::string, std::string>& env = {},
                    const std::string& input = "", int timeoutMs = 60000);

class Background {
public:
    Background(const std::vector<std::string>& argv, const std::map<std::string, std::string>& env = {});
    ~Background();
    Background(const Background&) = delete;
    Background& operator=(const Background&) = delete;
    pid_t pid() const { return pid_; }
    // Waits for the exit up to `timeoutMs`; nothing if still running.
    std::optional<int> wait(int timeoutMs);
    void kill(int signal);
    std::string output() const;

private:
    pid_t pid_ = -1;
    std::optional<int> status_;
    std::string log_;
};

// A virtual X server on a free display, for as long as the object lives.
class VirtualDisplay {
public:
    VirtualDisplay(int width = 1280, int height = 800);
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;
    bool ok() const { return !name_.empty(); }
    const std::string& name() const { return name_; }  // ":N"
    std::map<std::string, std::string> env() const;

private:
    pid_t pid_ = -1;
    std::string name_;
};

std::string freshFolder(const std::string& name);  // an empty folder under the test temp dir
bool programExists(const std::string& name);

}  // namespace platform_tests
