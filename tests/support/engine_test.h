#pragma once

#include "engine/prelude.h"
#include "engine/scene/registry.h"
#include "engine/scene/world.h"
#include "support/log_capture.h"

#include <gmock/gmock.h>

namespace Testing {

/// A test with the engine running over the baked content. It fails when an error is logged that it does not take.
/// The test is an object, so that what it hands a static event as `this` ends with it; a callback that takes the
/// test's locals has a local owner (an `Engine::Object`), which ends with them.
class EngineTest : public testing::Test, public Engine::Object {
protected:
    EngineTest();
    void TearDown() override;

    static Engine::Registry& registry() { return Engine::Registry::Get(); }

    static void RunFrames(int count = 1);
    /// Real seconds, to the nearest frame.
    static void Run(float seconds);
    /// Runs until the condition holds, and answers the real seconds that took; fails the test after `limit`.
    static float RunUntil(const std::function<bool()>& condition, float limit = 60);

    /// Adds a file as if it had been baked from content/: "Door.template.yaml", "Hall.scene.yaml", "notes.txt".
    void AddContent(const std::string& path, const std::string& text);
    /// Loads the YAML text as the scene "Test".
    void LoadScene(const std::string& yaml);

    /// The node of that name or path, active or not; throws when there is none.
    static Ref<Node> NodeAt(std::string_view path);
    template <class T>
    static Ref<T> Get(std::string_view path) {
        return NodeAt(path)->Get<T>();
    }

    LogCapture log;

private:
    std::shared_ptr<class AddedContent> added;
};

/// Matches a vector within a tolerance.
MATCHER_P2(IsNear, expected, tolerance, "") {
    using Vector = std::remove_cvref_t<decltype(expected)>;
    return glm::distance(Vector(arg), expected) <= tolerance;
}

auto IsNear(auto expected) {
    return IsNear(expected, 1e-3f);
}

}

namespace glm {

template <length_t Length, class T>
void PrintTo(const vec<Length, T>& vector, std::ostream* out) {
    *out << fmt::format("({})", fmt::join(&vector.x, &vector.x + Length, ", "));
}

}
