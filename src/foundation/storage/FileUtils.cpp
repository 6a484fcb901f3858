/*
 * Finds the app's folders through the Java side and moves streams, textures and sprites to and
 * from files. Each folder is asked for once and then kept in engine state, where an empty path
 * means that it is not known yet.
 */
#include "foundation/storage/FileUtils.h"

#include <istream>
#include <ostream>

#include "platform/device/Files.h"
#include "platform/device/PluginBridge.h"
#include "platform/device/SharedLibrary.h"
#include "platform/objects/EngineState.h"
#include "platform/render/SpritePixels.h"
#include "platform/render/Texture.h"

namespace {

struct Folders {
    FileUtils::Path documentDirectory;
    FileUtils::Path temporaryDirectory;
};

}  // namespace

std::string FileUtilsAndroid::GetDocumentDirectory() {
    return PluginBridge::Call<std::string>(JavaClassName, "getDocumentDirectory");
}

std::string FileUtilsAndroid::GetTemporaryDirectory() {
    return PluginBridge::Call<std::string>(JavaClassName, "getTemporaryDirectory");
}

FileUtils::Path FileUtils::GetDocumentDirectory() {
    Path& folder = EngineState<Folders>().documentDirectory;
    if (folder.empty()) folder = FileUtilsAndroid::GetDocumentDirectory();
    return folder;
}

FileUtils::Path FileUtils::GetTemporaryDirectory() {
    Path& folder = EngineState<Folders>().temporaryDirectory;
    if (folder.empty()) folder = FileUtilsAndroid::GetTemporaryDirectory();
    return folder;
}

// A short last read still reports its bytes through gcount: 70000 bytes go out as 32768, 32768 and
// 4464, and the next count of 0 ends the loop. Reaching the end also sets failbit, so only bad()
// tells a real read error.
void FileUtils::CopyStream(std::istream& source, std::ostream& destination) {
    char buffer[32768];
    while (const std::streamsize count = source.read(buffer, sizeof buffer).gcount()) destination.write(buffer, count);
    if (source.bad() || !destination) throw std::runtime_error("Cannot copy a stream");
}

// Null means only that no bytes were read. Without a decoded picture the caller still gets a
// texture, made from Bitmap({2, 2}).
std::unique_ptr<Texture> FileUtils::FileToTexture(const Path& path) {
    const std::optional<std::string> bytes = Files::Read(path);
    if (!bytes) return nullptr;
    std::optional<Bitmap> picture;
    try {
        picture = Bitmap::Decode(*bytes);
    } catch (const SharedLibrary::Missing&) {
        // No picture can be read on this machine, which the log has said.
    }
    return std::make_unique<Texture>(picture.value_or(Bitmap({2, 2})));
}

std::string FileUtils::GetSpriteBytes(const Sprite& sprite) {
    return SpritePixels(sprite).EncodePng();
}

void FileUtils::SpriteToFile(const Sprite& sprite, const Path& path) {
    // The PNG is complete before Replace is called, so an exception while encoding leaves the file
    // as it was.
    Files::Replace(path, GetSpriteBytes(sprite));
}
