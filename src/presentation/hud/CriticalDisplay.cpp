#include "presentation/hud/CriticalDisplay.h"

#include "foundation/events/EventDispatcher.h"
#include "foundation/events/EventName.h"
#include "game/battle/Formular.h"
#include "platform/ui/Text.h"

namespace {

// Chances are summed from single-precision steps, whose error must not be rounded up to a whole per cent.
constexpr double ROUNDING_ERROR = 1e-4;

}  // namespace

void CriticalDisplay::OnCriticalChanged(IParameter& value) {
    const double percent = std::max(0.0, value.Value().Value() * 100 - ROUNDING_ERROR);
    criticalText->SetText(SecuredDouble(percent).Ceiling().FormattedString() + "%");
}

void CriticalDisplay::OnEnable() {
    EventDispatcher::Instance().AddListener(EventName::CRITICAL_CHANGE, {this, &CriticalDisplay::Refresh});
}

void CriticalDisplay::OnDisable() {
    EventDispatcher::Instance().RemoveListener(EventName::CRITICAL_CHANGE, {this, &CriticalDisplay::Refresh});
}

void CriticalDisplay::Refresh() {
    OnCriticalChanged(*Formular::Instance().CriticalChance());
}
