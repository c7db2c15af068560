#pragma once

#include "engine/graphics/sprite_renderer.h"
#include "engine/particles/particle_system.h"
#include "toolkit/characters/family_models.h"

namespace Orbek::MiniGame13 {

/// What Pimlo and Tavik share at the bench: folding a leaf, and throwing away a wrong one.
/// `Base` is the family model; `MadeInRightHand` says which hand the made part shows up at.
template <class Base, bool MadeInRightHand>
class Maker : public Base {
public:
    using Entry = Characters::FamilyCharacterModel::Entry;

    /// Sparks at the hands; `end` runs when the part is done, on the skeleton's cue.
    Entry MakeThing(Action start, Action end, Color color);
    /// Folds, then crumples `thing` and throws it along the throw path; `end` runs when that is over.
    Entry MakeNThrowAwayThing(Action start, Action end, Color color, const Ref<Node>& thing,
                              const Ref<Engine::SpriteRenderer>& thingPicture);
    void PutThingInHand();
    void ThrowThing();

    void Describe(Engine::Fields& field) override;

protected:
    void AnimationStateEventHandler(Engine::TrackEntry&, const std::string& event) override;
    /// The hand that throws is the other one.
    const Engine::Bone& ThrowingBone() const { return MadeInRightHand ? this->HandLeftBone() : this->HandRightBone(); }
    Entry PlayHands(const std::string& animation);
    Vec3 MadePosition() const { return _handPosition ? _handPosition->position() : this->node().position(); }

    Ref<Engine::ParticleSystem> _handMakeParticles;
    Ref<Node> _handPosition;
    std::vector<Ref<Node>> _throwThindEndPath;
    Action _handMakeStartHandler;
    Action _handMakeEndHandler;
    Action _throwAwayHandler;
    Action _throwAwayEndHandler;
    Ref<Node> _throwingThing;
    Ref<Engine::SpriteRenderer> _throwingThingRenderer;
};

class PimloModel13 final : public Maker<Characters::PimloModel, true> {
public:
    Vec3 RightHandPosition() const { return MadePosition(); }
};

class TavikModel13 final : public Maker<Characters::TavikModel, false> {
public:
    Vec3 LeftHandPosition() const { return MadePosition(); }
    Entry HandWave(const std::string& speech = {});
};

/// The two at the bench, and their lines.
class CharactersManager13 final : public Engine::Component {
public:
    const Ref<PimloModel13>& Pimlo() const { return _pimlo; }
    const Ref<TavikModel13>& Tavik() const { return _tavik; }

    void HappyAll();

    void Describe(Engine::Fields& field) override;

private:
    void OnStart() override;

    Ref<PimloModel13> _pimlo;
    Ref<TavikModel13> _tavik;
    bool _checkLang = false;
};

}
