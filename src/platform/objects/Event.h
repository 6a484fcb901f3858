#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/objects/Delegate.h"

// A list of delegates, called in the order they were added. A raise walks the list as it stood when the raise began,
// so a handler may add, remove or destroy anything, the event's owner included.
//
//     monster.OnPrepared += {this, &Arena::OnMonsterPrepared};
template <class... Args>
class Event {
public:
    using Handler = Delegate<void(Args...)>;

    void operator+=(Handler handler) { Edit().push_back(std::move(handler)); }

    // Removes the most recently added handler that equals this one.
    void operator-=(const Handler& handler) {
        List& list = Edit();
        const auto found = std::find(list.rbegin(), list.rend(), handler);
        if (found != list.rend()) list.erase(std::next(found).base());
    }

    void operator()(Args... args) const {
        const std::shared_ptr<const List> snapshot = handlers;
        if (!snapshot) return;
        for (const Handler& handler : *snapshot) handler(args...);
    }

    void Clear() { handlers.reset(); }

    // How many handlers a raise would call.
    int Count() const {
        if (!handlers) return 0;
        return int(std::count_if(handlers->begin(), handlers->end(), [](const Handler& h) { return bool(h); }));
    }

private:
    using List = std::vector<Handler>;

    // The list to change: a fresh copy while a raise holds the present one.
    List& Edit() {
        if (handlers.use_count() != 1) handlers = std::make_shared<List>(handlers ? *handlers : List());
        std::erase_if(*handlers, [](const Handler& handler) { return !handler; });
        return *handlers;
    }

    std::shared_ptr<List> handlers;
};
