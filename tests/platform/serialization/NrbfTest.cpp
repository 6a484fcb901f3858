/*
 * Checks that Nrbf reads binary streams into StoredValue trees and writes them back without loss.
 * Fixtures are compared with JSON descriptions through ToJson(), while the record structs and
 * their tables bind the same streams to C++ types. Rewritten() joins both directions: bytes to
 * records to bytes. The remaining tests build or damage streams, where the rule is that bad input
 * ends in a StoredDataError and in nothing else.
 */
#include <nlohmann/json.hpp>

#include "foundation/storage/IDataPersistent.h"
#include "foundation/storage/SecuredInt.h"
#include "platform/crypto/Gzip.h"
#include "platform/device/Files.h"
#include "platform/objects/Random.h"
#include "platform/serialization/Nrbf.h"
#include "platform/serialization/StoredDictionary.h"
#include "support/EngineTest.h"

namespace {

using Json = nlohmann::json;
using Records = StoredDictionary<AbstractPersistentData>;

std::string FixtureBytes(const std::string& name) {
    const std::string bytes = Files::Read(Fixture(name + ".dat")).value();
    return name.ends_with("combined") ? Gzip::Decompress(bytes, 1 << 20) : bytes;
}

Json PrimitiveJson(PrimitiveType type, uint64_t bits) {
    switch (type) {
        case PrimitiveType::Boolean: return bits != 0;
        case PrimitiveType::Int32: return int32_t(bits);
        // Goes through the shortest text, so that 0.1f compares equal to the 0.1 of the JSON file
        // rather than to 0.10000000149.
        case PrimitiveType::Single: return *ParseDouble(NumberText(std::bit_cast<float>(uint32_t(bits))));
        case PrimitiveType::Double: return std::bit_cast<double>(bits);
        default: return int64_t(bits);
    }
}

// In the notation of the .json files beside the fixtures.
Json ToJson(const StoredValue& value) {
    if (value.IsNull()) return nullptr;
    if (value.Text()) return *value.Text();
    if (value.Primitive()) return PrimitiveJson(value.Primitive()->type, value.Primitive()->bits);
    if (value.Array()) {
        Json items = Json::array();
        for (const StoredValue& item : value.Array()->items) items.push_back(ToJson(item));
        return items;
    }
    const StoredRecord& record = *value.Record();
    Json json = Json::object();
    for (const StoredShape::Member& member : record.shape->members) json[member.name] = ToJson(record.Get(member.name));
    // An enum is stored as a record with one number, which picks the name here; a number above 2
    // makes at() throw.
    if (json.contains("value__")) return std::array{"None", "GreenPigBox", "PinkPigBox"}.at(json["value__"]);
    // A list's array can be longer than the list, so just the first _size items count.
    if (json.contains("_items"))
        return Json::array_t(json["_items"].begin(), json["_items"].begin() + json["_size"].get<int>());
    // A dictionary is stored as an array of key and value records; it becomes a plain object, for
    // which the keys must be texts.
    if (json.contains("HashSize")) {
        Json entries = Json::object();
        for (const Json& pair : json["KeyValuePairs"]) entries[pair["key"].get<std::string>()] = pair["value"];
        return entries;
    }
    // The number is stored XORed with its key: masked 6 with key 5 gives 3. The key itself stays
    // in the JSON.
    if (const StoredValue* const masked = record.Find("masked")) {
        json.erase("masked");
        json["value"] =
            PrimitiveJson(masked->Primitive()->type, masked->Primitive()->bits ^ record.Get("key").Primitive()->bits);
    }
    json["$type"] = value.Type().name;
    return json;
}

TEST(Nrbf, ReadsEveryFixtureToItsValuesAndWritesItBack) {
    for (const std::string name : {"legacy/achievements", "legacy/setting", "legacy/status", "midgame/achievements",
                                   "midgame/data", "midgame/data2", "midgame/data-combined", "midgame/setting"}) {
        const Json expected = Json::parse(Files::Read(Fixture(name + ".json")).value());
        const StoredValue root = Nrbf::Read(FixtureBytes(name));
        // An empty patch means equality; otherwise the failure message lists just the paths that
        // differ.
        EXPECT_EQ(Json::diff(ToJson(root), expected), Json::array()) << name;
        // Compares values, not bytes, after a round trip through the generic tree.
        EXPECT_EQ(ToJson(Nrbf::Read(Nrbf::Write(root))), ToJson(root)) << name;
    }
}

enum class Box { None, Gold };

// Gives the name under which the enum's type is stored, which differs from its name in C++.
constexpr const char* StoredName(Box) {
    return "PigType";
}

struct CardRecord {
    SecuredInt level;
    bool revealed, mysterious, bought, video;

