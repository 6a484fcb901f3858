/*
 * Hands out slots whose generation numbers tell whether a Tracked thing still lives; ending a life
 * bumps the number, so old handles to a reused slot stay dead.
 */
#include "platform/objects/Ref.h"

#include <stdexcept>
#include <vector>

namespace {

struct Slots {
    std::vector<uint32_t> generations{0};
    std::vector<uint32_t> unused;
};

// Never released: static Refs and static Tracked things may be touched while the process ends.
Slots& TheSlots() {
    static Slots* const slots = new Slots;
    return *slots;
}

}  // namespace

Lifeline Lifeline::Begin() {
    Slots& slots = TheSlots();
    Lifeline life;
    if (slots.unused.empty()) {
        life.slot = uint32_t(slots.generations.size());
        slots.generations.push_back(0);
        // Growth may move the array, and Alive reads through this pointer, so it is refreshed
        // after the push.
        generations = slots.generations.data();
    } else {
        life.slot = slots.unused.back();
        slots.unused.pop_back();
    }
    life.generation = generations[life.slot];
    return life;
}

void Lifeline::End() const {
    // Retire may run early and again in the destructor; without this test the slot would be listed
    // as unused twice.
    if (!Alive()) return;
    ++generations[slot];
    TheSlots().unused.push_back(slot);
}

void ThrowNullRef() {
    throw std::logic_error("Followed a reference to nothing, or to something destroyed");
}
