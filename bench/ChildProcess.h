#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <sys/types.h>

// Another program, watched from outside. It runs until this is destroyed. Failures throw.
class ChildProcess {
public:
    // `input` is all that it reads on standard input.
    explicit ChildProcess(std::vector<std::string> command, const std::string& input = {});
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess();

    // Returns when it has written `text` to standard error.
    void WaitFor(std::string_view text) const;

    // Watches it for a while. A busy core is 100.
    struct CpuPercent {
        double whole;
        double mainThread;
    };
    CpuPercent CpuOver(double seconds) const;

    double PeakMegabytes() const;
    pid_t Id() const { return id; }

    // As a window is closed: SIGTERM.
    void AskToEnd() const;
    // Returns when it has ended, with its exit status.
    int WaitForExit();

private:
    pid_t id = 0;
    int output = -1;
    bool ended = false;
};
