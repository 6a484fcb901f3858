// Feeds any bytes to the save reader and binds what it accepts to the game's records. Only a StoredDataError may come
// of that, and whatever was read must survive being saved again. See docs/saving.md.

#include <cstdlib>

#include "economy/achievements/Achievement.h"
#include "economy/artifacts/ArtifactManager.h"
#include "economy/chests/ChestManager.h"
#include "economy/pieces/PieceManager.h"
#include "economy/powerups/TimedPowerUp.h"
#include "economy/shops/GameData.h"
#include "foundation/storage/PreslessData.h"
#include "foundation/util/Executor.h"
#include "game/battle/DamageCalculator.h"
#include "game/board/Board.h"
#include "platform/objects/Engine.h"
#include "platform/objects/Scene.h"
#include "platform/serialization/Nrbf.h"

namespace {

template <class Step>
void MayRefuse(Step step) {
    try {
        step();
    } catch (const StoredDataError&) {
    }
}

template <class... Records>
void BindAsEach(const StoredValue& entry) {
    const auto bind = [&]<class Record>(Record*) {
        if (entry.Is<Record>()) MayRefuse([&] { StoredValue::From(entry.As<Record>()); });
    };
    (bind(static_cast<Records*>(nullptr)), ...);
}

void Bind(const StoredValue& entry) {
    BindAsEach<double, int32_t, int64_t, SecuredInt, PreslessData::PrimitiveWrapper, GameData::Data, Piece::Data,
               Chest::Data, PieceManager::PersistentData, ChestManager::PersistentData, TimedPowerUp::PersistentData,
               AbstractArtifact::PersistentData, ArtifactManager::PersistentData, Achievement::PersistentData>(entry);
    if (entry.Is<Board::Data>()) MayRefuse([&] { Board(entry.As<Board::Data>()).GetPersistentData(); });
}

template <class Value>
void LoadAndSave(const StoredValue& root) {
    using Dictionary = StoredDictionary<Value>;
    std::optional<Dictionary> loaded;
    if (root.Is<Dictionary>()) MayRefuse([&] { loaded = root.As<Dictionary>(); });
    if (!loaded) return;

    for (const auto& entry : *loaded) Bind(entry.second);
    const std::string saved = Nrbf::Write(StoredValue::From(*loaded));
    if (Nrbf::Read(saved).As<Dictionary>().size() != loaded->size()) std::abort();
}

}  // namespace

// A card needs these models to work out its damage. The engine lasts as long as the process.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    new Engine({.dataDir = "data"});
    Log::Close();
    Scene::Create("Executor").Add<Executor>();
    PieceManager::InitInstance();
    DamageCalculator::InitInstance();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    StoredValue root;
    MayRefuse([&] { root = Nrbf::Read({reinterpret_cast<const char*>(bytes), size}); });
    LoadAndSave<StoredValue>(root);
    LoadAndSave<AbstractPersistentData>(root);
    LoadAndSave<Achievement::PersistentData>(root);
    return 0;
}
