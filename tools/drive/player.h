#pragma once

#include "drive/driver.h"
#include "engine/prelude.h"
#include "engine/scene/world.h"

namespace Drive {

struct PlayStyle {
    /// The sub-level to choose, in a game that has them.
    int level = 0;
    bool clumsy = false;
};

/// Somewhere to put a finger: a node or a component's node, followed as it moves, or a point of the world.
class Spot {
public:
    Spot(const Ref<Node>& node);
    template <std::derived_from<Engine::Component> T>
    Spot(const Ref<T>& component) : Spot(Ref<Node>(component->node())) {}
    /// As the tests that `All` takes see a component.
    Spot(const Engine::Component& component) : Spot(Ref<Node>(component.node())) {}
    Spot(Vec2 world);
    Spot(Vec3 world) : Spot(Vec2(world)) {}
    static Spot AtPixels(Vec2 pixels);

    /// Where it is now, or was when it was destroyed.
    Vec2 pixels() const;
    bool isOnScreen() const;

private:
    Spot() = default;

    Ref<Node> node;
    mutable Vec2 lastSeen;
};

/// Plays one game as a child would. It may read the scene to decide, but acts only by touches.
///
/// A game's player overrides `TakeTurn`. The pace, and a clumsy child's double taps and half drags, come from here.
class Player {
public:
    virtual ~Player() = default;

    /// Takes turns until the end panel opens, and prints the outcome; gives up after ten minutes.
    void Play(Driver& driver, PlayStyle style);

    /// How many sub-levels the game has.
    virtual int levelCount() const { return 1; }
    /// Whether the stars depend on how well it is played; a careful player must then earn them all.
    virtual bool starsDependOnPlay() const { return false; }

protected:
    /// Looks at the scene as it is now and makes one move, or none when there is nothing to do yet.
    /// The scene may have been reloaded since the last turn, or messed about before the first.
    virtual void TakeTurn() = 0;
    /// Seconds from one move to the next.
    virtual float pace() const { return 1.5f; }

    int level() const { return style.level; }
    /// Now and then true for a clumsy player: the moment for a wrong move.
    bool Blunders();
    template <class T>
    const T& AnyOf(const std::vector<T>& items) {
        return items.at(static_cast<std::size_t>(hands().Roll() * static_cast<float>(items.size())));
    }

    void Tap(const Spot& spot);
    void Drag(const Spot& from, const Spot& to, float seconds = 0.6f);
    void Wait(float seconds) { driver->Wait(seconds); }
    /// For gestures beyond these.
    Hands& hands() { return driver->hands; }

    /// The active components of a kind, and those of them that pass a test.
    template <class T>
    static std::vector<Ref<T>> All() {
        return Engine::World::FindAll<T>();
    }
    template <class T>
    static std::vector<Ref<T>> All(auto wanted) {
        std::vector<Ref<T>> found = All<T>();
        std::erase_if(found, [&](const Ref<T>& each) { return !wanted(*each); });
        return found;
    }
    template <class T>
    static Ref<T> The() {
        return Engine::World::Find<T>();
    }

private:
    Driver* driver = nullptr;
    PlayStyle style;
};

/// The scenes that have a player; tests/players/players.cpp lists them.
const std::map<std::string, std::unique_ptr<Player> (*)()>& Players();

}
