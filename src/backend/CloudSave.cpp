/*
 * Gathers the state of the game's stores into one record, and turns that record into bytes and
 * back. GetData fills the record, GetBytes writes it through Table, and the zipped, stream and
 * file forms are all built on those bytes. Reading takes the reverse path: the other From
 * functions all end in FromBytes, which decides whether the root is the right record. Backup puts
 * the zipped form at DataPath, where DeleteBackup removes it.
 */
#include "backend/CloudSave.h"

#include <sstream>

#include "economy/achievements/AchievementStorage.h"
#include "economy/achievements/AchievementSystem.h"
#include "economy/powerups/PowerUpManager.h"
#include "foundation/storage/PersistentDataStorage.h"
#include "foundation/storage/PreslessData.h"
#include "foundation/storage/SettingDataStorage.h"
#include "foundation/storage/Settings.h"
#include "foundation/util/CryptoUtils.h"
#include "foundation/util/TimeUtils.h"
#include "game/startup/App.h"
#include "platform/crypto/Gzip.h"
#include "platform/serialization/Format.h"

namespace {

// GetData gives this context to its records, and GetMetadata falls back to it for a record that
// has none.
constexpr const char* DEFAULT_CONTEXT = "Prestige";

// Every record that a snapshot may hold.
constexpr std::string_view STORED_TYPES[] = {
    "AbstractArtifact+PersistentData",
    "AbstractPersistentData",
    "Achievement+PersistentData",
    "ArtifactManager+PersistentData",
    "Board+CellData",
    "Board+Data",
    "Card+Data",
    "Chest+Data",
    "ChestManager+DealInfo",
    "ChestManager+DealItemInfo",
    "ChestManager+PersistentData",
    "CloudSave+Data",
    "GameData+CardPurchase",
    "GameData+Data",
    "Piece+Data",
    "PieceManager+DealInfo",
    "PieceManager+DealItemInfo",
    "PieceManager+PersistentData",
    "PigType",
    "PreslessData+PrimitiveWrapper",
    "SecuredDouble",
    "SecuredFloat",
    "SecuredInt",
    "SecuredLong",
    "TimedPowerUp+PersistentData",
    "Upgrader+PersistentData",
};

std::string ReadAll(std::istream& input) {
    std::ostringstream bytes;
    FileUtils::CopyStream(input, bytes);
    // On an rvalue stream, str() hands over its buffer instead of copying it, which counts when
    // the buffer is a whole saved game.
    return std::move(bytes).str();
}

void WriteAll(std::string bytes, std::ostream& output) {
    std::istringstream source(std::move(bytes));
    FileUtils::CopyStream(source, output);
}

}  // namespace

// Built on the first call and shared from then on. The class name must match its entry in
// STORED_TYPES, or FromBytes could not read back what GetBytes writes.
const RecordTable& CloudSave::Data::Table() {
    static const auto table =
        RecordTable::Class<Data>("CloudSave+Data", {
                                                       {"level", &Data::level},
                                                       {"topLevel", &Data::topLevel},
                                                       {"gold", &Data::gold},
                                                       {"gem", &Data::gem},
                                                       {"timeStamp", &Data::timeStamp},
                                                       {"deviceId", &Data::deviceId},
                                                       {"dataVersion", &Data::dataVersion},
                                                       {"persistentData", &Data::persistentData},
                                                       {"preslessData", &Data::preslessData},
                                                       {"settingData", &Data::settingData},
                                                       {"achievementData", &Data::achievementData},
                                                       {"context", &Data::context},
                                                   });
    return table;
}

std::string CloudSave::Data::GetBytes() const {
    return Nrbf::Write(StoredValue::From(*this));
}

// The stream holds its own bytes, so it may outlive the record and does not follow later changes
// to it.
std::stringstream CloudSave::Data::GetStream() const {
    return std::stringstream(GetBytes());
}

void CloudSave::Data::WriteTo(std::ostream& output) const {
    WriteAll(GetBytes(), output);
}

