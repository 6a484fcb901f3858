#pragma once

#include <filesystem>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "backend/Fields.h"
#include "economy/achievements/Achievement.h"
#include "foundation/storage/IDataPersistent.h"
#include "foundation/storage/SecuredDouble.h"
#include "platform/serialization/StoredDictionary.h"

// The whole saved game as one record, for the backend to keep, and its local copy.
class CloudSave {
public:
    // Its plain form is one [MS-NRBF] stream, and its zipped form the gzip of that. A stream that is passed in stays
    // its owner's to close.
    struct Data {
        static constexpr size_t MAX_UNZIPPED_BYTES = 64 << 20;
        static const RecordTable& Table();

        Data() = default;
        explicit Data(std::optional<std::string> context) : context(std::move(context)) {}

        std::string GetBytes() const;
        std::stringstream GetStream() const;
        void WriteTo(std::ostream& output) const;

        std::string GetZippedBytes() const;
        void ZipTo(std::ostream& stream) const;

        // The headline numbers, all as texts.
        Fields GetMetadata() const;

        // Nothing when the stream holds something else. These throw when it is damaged, unzips to too much, or names a
        // type that no store holds.
        static std::optional<Data> FromBytes(std::string_view bytes);
        static std::optional<Data> FromStream(std::istream& stream);
        static std::optional<Data> FromZippedBytes(std::string_view bytes);
        static std::optional<Data> FromZippedStream(std::istream& input);

        int level = 0;
        int topLevel = 0;
        SecuredDouble gold;  // stays 0: the balance travels in settingData
        int64_t gem = 0;
        int64_t timeStamp = 0;  // ticks since 1970
        std::string deviceId;
        int dataVersion = 0;
        std::shared_ptr<StoredDictionary<AbstractPersistentData>> persistentData;
        std::shared_ptr<StoredDictionary<AbstractPersistentData>> preslessData;
        std::shared_ptr<StoredDictionary<StoredValue>> settingData;
        std::shared_ptr<StoredDictionary<Achievement::PersistentData>> achievementData;
        std::optional<std::string> context;
    };

    // Needs the power-up manager. The record shares the stores' dictionaries, so it shows them as they are when it is
    // written, not as they are now.
    static Data GetData();

    // Replaces the local copy with the zipped form, whole or not at all, and returns the signature of its bytes.
    static std::string Backup(const Data& data);
    static void DeleteBackup();
    static std::filesystem::path DataPath();
};
