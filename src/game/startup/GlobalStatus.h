#pragma once

#include <cstdint>
#include <filesystem>

#include "platform/device/SaveFile.h"

// The flags of "status.dat", which bracket risky writes and tell the next start what went wrong. Setting one rewrites
// the file at once, and throws when that fails.
class GlobalStatus {
public:
    static GlobalStatus& Instance();

    GlobalStatus();

    const std::filesystem::path& Path() const { return file.Path(); }
    void SetPath(std::filesystem::path value) { file = SaveFile(std::move(value)); }

    // Never throws: a file that cannot be read means no flags, and is moved aside by the next save.
    void Load();
    void Save();

    // A prestige has written its backups and has not finished.
    bool PrestigeError() const { return BitSet(PRESTIGE_ERROR); }
    void SetPrestigeError(bool value) { SaveBit(PRESTIGE_ERROR, value); }

    // The save of a pause has begun and has not finished.
    bool SaveDataError() const { return BitSet(SAVE_DATA_ERROR); }
    void SetSaveDataError(bool value) { SaveBit(SAVE_DATA_ERROR, value); }

    bool CloudRestoreError() const { return BitSet(CLOUD_RESTORE_ERROR); }
    void SetCloudRestoreError(bool value) { SaveBit(CLOUD_RESTORE_ERROR, value); }

    // In memory only.
    void SetBit(uint64_t bit, bool value) { flags = value ? flags | bit : flags & ~bit; }
    bool BitSet(uint64_t bit) const { return (flags & bit) != 0; }

private:
    static constexpr uint64_t PRESTIGE_ERROR = 1;
    static constexpr uint64_t SAVE_DATA_ERROR = 2;
    static constexpr uint64_t CLOUD_RESTORE_ERROR = 4;

    // What the file held before it became a plain flag word.
    struct Data;

    bool LoadOldFormat();
    void SaveBit(uint64_t bit, bool value);

    SaveFile file;
    uint64_t flags = 0;
};
