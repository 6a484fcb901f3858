#pragma once

#include "presentation/frames/MonoFrame.h"

class Text;

// A question whose yes starts the prestige. Its data is one std::string: the title, "_" and the question. Only the
// debug menu opens it.
class ConfirmPopup : public MonoFrame {
public:
    Ref<Text> title;
    Ref<Text> donut;  // the question

    void Show(const std::any& data, bool animated) override;
    void Submit();
};
