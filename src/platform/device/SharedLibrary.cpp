/*
 * Loads system libraries with dlopen and hands out their functions by name. A failure of either
 * kind ends in Fail, which logs a warning the first time for each file and throws Missing every
 * time. A registry shared by the whole process remembers which files were reported and which a
 * test has hidden, and its mutex guards both lists.
 */
#include "platform/device/SharedLibrary.h"

#include <algorithm>
#include <mutex>
#include <vector>

#include <dlfcn.h>
#include <fmt/core.h>

#include "platform/objects/EngineState.h"
#include "platform/objects/Log.h"

namespace {

// Of the whole process, as the libraries are, and the sound device's thread loads one too.
struct Registry {
    std::mutex lock;
    std::vector<std::string> reported;  // the files whose package the log has named
    std::vector<std::string> hidden;
};

Registry& TheRegistry() {
    // Built on first use, which the language makes safe when two threads arrive together.
    static Registry registry;
    return registry;
}

bool Contains(const std::vector<std::string>& files, const std::string& file) {
    return std::ranges::find(files, file) != files.end();
}

bool IsHidden(const std::string& file) {
    Registry& registry = TheRegistry();
    const std::lock_guard guard(registry.lock);
    return Contains(registry.hidden, file);
}

constexpr const char* HIDDEN = "hidden by a test";

// dlerror's text, which it gives only once.
std::string Problem(const std::string& file) {
    // Asked first, because a hidden file was never passed to dlopen, and dlerror would have
    // nothing to say about it.
    if (IsHidden(file)) return HIDDEN;
    const char* const problem = dlerror();
    return problem ? problem : "unknown";
}

}  // namespace

// RTLD_NOW resolves the library's functions while loading, so an unresolved one fails here and not
// in the middle of a later call. RTLD_LOCAL keeps its symbols from serving libraries that are
// loaded later.
SharedLibrary::SharedLibrary(const char* file, std::string package)
    : file(file), package(std::move(package)), handle(IsHidden(file) ? nullptr : dlopen(file, RTLD_NOW | RTLD_LOCAL)) {
    if (!handle) Fail(Problem(this->file), this->file + " is missing");
}

SharedLibrary::Function SharedLibrary::Find(const char* name) const {
    void* const address = dlsym(handle, name);
    if (!address) Fail(Problem(file), file + " lacks " + name);
    return Function(address);
}

void SharedLibrary::Expect() const {
    if (IsHidden(file)) Fail(HIDDEN, file + " is missing");
}

void SharedLibrary::Hide(std::string file) {
    Registry& registry = TheRegistry();
    const std::lock_guard guard(registry.lock);
    // Forgets an earlier report, so that the hidden library is logged again.
    std::erase(registry.reported, file);
    registry.hidden.push_back(std::move(file));
    AtEngineEnd([] {
        Registry& registry = TheRegistry();
        const std::lock_guard guard(registry.lock);
        // Clears the whole list, whichever file this call added.
        registry.hidden.clear();
    });
}

void SharedLibrary::Fail(const std::string& problem, const std::string& missing) const {
    Registry& registry = TheRegistry();
    bool first = false;
    {
        // Looking and adding happen under one lock, so two threads that fail together cannot both
        // be first. The lock is released before the log is written.
        const std::lock_guard guard(registry.lock);
        first = !Contains(registry.reported, file);
        if (first) registry.reported.push_back(file);
    }
    if (first)
        Log::Warning(fmt::format("{}, and what needs it cannot work: the package {} provides it ({})", missing, package,
                                 problem));
    throw Missing(missing);
}
