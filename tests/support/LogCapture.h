/*
 * Collects log lines in memory so that a test can search them. The constructor registers a
 * listener with Log, and the destructor takes it away again.
 */
#pragma once

#include <mutex>
#include <string>
#include <string_view>

#include "platform/objects/Log.h"

// Keeps what is logged while it exists.
class LogCapture {
public:
    LogCapture() {
        Log::SetListener([this](Log::Level, std::string_view line) {
            // The lock lets a line logged on another thread arrive while a test reads the text.
            const std::lock_guard guard(lock);
            text.append(line).append("\n");
        });
    }
    ~LogCapture() { Log::SetListener(nullptr); }

    std::string Text() const {
        const std::lock_guard guard(lock);
        return text;
    }
    bool Has(std::string_view part) const { return Text().find(part) != std::string::npos; }
    int Count(std::string_view part) const {
        const std::string all = Text();
        int count = 0;
        // Matches do not overlap: "aa" counts once in "aaa".
        for (size_t at = all.find(part); at != std::string::npos; at = all.find(part, at + part.size())) ++count;
        return count;
    }
    void Clear() {
        const std::lock_guard guard(lock);
        text.clear();
    }

private:
    mutable std::mutex lock;
    std::string text;
};
