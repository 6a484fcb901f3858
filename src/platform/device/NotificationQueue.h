#pragma once

#include <map>
#include <string>

#include "platform/objects/Ref.h"

// The notifications that wait for their time, one for each code. One that falls due while the game is minimised goes
// to the desktop; a player who is looking at the game needs no reminder. They end with the process.
class NotificationQueue : public Tracked {
public:
    static NotificationQueue& Instance();

    NotificationQueue();

    // Replaces the one waiting under the same code. A delay of 0 or less is due at once.
    void Schedule(int code, int seconds, std::string title, std::string message);
    void Cancel(int code) { waiting.erase(code); }

private:
    struct Notification {
        double dueAt;  // real time
        std::string title;
        std::string message;
    };

    void DeliverDue();

    std::map<int, Notification> waiting;
};
