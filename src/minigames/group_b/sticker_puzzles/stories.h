#pragma once

#include "engine/particles/particle_system.h"
#include "minigames/group_b/sticker_puzzles/story_controller.h"
#include "toolkit/characters/eyes_controller.h"

namespace Pelkor::MiniGame1 {

using Figure = Ref<Animation2Controller>;

/// Four butterflies dance, then settle.
class Story1Controller final : public StoryController {
public:
    void Story() override;
    void Describe(Engine::Fields& field) override;

private:
    Figure butterfly1, butterfly2, butterfly3, butterfly4;
};

/// A tea party: everyone at the table plays their final idle.
class Story2Controller final : public StoryController {
public:
    void Story() override;
    void Describe(Engine::Fields& field) override;

private:
    Figure pimlo, dedBrom, wenna, gusta, quilla, butterfly2;
};

/// Volleyball: the ball goes round from Zumlot to Wenna, Pimlo, Dorra and back. Throws move it on.
class Story3Controller final : public LeapingStoryController {
public:
    void Story() override;
    void Describe(Engine::Fields& field) override;

private:
    void OnAnimationEvent(Engine::TrackEntry& entry, const std::string& name) override;
    void Throw(const Ref<Node>& point, float power, float seconds);

    Figure pimlo, dorra, wenna, zumlot;
    Ref<Node> ball;
    Ref<Node> Point_Zumla, Point_Wenna, Point_Pimlo, Point_Dorra;
};

/// A dinosaur roars; its friends are frightened, then laugh.
class Story4Controller final : public StoryController {
public:
    void Story() override;
    void Describe(Engine::Fields& field) override;

private:
    Figure dino, dorra, tumbo, tumbol, zumlot;
};

/// Tavik jumps into the hat, Rimbo comes out, and Tavik jumps back.
class Story5Controller final : public LeapingStoryController {
public:
    /// Nothing in the game listens to it.
    Engine::Event<> RymboIdleStop;

    void Story() override;
    void Describe(Engine::Fields& field) override;

private:
    void OnAnimationEvent(Engine::TrackEntry& entry, const std::string& name) override;
    void JumpTo(const Ref<Node>& point);

    Figure tyvik, tumbo, rimbo, hat;
    Ref<Node> tyvikGO;
    Ref<Node> Point_Jump_Start, Point_Jump_End;
};

/// Frell throws the ball to Pimlo, who throws it on to Zumlot.
class Story6Controller final : public LeapingStoryController {
public:
    void Story() override;
    void Describe(Engine::Fields& field) override;

private:
    void OnAnimationEvent(Engine::TrackEntry& entry, const std::string& name) override;
    void Throw(const Ref<Node>& point, float power, float seconds);

    Figure pimlo, zumlot, frell, tyvik, baltor, ballAnimation2Controller;
    Ref<Node> ballGO, ball;
    Ref<Node> Point_Ball_Start, Point_Pimlo, Point_Zumlot, Point_Frell, Point_Tyvik, Point_Baltor, posFrell;
};

/// Dorra and Pimlo push a toy train to each other, and back again.
class Story7Controller final : public CuedStoryController {
public:
    void Story() override;
    void Describe(Engine::Fields& field) override;

private:
    void OnStart() override;
    void OnAnimationEvent(Engine::TrackEntry& entry, const std::string& name) override;
    /// Moves on to the next step once the move is over.
    Tween Roll(const Ref<Node>& mover, const Ref<Node>& to, float seconds);

    Figure pimlo, train, dorra, wenna;
    std::string trainPush = "TrainPush";
    Ref<Node> posDorra, posTrain1, posTrain2, dorraGO, trainGO;
    int loops = 2;
    int loop = 1;
};

/// The samovar boils over; Gusta panics and the others laugh.
class Story8Controller final : public CuedStoryController {
public:
    void Story() override;
    void Describe(Engine::Fields& field) override;

private:
    void OnAnimationEvent(Engine::TrackEntry& entry, const std::string& name) override;

    Figure samovar, gusta, dorra, tyvik;
    std::string evnt = "Samovar/Boil";
    Ref<Engine::ParticleSystem> boil;
};

/// A barrel opens and fish leap out of it.
class Story9Controller final : public CuedStoryController {
public:
    void Story() override;
    void Describe(Engine::Fields& field) override;

private:
    void OnAnimationEvent(Engine::TrackEntry& entry, const std::string& name) override;

    Figure bochka, zumlet, pimlo, frell;
    Ref<Orbek::Characters::EyesController> eyes;
    std::vector<Ref<FishController>> fishs;
    std::string evnt = "Barrel/FishAppearing";
    Ref<Engine::ParticleSystem> boil;
};

/// The castle and everyone round it play their final idle.
class Story10Controller final : public StoryController {
public:
    void Story() override;
    void Describe(Engine::Fields& field) override;

private:
    Figure castle, rimbo, tymbo, baltor, butterfly1, gusta, butterfly2;
};

}
