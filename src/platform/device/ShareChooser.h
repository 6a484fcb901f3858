#pragma once

#include <string>

#include "platform/objects/Event.h"

// Sharing on the desktop: the text goes to the clipboard, and a toast says where the picture is.
class ShareChooser {
public:
    static ShareChooser& Instance();

    void Share(const std::string& message, const std::string& imagePath) const;

    // Raised inside Share, with the shared text.
    Event<const std::string&> Completed;

    // The toast's words for a picture's path. The scene puts the player's language here.
    Delegate<std::string(const std::string&)> notice = [](const std::string& path) {
        return "Text copied. Picture saved as " + path;
    };
};
