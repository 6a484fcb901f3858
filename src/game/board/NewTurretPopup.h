#pragma once

#include "game/board/NewTurretData.h"
#include "presentation/frames/MonoFrame.h"

class Control;
class Image;
class NewTurret;

// Celebrates a cannon of a level that this run has not seen before. It cannot be closed at once, so that a player in
// mid-tap does not miss it, and the board grows as it goes. Show takes a NewTurretData.
class NewTurretPopup : public MonoFrame {
public:
    Ref<NewTurret> newTurret;
    Ref<Image> portrait;
    Ref<Control> closeButton;
    float delayTime = 1;  // seconds before it may close

    void Show(const std::any& data, bool animated) override;
    void Resume(bool animated) override;
    void Dismiss(bool animated) override;
    void OnCloseByBackPhysics() override { Close(); }

    void Close();

private:
    void OnEnable() override;
    void OnDisable() override;

    void Setup(const NewTurretData& data);
    void UpdatePosition();
    float3 ShowcaseScale(float3 gameScale) const;
    void StandInForCannon(bool standIn) const;
    void RunTurretAnim(bool isSpecial);
    void SetCanClose(bool value);
    Routine DelayClose();

    NewTurretData turretData;
    bool canClose = false;
};
