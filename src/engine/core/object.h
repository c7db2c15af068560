#pragma once

#include <cstdint>

namespace Engine {

/// Names one object for good: its slot may be used again, but never with the same generation.
struct Handle {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;

    bool isNull() const { return slot == 0; }
    bool isAlive() const;

    auto operator<=>(const Handle&) const = default;
};

/// Anything that a `Ref` can watch and that can own a callback. Nodes and components are objects; any other class
/// becomes one by deriving from this. Objects are made and destroyed on the main thread only.
class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    Handle handle() const { return handle_; }
    /// How many objects live now, which a leak makes grow.
    static std::size_t liveCount();

protected:
    /// Empties every `Ref` to this object now, ahead of its memory being freed.
    void Retire();

private:
    Handle handle_;
};

namespace Detail {
/// The present generation of each slot. Not a container, because static objects outlive those.
extern const std::uint32_t* generations;
}

inline bool Handle::isAlive() const {
    return slot != 0 && Detail::generations[slot] == generation;
}

}
