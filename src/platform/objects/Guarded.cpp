/*
 * Sorts and records exceptions caught around calls into the game. The count lives in EngineState,
 * so each engine starts from 0.
 */
#include "platform/objects/Guarded.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

#include "platform/objects/EngineState.h"
#include "platform/objects/FatalError.h"
#include "platform/objects/Log.h"

namespace {

struct Caught {
    int count = 0;
};

}  // namespace

void ReportCaught(const std::string& where) {
    std::string what = "unknown";
    try {
        // Rethrows the exception in flight to learn its type; outside a catch block this would
        // terminate the program.
        throw;
    } catch (const FatalError&) {
        throw;
    } catch (const std::exception& exception) {
        what = exception.what();
    } catch (...) {
    }
    ++EngineState<Caught>().count;
    Log::Error("Exception in " + where + ": " + what);
}

int CaughtCount() {
    return EngineState<Caught>().count;
}

std::string TypeName(const std::type_info& type) {
    // The demangled name comes from malloc, hence free; on failure it is null and the raw name
    // serves.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      &std::free);
    return name ? name.get() : type.name();
}
