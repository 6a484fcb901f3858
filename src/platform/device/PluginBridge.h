#pragma once

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

using PluginValue = std::variant<std::monostate, bool, int, std::string>;

struct PluginCall {
    std::string classPath;
    std::string method;
    std::vector<PluginValue> arguments;

    int Int(size_t index) const { return std::get<int>(arguments.at(index)); }
    const std::string& Text(size_t index) const { return std::get<std::string>(arguments.at(index)); }
};

// The game's way to the device: static methods of a plug-in, called by class path and method name. The desktop's
// plug-ins are installed when the bridge is first used; a test may put its own method in the place of any of them.
//
//     const bool tablet = PluginBridge::Call<bool>("com.brisquel.kestrom.utils.Utils", "isTablet");
class PluginBridge {
public:
    using Method = std::function<PluginValue(const PluginCall&)>;
    using Listener = std::function<void(const PluginCall&)>;

    PluginBridge();
    static PluginBridge& Instance();

    // The result is void, bool, int or std::string; a text that the method leaves unanswered is empty. An unknown
    // method, a result of another type and whatever the method throws all reach the caller as exceptions.
    template <class Result = void>
    static Result Call(std::string classPath, std::string method, std::vector<PluginValue> arguments = {}) {
        const PluginValue result = Instance().Invoke({std::move(classPath), std::move(method), std::move(arguments)});
        if constexpr (std::is_same_v<Result, std::string>) {
            if (result.index() == 0) return {};
        }
        if constexpr (!std::is_void_v<Result>) return std::get<Result>(result);
    }

    void Register(std::string_view classPath, std::string_view name, Method method);

    // Sees every call before it is made.
    void SetListener(Listener newListener) { listener = std::move(newListener); }

private:
    PluginValue Invoke(const PluginCall& call) const;

    std::map<std::pair<std::string, std::string>, Method> methods;
    Listener listener;
};
