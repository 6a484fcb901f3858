#pragma once

#include <string>

// The few things the game does outside its own process. Each is logged, and in an isolated run that is all. Texts reach
// other programs as single arguments, never through a shell, and a failure is only logged.
class Desktop {
public:
    // Opens a web address in the browser.
    static void OpenLink(const std::string& address);
    static void CopyToClipboard(const std::string& text);
    static void Notify(const std::string& title, const std::string& message);
};