    static const RecordTable& Table() {
        using R = CardRecord;
        // Pairs the name used in the stream with the C++ member. The two may differ, as
        // "buyFromShop" and bought do, but the stored name must stay as it is for existing data to
        // bind.
        static const auto table = RecordTable::Class<R>("Card+Data", {{"level", &R::level},
                                                                      {"revealed", &R::revealed},
                                                                      {"mysterious", &R::mysterious},
                                                                      {"buyFromShop", &R::bought},
                                                                      {"watchedVideoBox", &R::video}});
        return table;
    }
};

struct CellRecord {
    int card;
    bool locked;
    Box box;

    static const RecordTable& Table() {
        using R = CellRecord;
        static const auto table = RecordTable::Class<R>(
            "Board+CellData", {{"cardIndex", &R::card}, {"locked", &R::locked}, {"pigType", &R::box}});
        return table;
    }
};

struct Sized {
    int rows = 0;
    // A default other than 0 shows whether a member absent from the stream was left alone.
    int columns = -1;
};

// Takes rows and columns from its base, so &R::rows is a pointer to a member of Sized; the table
// has to accept those beside its own members.
struct BoardRecord : Sized {
    int step;
    // Optional, so that a null array stays distinct from an empty one.
    std::optional<std::vector<CardRecord>> cards;
    std::vector<CellRecord> cells;

    static const RecordTable& Table() {
        using R = BoardRecord;
        static const auto table = RecordTable::Class<R>("Board+Data", {{"rows", &R::rows},
                                                                       {"columns", &R::columns},
                                                                       {"currentCellExpand", &R::step},
                                                                       {"cardData", &R::cards},
                                                                       {"cellData", &R::cells}});
        return table;
    }
};

struct Purchase {
    int level;
    SecuredInt times;

    static const RecordTable& Table() {
        static const auto table = RecordTable::Class<Purchase>(
            "GameData+CardPurchase", {{"cardLevel", &Purchase::level}, {"purchaseTimes", &Purchase::times}});
        return table;
    }
};

struct Purchases {
    StoredList<Purchase> all;

