/*
 * Sets up two kinds of reward. Coins and pieces drop in the coins' own space, where BuildWalls
 * gives them something to bounce on, and are made from templates that CoinStore and CardEvolve
 * hold. Relics and gems fly across the overlay instead: BuildFlight makes a manager for each, with
 * a template for the flying icon and a counter that pops in as their target. The template builders
 * run once per object made, so whatever they need must outlive BuildRewards.
 */
#include "scene/hud/Rewards.h"

#include "economy/pieces/CardEvolve.h"
#include "economy/pieces/MonsterGiftDrop.h"
#include "economy/pieces/PieceDrop.h"
#include "foundation/events/EventListener.h"
#include "foundation/events/EventName.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/input/EdgeCollider.h"
#include "platform/render/SpriteRenderer.h"
#include "presentation/camera/CameraExchange.h"
#include "presentation/camera/EdgeCoint.h"
#include "presentation/camera/FVBackGround.h"
#include "presentation/effects/BeerViewManager.h"
#include "presentation/effects/CoinDrop.h"
#include "presentation/effects/CoinStore.h"
#include "presentation/effects/CoinTextStore.h"
#include "presentation/effects/CoinZoom.h"
#include "presentation/effects/GemViewManager.h"
#include "presentation/effects/ObjFly.h"
#include "presentation/effects/ObjStore.h"
#include "presentation/effects/TextFlyUp.h"
#include "scene/Stage.h"
#include "scene/hud/Counter.h"

