#pragma once

#include "platform/objects/Component.h"

class Image;
class Text;

// The full-screen placeholder ad. It follows PlaceholderAds, and takes all input while it shows.
class AdScreen : public Component {
public:
    Ref<Object> screen;
    Ref<Text> status;
    Ref<Image> progress;

private:
    void Awake() override;
    void Update() override;
    void Follow();
    void ShowCountdown();

    int shownSeconds = -1;
};
