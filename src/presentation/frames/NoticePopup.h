#pragma once

#include <string_view>

#include "presentation/frames/MonoFrame.h"

class Text;

// A message whose title, description and button text all come from the caller, as one std::string joined by "_".
class NoticePopup : public MonoFrame {
public:
    Ref<Text> title;
    Ref<Text> description;
    Ref<Text> button;

    void Show(const std::any& data, bool animated) override;
    void UpdateUI(std::string_view info);
    void Close() { OnCloseButtonClicked(); }
};
