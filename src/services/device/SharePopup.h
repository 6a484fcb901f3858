#pragma once

#include "presentation/frames/MonoFrame.h"

class Image;
class Text;

// Shows off the best cannon the player has ever had, and offers to share a picture of it.
class SharePopup : public MonoFrame {
public:
    Ref<Image> cannonIcon;
    Ref<Text> description;

    void Show(const std::any& data, bool animated) override;
    void Share();

    // The reward for a share that the device reports as completed: a gold box.
    static void OnShared();
};
