#pragma once

#include "platform/objects/Color.h"
#include "platform/objects/Component.h"

class Image;
class Slider;

// A progress bar that changes colour when it is full.
class ProgressView : public Component {
public:
    Ref<Slider> slider;
    Ref<Image> fillImage;
    Color finishedColor;
    Color unfinishedColor;

    void SetProgress(float percent);
};
