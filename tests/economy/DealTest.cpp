/*
 * Drives the piece and chest deals through a simulated server clock and checks what is offered,
 * for how long and at what price. ClockReads plays the answer of the time service and Wait moves
 * the engine's time on, after which the managers renew whatever has run out. Tests that need saved
 * state begin from the midgame files, whose two deals share one stamp, and restart the game to
 * have records read from disk again.
 */
#include <set>

#include "economy/EconomyTest.h"
#include "foundation/storage/Settings.h"
#include "foundation/util/TimeController.h"

namespace {

using testing::ElementsAre;

constexpr double SAVED_STAMP = 63926000000.5;  // of both deals in the midgame files

class DealTest : public EconomyTest {
protected:
    static PieceManager& Pieces() { return *PieceManager::Instance(); }
    static ChestManager& Chests() { return *ChestManager::Instance(); }

    // The end of an attempt to get the server's time.
    static void ClockReads(double serverSeconds, bool synced = true) {
        // The server time is paired with the local time of this moment, so later waits count from
        // here. Stamp and state are both set before Changed is raised, because listeners read them
        // during the call.
        auto& clock = Kestrom::TimeController::Instance();
        Kestrom::TimeStamp stamp;
        stamp.SyncedLocalSeconds = clock.CurrentLocalSeconds();
        stamp.SyncedServerSeconds = serverSeconds;
        clock.SetTimeStamp(stamp);
        using State = Kestrom::TimeController::State;
        clock.SetCurrentState(synced ? State::Synced : State::NotSynced);
        clock.Changed(clock);
    }

    // Passing time alone renews nothing; the frame afterwards gives the managers the chance to
    // notice it.
    void Wait(double seconds) {
        engine->PassTime(seconds);
        RunFrames(1);
    }

