/*
 * Fills in the title and the two icon names, so that callers give just a code, the seconds and a
 * message.
 */
#include "services/device/Notifications.h"

#include "services/device/NotificationAndroid.h"

void Notifications::Schedule(int code, int64_t seconds, const std::string& message) {
    NotificationAndroid::Schedule(code, int32_t(seconds), "Quorvant", message, "notification", "notification_large");
}

void Notifications::Clear(int code) {
    NotificationAndroid::Cancel(code);
}
