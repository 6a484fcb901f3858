#pragma once

#include <deque>
#include <mutex>

#include "platform/objects/Delegate.h"

// Actions that any thread may add and the main thread runs, oldest first.
class ActionQueue {
public:
    void Add(Action action);

    // Runs the oldest action, if any, under the lock: it may add more itself, while other threads wait for it.
    void RunNext();

private:
    std::recursive_mutex lock;
    std::deque<Action> actions;
};
