/*
 * Puts a single "HUD" object on the popup canvas, carrying the dimming image, the HUD1 and its
 * fade, and then hands that object to the builder of each group of popups. The order matters, as
 * the popups are added to an object that already has its HUD1.
 */
#include "scene/Popups.h"

#include "foundation/binding/AutoAssignFields.h"
#include "platform/animation/ClipPlayer.h"
#include "presentation/frames/HUD1.h"
#include "presentation/frames/HUDAnimation.h"
#include "presentation/frames/SuperImage.h"
#include "scene/Stage.h"
#include "scene/achievements/AchievementScreen.h"
#include "scene/boxes/GoldPopups.h"
#include "scene/boxes/VideoPopups.h"
#include "scene/popups/CardPopups.h"
#include "scene/popups/MessagePopups.h"
#include "scene/popups/QuitPopup.h"
#include "scene/powerups/PowerUpPopups.h"
#include "scene/prestige/PrestigePopups.h"
#include "scene/settings/SettingsPopups.h"
#include "scene/settings/SocialPopups.h"
#include "scene/settings/SupportPopups.h"
#include "scene/shops/CardShopScene.h"
#include "scene/shops/GemShopScene.h"

namespace {

void AddPopups(Object& hud) {
    // Messages and questions
    AddMessagePopups(hud);

    // New cards
    AddCardPopups(hud);

    // Shops
    AddCardShopPopups(hud);
    AddGemShopPopup(hud);

    // Boxes, offline gold and videos
    AddGoldPopups(hud);
    AddVideoPopups(hud);

    // Power-ups and achievements
    AddPowerUpPopups(hud);
    AddAchievementPopup(hud);

    // Prestige and quitting
    AddPrestigePopups(hud);
    AddQuitPopup(hud);

    // Settings and what opens from them
    AddSettingsPopups(hud);
    AddSupportPopups(hud);
    AddSocialPopups(hud);
}

// Ties the "popup" clip to a HUDAnimation: the clip's "scale" channel sets localScale on all axes
// at once, and its "OnEndAnim" event calls the method of that name. Both names must match those in
// the clip.
HUDAnimation& BuildFade(Object& object) {
    auto& player = object.Add<ClipPlayer>("popup");
    auto& fade = object.Add<HUDAnimation>();
    fade.anim = player;
    player.BindChannel("scale", {&fade, [&fade](float scale) { fade.localScale = float3(scale); }});
    player.BindEvent("OnEndAnim", {&fade, &HUDAnimation::OnEndAnim});
    return fade;
}

}  // namespace

void BuildPopups(const Stage& stage) {
    Object& object = stage.popups.Group("HUD").Fill();
    auto& dim = object.Add<SuperImage>();
    dim.color = Palette::DIM;
    // Starts disabled, so that building the stack does not darken the screen.
    dim.SetEnabled(false);

    // Added ahead of HUD1, so it wakes first; its reference can be filled only once HUD1 exists.
    auto& references = object.Add<AutoAssignFields>();
    auto& hud = object.Add<HUD1>();
    references.component = hud;
    hud.hudAnim = BuildFade(object);
    AddPopups(object);
}
