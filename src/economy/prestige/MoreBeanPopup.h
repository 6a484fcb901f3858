#pragma once

#include "presentation/frames/MonoFrame.h"

class Text;

// The last step before a prestige, which offers a share of extra relics for a video.
class MoreBeanPopup : public MonoFrame {
public:
    Ref<Text> percentValue;
    Ref<Text> description;

    void Show(const std::any& data, bool animated) override;
    void Close() { Dismiss(true); }
    void Prestige();
    void WatchVideo();
};
