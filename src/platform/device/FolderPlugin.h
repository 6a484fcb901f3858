#pragma once

#include <string_view>

class PluginBridge;

// Inside the engine's data folder.
inline constexpr std::string_view TEMPORARY_FOLDER = "temp";

// The desktop's folders: documents are kept in the engine's data folder, and temporary files in TEMPORARY_FOLDER.
void InstallFolderPlugin(PluginBridge& bridge);
