/*
 * Starts a program with posix_spawn, its standard input and error on pipes and its standard output
 * discarded, then watches it through the error pipe, its CPU clock and /proc. WaitFor and
 * WaitForExit read from the same pipe, so what one has taken is gone for the other. The figures
 * need a running child, so they are taken before WaitForExit reaps it.
 */
#include "ChildProcess.h"

#include <csignal>
#include <ctime>
#include <fstream>
#include <stdexcept>
#include <thread>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

double CpuSeconds(pid_t process) {
    clockid_t clock{};
    timespec used{};
    if (clock_getcpuclockid(process, &clock) != 0 || clock_gettime(clock, &used) != 0) {
        throw std::runtime_error("The child has no CPU clock");
    }
    return double(used.tv_sec) + double(used.tv_nsec) / 1e9;
}

double MainThreadSeconds(pid_t process) {
    // The first number in schedstat is the time that the main thread alone has run. If the file
    // cannot be read, this stays 0.
    double nanoseconds = 0;
    std::ifstream("/proc/" + std::to_string(process) + "/schedstat") >> nanoseconds;
    return nanoseconds / 1e9;
}

}  // namespace

// The input is small enough to wait in the pipe whole, so it is written before the child reads any of it.
ChildProcess::ChildProcess(std::vector<std::string> command, const std::string& input) {
    std::vector<char*> arguments;
    for (std::string& word : command) arguments.push_back(word.data());
    // The list must end in null, and its pointers reach into `command`, which has to stay
    // unchanged until the spawn.
    arguments.push_back(nullptr);

    int ends[2], inputEnds[2];
    // Only the copies that dup2 makes survive the exec. If the child inherited the write end of
    // its own input, it would never see that input end.
    if (pipe2(ends, O_CLOEXEC) != 0 || pipe2(inputEnds, O_CLOEXEC) != 0) throw std::runtime_error("Cannot make a pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDERR_FILENO);
    posix_spawn_file_actions_adddup2(&actions, inputEnds[0], STDIN_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    const int error = posix_spawn(&id, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // While this copy is open, `read` cannot report the end of the output after the child has
    // gone.
    close(ends[1]);
    close(inputEnds[0]);
    output = ends[0];
    const bool written = write(inputEnds[1], input.data(), input.size()) == ssize_t(input.size());
    close(inputEnds[1]);
    if (error != 0) throw std::runtime_error("Cannot start " + command[0]);
    if (!written) throw std::runtime_error("Cannot write to " + command[0]);
}

ChildProcess::~ChildProcess() {
    if (!ended) {
        // SIGKILL cannot be caught or ignored, so the wait that reaps the child does not hang.
        kill(id, SIGKILL);
        waitpid(id, nullptr, 0);
    }
    close(output);
}

void ChildProcess::AskToEnd() const {
    kill(id, SIGTERM);
}

// What it still writes is read on, so that it never waits for room in the pipe.
int ChildProcess::WaitForExit() {
    for (char block[4096]; read(output, block, sizeof block) > 0;) {
    }
    int status = 0;
    waitpid(id, &status, 0);
    ended = true;
    // This is the raw wait status: 0 for a clean exit, but 256 for exit code 1 and 15 for an end
    // by SIGTERM.
    return status;
}

void ChildProcess::WaitFor(std::string_view text) const {
    // The search covers everything gathered so far, so a text split between two reads is still
    // found.
    for (std::string written; written.find(text) == std::string::npos;) {
        char block[4096];
        const ssize_t count = read(output, block, sizeof block);
        if (count <= 0) throw std::runtime_error("The child ended early: " + written);
        written.append(block, size_t(count));
    }
}

ChildProcess::CpuPercent ChildProcess::CpuOver(double seconds) const {
    const double whole = CpuSeconds(id);
    const double mainThread = MainThreadSeconds(id);
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    // CPU time of 0.5 s over 5 s gives 10. `whole` adds up all threads, so it can pass 100.
    return {(CpuSeconds(id) - whole) / seconds * 100, (MainThreadSeconds(id) - mainThread) / seconds * 100};
}

double ChildProcess::PeakMegabytes() const {
    std::ifstream status("/proc/" + std::to_string(id) + "/status");
    for (std::string word; status >> word;) {
        if (double kilobytes = 0; word == "VmHWM:" && status >> kilobytes) return kilobytes / 1024;
    }
    throw std::runtime_error("The child has ended");
}
