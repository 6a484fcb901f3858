/*
 * Builds three popups that show cards or a new cannon, and hands each builder to AddPopup. A
 * builder adds widgets through its PopupBuilder and stores the parts that code fills later in
 * fields of the popup, reached with `popup->`; the widgets' conversions pick the component or the
 * object. Buttons are bound with Calls, which looks for the popup among the button's parents. The
 * two single-card popups share AddCardPicture, while the cannon popup stands straight on the
 * screen.
 */
#include "scene/popups/CardPopups.h"

#include "game/battle/CannonVisualAnim.h"
#include "game/board/CardInfoPopup.h"
#include "game/board/NewCardPopup.h"
#include "game/board/NewTurret.h"
#include "game/board/NewTurretPopup.h"
#include "platform/render/ParticleEmitter.h"
#include "scene/kit/PopIn.h"
#include "scene/kit/PopupBuilder.h"

namespace {

// Height above the turret's middle where the shot and both blasts are centred.
constexpr float MUZZLE_Y = 55;

// Wood, iron, gold, frost, fire and cosmic.
constexpr Color FAMILY_COLORS[] = {Color::Hex(0xf6c488), Color::Hex(0xd3daf0), Color::Hex(0xffcf3a),
                                   Color::Hex(0x9be2ff), Color::Hex(0xff7a6b), Color::Hex(0xd3b0ff)};

// The component goes on the skeleton's own object and is returned instead of the widget, so that
// the caller can store it directly.
SpineVisualAnim& AddEffect(const Container& parent, std::string_view figure, float x, float y) {
    return parent.Skeleton(figure).At(x, y).Add<SpineVisualAnim>();
}

NewTurret& BuildShowcase(const Container& screen) {
    const auto spot = screen.Group("Showcase");
    auto& showcase = spot.Add<NewTurret>();
    showcase.turretColors.assign(std::begin(FAMILY_COLORS), std::end(FAMILY_COLORS));
    showcase.newAnim = spot.Skeleton("showcase_new", "idle");

    // The fire and the blasts are children of the turret, so their offsets count from it; the
    // merge effect belongs to the whole showcase.
    const auto turret = spot.Skeleton("cannon:level_01");
    showcase.turret = turret.Add<CannonVisualAnim>();
    showcase.fireAnim = AddEffect(turret, "showcase_fire", 0, MUZZLE_Y);
    showcase.goBlast1 = AddEffect(turret, "showcase_blast", -24, MUZZLE_Y);
    showcase.goBlast2 = AddEffect(turret, "showcase_blast", 24, MUZZLE_Y);
    showcase.mergeEffect = AddEffect(spot, "merge_burst", 0, 0);
    return showcase;
}

// An emitter has one colour here, so there is one for each of the five: 5 * 16 = 80 pieces in a
// burst.
void AddConfetti(const Widget<>& source) {
    for (const Color& color : {Palette::GOLD, Palette::RED, Palette::BLUE, Palette::GREEN, Palette::RELIC}) {
        auto& confetti = source.Group("Confetti").Add<ParticleEmitter>();
        confetti.sprite = &Sprite::Named("effects/confetti");
        confetti.playOnEnable = true;
        confetti.startDelay = 0.15f;
        confetti.burst = 16;
        confetti.lifetime = 2.4f;
        confetti.speed = {300, 1100};
        confetti.spin = {-540, 540};
        confetti.scale = {0.7f, 1.3f};
        confetti.gravity = 620;
        confetti.drag = 2.2f;
        confetti.endScale = 0.4f;
        confetti.startColor = confetti.endColor = color;
    }
}

// The banner stands where the monster does and the button under the last row, so neither hides the showcase.
void BuildNewTurretPopup(PopupBuilder<NewTurretPopup> popup) {
    // With no panel, everything below is placed on `popup.screen`, and the shade does the dimming.
    popup.WithoutPanel();
    popup.screen.Shade(Palette::DIM.WithAlpha(0.45f));
    const auto halo = popup.screen.Group("Halo").At(Anchor::Top, 0, -250);
    halo.Skeleton("reward_rays", "idle").Scaled(1.35f);
    halo.Add<PopIn>();

    NewTurret& showcase = BuildShowcase(popup.screen);
    popup->newTurret = showcase;

    const auto banner = popup.screen.Group("Banner").At(Anchor::Top, 0, -250);
    AddConfetti(banner);
    const auto ribbon = banner.Picture("ui/ribbon").At(0, 172).Sized(480, 92);
    // The uneven margins leave 368 by 64 of the 480 by 92 ribbon and lift the title (24 - 4) / 2 =
    // 10 above its middle.
    ribbon.Label("NEW_CARD.TITLE", Ink::Light(46)).Fill(56, 4, 56, 24);
    ribbon.Add<PopIn>();

    popup->portrait = banner.Icon("", 250);
    popup->portrait->Owner().Add<PopIn>(0.1f);

    const auto caption = banner.Group("Caption").At(0, -176);
    caption.Add<PopIn>(0.3f);
    // The caption's texts belong to the NewTurret, not to the popup, although they stand in the
    // banner.
    showcase.name = caption.Value(Ink::Light(60)).At(0, 28).Sized(660, 72);
    showcase.damage = caption.Amount("icons/damage", Ink::Light(40)).At(0, -36);

    popup->closeButton = popup.screen.Button(Tone::Confirm, "BT.DEPLOY")
                             .At(Anchor::Bottom, 0, 172)
                             .Sized(340, 112)
                             .Calls(&NewTurretPopup::Close, "Close");
}

// Takes the panel to build on and the popup to fill separately; `frame` of either card popup can
// be passed as a CardPopup.
void AddCardPicture(const Panel& panel, CardPopup& popup) {
    const auto area = panel.Area(240);
    area.Picture("ui/tile_blue").Sized(240, 240);
    popup.cardImage = area.Icon("", 200);
    popup.cardName = panel.Paragraph({}, Ink::Dark(44));
}

void BuildNewCardPopup(PopupBuilder<NewCardPopup> popup) {
    popup.Title("NEW_CARD.TITLE");
    AddCardPicture(popup, popup.frame);
    // `{}` gives no language key: the text is reached through the field instead.
    popup->cardLevel = popup.Paragraph({}, Ink::Soft(32));
    popup->cardDamage = popup.Paragraph({}, Ink::Soft(32));
    popup.Button(Tone::Confirm, "BT.OK").Calls(&NewCardPopup::Close, "Close");
}

void BuildCardInfoPopup(PopupBuilder<CardInfoPopup> popup) {
    popup.Title("LABEL.INFO");
    AddCardPicture(popup, popup.frame);
    const auto buttons = popup.Buttons();
    // The upgrade depends on a video and is grey without one; collecting does not.
    buttons.VideoButton("BT.UPGRADE").Calls(&CardInfoPopup::Upgrade, "Upgrade");
    buttons.Button(Tone::Confirm, "BT.COLLECT").Calls(&CardInfoPopup::Collect, "Collect");
}

}  // namespace

void AddCardPopups(Object& hud) {
    AddPopup(hud, &BuildNewTurretPopup);
    AddPopup(hud, &BuildNewCardPopup);
    AddPopup(hud, &BuildCardInfoPopup);
}
