#include "game/board/NewTurretPopup.h"

#include <cmath>

#include "foundation/events/EventDispatcher.h"
#include "game/battle/CannonFireAnim.h"
#include "game/battle/DamageCalculator.h"
#include "game/board/BoardView.h"
#include "game/board/CardResource.h"
#include "game/board/CardView.h"
#include "game/board/Game.h"
#include "game/board/NewTurret.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Control.h"
#include "platform/ui/Image.h"
#include "presentation/camera/CameraExchange.h"

void NewTurretPopup::Show(const std::any& data, bool animated) {
    // A second call while the popup is open is dropped, leaving the present cannon and its delay
    // untouched.
    if (Owner().ActiveSelf()) return;
    MonoFrame::Show(data, animated);
    // The cast throws std::bad_any_cast if data holds any other type.
    Setup(std::any_cast<const NewTurretData&>(data));
    newTurret->RunMergeEffect();
    SetCanClose(false);
    StartRoutine(DelayClose());
}

// Being covered has ended the delay's routine.
void NewTurretPopup::Resume(bool animated) {
    MonoFrame::Resume(animated);
    SetCanClose(true);
}

// The earned cell opens however the popup goes, also when another one takes its place.
void NewTurretPopup::Dismiss(bool animated) {
    MonoFrame::Dismiss(animated);
    StandInForCannon(false);
    newTurret->SetNoneAnimation();
    // The event follows the expansion, so its listeners run after the board has been told to grow.
    BoardView::instance->ShownBoard().DoExpand();
    EventDispatcher::Instance().Dispatch(EventName::HAVE_NEW_CARD);
    newTurret->SetActive(false);
}

void NewTurretPopup::Close() {
    if (canClose) OnCloseButtonClicked();
}

void NewTurretPopup::OnEnable() {
    EventDispatcher& events = EventDispatcher::Instance();
    events.AddListener(EventName::ZOOMING_CAMERA, {this, &NewTurretPopup::UpdatePosition});
    events.AddListener(EventName::COMPLETED_ZOOM_CAMERA, {this, &NewTurretPopup::UpdatePosition});
    events.AddListener(EventName::RUN_TURRET_ANIM, {this, &NewTurretPopup::RunTurretAnim});
    UpdatePosition();  // a zoom may have gone on while it was covered
}

void NewTurretPopup::OnDisable() {
    EventDispatcher& events = EventDispatcher::Instance();
    events.RemoveListener(EventName::ZOOMING_CAMERA, {this, &NewTurretPopup::UpdatePosition});
    events.RemoveListener(EventName::COMPLETED_ZOOM_CAMERA, {this, &NewTurretPopup::UpdatePosition});
    events.RemoveListener(EventName::RUN_TURRET_ANIM, {this, &NewTurretPopup::RunTurretAnim});
}

void NewTurretPopup::Setup(const NewTurretData& data) {
    turretData = data;
    newTurret->SetActive(true);
    newTurret->ActiveFireAnim(false);

    const SecuredDouble damage = std::ceil(DamageCalculator::Instance()->GetAttackDamage(data.level));
    // The skeleton is dereferenced here, so turretSkeleton must be set although it defaults to
    // null.
    newTurret->SetupData(*data.turretSkeleton, data.name, damage);
    newTurret->SetTurretColor(data.level);
    portrait->sprite = CardResource::Instance().GetCardData(data.level)->italicCannonSprite;

    UpdatePosition();
    // The merge effect is placed once, whereas the cannon is placed again on each zoom event.
    newTurret->SetMergeEffectPos(CameraExchange::Instance()->MainToUI(data.mergeEffectPos));
    newTurret->ScaleMergeEffect(ShowcaseScale(data.gameMergeEffectScale));
    StandInForCannon(true);
}

void NewTurretPopup::UpdatePosition() {
    newTurret->SetPosition(CameraExchange::Instance()->MainToUI(turretData.position));
    newTurret->ScaleTurret(ShowcaseScale(turretData.gameTurretScale));
}

// The scale at which a figure on the canvas looks as large as it does on the board.
float3 NewTurretPopup::ShowcaseScale(float3 gameScale) const {
    const float canvasUnit = Owner().GetInParents<Canvas>()->Owner().WorldScale().x;
    const float boardPixel = 1 / (PIXELS_PER_UNIT * CameraExchange::Instance()->GetPercentCamera());
    // The ratio turns board size into canvas size. If a unit had 100 pixels, the camera percentage
    // were 1 and the canvas scale 0.02, the factor would be 0.01 / 0.02 = 0.5; a percentage of 2
    // would halve it to 0.25. Just the canvas's x scale is read, so its scaling has to be uniform.
    return gameScale * (boardPixel / canvasUnit);
}

void NewTurretPopup::StandInForCannon(bool standIn) const {
    CardView* const view = turretData.cardView;
    if (!view) return;  // one swipe can merge the new cannon again
    view->ShowDamage(!standIn);
    view->cannonAnim->SetIsNewCannon(standIn);
}

void NewTurretPopup::RunTurretAnim(bool isSpecial) {
    newTurret->RunTurretAnim(isSpecial);
}

void NewTurretPopup::SetCanClose(bool value) {
    canClose = closeButton->interactable = value;
}

Routine NewTurretPopup::DelayClose() {
    // Auto-merge is asked about twice. If it is on at the start there is no wait, and if it comes
    // on during the wait the popup still closes itself.
    if (!Game::instance->DoingAutoMerge()) co_await WaitSeconds(delayTime);
    // This has to precede Close, which does nothing while canClose is false.
    SetCanClose(true);
    if (Game::instance->DoingAutoMerge()) Close();
}
