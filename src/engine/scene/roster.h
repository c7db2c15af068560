#pragma once

#include "engine/core/ref.h"

#include <span>
#include <vector>

namespace Engine {

/// The enabled components of one kind, in the order they were enabled, for the system that runs them.
/// They add themselves in `OnEnable` and remove themselves in `OnDisable`.
template <class T>
class Roster {
public:
    static void Add(T& member) { members.push_back(&member); }
    static void Remove(T& member) { std::erase(members, &member); }

    /// For a pass that calls no game code.
    static std::span<T* const> all() { return members; }
    /// For a pass during which members may be disabled or destroyed.
    static std::vector<Ref<T>> Snapshot() { return {members.begin(), members.end()}; }

private:
    static inline std::vector<T*> members;
};

}
