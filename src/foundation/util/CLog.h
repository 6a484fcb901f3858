#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

#include "platform/objects/Log.h"

namespace vek {

// The log of the utility classes: "VEK>SequenceRandom>Popped all items". It is silent for players, and speaks with the
// developers' tools or once device logging is switched on. Any thread may log; only the main thread sets the switches.
class CLog {
public:
    // What a line is tagged with: a text, or the class of an object.
    struct Tag {
        Tag(const char* name) : name(name) {}
        template <class T>
        Tag(const T& object) : type(&typeid(object)) {}

        const char* name = nullptr;
        const std::type_info* type = nullptr;
    };

    static void Log(std::string_view message) { Log("", message); }
    static void Warn(std::string_view message) { Warn("", message); }
    static void Err(std::string_view message) { Err("", message); }
    static void Log(Tag tag, std::string_view message) { Write(::Log::Level::Info, tag, message); }
    static void Warn(Tag tag, std::string_view message) { Write(::Log::Level::Warning, tag, message); }
    static void Err(Tag tag, std::string_view message) { Write(::Log::Level::Error, tag, message); }

    static bool IsEnabled();
    static void SetEnableLog(bool value);
    static void SetEnabledDeviceLog(bool value);  // also enables the log
    static void SetIncludeTime(bool value);

private:
    static void Write(::Log::Level level, Tag tag, std::string_view message);
    static std::string FullMessage(std::string_view tag, std::string_view message);
};

// Any object serves as a tag, so components and transforms need no calls of their own.
using ExtensionCLog = CLog;

}  // namespace vek
