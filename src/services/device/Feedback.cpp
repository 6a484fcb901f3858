/*
 * Sends a player's support message to the backend as a signed form. Send has GetSendRequest add
 * facts about the player's progress and the app, then starts Post on the Executor and returns
 * without waiting. Post sees the transfer through and hands the response to the callback.
 */
#include "services/device/Feedback.h"

#include "foundation/storage/PreslessData.h"
#include "foundation/util/CryptoUtils.h"
#include "foundation/util/Executor.h"
#include "foundation/util/Logger.h"
#include "foundation/util/TimeUtils.h"
#include "platform/assets/AppSettings.h"
#include "platform/net/HttpTransfer.h"
#include "platform/serialization/NumberText.h"
#include "services/device/Utils.h"

namespace {

// Both parameters are taken by value, as the routine goes on after Send has returned.
Routine Post(HttpRequest request, Feedback::Callback callback) {
    HttpTransfer transfer(std::move(request));
    transfer.Poll();
    co_await NextFrame();
    co_await transfer.Finished();
    const HttpResponse& response = transfer.Response();
    Logger::DebugFormat("Submit feedback, error = {0}", response.status);
    if (response.transportFailed) Logger::WarnFormat("The support message was not sent: {0}", response.error);
    // Called after a failed transfer too, so the callback has to look at the response before it
    // reports success.
    callback(response);
}

}  // namespace

void Feedback::Send(FeedbackData data, Callback callback) {
    Executor::Start(Post(GetSendRequest(std::move(data)), std::move(callback)));
}

HttpRequest Feedback::GetSendRequest(FeedbackData data) {
    // These fields are set here for every message, so callers need not supply them.
    const PreslessData& lifetime = PreslessData::Instance();
    data.Set("top_level", NumberText(lifetime.TopLevel()));
    data.Set("prestige_count", NumberText(lifetime.PrestigeCount()));
    data.Set("time_since_install", NumberText(TimeUtils::TimespanHours(lifetime.TimeSinceInstall(), 0)));
    data.Set("app_version", NumberText(Utils::GetAppVersionCode()));
    // Comes after the last Set, since a field added later would not be covered by the signature.
    data.GenerateSignature(CryptoUtils::Secret1(), "signature");
    return {.url = AppSettings::Text("backend_url"), .body = UrlEncoding::Form(data.Data())};
}

std::string Feedback::Sign(std::string_view key, std::string_view message) {
    return CryptoUtils::Sign(key, message);
}