std::string CloudSave::Data::GetZippedBytes() const {
    return Gzip::Compress(GetBytes());
}

void CloudSave::Data::ZipTo(std::ostream& stream) const {
    WriteAll(GetZippedBytes(), stream);
}

// Seventeen significant digits are enough to tell any two doubles apart, hence G17 for the gold.
// The os and versionCode come from the running app and not from the record, so for a record that
// was read back they describe the present install.
Fields CloudSave::Data::GetMetadata() const {
    return {
        {"gold", ToText(gold.Value(), "G17")},
        {"gem", ToText(gem)},
        {"level", ToText(level)},
        {"topLevel", ToText(topLevel)},
        {"timeStamp", ToText(timeStamp)},
        {"deviceId", deviceId},
        {"dataVersion", ToText(dataVersion)},
        {"os", App::OS()},
        {"versionCode", ToText(App::VersionCode())},
        {"context", context.value_or(DEFAULT_CONTEXT)},
    };
}

std::optional<CloudSave::Data> CloudSave::Data::FromBytes(std::string_view bytes) {
    // The list limits which types a stream may name. When a store starts to hold a new record
    // type, add it there, or snapshots that contain it will throw here.
    const StoredValue root = Nrbf::Read(bytes, STORED_TYPES);
    if (!root.Is<Data>()) return std::nullopt;
    return root.As<Data>();
}

std::optional<CloudSave::Data> CloudSave::Data::FromStream(std::istream& stream) {
    return FromBytes(ReadAll(stream));
}

std::optional<CloudSave::Data> CloudSave::Data::FromZippedBytes(std::string_view bytes) {
    // The limit is 64 << 20, or 67,108,864 bytes, and keeps a small zipped input from unpacking
    // into unbounded memory.
    return FromBytes(Gzip::Decompress(bytes, MAX_UNZIPPED_BYTES));
}

std::optional<CloudSave::Data> CloudSave::Data::FromZippedStream(std::istream& input) {
    return FromZippedBytes(ReadAll(input));
}

CloudSave::Data CloudSave::GetData() {
    // Both saves come before the stores are read below, so that the record takes in what they
    // write.
    PowerUpManager::Instance()->Save();
    AchievementSystem::Instance().Save();

    Data data(DEFAULT_CONTEXT);
    // The plain numbers are copied now, while the dictionaries further down are shared. If play
    // goes on before the record is written, its level and gems can lag behind what the
    // dictionaries hold.
    data.level = Kestrom::Settings::CurrentLevel();
    data.topLevel = PreslessData::Instance().TopLevel();
    data.gem = PreslessData::Instance().Gems();
    data.timeStamp = TimeUtils::CurrentTicks();
    data.deviceId = App::DeviceID();
    data.dataVersion = App::DATA_VERSION;
    data.persistentData = PersistentDataStorage::Instance().Data();
    data.preslessData = PreslessData::Instance().Data();
    data.settingData = SettingDataStorage::Instance().Data();
    data.achievementData = AchievementStorage::Instance().Data();
    return data;
}

std::string CloudSave::Backup(const Data& data) {
    // Zipped once and kept, so that the signature covers exactly the bytes that go to disk. The
    // signature is not stored here: a caller that wants to check the copy later must keep it.
    const std::string zipped = data.GetZippedBytes();
    Files::Replace(DataPath(), zipped);
    return CryptoUtils::Sign(zipped);
}

void CloudSave::DeleteBackup() {
    Files::Remove(DataPath());
}

namespace {

// Both BACKUP_FILE and DataPath take the name from here, so they cannot drift apart. After a
// change of name, a copy saved under the old one would no longer be found.
constexpr std::string_view BACKUP_NAME = "data-combined.dat";
const Files::Own BACKUP_FILE{BACKUP_NAME};

}  // namespace

std::filesystem::path CloudSave::DataPath() {
    return FileUtils::GetDocumentPath(BACKUP_NAME);
}
