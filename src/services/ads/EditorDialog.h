#pragma once

#include <string_view>

#include "platform/objects/Component.h"

class Image;
class Text;

// The mock of the device's dialog. A button without a text is left out, and any button closes it.
class EditorDialog : public Component {
public:
    Ref<Object> dialog;
    Ref<Image> image;  // the backdrop
    Ref<Text> title;
    Ref<Text> message;
    // Each is a child of its button.
    Ref<Text> ok;
    Ref<Text> cancel;
    Ref<Text> more;

    void Show(std::string_view titleText, std::string_view messageText, std::string_view okText,
              std::string_view cancelText, std::string_view moreText) const;
    void OnClicked() const { SetShown(false); }

private:
    void Awake() override { SetShown(false); }
    void SetShown(bool shown) const;
};
