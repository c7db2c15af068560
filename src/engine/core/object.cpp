/*
 * Gives each object a slot and its present generation. Retiring raises that generation, which
 * makes every older handle to the slot read as dead, and then frees the slot for reuse.
 */
#include "engine/core/object.h"

#include <vector>

namespace Engine {

const std::uint32_t* Detail::generations = nullptr;

namespace {

struct Slots {
    std::vector<std::uint32_t> generations{0}; // Slot 0 stands for "no object".
    std::vector<std::uint32_t> free;
};

/// Never destroyed: objects with static storage retire after every other static is gone.
Slots& TheSlots() {
    static auto* slots = new Slots;
    return *slots;
}

}

Object::Object() {
    Slots& slots = TheSlots();
    if (slots.free.empty()) {
        slots.free.push_back(static_cast<std::uint32_t>(slots.generations.size()));
        slots.generations.push_back(1);
        // Growing the vector may move its storage, so the pointer read by `Handle::isAlive` must
        // be renewed.
        Detail::generations = slots.generations.data();
    }
    handle_ = {slots.free.back(), slots.generations[slots.free.back()]};
    slots.free.pop_back();
}

std::size_t Object::liveCount() {
    const Slots& slots = TheSlots();
    return slots.generations.size() - 1 - slots.free.size();
}

Object::~Object() {
    Retire();
}

void Object::Retire() {
    // An object retired early reaches this again from its destructor; a second pass would free its
    // slot twice.
    if (!handle_.isAlive()) return;
    ++TheSlots().generations[handle_.slot];
    TheSlots().free.push_back(handle_.slot);
}

}