    // Being a set, it has three entries only if the three offers have different levels.
    static std::set<int> OfferedLevels() {
        std::set<int> levels;
        for (const auto& offer : Pieces().CurrentDeal()->Items()) levels.insert(offer->GetPiece().cardLevel);
        return levels;
    }
};

TEST_F(DealTest, EvolutionTriplesTheDamageTenTimes) {
    Piece& piece = *Pieces().GetPiece(3);
    int evolutions = 0;
    piece.OnEvolved += [&](Piece&) { ++evolutions; };
    piece.CollectPieces(4);
    EXPECT_FALSE(piece.EvolveAvailable());
    EXPECT_EQ(piece.StatusText(), "4/5");
    EXPECT_EQ(piece.EvolvePrice(), 60);

    // The total is now 5122. Nine evolutions take 5 + 10 + ... + 1280 = 2555 and leave 2567, shown
    // as 2.57K, against 2560 for the tenth. The price has risen by 10 each time, from 60 to 150.
    piece.CollectPieces(5115 + 3);
    for (int i = 0; i < 9; ++i) piece.Evolve();
    EXPECT_EQ(piece.StatusText(), "2.57K/2.56K");
    EXPECT_EQ(piece.EvolvePrice(), 150);
    EXPECT_EQ(piece.NextBonusDamage(), 59049);

    // The tenth evolution is the last: it leaves 2567 - 2560 = 7 pieces and a multiplier of 3^10 =
    // 59049.
    piece.Evolve();
    EXPECT_EQ(evolutions, 10);
    EXPECT_EQ(piece.DamageMultiplier()->Value(), 59049);
    // A negative amount changes nothing, and spending more than is there stops at zero.
    piece.SpendPieces(-2);
    EXPECT_EQ(piece.StatusText(), "7");
    piece.SpendPieces(8);
    EXPECT_EQ(piece.CurrentPieces(), 0);
    piece.CollectPieces(100000);
    EXPECT_FALSE(piece.EvolveAvailable());
}

TEST_F(DealTest, DealsOpenAboveLevelFiveAndEachPieceDealDiffersFromTheLast) {
    ClockReads(SAVED_STAMP);
    PreslessData::Instance().SetMaxLevelUnlocked(5);
    RunFrames(1);
    EXPECT_FALSE(Pieces().CurrentDeal() || Chests().CurrentDeal());

    for (const int best : {6, 40}) {
        PreslessData::Instance().SetMaxLevelUnlocked(best);
        std::set<int> seen;
        std::set<int> last;
        // One second more than the hour makes a renewal due in each round. A hundred deals of
        // three give both ends of the level range ample chance to turn up.
        for (int hour = 0; hour < 100; ++hour) {
            Wait(3601);
            ASSERT_NE(OfferedLevels(), last);
            last = OfferedLevels();
            ASSERT_EQ(last.size(), 3u);
            seen.insert(last.begin(), last.end());
        }
        EXPECT_EQ(*seen.begin(), 2);
        // Offers reach up to the best level, but not beyond 32.
        EXPECT_EQ(*seen.rbegin(), std::min(best, 32));
    }
    EXPECT_TRUE(Chests().CurrentDeal());
    EXPECT_FALSE(log.Has("Error Error Error"));
}

TEST_F(DealTest, SavedDealsStandUntilTheServerSaysTheyAreOver) {
    StartFrom("midgame");
    Hear(EventName::CARD_SHOP_REFRESHED);
    Hear(EventName::TREASURE_SHOP_REFRESHED);
    // Kept in its own variable because the deal it belongs to is replaced further down.
    const auto offer = Pieces().CurrentDeal()->Items()[0];
    EXPECT_EQ(offer->Purchase(), 30);
    EXPECT_EQ(offer->Purchase(), 35);
    EXPECT_EQ(offer->GetPiece().CurrentPieces(), 9);

    // An unsynced clock may not end a deal, however much time it claims; both countdowns stay at
    // their full length.
    ClockReads(SAVED_STAMP + 1e6, false);
    Wait(1e6);
    EXPECT_EQ(Pieces().TimeToNextCardDeal(), 3600);
    EXPECT_EQ(Chests().TimeToNextTreasure(), 86400);

    // With a real server time the saved deal counts from its stamp: 3600 - 3000 leaves 600
    // seconds. The two purchases made before the answer still show in the price, 30 + 5 + 5.
    ClockReads(SAVED_STAMP + 3000);
    EXPECT_THAT(OfferedLevels(), ElementsAre(2, 4, 5));
    EXPECT_EQ(Pieces().CurrentDeal()->Items()[0]->Price(), 40);
    EXPECT_NEAR(Pieces().TimeToNextCardDeal(), 600, 0.01);

    Wait(601);
    EXPECT_THAT(heard, ElementsAre(EventName::CARD_SHOP_REFRESHED));
    for (const auto& fresh : Pieces().CurrentDeal()->Items()) EXPECT_EQ(fresh->Price(), 30);
    EXPECT_EQ(offer->Purchase(), 40) << "an open popup may still hold an offer of the old deal";
    EXPECT_EQ(Chests().Item("chest_stone")->PurchasedTimes(), 1);

    // The server clock now stands 3000 + 601 + 82800 = 86401 seconds after the stamp, just past
    // the chests' day. The hourly deal falls due in the same wait, so only the last event is
    // checked.
    Wait(86400 - 3600);
    EXPECT_EQ(heard.back(), EventName::TREASURE_SHOP_REFRESHED);
    EXPECT_EQ(Chests().Item("chest_stone")->PurchasedTimes(), 0);

    ClockReads(SAVED_STAMP - 5000);
    EXPECT_EQ(Pieces().TimeToNextCardDeal(), 3600) << "a clock that went back restarts the hour";
}

TEST_F(DealTest, ASaveBeforeTheClockAnswersGivesNoFreeRenewal) {
    StartFrom("midgame");
    // Saving before any server time is known must write the old stamps back; the countdowns below
    // would otherwise start afresh instead of having 100 seconds gone.
    Pieces().Save();
    Chests().Save();
    PreslessData::Instance().Save();

    StartAgain();
    ClockReads(SAVED_STAMP + 100);
    EXPECT_NEAR(Pieces().TimeToNextCardDeal(), 3500, 0.01);
    EXPECT_NEAR(Chests().TimeToNextTreasure(), 86300, 0.01);
}

TEST_F(DealTest, AFailedAttemptBringsAFirstPieceDealButNoChests) {
    PreslessData::Instance().SetMaxLevelUnlocked(6);
    ClockReads(SAVED_STAMP, false);
    EXPECT_TRUE(Pieces().CurrentDeal());
    EXPECT_FALSE(Chests().CurrentDeal());
    EXPECT_TRUE(log.Has("No valid server time"));
}

TEST_F(DealTest, UnusableSavedOffersAreReplaced) {
    using Items = std::vector<PieceManager::DealItemInfo>;
    const auto startWith = [&](Items items) {
        PreslessData& store = PreslessData::Instance();
        store.SetMaxLevelUnlocked(6);
        // Written to the store and read again by a restart, so the offers go through the same
        // loading as a real save.
        store.Set("piece_deal", StoredValue::From(PieceManager::PersistentData{{}, SAVED_STAMP, {{items}}}));
        store.Save();
        StartAgain();
        EXPECT_EQ(OfferedLevels().size(), 3u);
    };

    // One known piece is too few for a deal. The record itself is readable, so no file is set
    // aside.
    startWith({{"piece_02"}});
    EXPECT_TRUE(log.Has("Something wrong with your data"));
    EXPECT_EQ(FilesSetAside(), 0);

    // An unknown id among three offers is treated as damaged data: the deal is replaced and the
    // file is kept aside.
    startWith({{"piece_02"}, {"piece_99"}, {"piece_03"}});
    EXPECT_TRUE(log.Has("piece_99"));
    EXPECT_EQ(FilesSetAside(), 1);
}

TEST_F(DealTest, AChestPaysByProgressThreeTimes) {
    StartFrom("midgame");
    // The lap has to be connected before the purchase, since the chest pays its gold in units of
    // the current lap.
    const double goldUnit = FightAtStage(57);
    const double goldBefore = Kestrom::Settings::GetCoins();
    const ChestOffer& offer = *Chests().CurrentDeal()->Items()[1];

    EXPECT_EQ(offer.Purchase(Pieces().DrawPieces(3), 3), 380);
    EXPECT_EQ(Kestrom::Settings::GetCoins(), goldBefore + 250 * goldUnit);
    EXPECT_EQ(PreslessData::Instance().Relics(), 17 + 2 * 7) << "the best stage, 83, is worth 7";
    EXPECT_TRUE(offer.GetChest().PurchaseAvailable());
    // A purchase counts towards the limit even when no pieces were drawn for it.
    offer.Purchase({}, 3);
    EXPECT_FALSE(offer.GetChest().PurchaseAvailable());
}

TEST_F(DealTest, AChestSharesOutItsPieces) {
    const struct {
        int types;
        int drawn;
        // The number of types sets the shares, not the number of pieces drawn. With 3 types the
        // pieces get 3 + 3 + 4 = 10; with 4 types and two pieces drawn they get 2 and 4; in the
        // middle case the first takes all 10.
        std::vector<int> shares;
    } cases[] = {{3, 3, {3, 3, 4}}, {6, 3, {10, 0, 0}}, {4, 2, {2, 4}}};

    const ChestOffer offer(*Chests().Item("chest_wooden"), 0);
    int level = 1;
    for (const auto& [types, drawn, shares] : cases) {
        std::vector<Piece*> pieces;
        // The level runs on across the cases, from 2 to 9, so no piece brings a count from an
        // earlier case.
        for (int i = 0; i < drawn; ++i) pieces.push_back(Pieces().GetPiece(++level));
        offer.CollectPieces(pieces, types);
        for (int i = 0; i < drawn; ++i) EXPECT_EQ(pieces[i]->CurrentPieces(), shares[i]) << types << " types";
    }
}

}  // namespace
