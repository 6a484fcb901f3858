/*
 * Runs actions in the order they were added, taking each off the queue before calling it, so a
 * nested RunNext gets the following one.
 */
#include "foundation/util/ActionQueue.h"

void ActionQueue::Add(Action action) {
    const std::lock_guard guard(lock);
    actions.push_back(std::move(action));
}

void ActionQueue::RunNext() {
    const std::lock_guard guard(lock);
    if (actions.empty()) return;
    const Action action = std::move(actions.front());
    actions.pop_front();
    action();
}
