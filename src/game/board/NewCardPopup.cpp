/*
 * Fills in the card's level and attack damage after the base refresh, rounding the damage up, so
 * that 12.2 is shown as 13.
 */
#include "game/board/NewCardPopup.h"

#include <cmath>

#include "game/battle/DamageCalculator.h"
#include "game/board/Card.h"
#include "platform/ui/Text.h"
#include "presentation/localization/Localizer.h"

void NewCardPopup::Refresh() {
    CardPopup::Refresh();
    const SecuredDouble damage = std::ceil(DamageCalculator::Instance()->GetAttackDamage(card->Level()));
    cardLevel->SetText(Localizer::GetString("NEW_CARD.LEVEL", std::to_string(card->Level())));
    cardDamage->SetText(Localizer::GetString("NEW_CARD.DAMAGE", damage.FormattedString()));
}
