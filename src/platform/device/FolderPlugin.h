#pragma once

class PluginBridge;

// The desktop's folders: documents are kept in the engine's data folder, and temporary files in "temp" inside it.
void InstallFolderPlugin(PluginBridge& bridge);
