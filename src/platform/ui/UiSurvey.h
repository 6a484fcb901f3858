#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/objects/Math.h"

class Control;

// What the screen shows, for tools and whole-game tests. Rectangles are in pixels from the bottom left, and lists are
// in the order of the tree. Something is shown when it is drawn, not faded out, and at least partly on the screen and
// inside its masks.
class UiSurvey {
public:
    struct ControlInfo {
        Control* control;
        std::string name;  // with "#n", from 0, where several on active objects share it
        Rect rect;
        bool reachable;  // interactable, and a press on its centre would land on it
    };

    struct TextInfo {
        std::string text;  // without its tags
        Rect rect;         // of the letters
        bool overflows;
        int missingGlyphs;
        std::vector<std::string> lines;  // as wrapped
    };

    static std::vector<ControlInfo> Controls();
    static std::vector<TextInfo> Texts();

    // Among all controls on active objects, shown or not. A shared name without "#n" means the first that is reachable,
    // or else the first.
    static Control* Find(std::string_view name);

    static Rect ScreenRect(const Control& control);

    // Scrolls the views that the control lies in until it shows.
    static void Reveal(const Control& control);
};
