/*
 * Checks how animations are played by an enum value whose name is looked up in a table set in the
 * scene. A small skeleton with a resting and a striding animation stands below its owner, and
 * carries one component that records what the skeleton reports and another that has no table at
 * all. The tests run the frames for a while, then read the current animation, the record and the
 * log.
 */
#include "support/engine_test.h"
#include "toolkit/characters/named_animations.h"

namespace Puppets {

// Wave has no line in the scene's table, which makes it the missing name.
enum class Moves { Stand, Walk, Wave };

struct Puppeteer final : Engine::Component {};

/// Hears what its figure's skeleton reports.
class Puppet final : public Orbek::Characters::NamedAnimations<Moves, Puppeteer> {
public:
    std::vector<std::string> heard;

private:
    // The prefix tells the end of an animation from an event inside one.
    void OnCompleteAnimation(Engine::TrackEntry& entry) override { heard.push_back("end " + entry.name()); }
    void HandleEvent(Engine::TrackEntry&, const std::string& event) override { heard.push_back(event); }
};

/// Logs a missing name as a warning.
class LoudPuppet final : public Orbek::Characters::NamedAnimations<Moves, Puppeteer> {
public:
    LoudPuppet() : NamedAnimations(Engine::LogLevel::Warning) {}
};

}

namespace {

using Puppets::Moves;

class NamedAnimations : public Testing::EngineTest {
protected:
    NamedAnimations() {
        registry().Add<Puppets::Puppeteer, Puppets::Puppet, Puppets::LoudPuppet>();
        AddContent("puppet.skeleton.yaml", R"(
animations:
  Rest: {length: 0.5}
  Stride: {length: 0.5, events: {0.25: Step}}
)");
        // Walk is listed twice on purpose: the first line loops Stride, the second names Rest and
        // must be passed over.
        LoadScene(R"(
using: [Puppets]
nodes:
  - name: Stage
    Puppeteer: {}
    children:
      - name: Figure
        SkeletonAnimation: {skeleton: puppet}
        Puppet:
          skeleton: .
          animations: [{name: Walk, loop: true, animation: Stride}, {name: Stand, animation: Rest},
                       {name: Walk, animation: Rest}]
        LoudPuppet: {skeleton: .}
)");
        RunFrames();
        puppet = Get<Puppets::Puppet>("Figure");
    }

    std::string Playing() const { return puppet->skeleton->animationName(); }

    Ref<Puppets::Puppet> puppet;
};

TEST_F(NamedAnimations, TheFirstLineOfANamePlaysWithItsLoopAndTheOwnerIsFoundAbove) {
    EXPECT_EQ(puppet->personageController, Get<Puppets::Puppeteer>("Stage"));
    puppet->SetAnimation(0, Moves::Walk);
    // Stride lasts 0.5 seconds, so after 1.2 it has ended twice and is still playing because it
    // loops.
    Run(1.2f);
    EXPECT_EQ(Playing(), "Stride");
    EXPECT_TRUE(puppet->skeleton->state().current()->loops());

    puppet->SetAnimation(0, Moves::Stand);
    puppet->AddAnimation(0, Moves::Walk);
    // Rest ends at 0.5 seconds and the queued walk takes over, which is why Stride is playing at
    // 0.6.
    Run(0.6f);
    EXPECT_EQ(Playing(), "Stride");
    EXPECT_THAT(puppet->heard, testing::IsSupersetOf({"Step", "end Stride", "end Rest"}));
}

TEST_F(NamedAnimations, AMissingNameIsLoggedAndChangesNothing) {
    puppet->SetAnimation(0, Moves::Stand);
    puppet->SetAnimation(0, Moves::Wave);
    puppet->AddAnimation(0, Moves::Wave);
    Get<Puppets::LoudPuppet>("Figure")->SetAnimation(1, Moves::Wave);
    Run(0.2f);
    EXPECT_EQ(Playing(), "Rest");
    // Both calls on the first puppet log at the info level, while the one that asks for warnings
    // logs there instead.
    EXPECT_EQ(std::ranges::count(log.infos, "Animation  'Wave' - 404 Not Found"), 2);
    EXPECT_THAT(log.warnings, testing::ElementsAre("Animation  'Wave' - 404 Not Found"));
}

}
