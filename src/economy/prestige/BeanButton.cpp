/*
 * Unlocks the relic button after a prestige or from a set level on, checking at the start and on
 * each merge event.
 */
#include "economy/prestige/BeanButton.h"

#include "foundation/events/EventDispatcher.h"
#include "foundation/storage/PreslessData.h"
#include "game/battle/Arena.h"
#include "game/battle/Level.h"
#include "game/startup/Constants.h"
#include "platform/ui/Control.h"

void BeanButton::Awake() {
    button = Owner().Get<Control>();
}

void BeanButton::OnEnable() {
    EventDispatcher::Instance().AddListener(EventName::MERGE_CARD, {this, &BeanButton::Check});
}

void BeanButton::OnDisable() {
    EventDispatcher::Instance().RemoveListener(EventName::MERGE_CARD, {this, &BeanButton::Check});
}

void BeanButton::Check() {
    // The unlock goes one way: once it is set, later merges stop here and a lower level can't lock
    // the button again.
    if (showing) return;
    showing = PreslessData::Instance().PrestigeCount() > 0 ||
              Arena::current->CurrentLevel()->Index() >= Constants::LevelShowBeanButton;
    button->interactable = showing;
    OnIconObj->SetActive(showing);
    OffIconObj->SetActive(!showing);
}
