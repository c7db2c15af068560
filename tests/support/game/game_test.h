#pragma once

#include "drive/player.h"
#include "engine/skeleton/skeleton.h"

#include <gmock/gmock.h>
#include <sstream>

namespace Testing {

/// A test of the whole program, run as the headless runner runs it. It fails on whatever would fail the runner.
/// Like `EngineTest`, it is the owner of what it hands a static event as `this`.
class GameTest : public testing::Test, public Engine::Object {
protected:
    void TearDown() override;

    /// Starts the game with `options` and `seed`, and goes to the scene if one is named.
    void Start(const std::string& scene = {});
    /// The runner's commands, separated by semicolons: "tap 80 80; wait 2".
    void Do(const std::string& script);
    /// Once the game has started: a file as if it had been baked from content/, such as "Hall.scene.yaml".
    static void AddContent(const std::string& path, const std::string& text);

    void Wait(float seconds) { driver->Wait(seconds); }
    /// Answers the real seconds that it took; fails the test after `limit`.
    float WaitUntil(const std::function<bool()>& condition, float limit = 60);
    /// Waits until that scene is loaded and uncovered.
    void WaitForScene(const std::string& name);

    void Tap(const Drive::Spot& spot) { driver->hands.Tap(spot.pixels()); }
    void Drag(const Drive::Spot& from, const Drive::Spot& to, float seconds = 0.5f) {
        driver->hands.Drag(from.pixels(), to.pixels(), seconds);
    }

    static std::string sceneName() { return Engine::World::activeScene().name(); }
    /// The active node of that name or path; throws when there is none.
    static Ref<Node> NodeAt(std::string_view path);
    template <class T>
    static Ref<T> The() {
        return Engine::World::Find<T>();
    }
    template <class T>
    static std::vector<Ref<T>> All() {
        return Engine::World::FindAll<T>();
    }

    /// That the figure moves its mouth on its head track, in more than one shape, at every look while the line
    /// plays; and, once it is over, that the mouth rests and keeps still.
    void ExpectTalking(Engine::Skeleton& figure, const std::string& line);
    void ExpectResting(Engine::Skeleton& figure);

    /// All that the runner has printed, and how many of its lines hold the text: Count("sound FX click").
    std::string transcript() const { return printed.str(); }
    int Count(std::string_view text) const;
    /// The runner's times of the lines that hold the text, in order.
    std::vector<float> TimesOf(std::string_view text) const;
    /// When that scene, by default the active one, first began, by the runner's own clock.
    float SceneStart(const std::string& scene = sceneName()) const;

    App::Options options;
    std::uint64_t seed = 1;
    /// Failures that the test means to cause.
    std::size_t expectedFailures = 0;
    std::ostringstream printed;
    std::optional<Drive::Driver> driver;
};

}
