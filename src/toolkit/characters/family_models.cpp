/*
 * Pairs a hands' track animation with a voice played as sound only, and names the scene fields
 * that hold the three characters.
 */
#include "toolkit/characters/family_models.h"

namespace Orbek::Characters {

PimloModel::Entry PimloModel::Happy(const std::string& speech) {
    const Entry entry = PlayWithHands(animationsNames.Happy());
    if (!speech.empty()) PlayVoice(speech);
    return entry;
}

void CharactersManager::Describe(Engine::Fields& field) {
    field("_pimlo", _pimlo);
    field("_dorra", _dorra);
    field("_tavik", _tavik);
}

}
