#pragma once

#include "platform/render/Camera.h"
#include "presentation/camera/CameraExchange.h"
#include "presentation/camera/CameraSizeManager.h"

// Plain colour that carries the scenery on where a very long screen sees past it.
class Background : public Component {
public:
    Ref<Object> fillTop;
    Ref<Object> fillBottom;

    void ShowFillBottom() const { fillBottom->SetActive(true); }

private:
    void Awake() override {
        if (CameraExchange::Instance()->uiCamera->Aspect() < CameraSizeManager::NARROWEST_9X16)
            fillTop->SetActive(true);
    }
};
