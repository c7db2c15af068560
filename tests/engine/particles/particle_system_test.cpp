/*
 * Tests particle effects from emission to the death of the last particle. Make writes a small
 * effect file, loads a scene that uses it and keeps the system for the test. The tests then run
 * time forward and compare particle counts, or the bounds and colours of the last draw command.
 */
#include "engine/particles/particle_system.h"
#include "support/engine_test.h"

using namespace Engine;

namespace {

class Particles : public Testing::EngineTest {
protected:
    /// An effect of one emitter, on a child of the node "Owner".
    void Make(const std::string& effect, const std::string& emitter) {
        AddContent("e.particles.yaml",
                   fmt::format("{}\nemitters: [{{sprites: [common/effects/Star], {}}}]", effect, emitter));
        LoadScene("nodes: [{name: Owner, children: [{name: Effect, ParticleSystem: {effect: e}}]}]");
        system = Get<ParticleSystem>("Effect");
    }

    /// What it draws, with a world unit for a pixel.
    DrawList::Command Drawn() const {
        DrawList list({100, 100});
        system->Draw(list);
        // An empty command stands in when nothing was drawn, since back() on an empty list is
        // undefined.
        return list.commands().empty() ? DrawList::Command() : list.commands().back();
    }

    Ref<ParticleSystem> system;
};

TEST_F(Particles, EmitForTheDurationAndThenLiveOutTheirTime) {
    Make("duration: 1", "burst: 5, rate: 10.5, lifetime: 2");
    Run(1);
    EXPECT_FALSE(system->isPlaying());
    system->Play();
    EXPECT_TRUE(system->isPlaying());
    Run(1.5f);
    EXPECT_FALSE(system->isEmitting());
    // The burst gives 5 and one second at 10.5 gives 10 whole particles; the remaining half is
    // never emitted.
    EXPECT_EQ(system->particleCount(), 15);
    // The tenth particle appears at 10 / 10.5 = 0.95 s and lives for 2, until 2.95 s; 1.5 s of
    // that have passed.
    EXPECT_NEAR(RunUntil([&] { return !system->isPlaying(); }), 1.45f, 0.05f);
}

TEST_F(Particles, ALoopGoesOnUntilStoppedAndIsClearedByDeactivation) {
    Make("duration: 0.5\nloop: true", "burst: 1, delay: 0.1, lifetime: 9");
    for (int frame = 0; frame < 120; ++frame) {
        // Playing again every frame must not restart the effect, or the delay of 0.1 s would never
        // run out.
        system->Play();
        RunFrames();
    }
    system->Stop();
    Run(1);
    // 120 frames are 2 seconds, or four rounds of 0.5 s with one particle each, and a lifetime of
    // 9 keeps them all alive.
    EXPECT_EQ(system->particleCount(), 4);
    NodeAt("Owner")->SetActive(false);
    system->Play();
    EXPECT_FALSE(system->isPlaying());
}

TEST_F(Particles, ATrailIsLaidAlongTheWayButNotAcrossATeleport) {
    Make("loop: true", "ratePerUnit: 4, size: 0.01");
    system->Play();
    for (Vec2 place : {Vec2(0, 0), Vec2(50, 50), Vec2(52, 50)}) {
        NodeAt("Owner")->SetPosition(place);
        RunFrames();
    }
    // Only the last move of 2 units leaves a trail: 2 * 4 = 8 particles, 0.25 apart, from x =
    // 50.25 to 52. The leap to (50, 50) lays none.
    EXPECT_EQ(system->particleCount(), 8);
    EXPECT_NEAR(Drawn().bounds.min.x, 50.25f, 0.02f);
    EXPECT_NEAR(Drawn().bounds.max.x, 52, 0.02f);
}

TEST_F(Particles, ADetachedEffectOutlivesItsOwnerWithItsOwnColourAndSprite) {
    Make("duration: 0.1", "burst: 1, offset: [5, 5], size: 2");
    NodeAt("Owner")->SetLocalScale(0.1f);
    system->startColor = Color::red;
    system->sprite = Resources::Load<Sprite>("common/fruits/Pear");
    system->destroyWhenDone = true;
    // The effect has to leave its parent before the Owner is destroyed, or it would go with it.
    system->node().SetParent(nullptr);
    system->Play();
    NodeAt("Owner")->Destroy();
    Run(0.2f);
    EXPECT_EQ(Drawn().texture.get(), system->sprite->texture().get());
    EXPECT_EQ(Drawn().points.at(0).color, Pixel::From(Color::red));
    // The height is the emitter's size of 2, not the 0.2 that the Owner's scale would make of it.
    EXPECT_NEAR(Drawn().bounds.height(), 2, 0.1f);
    Run(1);
    EXPECT_FALSE(system);
}

TEST_F(Particles, APauseFreezesOnlyThoseOnGameTime) {
    Time::SetScale(0);
    for (const auto& [clock, count] : {std::pair("Game", 0), std::pair("Real", 3)}) {
        // Make writes the same effect file again with another clock, so the scene that used the
        // former one is emptied first.
        LoadScene("nodes: []");
        RunFrames();
        Make(fmt::format("clock: {}", clock), "burst: 3");
        system->Play();
        Run(0.5f);
        EXPECT_EQ(system->particleCount(), count) << clock;
    }
}

TEST_F(Particles, AFaultyEffectIsRefusedWithItsPlace) {
    for (const char* emitter : {"{}", "{sprites: [common/effects/Star], lifetime: 0}", "{speed: [1, 2, 3]}",
                                "{sprites: [common/effects/Star], delay: 5}"}) {
        AddContent("bad.particles.yaml", fmt::format("emitters:\n  - {}", emitter));
        EXPECT_THAT([] { Resources::Load<ParticleEffect>("bad"); },
                    testing::ThrowsMessage<DataError>(testing::HasSubstr("bad.particles.yaml:2:")));
    }
}

}
