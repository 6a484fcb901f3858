#pragma once

#include <vector>

#include "platform/objects/Component.h"

// The camera frames of one screen shape, in the order of the zoom steps.
class StoreCameraRects : public Component {
public:
    std::vector<Ref<Object>> cameraRects;

    const std::vector<Ref<Object>>& GetCameraRects() const { return cameraRects; }
};

// Holds the camera frames of the three screen shapes. Asking for a set activates its object.
class CameraSizeManager : public Component {
public:
    // The aspects (width / height) that count as 9:16.
    static constexpr float NARROWEST_9X16 = 0.5125f;
    static constexpr float WIDEST_9X16 = 0.6125f;

    Ref<StoreCameraRects> store1x2orLonger;
    Ref<StoreCameraRects> store9x16;
    Ref<StoreCameraRects> store3x4or2x3;

    StoreCameraRects& StoreCamera1x2ab() const { return Activated(*store1x2orLonger); }
    StoreCameraRects& StoreCamera9x16() const { return Activated(*store9x16); }
    StoreCameraRects& StoreCamera3x4() const { return Activated(*store3x4or2x3); }

    StoreCameraRects& StoreFor(float aspect) const {
        if (aspect < NARROWEST_9X16) return StoreCamera1x2ab();
        return aspect < WIDEST_9X16 ? StoreCamera9x16() : StoreCamera3x4();
    }

private:
    static StoreCameraRects& Activated(StoreCameraRects& store) {
        store.Owner().SetActive(true);
        return store;
    }
};
