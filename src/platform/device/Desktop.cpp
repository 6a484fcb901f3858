/*
 * Opens links, fills the clipboard and shows notifications through SDL and notify-send. Each
 * public method first calls Announce, whose false in an isolated run short-circuits the condition,
 * so the deed is logged but not done.
 */
#include "platform/device/Desktop.h"

#include <cstring>
#include <thread>

#include <SDL.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/objects/Engine.h"
#include "platform/objects/Log.h"

namespace {

// Logs the deed, and tells whether this run may do it.
bool Announce(const std::string& deed) {
    Log::Info("Desktop: " + deed);
    return !Engine::Options().isolated;
}

void StartProgram(std::vector<std::string> arguments) {
    // The pointers lead into the strings of `arguments`, which must not change until the spawn has
    // returned. The list ends with a null, as exec expects.
    std::vector<char*> pointers;
    for (std::string& argument : arguments) pointers.push_back(argument.data());
    pointers.push_back(nullptr);

    pid_t child = 0;
    // The call returns its error number instead of setting errno.
    if (const int error = posix_spawnp(&child, pointers[0], nullptr, nullptr, pointers.data(), environ)) {
        Log::Warning("Cannot start " + arguments[0] + ": " + std::strerror(error));
        return;
    }
    // A child that has ended stays a zombie until someone waits for it. The thread does so without
    // holding the caller up.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

}  // namespace

void Desktop::OpenLink(const std::string& address) {
    // The desktop would as readily open a file or run a program.
    if (!address.starts_with("https://") && !address.starts_with("http://")) {
        Log::Warning("Not a web address: " + address);
        return;
    }
    if (Announce("open " + address) && SDL_OpenURL(address.c_str()) != 0) {
        Log::Warning("Cannot open " + address + ": " + SDL_GetError());
    }
}

void Desktop::CopyToClipboard(const std::string& text) {
    if (Announce("copy " + text) && SDL_SetClipboardText(text.c_str()) != 0) {
        Log::Warning(std::string("Cannot reach the clipboard: ") + SDL_GetError());
    }
}

void Desktop::Notify(const std::string& title, const std::string& message) {
    if (Announce("notify " + title + ": " + message)) {
        // After the "--" a title that begins with a dash is still read as text, not as an option.
        StartProgram({"notify-send", "--app-name=Quorvant", "--icon=quorvant", "--", title, message});
    }
}
