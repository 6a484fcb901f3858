/*
 * Holds the flags as bits of one 64-bit word and mirrors them in a small file. Loading tries an
 * older serialized record first and falls back to the plain word, while saving writes the plain
 * word only, so an old file changes format at its first save. The setters that the header exposes
 * go through SaveBit, which changes memory and then rewrites the file.
 */
#include "game/startup/GlobalStatus.h"

#include "foundation/storage/FileUtils.h"
#include "foundation/util/Logger.h"
#include "platform/objects/EngineState.h"
#include "platform/serialization/Nrbf.h"
#include "platform/serialization/RecordTable.h"

namespace {

constexpr size_t WORD_BYTES = 8;  // little-endian

}  // namespace

struct GlobalStatus::Data {
    bool prestigeError = false;
    bool saveDataError = false;
    bool cloudRestoreError = false;

    static const RecordTable& Table() {
        static const auto table =
            RecordTable::Class<Data>("GlobalStatus+Data", {
                                                              {"prestigeError", &Data::prestigeError},
                                                              {"saveDataError", &Data::saveDataError},
                                                              {"cloudRestoreError", &Data::cloudRestoreError},
                                                          });
        return table;
    }
};

GlobalStatus& GlobalStatus::Instance() {
    return EngineState<GlobalStatus>();
}

GlobalStatus::GlobalStatus() : file(FileUtils::GetDocumentPath("status.dat")) {
    Load();
}

void GlobalStatus::Load() {
    flags = 0;
    if (LoadOldFormat()) return;
    try {
        const std::string bytes = file.Read();
        // Only the first word counts, so that nothing after it can hide a set flag.
        if (bytes.size() < WORD_BYTES) throw StoredDataError("The file is shorter than a word of flags");
        // Byte i supplies bits 8*i to 8*i+7, so a file that starts with 05 and seven zero bytes
        // gives 5, the prestige and cloud restore flags. The cast to uint8_t keeps a byte of 0x80
        // or more from spreading its sign into the higher bits.
        for (size_t i = 0; i < WORD_BYTES; ++i) flags |= uint64_t(uint8_t(bytes[i])) << (8 * i);
    } catch (const std::exception& error) {
        Logger::DebugFormat("Exception reading GlobalStatus {0}", error);
        file.MarkUnreadable();
    }
}

void GlobalStatus::Save() {
    std::string bytes;
    for (size_t i = 0; i < WORD_BYTES; ++i) bytes += char(flags >> (8 * i));
    file.Replace(bytes);
}

// Returns false for a plain word as well as for a damaged record, and Load then reads the file
// again as a word. The bits are set in memory only.
bool GlobalStatus::LoadOldFormat() {
    try {
        const StoredValue root = Nrbf::Read(file.Read());
        if (!root.Is<Data>()) return false;

        const Data data = root.As<Data>();
        Logger::Debug("Old format detected, converting...");
        SetBit(PRESTIGE_ERROR, data.prestigeError);
        SetBit(SAVE_DATA_ERROR, data.saveDataError);
        SetBit(CLOUD_RESTORE_ERROR, data.cloudRestoreError);
        return true;
    } catch (const std::exception& error) {
        Logger::DebugFormat("Exception {0}", error);
        return false;
    }
}

void GlobalStatus::SaveBit(uint64_t bit, bool value) {
    SetBit(bit, value);
    Save();
}
