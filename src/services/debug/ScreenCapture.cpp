/*
 * Splits a screenshot into two steps: Capture holds the picture in memory, and Save encodes it and
 * writes it out. Between the two it waits in the engine's state, so Save must come after Capture.
 */
#include "services/debug/ScreenCapture.h"

#include <system_error>
#include <utility>

#include "foundation/storage/FileUtils.h"
#include "foundation/util/Logger.h"
#include "platform/device/Files.h"
#include "platform/device/SharedLibrary.h"
#include "platform/objects/EngineState.h"
#include "platform/render/Bitmap.h"
#include "platform/render/Graphics.h"

namespace {

struct State {
    // Room for one picture; a second Capture replaces the first.
    std::optional<Bitmap> notSaved;
};

}  // namespace

void ScreenCapture::Capture() {
    EngineState<State>().notSaved = Graphics::CaptureScene();
}

bool ScreenCapture::Save(std::string_view filename, std::filesystem::path& imagePath) {
    imagePath = FileUtils::GetDocumentPath(filename);
    // The picture is taken out before the write is tried, so after a failed save a new Capture is
    // needed.
    const std::optional<Bitmap> picture = std::exchange(EngineState<State>().notSaved, std::nullopt);
    if (!picture) return false;
    try {
        Files::Replace(imagePath, picture->EncodePng());
        return true;
    } catch (const std::system_error& error) {
        Logger::DebugFormat("Exception {0}", error);
        return false;
    } catch (const SharedLibrary::Missing&) {
        return false;  // which the log has said
    }
}
