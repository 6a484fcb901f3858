/*
 * Downloads one picture to a temporary file, remembers its path in the preferences and loads it as
 * a texture when it is first asked for. Fetch runs as a coroutine, and Current serves the previous
 * picture until the new one is saved.
 */
#include "services/ads/Flickr.h"

#include "foundation/storage/FileUtils.h"
#include "foundation/util/Executor.h"
#include "foundation/util/Logger.h"
#include "platform/assets/AppSettings.h"
#include "platform/device/Files.h"
#include "platform/device/Preferences.h"
#include "platform/net/HttpTransfer.h"
#include "platform/objects/EngineState.h"
#include "platform/render/Texture.h"

namespace {

constexpr std::string_view RECENT_KEY = "Flickr-Recent";
constexpr std::string_view FILE_NAME = "Flickr-Image";

struct State {
    std::shared_ptr<const Texture> texture;
};

Routine Fetch() {
    HttpTransfer transfer({.url = Flickr::URL()});
    co_await transfer.Finished();
    const HttpResponse& response = transfer.Response();
    // Leaving here touches neither the file, the stored path nor the cached texture, which is how
    // a failure keeps the last picture.
    if (response.Failed()) {
        Logger::ErrorFormat("Error download {0}",
                            response.transportFailed ? response.error : Format("HTTP {0}", response.status));
        co_return;
    }
    const std::string path = FileUtils::GetTemporaryPath(FILE_NAME);
    Files::Replace(path, response.body);
    Logger::DebugFormat("Save image to {0}", path);
    Preferences::SetString(RECENT_KEY, path);
    // Current reads the file only while this is null, so without the reset it would go on
    // returning the previous picture. Callers that still hold the old texture keep it alive.
    EngineState<State>().texture = nullptr;
}

}  // namespace

const std::string& Flickr::URL() {
    return AppSettings::Text("mock_picture_url");
}

std::shared_ptr<const Texture> Flickr::Current() {
    auto& texture = EngineState<State>().texture;
    const std::string recent = Preferences::GetString(RECENT_KEY);
    // When loading gives null, nothing is cached and the next call tries the file again.
    if (!texture && !recent.empty()) texture = FileUtils::FileToTexture(recent);
    return texture;
}

void Flickr::Download(const std::string&) {
    if (!URL().empty()) Executor::Start(Fetch());
}
