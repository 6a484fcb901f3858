/*
 * Holds at most one pending notification per code and looks for due ones on two engine events,
 * each of which runs the same sweep.
 */
#include "platform/device/NotificationQueue.h"

#include "platform/device/Desktop.h"
#include "platform/objects/Engine.h"
#include "platform/objects/EngineState.h"
#include "platform/objects/Time.h"

NotificationQueue& NotificationQueue::Instance() {
    return EngineState<NotificationQueue>();
}

NotificationQueue::NotificationQueue() {
    Engine::Current().FrameBegan += {this, &NotificationQueue::DeliverDue};
    Engine::Current().TimePassed += {this, &NotificationQueue::DeliverDue};
}

void NotificationQueue::Schedule(int code, int seconds, std::string title, std::string message) {
    // A delay of 60 set at real time 100 falls due at 160.
    waiting[code] = {Time::RealNow() + seconds, std::move(title), std::move(message)};
}

void NotificationQueue::DeliverDue() {
    std::erase_if(waiting, [](const auto& entry) {
        const Notification& notification = entry.second;
        if (notification.dueAt > Time::RealNow()) return false;
        if (Engine::Current().Paused()) Desktop::Notify(notification.title, notification.message);
        // Shown or not, a due entry goes, so one that falls due during play does not turn up at a
        // later pause.
        return true;
    });
}
