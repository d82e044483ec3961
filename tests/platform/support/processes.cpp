/*
 * Runs other programs for the tests. A child is forked by launch(), writes its output to a log
 * file in this test program's own folder, and is collected by waitFor(), which polls until an exit
 * or a deadline. runProgram() does this in one call, while Background and VirtualDisplay keep the
 * child running and end it in their destructors. An exit status can be collected just once, so
 * Background keeps it and leaves the process id alone from then on.
 */
#include "support/processes.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace platform_tests {

namespace fs = std::filesystem;

namespace {
int counter = 0;

// Everything a test program makes on the disk is in one folder of its own, removed when the
// program ends with every case passed (a failed case's files stay, for a look).
pid_t programPid = 0;
const std::string* programFolderPath = nullptr;  // never freed: it is read at exit

void removeProgramFolder() {
    if (::getpid() != programPid) return;  // a child the program forked
    if (testing::UnitTest::GetInstance()->Failed()) {
        std::cerr << "the test's files are kept in " << *programFolderPath << "\n";
        return;
    }
    std::error_code ec;
    fs::remove_all(*programFolderPath, ec);
}

// The folder is made on the first call, with the process id in its name so that test programs
// running side by side stay apart; the clean-up is registered at the same time.
const std::string& programFolder() {
    if (!programFolderPath) {
        programPid = ::getpid();
        programFolderPath = new std::string(testing::TempDir() + "platform_" + std::to_string(programPid));
        fs::create_directories(*programFolderPath);
        std::atexit(removeProgramFolder);
    }
    return *programFolderPath;
}

std::string tempName(const std::string& what) {
    return programFolder() + "/" + std::to_string(++counter) + "_" + what;
}

// Forks and execs; the child's output goes to `log`, its input comes from `input`.
pid_t launch(const std::vector<std::string>& argv, const std::map<std::string, std::string>& env, const std::string& input,
             const std::string& log, int extraFd = -1) {
    std::vector<char*> args;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid = ::fork();
    if (pid != 0) return pid;
    for (const auto& [k, v] : env) ::setenv(k.c_str(), v.c_str(), 1);
    int in = ::open(input.empty() ? "/dev/null" : input.c_str(), O_RDONLY);
    int out = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ::dup2(in, 0);
    ::dup2(out, 1);
    ::dup2(out, 2);
    // Inherited descriptors are closed so that no stray copy of a pipe's write end holds off the
    // end of file that VirtualDisplay's reader relies on; `extraFd` is the one the child needs.
    for (int fd = 3; fd < 256; ++fd)
        if (fd != extraFd) ::close(fd);
    ::setpgid(0, 0);
    ::execvp(args[0], args.data());
    // Reached only when execvp fails; the message lands in the log, and _exit skips the exit
    // handlers inherited from the test program.
    std::fprintf(stderr, "cannot run %s: %s\n", args[0], std::strerror(errno));
    ::_exit(127);
}

std::string slurp(const std::string& file) {
    std::ifstream in(file);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Gives the exit code, -1 for a death by signal or a failed waitpid, and nothing when time runs
// out with the child still uncollected. The status is looked at before the clock, so a timeout of
// 0 is a single check.
std::optional<int> waitFor(pid_t pid, int timeoutMs) {
    auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        int status = 0;
        pid_t r = ::waitpid(pid, &status, WNOHANG);
        if (r == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        if (r < 0) return -1;
        if (std::chrono::steady_clock::now() >= until) return std::nullopt;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}
}  // namespace

std::string freshFolder(const std::string& name) {
    std::string dir = tempName(name);
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

bool programExists(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::stringstream dirs(path ? path : "");
    std::string dir;
    while (std::getline(dirs, dir, ':'))
        if (::access((dir + "/" + name).c_str(), X_OK) == 0) return true;
    return false;
}

Finished runProgram(const std::vector<std::string>& argv, const std::map<std::string, std::string>& env,
                    const std::string& input, int timeoutMs) {
    std::string inputFile;
    if (!input.empty()) {
        inputFile = tempName("input.txt");
        // The temporary stream is closed at the end of this statement, so the text is written out
        // before the child opens the file.
        std::ofstream(inputFile) << input;
    }
    std::string log = tempName("output.txt");
    pid_t pid = launch(argv, env, inputFile, log);
    Finished f;
    auto code = waitFor(pid, timeoutMs);
    // The child leads its own process group, so the negative id also reaches programs it started
    // in that group; the blocking wait then collects the child.
    if (!code) {
        ::kill(-pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
        f.timedOut = true;
    } else {
        f.exitCode = *code;
    }
    f.output = slurp(log);
    return f;
}

Background::Background(const std::vector<std::string>& argv, const std::map<std::string, std::string>& env)
    : log_(tempName("background.txt")) {
    pid_ = launch(argv, env, "", log_);
}

Background::~Background() {
    // With a status set, the child is already collected and its id may belong to another process.
    if (!status_) {
        kill(SIGKILL);
        wait(5000);
    }
}

std::optional<int> Background::wait(int timeoutMs) {
    if (!status_) status_ = waitFor(pid_, timeoutMs);
    return status_;
}

void Background::kill(int signal) {
    if (!status_) ::kill(pid_, signal);
}

std::string Background::output() const { return slurp(log_); }

VirtualDisplay::VirtualDisplay(int width, int height) {
    int fds[2];
    if (::pipe(fds) != 0) return;
    std::string geometry = std::to_string(width) + "x" + std::to_string(height) + "x24";
    std::string log = tempName("xvfb.txt");
    pid_ = launch({"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", geometry, "-nolisten", "tcp", "-noreset"}, {},
                  "", log, fds[1]);
    ::close(fds[1]);
    // The server writes its display number when it is ready for clients.
    std::string number;
    pollfd p{fds[0], POLLIN, 0};
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // Waits in steps of 100 ms so that the 20 second limit is noticed. A server that exits early
    // shows as end of file, because the write end is closed on this side. Reading "7" and a
    // newline gives ":7"; no digits leave ok() false.
    while (std::chrono::steady_clock::now() < until) {
        if (::poll(&p, 1, 100) <= 0) continue;
        char c;
        ssize_t n = ::read(fds[0], &c, 1);
        if (n <= 0 || c == '\n') break;
        number += c;
    }
    ::close(fds[0]);
    if (!number.empty()) name_ = ":" + number;
}

VirtualDisplay::~VirtualDisplay() {
    // `pid_` stays -1 when the pipe could not be made, and kill() with -1 would signal every
    // process it is allowed to.
    if (pid_ > 0) {
        ::kill(pid_, SIGTERM);
        if (!waitFor(pid_, 5000)) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
    }
}

std::map<std::string, std::string> VirtualDisplay::env() const {
    return {{"DISPLAY", name_}, {"SDL_AUDIODRIVER", "dummy"}, {"XAUTHORITY", "/dev/null"}};
}

}  // namespace platform_tests
