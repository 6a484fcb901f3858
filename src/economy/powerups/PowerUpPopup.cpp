/*
 * Fills a popup with the price, the video length and the time left of the power-up that a subclass
 * names through PowerUp(). Show writes the texts that stay the same while the popup is open, and
 * UpdateUI then starts the routine that redraws the clock, the bar and the gems button. A payment
 * or a watched video changes the power-up first and calls UpdateUI afterwards, so the routine
 * starts again from the new state.
 */
#include "economy/powerups/PowerUpPopup.h"

#include <cmath>

#include "economy/powerups/ExtendablePowerUp.h"
#include "economy/shops/GemPrice.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/storage/PreslessData.h"
#include "foundation/util/TimeUtils.h"
#include "platform/serialization/Format.h"
#include "platform/ui/Control.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "presentation/localization/Localizer.h"
#include "services/ads/VideoOffer.h"

void PowerUpPopup::Show(const std::any& data, bool animated) {
    MonoFrame::Show(data, animated);
    gemsText->SetText(ToText(PowerUp().Price().Value()));
    const std::string length = VideoLengthText();
    onVideoMinutes->SetText(length);
    offVideoMinutes->SetText(length);
    UpdateUI();
}

void PowerUpPopup::Resume(bool animated) {
    MonoFrame::Resume(animated);
    UpdateUI();
}

void PowerUpPopup::UpdateUI() {
    // Two countdowns would write to the same texts, so the old one stops before another starts.
    IECoolDown.Stop();
    if (!IsRunning()) return;
    if (PowerUp().Activated()) {
        timeText->Owner().SetActive(true);
        timeSlider->SetActive(true);
    }
    // This runs for an idle power-up too: the loop is skipped and the routine just draws an empty
    // clock.
    IECoolDown = StartRoutine(CountDown(PowerUp()));
}

void PowerUpPopup::PayGems() {
    ExtendablePowerUp& powerUp = PowerUp();
    const int64_t price = powerUp.Price().Value();
    // Spending comes last, so gems are taken only when the clock has room and the price check has
    // passed.
    if (!powerUp.CanFillClock() || !GemPrice::Check(price) || !PreslessData::Instance().SpendGems(price)) return;
    if (!powerUp.Activated()) powerUp.Activate();
    powerUp.AddTime(powerUp.maxDuration);
    UpdateUI();
}

void PowerUpPopup::WatchVideo() {
    VideoOffer::Accept(PowerUp().VideoType(), {this, &PowerUpPopup::OnVideoWatched});
}

std::string PowerUpPopup::ClockText(const ClockSpan& time) const {
    return Format("{0:00} : {1:00}", time.minutes, time.seconds);
}

std::string PowerUpPopup::HoursText(double hours) const {
    return ToText(hours);
}

std::string PowerUpPopup::VideoLengthText() const {
    // Rounded to whole minutes first: 14400 seconds give 240 minutes and the hours text with 4,
    // while 1800 seconds give the minutes text with 30.
    const double minutes = std::nearbyint(PowerUp().Duration() / 60);
    if (minutes < 60) return Localizer::GetString("PW.MINS_TEXT_VIDEO_BTN", ToText(minutes));
    return Localizer::GetString("PW.HOURS_TEXT_VIDEO_BTN", HoursText(minutes / 60));
}

void PowerUpPopup::ShowTime(int seconds) const {
    timeText->SetText(ClockText(ClockSpan(seconds)));
}

void PowerUpPopup::ShowGemsButton(const ExtendablePowerUp& powerUp) const {
    gemsButton->interactable = powerUp.CanFillClock();
}

void PowerUpPopup::OnVideoWatched() {
    EventDispatcher::Instance().Dispatch(EventName::INCENTIVIZED_RESULT_COMPLETE);
    ExtendablePowerUp& powerUp = PowerUp();
    if (powerUp.Activated()) {
        powerUp.AddTime(powerUp.Duration());
    } else {
        // A start with no time left already sets one full duration, so adding another here would
        // grant the video twice.
        powerUp.Activate();
    }
    UpdateUI();
}

// Ends on the idle look, which is all that it shows of a power-up that does not run.
Routine PowerUpPopup::CountDown(Ref<ExtendablePowerUp> powerUp) {
    // Starting from -1 makes the first pass write the clock. After that the text changes only with
    // the whole second, while the bar moves every frame. The reference is tested again after each
    // wait, as the power-up may be gone by then.
    for (int shown = -1; powerUp && powerUp->Activated();) {
        const int seconds = int(powerUp->TimeRemaining());
        if (std::exchange(shown, seconds) != seconds) ShowTime(seconds);
        timeSliderChil->SetFillAmount(powerUp->TimeRemaining() / powerUp->maxDuration);
        ShowGemsButton(*powerUp);
        co_await NextFrame();
    }
    ShowTime(0);
    timeSliderChil->SetFillAmount(0);
    if (powerUp) ShowGemsButton(*powerUp);
}
