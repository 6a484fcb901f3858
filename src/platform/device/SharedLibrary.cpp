#include "platform/device/SharedLibrary.h"

#include <dlfcn.h>

#include "platform/objects/FatalError.h"

namespace {

[[noreturn]] void Fail(const std::string& package) {
    const char* const problem = dlerror();
    throw FatalError(std::string(problem ? problem : "a library cannot be loaded") + " (package " + package + ")");
}

}  // namespace

SharedLibrary::SharedLibrary(const char* file, std::string package)
    : package(std::move(package)), handle(dlopen(file, RTLD_NOW | RTLD_LOCAL)) {
    if (!handle) Fail(this->package);
}

SharedLibrary::Function SharedLibrary::Find(const char* name) const {
    void* const address = dlsym(handle, name);
    if (!address) Fail(package);
    return Function(address);
}
