#include "platform/objects/EngineState.h"

#include <vector>

namespace {

std::vector<void (*)()>& Releases() {
    static std::vector<void (*)()> releases;
    return releases;
}

}  // namespace

void AtEngineEnd(void (*release)()) {
    Releases().push_back(release);
}

void ReleaseEngineState() {
    // A destructor may bring another state back to life, which then joins the list.
    while (!Releases().empty()) {
        const auto release = Releases().back();
        Releases().pop_back();
        release();
    }
}
