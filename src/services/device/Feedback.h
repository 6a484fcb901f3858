#pragma once

#include <string>
#include <string_view>

#include "platform/net/HttpRequest.h"
#include "platform/objects/Delegate.h"
#include "services/device/FeedbackData.h"

// Sends a support message to the backend as one signed form. It is tried once, and nothing is kept for later.
class Feedback {
public:
    using Callback = Delegate<void(const HttpResponse&)>;

    static constexpr int MaxFieldLength = 10000;  // UTF-16 units

    // Runs on the Executor. The callback never comes within the same frame, however soon the request fails.
    static void Send(FeedbackData data, Callback callback = {});

    // Adds the player's progress and the signature.
    static HttpRequest GetSendRequest(FeedbackData data);

    // Base64 of the HMAC-SHA1.
    static std::string Sign(std::string_view key, std::string_view message);
};
