#pragma once

#include "presentation/frames/MonoFrame.h"

// The notice that no video is ready. The video buttons show that themselves, so nothing opens it at present.
class NoVideoPopup : public MonoFrame {
public:
    void Close() { Dismiss(false); }
};
