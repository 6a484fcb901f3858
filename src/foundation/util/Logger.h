#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

#include "platform/objects/Log.h"
#include "platform/serialization/Format.h"

// The game's way into the log, from any thread. Formats are positional, and no brace in a message or an argument makes
// a call fail.
//
//     Logger::WarnFormat("Binding for {0} is null", name);
//     Logger::Log<Kestrom::TimeController>("Offset {0}", seconds);  // "Kestrom.TimeController: Offset 2"
class Logger {
public:
    static void Debug(std::string_view s) { ::Log::Info(s); }
    static void Warn(std::string_view s) { ::Log::Warning(s); }
    static void Error(std::string_view s) { ::Log::Error(s); }

    static void DebugFormat(std::string_view format, const auto&... args) { Debug(Format(format, args...)); }
    static void WarnFormat(std::string_view format, const auto&... args) { Warn(Format(format, args...)); }
    static void ErrorFormat(std::string_view format, const auto&... args) { Error(Format(format, args...)); }

    template <class T>
    static void Log(std::string_view format, const auto&... args) {
        Debug(Tagged(typeid(T), Format(format, args...)));
    }
    template <class T>
    static void Error(std::string_view format, const auto&... args) {
        Error(Tagged(typeid(T), Format(format, args...)));
    }
    template <class T>
    static void ColorLog(std::string_view format, const auto&... args) {
        Debug("<color=green>" + Tagged(typeid(T), Format(format, args...)) + "</color>");
    }

    static void LogCurrentThread(std::string_view format, const auto&... args) {
        Debug(WithThread(Format(format, args...)));
    }

private:
    static std::string Tagged(const std::type_info& type, std::string_view message);
    static std::string WithThread(std::string_view message);
};
