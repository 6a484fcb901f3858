/*
 * Points the shared popup at the x2 gold boost and gives its clock an hours part.
 */
#include "economy/powerups/PopupX2Gold.h"

#include "economy/powerups/PowerUpManager.h"
#include "foundation/util/TimeUtils.h"
#include "platform/serialization/Format.h"

ExtendablePowerUp& PopupX2Gold::PowerUp() const {
    return PowerUpManager::Instance()->X2GoldPowerUp();
}

std::string PopupX2Gold::ClockText(const ClockSpan& time) const {
    // One hour, 5 minutes and 9 seconds give "01 : 05 : 09".
    return Format("{0:00} : {1:00} : {2:00}", time.hours, time.minutes, time.seconds);
}

std::string PopupX2Gold::HoursText(double hours) const {
    // At most one decimal: 1.5 gives "1.5", and 2 gives "2".
    return ToText(hours, "#.#");
}
