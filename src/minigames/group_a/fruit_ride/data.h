/*
 * Holds the small types that the fruit ride shares: its riders, the cells of the mission panel and
 * the animation names of each rider. FruitController is only declared ahead, which is enough for a
 * cell that keeps a reference to it.
 */
#pragma once

#include "engine/particles/particle_system.h"
#include "engine/prelude.h"
#include "engine/ui/image.h"
#include "toolkit/characters/character_animations.h"

namespace Project::Scripts::MiniGame10::Controllers {
class FruitController;
}

namespace Project::Scripts::MiniGame10::Data {

// The values are written out, so moving a name within the list does not change its number.
enum class CharacterName { Pimlo = 0, Tavik = 1, Wenna = 2 };

/// One wanted kind on the mission panel, ticked once it is in the basket.
class Cell final : public Engine::Component {
public:
    void Reset();
    void SetFruit(const Ref<Controllers::FruitController>& fruit);
    void Show(float duration) { SetCellVisible(true, duration, false); }
    void Hide(float duration);
    void MarkAsComplete();
    void SetCellVisible(bool visible, float duration, bool quick);

    const Ref<Controllers::FruitController>& GetFruitController() const { return fruitController; }
    // The active state of the mark's node is the only record of the tick, so switching that node
    // elsewhere changes the answer. A cell without a mark image counts as unmarked.
    bool IsMarked() const { return markImage && markImage->node().isActive(); }

    void Describe(Engine::Fields& field) override;

private:
    Ref<Engine::Image> fruitImage;
    Ref<Engine::Image> markImage;
    Ref<Controllers::FruitController> fruitController;
    Ref<Engine::ParticleSystem> explosionParticle;
};

/// The riders' own animation names; the ride asks only for these three.
class TavikAnimations final : public Orbek::Characters::ICharacterAnimations {
public:
    // Idle and Walk name the same clip, here and in the two classes below, so a rider looks alike
    // whether it is asked to stand or to move.
    std::string Idle() const override { return "WalkJump"; }
    std::string Walk() const override { return "WalkJump"; }
    std::string Eat() const { return "EatingWithWalkBasket"; }
};

class PimloAnimations final : public Orbek::Characters::ICharacterAnimations {
public:
    std::string Idle() const override { return "WalkWithCart"; }
    std::string Walk() const override { return "WalkWithCart"; }
    std::string Eat() const { return "EatingWithWalkCart"; }
};

class WennaAnimations final : public Orbek::Characters::ICharacterAnimations {
public:
    std::string Idle() const override { return "FlyingWihBasket"; }
    std::string Walk() const override { return "FlyingWihBasket"; }
    std::string Eat() const { return "EatingWhileFlying"; }
};

}
