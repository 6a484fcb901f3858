#pragma once

#include <string_view>
#include <vector>

#include "platform/objects/Component.h"

class PowerUpItemView;
class PowerUpToolTip;
class TimedPowerUp;

// The parent of the power-ups' icons. It moves them with the board's camera, and shows the tooltip of one of them until
// the player presses anywhere else. It wakes after the camera and the menu.
class PowerUpUIMgr : public Component {
public:
    static inline Ref<PowerUpUIMgr> instance;

    Ref<Object> toolTip;
    Ref<PowerUpToolTip> toolTipScript;

    void UpdateUI(const TimedPowerUp& powerUp) const;
    void ChangingPositionPowerUpItem(float time = 1.1f) const;
    void UpdateTargetPoint(int index) const;  // 0 for a 3:4 screen
    void ActiveAllPowerUp() const;

    bool IsShowToolTip() const { return isShowToolTip; }
    PowerUpItemView* CurrentToolTipPU() const { return currentToolTipPU.Get(); }

    // `pos` is a point of the board's camera.
    void ShowToolTip(float3 pos, std::string_view name, std::string_view description, PowerUpItemView& icon);
    void HideToolTip(const PowerUpItemView& icon);  // only if it is that icon's
    void HideToolTip();
    void ChangedToolTipPos() const;
    void UpdateZoom() const { ChangedToolTipPos(); }

private:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

    void PointToolTipAt(float3 pos) const;
    Routine CountDown(Ref<PowerUpItemView> icon);

    std::vector<Ref<PowerUpItemView>> powerUps;
    Ref<PowerUpItemView> currentToolTipPU;
    RoutineHandle IECoolDown;
    bool isShowToolTip = false;
};
