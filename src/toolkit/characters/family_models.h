#pragma once

#include "toolkit/characters/family_character_model.h"

namespace Orbek::Characters {

class PimloModel : public FamilyCharacterModel {
public:
    /// Cheers over whatever the body is doing, with a line if one is given.
    Entry Happy(const std::string& speech = {});

protected:
    const ICharacterAnimations& BaseAnimationsNames() const override { return animationsNames; }

    PimloAnimations animationsNames;
};

class TavikModel : public FamilyCharacterModel {
protected:
    const ICharacterAnimations& BaseAnimationsNames() const override { return animationsNames; }

    TavikAnimations animationsNames;
};

/// She has no table of names: she can turn, glide, hold things and idle by name, but not walk or talk.
class DorraModel : public FamilyCharacterModel {
protected:
    const ICharacterAnimations& BaseAnimationsNames() const override { throw NotImplementedError(); }
};

/// Where a scene's other components find its characters.
class CharactersManager : public Engine::Component {
public:
    const Ref<PimloModel>& Pimlo() const { return _pimlo; }
    const Ref<DorraModel>& Dorra() const { return _dorra; }
    const Ref<TavikModel>& Tavik() const { return _tavik; }

    void Describe(Engine::Fields& field) override;

private:
    Ref<PimloModel> _pimlo;
    Ref<DorraModel> _dorra;
    Ref<TavikModel> _tavik;
};

}
