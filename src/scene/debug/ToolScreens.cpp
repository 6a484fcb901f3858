/*
 * Builds the larger tools behind the debug menu: a skeleton browser, a consent switch, a power-up
 * panel, a tappable area and a line of heroes. The first two are popups and return what the menu
 * needs to open them, the panel goes on a canvas, and the last two are objects in the world. Each
 * function wires its widgets or objects to a component and returns a reference, which the menu
 * keeps for its entries. Other managers and banners are looked up only when something is tapped.
 */
#include "scene/debug/ToolScreens.h"

#include "economy/powerups/PowerUpBtn.h"
#include "economy/powerups/PowerUpItem.h"
#include "economy/powerups/PowerUpManager.h"
#include "economy/powerups/PowerUpUIMgr.h"
#include "economy/powerups/SpeedUpCooldown.h"
#include "economy/powerups/TimedPowerUp.h"
#include "game/battle/Bullet.h"
#include "game/battle/Hero.h"
#include "game/battle/HeroManager.h"
#include "game/board/TapTap.h"
#include "platform/input/BoxCollider.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Dropdown.h"
#include "presentation/hud/BottomBanner.h"
#include "scene/debug/DebugParts.h"
#include "services/consent/PolicySimulator.h"
#include "services/debug/HeroLine.h"
#include "services/debug/TestSkeletonMonster.h"

namespace {

Dropdown& AddAnimationList(const Container& row) {
    const auto box = row.Picture("ui/text_field").Sized(320, 72).Solid();
    auto& list = box.Add<Dropdown>();
    list.name = "TestSkeletonMonster.ChangeAnimation";
    list.caption = box.Value(Ink::Dark(28).Left()).Fill(20, 8, 64, 8);
    list.listSprite = &Sprite::Named("ui/text_field");
    list.rowSprite = &Sprite::Named("ui/row");
    box.Icon("icons/arrow_down", 40).At(Anchor::Right, -38, 0);
    return list;
}

void OfferPowerUp(const PowerUpItem& item, const std::string& id) {
    for (TimedPowerUp* const powerUp : PowerUpManager::Instance()->PowerUps()) {
        // Shows the offer for the power-up with this id. If none matches, nothing happens, so an
        // id that is misspelt in the panel's list gives a button that only closes the panel.
        if (powerUp->id == id) item.ShowPopup(*powerUp);
    }
}

// Not called directly: BuildHero hands it over as the recipe for bullets, just as BuildHeroLine
// hands over BuildHero for heroes.
void BuildBullet(Object& object) {
    object.Add<SkeletalAnimation>().SetSortingLayer("Effects");
    object.Add<Bullet>();
}

void BuildHero(Object& object) {
    object.Add<SkeletalAnimation>().SetSorting("Default", 1);
    object.Add<Hero>().bulletItemTemplate = {"Bullet", &BuildBullet};
}

}  // namespace

MonoFrame& BuildSkeletonBrowser() {
    const PopupBuilder<MonoFrame> popup(AddPopupRoot("Skeleton browser"));
    popup.Width(Panel::WIDE);
    popup.Title()->SetText("Skeletons");

    // The well is 560 high, so a figure placed 180 below its centre stands 100 above its lower
    // edge.
    const auto figure = popup.Picture("ui/well").Sized(popup.InnerWidth(), 560).Group("Figure").At(0, -180);
    figure.Add<SkeletalAnimation>();
    auto& browser = figure.Add<TestSkeletonMonster>();

    const auto arrows = popup.Buttons(84);
    // Both arrows report under the same name and differ only in the argument, 0 for left and 1 for
    // right.
    arrows.IconButton(Tone::Navigate, "icons/arrow_left")->Calls("TestSkeletonMonster.ClickArrow", [&browser] {
        browser.ClickArrow(0);
    });
    browser.textNameMonster = arrows.Value(Ink::Dark(30)).Sized(400, 60);
    arrows.IconButton(Tone::Navigate, "icons/arrow_right")->Calls("TestSkeletonMonster.ClickArrow", [&browser] {
        browser.ClickArrow(1);
    });

    const auto choices = popup.Buttons(72);
    browser.dropdownSelectAnimation = AddAnimationList(choices);
    browser.dropdownSelectAnimation->onValueChanged += {&browser, &TestSkeletonMonster::ChangeAnimation};
    choices.Value(Ink::Dark(30).Right(), "Loop").Sized(110, 60);
    browser.toggleIsLoop = choices.Switch();
    browser.toggleIsLoop->name = "TestSkeletonMonster.ChangeLoopAnimation";
    // Set before the handler is attached, so that the initial state does not call
    // ChangeLoopAnimation while the browser is still being built.
    browser.toggleIsLoop->SetOn(true);
    browser.toggleIsLoop->onValueChanged += {&browser, &TestSkeletonMonster::ChangeLoopAnimation};
    return popup.frame;
}

