/*
 * Checks the economy against its files: saved games in one direction and tuning data in the other.
 * Outline turns a stored value into comparable text, and ExpectFixtureRecordsIn uses it to hold a
 * freshly written store against the midgame fixture. ExpectRefusal damages one piece of a tuning
 * file and expects its resource to name the faulty field. The last test collects the figures and
 * text keys that the tuning refers to and looks them up.
 */
#include <fstream>
#include <sstream>

#include "economy/EconomyTest.h"
#include "economy/achievements/AchievementResources.h"
#include "economy/achievements/AchievementStorage.h"
#include "economy/achievements/AchievementSystem.h"
#include "economy/artifacts/ArtifactManager.h"
#include "economy/powerups/PowerUpManager.h"
#include "economy/shops/GameData.h"
#include "foundation/storage/PersistentDataStorage.h"
#include "game/startup/GameSave.h"
#include "platform/animation/Figure.h"
#include "platform/objects/FatalError.h"
#include "presentation/localization/Wording.h"

namespace {

using EconomyDataTest = EconomyTest;

// Every type, member and value, with masked numbers unmasked, since each save masks them anew.
std::string Outline(const StoredValue& value) {
    if (!value) return "null";
    std::string text = value.Type().FullName() + "(";
    if (const StoredRecord* const record = value.Record()) {
        // The member types and names are written before the special cases below, so a masked
        // number or a list with a changed shape still differs.
        for (const auto& member : record->shape->members) text += member.type.FullName() + " " + member.name + ";";
        if (const StoredValue* const masked = record->Find("masked")) {
            // The key is stored beside the masked bits, and XOR with it gives the plain ones back.
            // A SecuredFloat has only 32 meaningful bits, hence the cut.
            const uint64_t bits = masked->Primitive()->bits ^ record->Get("key").Primitive()->bits;
            return text + std::to_string(value.Is<SecuredFloat>() ? uint32_t(bits) : bits) + ")";
        }
        // A list's spare room and edit count are not content.
        if (const StoredValue* const size = record->Find("_size")) {
            const StoredValue items = record->Get("_items");
            // Only the first _size items count. Going through the members instead would bring in
            // the spare slots and the edit count.
            for (int i = 0; i < size->As<int>(); ++i) text += Outline(items.Array()->items[i]);
            return text + ")";
        }
        for (const StoredValue& member : record->members) text += Outline(member);
    }
    if (value.Array()) {
        for (const StoredValue& item : value.Array()->items) text += Outline(item);
    }
    if (value.Primitive()) text += std::to_string(value.Primitive()->bits);
    if (value.Text()) text += *value.Text();
    return text + ")";
}

// Compares in one direction: a fixture record that is missing or changed fails, while an extra
// record in the saved file goes unnoticed. It reads the file and not the live store, so the game
// must have been saved first.
template <class Store>
void ExpectFixtureRecordsIn() {
    const auto read = [](const std::filesystem::path& file) {
        return Nrbf::Read(SaveFile(file).Read()).As<typename Store::Dictionary>();
    };
    const auto saved = read(Store::InstancePath());
    for (const auto& [key, record] : read(Fixture("midgame") / Store::InstanceName)) {
        // These two records are left out of the comparison.
        if (key == PreslessData::PrimitiveWrapper::Key || key == "_puzzle_") continue;
        // Has to be a fatal check, because the next line dereferences the result.
        ASSERT_TRUE(saved.Find(key)) << key;
        EXPECT_EQ(Outline(*saved.Find(key)), Outline(record)) << key;
    }
}

TEST_F(EconomyDataTest, ASavedGameLoadsToItsValues) {
    StartFrom("midgame");
    const Piece& piece = *PieceManager::Instance()->Item("piece_05");
    // Two evolutions show in both numbers: the next one needs 5 * 2^2 = 20 pieces, and the damage
    // is 3^2 = 9.
    EXPECT_EQ(piece.StatusText(), "12/20");
    EXPECT_EQ(piece.DamageMultiplier()->Value(), 9);
    EXPECT_EQ(PieceManager::Instance()->CurrentDeal()->Items()[2]->Price(), 40);

    const PowerUpManager& powerUps = *PowerUpManager::Instance();
    // The tolerance allows for the time that passes while the game starts.
    EXPECT_NEAR(powerUps.X2GoldPowerUp().TimeRemaining(), 1800.5, 0.1);
    EXPECT_TRUE(powerUps.X2SpeedPowerUp().Activated());
    EXPECT_FALSE(powerUps.AutoMergePowerUp().Activated());

    EXPECT_EQ(Formular::Instance().DamageMultiplier()->Value(), 3.5);
    EXPECT_FALSE(ArtifactManager::Instance()->GoldMultiplierArtifact()->Unlocked());
    EXPECT_EQ(GameData::Instance().GetCardPurchaseTimes(7), 2);
    EXPECT_EQ(AchievementSystem::Instance().TotalStarPassed(), 6);
    EXPECT_EQ(AchievementSystem::Instance().BadgeCount(), 3);
}

TEST_F(EconomyDataTest, ASavedGameIsWrittenBackInTheSameShapes) {
    StartFrom("midgame");
    // One run has to write all three stores that are read below.
    GameSave::Run();
    ExpectFixtureRecordsIn<PreslessData>();
    ExpectFixtureRecordsIn<PersistentDataStorage>();
    ExpectFixtureRecordsIn<AchievementStorage>();
    EXPECT_EQ(FilesSetAside(), 0);
}

TEST_F(EconomyDataTest, ARecordOfTheWrongKindCostsOnlyItself) {
    StartFrom("midgame");
    PreslessData& store = PreslessData::Instance();
    // A well-formed record of another type: it can be read from the file, but does not fit the
    // keys it is put under.
    const StoredValue foreign = store["artifacts"];
    for (const char* const key : {"piece_02", "chest_stone", "chest_deal", "powerup_x2_gold", "artifact_damage"}) {
        store.Set(key, foreign);
    }
    store.Save();

    StartAgain();
    // Five bad records still set only one file aside.
    EXPECT_EQ(FilesSetAside(), 1);
    // The damaged records fall back to a fresh state, while their neighbours, such as piece_03
    // with its 40 pieces, keep what was saved.
    EXPECT_EQ(PieceManager::Instance()->Item("piece_02")->CurrentPieces(), 0);
    EXPECT_EQ(PieceManager::Instance()->Item("piece_03")->CurrentPieces(), 40);
    EXPECT_EQ(ChestManager::Instance()->CurrentDeal()->Items().size(), 3u);
    EXPECT_FALSE(PowerUpManager::Instance()->X2GoldPowerUp().Activated());
    EXPECT_TRUE(PowerUpManager::Instance()->X2SpeedPowerUp().Activated());
    EXPECT_FALSE(ArtifactManager::Instance()->DamageMultiplierArtifact()->Unlocked());
    EXPECT_TRUE(ArtifactManager::Instance()->CriticalChanceArtifact()->Activated());
}

// Expects the resource to throw a FatalError that mentions the field once one text in its file is
// replaced. The replacement has to leave valid JSON, as parsing happens outside the checked call.
template <class Resource>
void ExpectRefusal(std::string_view from, std::string_view to, const char* field) {
    std::stringstream text;
    // concat adds the extension without a path separator.
    text << std::ifstream((Assets::Root() / Resource::PATH).concat(".json")).rdbuf();
    const DataValue broken = DataValue::FromText(Wording::Replace(text.str(), from, to), "broken.json");
    // The braces matter: with parentheses the statement would declare a variable called broken
    // instead of building the resource from it.
    EXPECT_THAT([&] { Resource{broken}; }, testing::ThrowsMessage<FatalError>(testing::HasSubstr(field)));
}

TEST_F(EconomyDataTest, BrokenTuningIsRefusedByItsField) {
    // The comma in the pattern keeps it from matching the start of a longer number such as 70.
    ExpectRefusal<PieceResource>(R"("cardLevel": 7,)", R"("cardLevel": 8,)", "pieces[6].cardLevel");
    // Of two equal ids the later one is reported, hence index 1.
    ExpectRefusal<PieceResource>(R"("piece_02")", R"("piece_01")", "pieces[1].id");
    ExpectRefusal<ChestResource>(R"("minPieceTypes": 2)", R"("minPieceTypes": 0)", "minPieceTypes");
    ExpectRefusal<ChestResource>("items/chest_gold", "items/none", "chests[2].icon");
    ExpectRefusal<PowerUpResource>(R"("maxDuration": 900)", R"("maxDuration": 0)", "maxDuration");
    // The kind appears twice after this change, but the complaint is about the one that went
    // missing.
    ExpectRefusal<PowerUpResource>(R"("AutoMerge")", R"("X2Gold")", "lacks the kind AutoMerge");
    ExpectRefusal<ArtifactResource>(R"("GoldMultiplier")", R"("Luck")", "artifacts[2].kind");
    ExpectRefusal<AchievementResources>(R"("target": 55)", R"("target": 25)", "stars[2].target");
}

TEST_F(EconomyDataTest, TheTuningNamesRealFiguresAndTexts) {
    // Gathered first and checked at the end, so one loop for figures and one for texts serve all
    // four sources.
    std::vector<std::string> figures;
    std::vector<KeySelector> keys;
    for (const auto& chest : Assets::Load<ChestResource>(ChestResource::PATH).chests) {
        figures.push_back(chest->figure);
        keys.push_back(chest->nameKey);
    }
    for (const TimedPowerUp* const powerUp : PowerUpManager::Instance()->PowerUps()) {
        figures.push_back(powerUp->figure);
        keys.insert(keys.end(), {powerUp->nameKey, powerUp->descriptionKey});
    }
    for (const AbstractArtifact* const artifact : ArtifactManager::Instance()->Artifacts()) {
        figures.insert(figures.end(), {artifact->effect, artifact->effectBlend});
        keys.insert(keys.end(), {artifact->nameKey, artifact->descriptionKey, artifact->benefitStringKey});
    }
    for (const auto& achievement : AchievementResources::Instance().achievements) {
        keys.push_back(achievement->descriptionKey);
    }

    for (const std::string& figure : figures) EXPECT_NO_THROW(Figure::Named(figure)) << figure;
    // A key without an entry gives this placeholder text instead of throwing, so it has to be
    // compared.
    for (const KeySelector& key : keys) EXPECT_NE(key.Text(), "(Not localized)") << key.key;
}

}  // namespace
