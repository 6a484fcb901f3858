#pragma once

#include <string>
#include <vector>

#include "platform/ui/Control.h"

class Text;
struct Sprite;

// One choice out of a few. A click opens the options over everything else on the canvas, set like the caption; a click
// anywhere else closes them. The caption may be given a prompt, which stays until an option is picked.
class Dropdown final : public Control {
public:
    Ref<Text> caption;
    const Sprite* listSprite = nullptr;
    const Sprite* rowSprite = nullptr;
    float rowHeight = 64;
    Event<int> onValueChanged;
    Event<Object&> onRowBuilt;  // to dress an option's row, before it wakes

    const std::vector<std::string>& Options() const { return options; }
    void SetOptions(std::vector<std::string> labels);  // and goes back to the first, without the event

    int Value() const { return value; }
    void SetValue(int index);  // clamped to the options

    bool IsOpen() const { return list.Get(); }
    void Open();
    void Close();

    void OnPointerClick(const PointerEvent& event) override;

private:
    void OnDisable() override { Close(); }
    void BuildList();
    void BuildRow(Object& panel, int index);
    void ShowValue();

    std::vector<std::string> options;
    int value = 0;
    Ref<Object> list;
};
