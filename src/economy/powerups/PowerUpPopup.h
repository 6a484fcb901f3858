#pragma once

#include <string>

#include "presentation/frames/MonoFrame.h"

class Control;
class ExtendablePowerUp;
class Image;
class Text;
struct ClockSpan;

// Sells time of a power-up that has a HUD button, and counts down what is left of it. Gems fill the clock to its
// maximum, and a video adds one duration. A kind names its power-up and may word its times differently.
class PowerUpPopup : public MonoFrame {
public:
    Ref<Text> timeText;
    Ref<Object> timeSlider;
    Ref<Image> timeSliderChil;  // the bar's fill
    Ref<Text> gemsText;
    Ref<Control> gemsButton;   // off while the clock is full
    Ref<Text> onVideoMinutes;  // what a video grants, on each look of its button
    Ref<Text> offVideoMinutes;

    void Show(const std::any& data, bool animated) override;
    void Resume(bool animated) override;
    void UpdateUI();

    void Close() { Dismiss(false); }
    void PayGems();
    void WatchVideo();

private:
    virtual ExtendablePowerUp& PowerUp() const = 0;
    virtual std::string ClockText(const ClockSpan& time) const;
    virtual std::string HoursText(double hours) const;

    std::string VideoLengthText() const;
    void ShowTime(int seconds) const;
    void ShowGemsButton(const ExtendablePowerUp& powerUp) const;
    void OnVideoWatched();
    Routine CountDown(Ref<ExtendablePowerUp> powerUp);

    RoutineHandle IECoolDown;
};
