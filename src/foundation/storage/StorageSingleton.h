#pragma once

#include "foundation/storage/FileUtils.h"
#include "platform/device/Files.h"
#include "platform/objects/EngineState.h"

// The one instance of a store, over the file `Store::InstanceName` in the documents folder, and that file's backups.
// The backup calls work on files alone: they neither create the store nor make it read again.
template <class Store>
class StorageSingleton {
public:
    static Store& Instance() { return EngineState<Store>(); }
    static std::filesystem::path InstancePath() { return FileUtils::GetDocumentPath(Store::InstanceName); }

    static bool BackupExists(std::string_view ext) { return Files::Exists(BackupPath(ext)); }
    static void RemoveBackup(std::string_view ext) { Files::Remove(BackupPath(ext)); }
    static void RestoreBackup(std::string_view ext) {
        if (BackupExists(ext)) Files::Copy(BackupPath(ext), InstancePath());
    }

private:
    static std::filesystem::path BackupPath(std::string_view ext) { return InstancePath().concat(ext); }
};