PolicySimulator& BuildPolicySimulator() {
    const PopupBuilder<MonoFrame> popup(AddPopupRoot("Consent factor"));
    // Added to the popup's own object, next to its MonoFrame. The debug menu relies on this to get
    // from the simulator to the frame it opens.
    auto& simulator = popup.screen.Add<PolicySimulator>();
    popup.Title()->SetText("Consent Factor");
    simulator.policyOnOff = popup.Paragraph();
    simulator.adsAvailable = popup.Area(48).Value(Ink::Dark(32));
    // The button first changes the policy. OnPolicyChanged is attached second, so that the texts
    // are refreshed with the new state.
    AddToolButton(popup, Tone::Confirm, "Switch").Calls(&PolicySimulator::ChangePolicy, "ChangePolicy")->onClick +=
        {&simulator, &PolicySimulator::OnPolicyChanged};
    return simulator;
}

PowerUpBtn& BuildPowerUpPanel(const Container& canvas) {
    const auto holder = canvas.Group("Power-ups").Fill();
    auto& button = holder.Add<PowerUpBtn>();
    auto& item = holder.Add<PowerUpItem>();

    const Panel panel(holder);
    // Only the inside of the panel is hidden. The holder with the two components stays active, so
    // PowerUpBtn can still be called to show it.
    button.powerUpPanel = AsWidget(panel.Inside()).Hidden();
    panel.Title()->SetText("Power-Ups");
    panel.CloseButton().Calls(&PowerUpBtn::Close, "Close");
    const auto row = panel.Row(8).Sized(0, 84);
    for (const char* const kind : {"card_duration", "auto_merge", "x2_gold", "damage", "gold_monster", "random_card"}) {
        // The id serves twice: "x2_gold" becomes "powerup_x2_gold", which picks the icon
        // "icons/powerup_x2_gold" and is later compared with the id of a TimedPowerUp.
        const std::string id = std::string("powerup_") + kind;
        // The id is captured by value because it ends with this pass of the loop. The panel closes
        // first, so that it does not stand in the way of the offer.
        row.IconButton(Tone::Navigate, "icons/" + id)->Calls("PowerUpItem.ShowPopup", [&button, &item, id] {
            button.Close();
            OfferPowerUp(item, id);
        });
    }
    AddToolButton(panel, Tone::Confirm, "Start them all", 400)->Calls("PowerUpUIMgr.ActiveAllPowerUp", [&button] {
        button.Close();
        PowerUpUIMgr::instance->ActiveAllPowerUp();
    });
    return button;
}

SpeedUpCooldown& BuildSpeedUpArea(Object& world) {
    Object& object = world.AddChild("Speed-up area");
    // Stays inactive until the debug menu enables it.
    object.SetActive(false);
    object.SetLocalPosition({-3, 2.2f, 0});
    object.Add<SpriteRenderer>("icons/powerup_card_duration").SetSortingLayer("Effects");
    object.Add<BoxCollider>(float2(1.2f));
    auto& area = object.Add<SpeedUpCooldown>();
    // A tap here counts as a tap on the bottom banner's TapTap. The banner is looked up at the
    // tap, so it need not exist yet.
    area.onClick += [] { BottomBanner::instance->taptap->OnClick(); };
    return area;
}

HeroLine& BuildHeroLine(Object& world) {
    Object& object = world.AddChild("Heroes");
    object.SetLocalPosition({0, 0.3f, 0});
    auto& manager = object.Add<HeroManager>();
    manager.heroItemTemplate = {"Hero", &BuildHero};
    for (const float x : {-3.0f, -1.8f, 1.8f, 3.0f}) {
        Object& slot = object.AddChild("Slot");
        slot.SetLocalPosition({x, 0, 0});
        // Slots on the right are mirrored: -1.8 gives a scale of 1 and 1.8 gives -1, so the two
        // halves of the line face opposite ways.
        slot.SetLocalScale({x < 0 ? 1 : -1, 1, 1});
        manager.heroSlots.emplace_back(slot);
    }
    // Added last, when the HeroManager on the same object already has its template and its four
    // slots.
    return object.Add<HeroLine>();
}
