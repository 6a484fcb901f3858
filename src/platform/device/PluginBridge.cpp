/*
 * Looks up a function by the pair of class path and method name, and runs it. The constructor
 * fills the table with the desktop's functions.
 */
#include "platform/device/PluginBridge.h"

#include "platform/device/DesktopPlugin.h"
#include "platform/device/FolderPlugin.h"
#include "platform/objects/EngineState.h"

PluginBridge::PluginBridge() {
    InstallFolderPlugin(*this);
    InstallDesktopPlugin(*this);
}

PluginBridge& PluginBridge::Instance() {
    return EngineState<PluginBridge>();
}

void PluginBridge::Register(std::string_view classPath, std::string_view name, Method method) {
    // Assignment lets a later registration under the same pair win.
    methods[{std::string(classPath), std::string(name)}] = std::move(method);
}

PluginValue PluginBridge::Invoke(const PluginCall& call) const {
    // Before the lookup, so the listener also sees calls that no method answers.
    if (listener) listener(call);
    const auto found = methods.find({call.classPath, call.method});
    if (found == methods.end()) throw std::runtime_error("No plug-in has " + call.classPath + "." + call.method);
    return found->second(call);
}
