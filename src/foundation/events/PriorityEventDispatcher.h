#pragma once

#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>

#include "foundation/events/EventHandler.h"
#include "foundation/events/PriorityList.h"
#include "platform/objects/EngineState.h"
#include "platform/objects/Log.h"
#include "platform/objects/Random.h"

// Calls the handlers of a key at once: the lowest priority first, and the newest first where all priorities are equal.
// Every dispatcher with the same K and T shares one table of listeners. Main thread only.
template <class K, class T>
class PriorityEventDispatcher {
public:
    using Key = std::conditional_t<std::is_same_v<K, std::string>, std::string_view, K>;
    using Handler = EventHandler<Key, T>;

    // Warns and does nothing when the key already has this handler.
    void AddListener(Key key, const Handler& handler, int priority = 0) {
        const Listener listener{priority, handler};
        List& list = Edit(NameToEvent()[K(key)]);
        if (list.Contains(listener)) {
            std::ostringstream line;
            line << "PriorityEventDispatcher::AddListener : (" << key << ", " << handler.ToString()
                 << ") already added";
            Log::Warning(line.str());
            return;
        }
        list.Add(listener);
    }

    void RemoveListener(Key key, const Handler& handler) {
        const auto found = NameToEvent().find(key);
        if (found != NameToEvent().end()) Edit(found->second).Remove({.handler = handler});
    }

    void RemoveAllListeners() { NameToEvent().clear(); }

    // Walks the listeners as they stood when the post began. An exception skips the rest and reaches the poster.
    void Dispatch(Key key, const T& data = {}) const {
        if (paused) return;
        const auto found = NameToEvent().find(key);
        if (found == NameToEvent().end()) return;
        const std::shared_ptr<const List> snapshot = found->second;
        for (const Listener& listener : *snapshot) listener.handler(key, data);
    }

    // Posts made while paused are dropped.
    bool Paused() const { return paused; }
    void SetPaused(bool value) { paused = value; }

    // A listener whose receiver died without removing it is never called, but still counts: that is a leak.
    int ListenerCount() const {
        int count = 0;
        for (const auto& [key, list] : NameToEvent()) count += list->Count();
        return count;
    }
    int ListenerCount(Key key) const {
        const auto found = NameToEvent().find(key);
        return found == NameToEvent().end() ? 0 : found->second->Count();
    }

    // Logs whether a list stays in order as random priorities are added to it.
    static void Test() {
        List list;
        std::string consistent;
        for (int i = 0; i < 100; ++i) {
            list.Add({.priority = Random::Range(0, 200)});
            consistent = list.CheckConsistent() ? "True" : "False";
            Log::Info("Consistent ? " + consistent);
        }
        Log::Info(consistent + " - " + list.ToString());
    }

private:
    struct Listener {
        int priority = 0;
        Handler handler;

        bool operator<(const Listener& other) const { return priority < other.priority; }
        bool operator==(const Listener& other) const { return handler == other.handler; }
        friend std::ostream& operator<<(std::ostream& out, const Listener& listener) {
            return out << "[Listener: Priority=" << listener.priority << ']';
        }
    };

    using List = PriorityList<Listener>;
    using Table = std::map<K, std::shared_ptr<List>, std::less<>>;

    static Table& NameToEvent() { return EngineState<Table>(); }

    // The list to change: a fresh copy while a post holds the present one, which spares every post its own copy.
    static List& Edit(std::shared_ptr<List>& list) {
        if (list.use_count() != 1) list = std::make_shared<List>(list ? list->Copy() : List());
        return *list;
    }

    bool paused = false;
};
