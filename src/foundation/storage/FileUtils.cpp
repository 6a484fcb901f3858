#include "foundation/storage/FileUtils.h"

#include <istream>
#include <ostream>

#include "platform/device/PluginBridge.h"
#include "platform/objects/EngineState.h"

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

void FileUtils::CopyStream(std::istream& source, std::ostream& destination) {
    char buffer[32768];
    while (const std::streamsize count = source.read(buffer, sizeof buffer).gcount()) destination.write(buffer, count);
    if (source.bad() || !destination) throw std::runtime_error("Cannot copy a stream");
}