namespace {

// A mask with a single bit set, at the number of the coins' layer: layer 3 would give 8. Coins and
// pieces both use it.
constexpr uint32_t WALLS = 1u << Stage::COINS;
constexpr float3 ARENA_FRONT{0, 0.6f, 0};  // in the board's world, just below the monster's feet

// Drops land in the arena, where they hide no card. The frame around it catches those that a zoom slips past the floor.
void BuildWalls(const Stage& stage) {
    constexpr float BOTTOM = -4.4f;
    constexpr float TOP = 12;
    Object& frame = stage.coins.AddChild("Frame");
    frame.SetLocalScale({0.92f, 1, 1});  // so that a coin at a side wall still shows whole
    // Five points make four sides, because the last repeats the first to close the box. The scale
    // above brings the side walls from 1 to 0.92 on either side of the middle.
    frame.Add<EdgeCollider>(std::vector<float2>{{-1, TOP}, {-1, BOTTOM}, {1, BOTTOM}, {1, TOP}, {-1, TOP}});
    frame.Add<EdgeCoint>().coinCamera = stage.coinCamera;

    const Ref<Object> floor = stage.coins.AddChild("Floor");
    floor->Add<EdgeCollider>(std::vector<float2>{{-20, 0}, {20, 0}});
    // Either event runs the same handler, which places the floor anew. ARENA_FRONT is a point in
    // the main camera's world, while the floor lives in the coins', so it has to be converted
    // again whenever the zoom changes.
    for (const std::string_view event : {EventName::ZOOMING_CAMERA, EventName::COMPLETED_ZOOM_CAMERA}) {
        auto& listener = floor->Add<EventListener>();
        listener.eventName = event;
        listener.handler = [floor] { floor->SetPosition(CameraExchange::Instance()->MainToCoin(ARENA_FRONT)); };
    }
}

void BuildCoinText(Object& object) {
    auto& flyUp = object.Add<TextFlyUp>();
    // Value fills its parent, so the object needs this size to give the text its room.
    flyUp.myText = AsWidget(object).Sized(200, 44).Value(Ink::Light(30).In(Palette::GOLD));
    flyUp.distance = 0.9f;
}

void BuildCoins(const Stage& stage) {
    // Made before the coins, because the coin template below captures it. The values are drawn on
    // the bars' canvas, not among the coins, which is why the store gets both cameras.
    const Ref<CoinTextStore> texts = stage.bars.Group("Coin values").Add<CoinTextStore>();
    texts->textTemplate = {"Coin value", &BuildCoinText};

    auto& store = stage.coins.AddChild("Coin store").Add<CoinStore>();
    store.worldCamera = stage.coinCamera;
    store.uiCamera = stage.uiCamera;
    store.originScaleCoin = {0.62f, 0.62f, 1};
    store.coinTemplate = {"Coin", [texts](Object& object) {
                              object.Add<SpriteRenderer>("icons/coin").SetSortingLayer("Effects");
                              auto& coin = object.Add<CoinDrop>();
                              coin.layerMask = WALLS;
                              coin.bouncing = 0.8f;
                              coin.timeAutoCollect = 2;
                              coin.collectDurationTime = 0.45f;
                              coin.coinTextStore = texts;
                              coin.deltaPositionText = {0, 0.3f, 0};
                          }};
}

void BuildPiece(Object& object) {
    auto& sprite = object.Add<SpriteRenderer>();
    auto& piece = object.Add<PieceDrop>();
    // The two components share one renderer: PieceDrop has it as its avatar, MonsterGiftDrop as
    // the sprite it moves. Once the drop is collected, its callback passes control to PieceDrop.
    piece.avatar = sprite;

    auto& drop = object.Add<MonsterGiftDrop>();
    drop.layerMask = WALLS;
    drop.timeAutoCollect = 3.5f;
    drop.collectDurationTime = 0.6f;
    drop.sprite = sprite;
    drop.collectedCallback += {&piece, &PieceDrop::OnCollected};
}

ObjStore& BuildPopInCounter(const Widget<>& place, std::string_view icon) {
    auto& store = place.Add<ObjStore>();
    store.canvasStore = place.Add<Canvas>();
    store.canvasStore->SetSorting("Overlay", 1);
    // Starts switched off, so that the counter is not drawn until it is needed.
    store.canvasStore->SetEnabled(false);

    // The width of 0 is only a start: FVBackGround gets the number's transform and a space of 110
    // to size the pill by.
    const Counter counter(place, icon, 0);
    counter.icon.Scaled(1.2f);
    store.textView = counter.number;
    store.targetAnchorePos = counter.icon;
    store.coinZoom = counter.icon.Add<CoinZoom>();
    store.fvBackground = counter.pill.Add<FVBackGround>();
    store.fvBackground->textTransform = counter.number;
    store.fvBackground->space = 110;

    // The clip scales the pill, and the number and icon inside it follow. The lambda keeps a Ref
    // of its own, because `counter` ends with this function while the objects stay.
    const Ref<Object> pill = counter.pill;
    store.animator = place.Add<ClipPlayer>("counter");
    store.animator->BindChannel("scale", [pill](float scale) { pill->SetLocalScale(scale); });
    store.animator->BindEvent("SetStatusShow", {&store, &ObjStore::SetStatusShow});
    store.animator->BindEvent("SetStatusHide", {&store, &ObjStore::SetStatusHide});
    return store;
}

void BuildFlyingIcon(Object& object) {
    object.SetSize({72, 72});
    // Lets touches through to what lies under the flying icon.
    object.Add<Image>().raycastTarget = false;
    object.Add<ObjFly>();
}

// Works for any manager that has these four fields. The icons sort at 2 and the counter at 1, so a
// reward flies in front of the counter it lands on.
template <class Manager>
void BuildFlight(const Stage& stage, std::string_view icon, float2 corner, float x) {
    const auto icons = stage.overlay.Group("Flying rewards");
    icons.Add<Canvas>().SetSorting("Overlay", 2);

    auto& manager = icons.Add<Manager>();
    manager.targetCamera = stage.uiCamera;
    manager.sprite = &Sprite::Named(icon);
    manager.flyObj = {"Flying icon", &BuildFlyingIcon};
    manager.storeSth = BuildPopInCounter(stage.overlay.Group("Reward counter").At(corner, x, -230), icon);
}

}  // namespace

void BuildRewards(const Stage& stage) {
    BuildWalls(stage);
    BuildCoins(stage);
    stage.coins.AddChild("Piece drops").Add<CardEvolve>().dropTemplate = {"Piece", &BuildPiece};
    BuildFlight<BeerViewManager>(stage, "icons/relic", Anchor::TopLeft, 160);
    BuildFlight<GemViewManager>(stage, "icons/gem", Anchor::TopRight, -140);
}