    static const RecordTable& Table() {
        static const auto table = RecordTable::Class<Purchases>("GameData+Data", {{"purchaseInfo", &Purchases::all}});
        return table;
    }
};

// Takes the stream through the tables, so that nothing of its own shapes is left.
std::string Rewritten(std::string_view bytes) {
    Records records;
    for (const auto& [key, value] : Nrbf::Read(bytes).As<Records>()) {
        // Whatever is not a board is taken for Purchases, the other kind of record in this
        // fixture.
        const bool board = value.Is<BoardRecord>();
        records.Set(key, board ? StoredValue::From(value.As<BoardRecord>()) : StoredValue::From(value.As<Purchases>()));
    }
    return Nrbf::Write(StoredValue::From(records));
}

TEST(Nrbf, TablesWriteAFixtureByteForByte) {
    const std::string bytes = FixtureBytes("midgame/data");
    // Compared inside EXPECT_TRUE, so that a failure does not print the whole binary stream.
    EXPECT_TRUE(Rewritten(bytes) == bytes);
}

// Makes a record with a single member under any class and member name, then sends it through
// bytes, so that binding is tested on a record that was really read.
StoredValue RecordOf(const char* name, const char* member, StoredValue value) {
    const StoredShape shape{StoredType::Named(StoredType::GameClass, name), {{member, value.Type()}}};
    return Nrbf::Read(Nrbf::Write(StoredValue(StoredRecord{std::make_shared<StoredShape>(shape), {value}})));
}

TEST(Nrbf, BindsMembersByNameAndReportsWrongKinds) {
    const BoardRecord sparse = RecordOf("Board+Data", "rows", StoredValue::From(4)).As<BoardRecord>();
    EXPECT_EQ(sparse.rows, 4);
    EXPECT_EQ(sparse.columns, -1);
    // The cards were never in the stream, so they are empty, are written that way and come back
    // empty.
    EXPECT_FALSE(Nrbf::Read(Nrbf::Write(StoredValue::From(sparse))).As<BoardRecord>().cards);
    // A member that the table does not know is passed over.
    EXPECT_NO_THROW(RecordOf("Board+Data", "retired", StoredValue("x")).As<BoardRecord>());

    // Three mismatches that must be reported: a double where an int belongs, a record of another
    // class, and null.
    EXPECT_THROW(RecordOf("Board+Data", "rows", StoredValue::From(4.0)).As<BoardRecord>(), StoredDataError);
    EXPECT_THROW(RecordOf("Chest+Data", "rows", StoredValue::From(4)).As<BoardRecord>(), StoredDataError);
    EXPECT_THROW(StoredValue().As<BoardRecord>(), StoredDataError);
}

TEST(Nrbf, KeepsRowsOfPrimitivesAndTexts) {
    // 300 characters need a length prefix of more than one byte, and two nulls in a row can be
    // stored as a single run.
    const std::vector<std::optional<std::string>> texts{std::string(300, 'x'), std::nullopt, std::nullopt, "機器"};
    EXPECT_EQ(Nrbf::Read(Nrbf::Write(StoredValue::From(texts))).As<std::decay_t<decltype(texts)>>(), texts);
    const StoredList<float> numbers{1.5f, -2};
    EXPECT_EQ(Nrbf::Read(Nrbf::Write(StoredValue::From(numbers))).As<StoredList<float>>(), numbers);
}

TEST(Nrbf, IgnoresLibraryNamesButCanRefuseTypes) {
    std::string bytes = FixtureBytes("midgame/data");
    // Overwrites one letter, so the lengths stored in the stream stay right and the loop ends once
    // no match is left. The rewritten bytes still equal the untouched fixture, as nothing of the
    // names read is carried over.
    for (size_t at; (at = bytes.find("Quorvant")) != std::string::npos;) bytes[at] = 'X';
    EXPECT_TRUE(Rewritten(bytes) == FixtureBytes("midgame/data"));

    const std::string_view allowed[] = {"SecuredInt"};
    EXPECT_NO_THROW(Nrbf::Read(FixtureBytes("midgame/setting"), allowed));
    // The same list refuses this stream, which holds records of other classes.
    EXPECT_THROW(Nrbf::Read(bytes, allowed), StoredDataError);
}

// The bytes of the number in the machine's own order, which has to be little-endian to match the
// format.
std::string Int(int32_t value) {
    return {reinterpret_cast<const char*>(&value), sizeof value};
}

TEST(Nrbf, RefusesHostileStreams) {
    const auto array = [](int id, int count) { return "\x10" + Int(id) + Int(count); };
    const auto reference = [](int id) { return "\x09" + Int(id); };
    std::string deep, doubling;
    // 19,999 arrays, each the only item of the one before; reading them with unlimited recursion
    // could exhaust the stack.
    for (int id = 1; id < 20000; ++id) deep += array(id, 1);
    // Each array refers twice to the next, so 49 levels of 19 bytes would unfold into 2^49 paths.
    // The reader must count values as they unfold, not as they are stored.
    for (int id = 1; id < 50; ++id) doubling += array(id, 2) + reference(id + 1) + reference(id + 1);

    const std::pair<std::string, const char*> cases[] = {
        {array(1, 1) + reference(1), "circular"},
        {array(1, 1) + reference(2), "leads nowhere"},
        {array(1, 0) + array(1, 0), "same id"},
        {array(1, INT32_MAX) + "\x0e" + Int(INT32_MAX), "more values"},
        {doubling + array(50, 0), "more values"},
        {deep, "too deeply"},
        {"\x06" + Int(1) + "\xff\xff\xff\xff\x07", "cut short"},
    };
    for (const auto& [body, problem] : cases) {
        // The header names id 1 as the root, the id that the first object of each body carries.
        // The leading zero is a char, because as a string literal it would end at once and add
        // nothing.
        const std::string bytes = '\0' + Int(1) + Int(-1) + Int(1) + Int(0) + body + "\x0b";
        EXPECT_THAT([&] { Nrbf::Read(bytes); }, testing::ThrowsMessage<StoredDataError>(testing::HasSubstr(problem)));
    }
}

TEST(Nrbf, EveryTruncationIsAnError) {
    const std::string bytes = FixtureBytes("midgame/data");
    for (size_t length = 0; length < bytes.size(); ++length) {
        // An exact copy on the heap: a read past the cut leaves the allocation, where a memory
        // checker notices it, instead of landing in the rest of the fixture.
        const std::vector<char> cut(bytes.begin(), bytes.begin() + length);
        ASSERT_THROW(Nrbf::Read({cut.data(), cut.size()}), StoredDataError) << length;
    }
}

TEST(Nrbf, AMutatedStreamIsAnErrorOrCanBeSavedAndReadAgain) {
    const std::string original = FixtureBytes("midgame/data");
    // A fixed seed, so the round number in a failure is enough to repeat it.
    RandomStream random(7);
    for (int round = 0; round < 2000; ++round) {
        std::string bytes = original;
        for (int changes = random.Range(1, 4); changes > 0; --changes) {
            // Odd rounds write any byte value. Even rounds stay below 18, a range that includes
            // the record markers used above, and so disturb the structure more often.
            bytes[random.Range(0, int(bytes.size()))] = char(random.Range(0, round % 2 ? 256 : 18));
        }
        try {
            // Reading the damaged bytes may fail here, which the catch accepts. Once they have
            // been read and saved, the saved stream must read without an error.
            const std::string saved = Nrbf::Write(StoredValue::From(Nrbf::Read(bytes).As<Records>()));
            ASSERT_NO_THROW(Nrbf::Read(saved).As<Records>()) << round;
            // The records may still not suit the tables, so a StoredDataError is accepted here as
            // well; another kind of exception or a crash fails the test.
            Rewritten(saved);
        } catch (const StoredDataError&) {
        }
    }
}

}  // namespace
