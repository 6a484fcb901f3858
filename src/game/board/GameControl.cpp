/*
 * Keeps one flag, _controllable, and turns it into switched components, draggable cards or an
 * answer to presses, depending on the style read afresh from GameConfig. Auto-merge and style
 * changes arrive as events between OnEnable and OnDisable; the first sets the flag, the second
 * reapplies it. Cards present at a switch are handled in bulk, and a card that starts later comes
 * through SetupControlTo.
 */
#include "game/board/GameControl.h"

#include "foundation/events/EventDispatcher.h"
#include "game/board/BoardView.h"
#include "game/board/CardView.h"
#include "game/board/CardViewDrag.h"
#include "game/board/DragShadowCard.h"
#include "game/board/Game.h"
#include "game/board/SwipeControl.h"
#include "game/board/TapTap.h"
#include "game/startup/GameConfig.h"
#include "presentation/hud/InputUtils.h"

namespace {

constexpr int STYLES = 3;

GameControlStyle Style() {
    return GameConfig::Instance().controlStyle;
}

void SetDraggable(CardView& view, bool draggable) {
    // The drag component's presence is the state itself, so repeated calls change nothing. A drag
    // under way is cancelled before its component goes.
    CardViewDrag* const drag = view.Owner().Get<CardViewDrag>();
    if (draggable && !drag) {
        view.Owner().Add<CardViewDrag>(view);
    } else if (!draggable && drag) {
        drag->Cancel();
        drag->Remove();
    }
}

void SetAllDraggable(bool draggable) {
    for (CardView* const view : BoardView::instance->GetAllCard()) SetDraggable(*view, draggable);
}

}  // namespace

void GameControl::SetControlable(bool value) {
    _controllable = value;
    OnSwitchControllable(value);
}

void GameControl::OnSwitchControllable(bool on) {
    switch (Style()) {
        case GameControlStyle::DragDrop: SetAllDraggable(on); break;
        case GameControlStyle::Swipe: swipeControl->Owner().SetActive(on); break;
        case GameControlStyle::DragShadow:
            if (!on) shadownCard->SetActive(false);  // only a press shows it
            break;
    }
}

void GameControl::DisableAllControl() {
    shadownCard->SetActive(false);
    SetAllDraggable(false);
    swipeControl->Owner().SetActive(false);
}

void GameControl::UpdateControlMode() {
    // The former style is no longer known here, so all three are cleared before the present one is
    // enabled. This leaves _controllable as it was.
    DisableAllControl();
    if (_controllable) EnableControl();
}

void GameControl::SwitchControlStyle() {
    // The remainder wraps the last style to the first: 2 + 1 = 3, and 3 % 3 = 0. Being static,
    // this reaches the component through the event.
    GameConfig::Instance().controlStyle = GameControlStyle((int(Style()) + 1) % STYLES);
    EventDispatcher::Instance().Dispatch(EventName::SWITCH_CONTROL_STYLE);
}

void GameControl::SetupControlTo(CardView& view) const {
    if (_controllable && Style() == GameControlStyle::DragDrop) SetDraggable(view, true);
}

void GameControl::OnMouseDownCardView(CardView& view) {
    if (_controllable && Style() == GameControlStyle::DragShadow && view.IsRevealed()) SetTargetShadownCard(view);
}

void GameControl::OnMouseUpCardView(CardView& view) const {
    // Revealing depends on neither the style nor _controllable, just on auto-merge being off.
    if (!Game::instance->DoingAutoMerge()) view.RevealCard();
}

void GameControl::SetTargetShadownCard(CardView& view) {
    shadownCard->SetActive(true);
    shadownCard->SetTarget(view);
    shadownCard->OnMouseClick();
}

void GameControl::OnEnable() {
    EventDispatcher& events = EventDispatcher::Instance();
    events.AddListener(EventName::DOING_AUTO_MERGE, {this, &GameControl::OnSwitchMergeMode});
    events.AddListener(EventName::SWITCH_CONTROL_STYLE, {this, &GameControl::OnSwitchControllStyle});
    UpdateControlMode();
}

void GameControl::Update() {
    // Judged by where the touch begins, so a swipe or drag that starts on the board counts as one
    // tap.
    if (!InputUtils::PointerOverNothing(TouchPhase::Began)) return;
    if (BoardView::instance->GetRect().Contains(CardView::MousePosition())) TapTap::instance->OnClick();
}

void GameControl::OnDisable() {
    EventDispatcher& events = EventDispatcher::Instance();
    events.RemoveListener(EventName::DOING_AUTO_MERGE, {this, &GameControl::OnSwitchMergeMode});
    events.RemoveListener(EventName::SWITCH_CONTROL_STYLE, {this, &GameControl::OnSwitchControllStyle});
}
