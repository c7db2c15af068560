#pragma once

#include "engine/particles/particle_system.h"
#include "engine/prelude.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

/// What the two kinds of star share: what flies to a slot, and the burst with which it lands.
class FlyingStar : public Engine::Component {
public:
    using FlightEvent = Engine::Event<const Ref<Engine::RectTransform>&, const Ref<Engine::ParticleSystem>&>;

    void Describe(Engine::Fields& field) override;

protected:
    Ref<Engine::RectTransform> _rectTransform;
    Ref<Engine::ParticleSystem> _explosionParticles;
};

/// A star earned in the game. It sets off for a slot soon after it appears.
class MainStar final : public FlyingStar {
public:
    static inline FlightEvent EnableMoving;

    void Describe(Engine::Fields& field) override;

private:
    void OnEnable() override;

    float _movingDelay = 0;
};

/// A star that was not earned, riding on a floating object until the child pops that.
class BonusStar final : public FlyingStar {
public:
    static inline FlightEvent MoveToScore;

    void EnableMoving();
};

/// The slots, which stars fill in the order they set off.
class StarPanel final : public Engine::Component {
public:
    /// The stars shown as the panel opened.
    int earnedStars() const { return earned; }
    int filledSlots() const { return _starBurstIndex; }

    void Describe(Engine::Fields& field) override;

private:
    void OnEnable() override;

    void ShowEarnedStars();
    void Fly(const Ref<Engine::RectTransform>& star, const Ref<Engine::ParticleSystem>& explosion);
    void Land(Node& star, Engine::ParticleSystem& explosion, Engine::Image& slot);

    Asset<Engine::Sprite> _fullStarImage;
    std::vector<Ref<Engine::Image>> _starsImages;
    std::vector<Ref<Node>> _mainStars;
    /// One more than the index of the next free slot.
    int _mainStarsCount = 1;
    int _starBurstIndex = 0;
    int earned = 0;
};
