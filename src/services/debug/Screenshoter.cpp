/*
 * Takes a series of screenshots, one for each listed resolution, and names the files after it.
 * Shot checks the folder and starts CaptureAll, which for each entry has the layout applied, waits
 * for it to settle and calls Capture. The game's time scale is kept in scaleToRestore for the
 * length of the series, and EndSeries puts it back both at the normal end and when the component
 * is disabled. DoCapture and IEApplyResolution do single steps outside a series.
 */
#include "services/debug/Screenshoter.h"

#include <ctime>

#include "foundation/binding/InterfaceHelper.h"
#include "foundation/util/Logger.h"
#include "platform/objects/Guarded.h"
#include "platform/render/Bitmap.h"
#include "platform/render/Graphics.h"
#include "presentation/camera/IResolutionChangedHandler.h"

namespace {

constexpr float SECONDS_BETWEEN_SHOTS = 0.5f;

// The time goes down to the second while shots are half a second apart, so it is the resolution's
// name, as prefix or folder, that keeps the files of a series apart.
std::string FileName() {
    const std::time_t now = Time::UtcMicroseconds() / 1'000'000;
    std::tm local{};
    localtime_r(&now, &local);
    char name[64];
    // strftime returns the number of characters written, which gives the string its length. The
    // name takes 32 of the 64.
    return {name, std::strftime(name, sizeof name, "Screenshot %Y-%m-%d %H%M%S.png", &local)};
}

bool MakeFolder(const std::filesystem::path& folder) {
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    // create_directories returns false for a folder that is already there, so the answer comes
    // from looking at the result instead. The error codes keep both calls from throwing.
    return std::filesystem::is_directory(folder, ignored);
}

}  // namespace

std::string Screenshoter::Resolution::ToString() const {
    return Format("[{0} ({1}x{2}) ({3}dp x {4}dp)]", name, width, height, widthDp, heightDp);
}

std::vector<Screenshoter::Resolution> Screenshoter::DefaultResolutions() {
    return {
        {"iPhone 4", 640, 960, 320, 480},         {"iPhone 5", 640, 1136, 320, 568},
        {"iPhone 6", 750, 1334, 375, 667},        {"iPhone 8+", 1242, 2208, 414, 736},
        {"iPhone X", 1125, 2436, 375, 812},       {"iPhone Xs Max", 1242, 2688, 414, 896},
        {"iPhone XR ", 828, 1792, 414, 896},      {"HD", 1080, 1920, 375, 667},
        {"iPad Retina", 1536, 2048, 768, 1024},   {"iPad Pro 10.5", 1668, 2224, 768, 1024},
        {"iPad Pro 12.9", 2048, 2732, 768, 1024},
    };
}

void Screenshoter::Shot() {
    // A stored scale doubles as the sign that a series is running.
    if (scaleToRestore) return;
    if (path.empty()) return Logger::Error("Select Path ");
    if (!MakeFolder(path)) return Logger::Error("Invalid Path ");
    if (folderWiseResolution) {
        for (const Resolution& resolution : resolutions) MakeFolder(path / resolution.name);
    }
    StartRoutine(CaptureAll());
}

void Screenshoter::ApplyNewResolution() const {
    for (IResolutionChangedHandler* const handler : InterfaceHelper::FindObjects<IResolutionChangedHandler>()) {
        // A handler has to be a Component as well, or this cast throws std::bad_cast.
        const auto& component = dynamic_cast<const Component&>(*handler);
        Logger::DebugFormat("{0} ({1}) Apply new resolution", component.Owner().name, TypeName(typeid(component)));
        handler->ApplyNewResolution();
    }
}

// The resolution is taken by value because the routine still reads it after its first wait, when
// the caller's own may be gone.
Routine Screenshoter::IEApplyResolution(Resolution resolution) const {
    Logger::DebugFormat("Screenshoter Apply Resolution {0} ({1}x{2})", resolution.name, resolution.width,
                        resolution.height);
    co_await NextFrame();
    ApplyNewResolution();
}

// Shoots at once, without the frames that CaptureAll waits after the layout, and puts the file
// straight into the main folder.
void Screenshoter::DoCapture(const Resolution& resolution) const {
    Logger::DebugFormat("Capture {0}", resolution.name);
    ApplyNewResolution();
    Capture(resolution.name, false);
}

void Screenshoter::Capture(const std::string& namePrefix, bool folderWise) const {
    const std::filesystem::path file =
        folderWise ? path / namePrefix / FileName() : path / (namePrefix + " " + FileName());
    // A failed shot is logged and goes no further, so the rest of the series still runs.
    try {
        Graphics::CaptureScene().SavePng(file);
        Logger::DebugFormat("<color=green>Screenshot saved to {0}</color>", file.string());
    } catch (const std::exception& error) {
        Logger::ErrorFormat("Screenshot not saved: {0}", error);
    }
}

void Screenshoter::Start() {
    if (resolutions.empty()) LoadDefaultResolutions();
}

Routine Screenshoter::CaptureAll() {
    // Stored even when the game is not paused, since it also marks the series as running.
    scaleToRestore = Time::Scale();
    if (pauseOnShoot) Time::SetScale(0);
    for (size_t i = 0; i < resolutions.size(); ++i) {
        // The name is copied, and the size read anew each time round, because the list is public
        // and may change during the waits.
        const std::string name = resolutions[i].name;
        Logger::DebugFormat("Capture {0}/{1} {2}", i + 1, resolutions.size(), name);
        co_await NextFrame();
        ApplyNewResolution();
        // Gives the new layout two frames to take effect before the picture is taken.
        co_await NextFrame();
        co_await NextFrame();
        Capture(name, folderWiseResolution);
        // Counted in real time: with the scale at 0, a wait in game time would not end.
        co_await WaitRealSeconds(SECONDS_BETWEEN_SHOTS);
    }
    EndSeries();
}

void Screenshoter::EndSeries() {
    // The stored scale is cleared as it is read, so a second call, as when the component is
    // disabled after a finished series, leaves the time scale alone.
    if (const std::optional<float> scale = std::exchange(scaleToRestore, std::nullopt)) Time::SetScale(*scale);
}
