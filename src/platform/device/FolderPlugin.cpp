/*
 * Answers two path queries with text worked out from the engine's options at each call, so nothing
 * is cached here.
 */
#include "platform/device/FolderPlugin.h"

#include "platform/device/PluginBridge.h"
#include "platform/objects/Engine.h"

void InstallFolderPlugin(PluginBridge& bridge) {
    constexpr std::string_view CLASS_PATH = "com.brisquel.kestrom.utils.FileUtils";
    bridge.Register(CLASS_PATH, "getDocumentDirectory",
                    [](const PluginCall&) { return Engine::Options().dataDir.string(); });
    bridge.Register(CLASS_PATH, "getTemporaryDirectory", [](const PluginCall&) {
        const std::filesystem::path folder = Engine::Options().dataDir / TEMPORARY_FOLDER;
        // An existing folder is no error. A failure throws, and PluginBridge passes that on to the
        // caller.
        std::filesystem::create_directories(folder);
        return folder.string();
    });
}
