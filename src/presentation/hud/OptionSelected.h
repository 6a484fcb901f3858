#pragma once

#include <string_view>
#include <vector>

#include "platform/objects/Color.h"
#include "platform/objects/Component.h"

class Image;
class Text;
struct Sprite;

// A button that steps through a few options, each with its own picture, label and label colour.
class OptionSelected : public Component {
public:
    Ref<Image> button;
    Ref<Text> nameButton;
    std::vector<const Sprite*> options;
    std::vector<Color> textColors;
    std::vector<std::string_view> name{"SET.OFF", "SET.LOW", "SET.HIGH", "SET.ULTRA"};
    size_t index = 0;

    virtual void SetSelected(const Sprite* option, const Color& color);
    virtual void ChangeSelect() { index = (index + 1) % options.size(); }
    virtual void UpdateSelect();
    virtual void OnSelected() { ChangeSelect(); }
};
