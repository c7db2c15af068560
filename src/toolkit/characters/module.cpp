/*
 * Adds the character components to the registry it is given; FamilyCharacterModel, being abstract,
 * is left to its subclasses.
 */
#include "toolkit/characters/module.h"

#include "toolkit/characters/family_models.h"
#include "toolkit/characters/gripping_hand.h"

namespace Toolkit {

void RegisterCharacters(Engine::Registry& registry) {
    using namespace Orbek::Characters;
    registry.Add<EyesController, CharacterEyesController, GrippingHand, PimloModel, TavikModel, DorraModel,
                 CharactersManager>();
}

}
