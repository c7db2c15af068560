/*
 * Plays the folding and throwing animations of the two characters and turns the skeleton's events
 * into callbacks. A job stores its callbacks in members and starts a hand animation;
 * AnimationStateEventHandler runs them on cue, and the completion of the animation ends the job or
 * starts the throw. There is one set of callbacks, so a new job replaces those of the last.
 * CharactersManager13 adds the greeting and the final cheer, spoken only when the language is
 * Russian.
 */
#include "minigames/group_a/ship_workshop/characters.h"

#include "audio/audio_controller.h"
#include "framework/localization/localization_manager.h"
#include "toolkit/common/q_virtual.h"

namespace Orbek::MiniGame13 {

namespace {

constexpr const char* handMake = "HandMake";
constexpr const char* throwAwayPaper = "ThrowAwayPaper";
constexpr float throwSpeed = 0.72f;
constexpr float throwSeconds = 0.4f;

}

// Uses the hands' own track and does not loop, so the returned entry completes and the jobs can
// hang their next step on it.
template <class Base, bool R>
typename Maker<Base, R>::Entry Maker<Base, R>::PlayHands(const std::string& animation) {
    return this->skeletonAnimation->state().SetAnimation(Characters::FamilyCharacterModel::HANDS_TRACKINDEX, animation,
                                                         false);
}

template <class Base, bool R>
typename Maker<Base, R>::Entry Maker<Base, R>::MakeThing(Action start, Action end, Color color) {
    _handMakeStartHandler = std::move(start);
    _handMakeEndHandler = std::move(end);
    // Cleared so that callbacks left by an earlier MakeNThrowAwayThing cannot run during a plain
    // fold.
    _throwAwayHandler = {};
    _throwAwayEndHandler = {};
    if (_handMakeParticles) _handMakeParticles->startColor = color;
    const Entry entry = PlayHands(handMake);
    // `end` runs on the HandMakeEnd event, while the hands are released only when the whole
    // animation is complete.
    entry->OnComplete.Add(this, [this](Engine::TrackEntry&) { this->EndAnimation(2); });
    return entry;
}

template <class Base, bool R>
typename Maker<Base, R>::Entry Maker<Base, R>::MakeNThrowAwayThing(Action start, Action end, Color color,
                                                                   const Ref<Node>& thing,
                                                                   const Ref<Engine::SpriteRenderer>& thingPicture) {
    _throwingThing = thing;
    _throwingThingRenderer = thingPicture;
    _handMakeStartHandler = std::move(start);
    // Left empty on purpose: here HandMakeEnd only stops the particles, and `end` waits in
    // _throwAwayEndHandler until the throw is complete.
    _handMakeEndHandler = {};
    _throwAwayHandler = Action(this, &Maker::ThrowThing);
    _throwAwayEndHandler = std::move(end);
    if (_handMakeParticles) _handMakeParticles->startColor = color;
    const Entry entry = PlayHands(handMake);
    entry->OnComplete.Add(this, [this](Engine::TrackEntry&) {
        // The thing goes into the hand between the two animations, so it is already held when the
        // throw begins.
        PutThingInHand();
        // Slows the whole skeleton, not just the hands, to 0.72 of its speed. The ThrowAwayPaper
        // event sets it back to 1, so the throw animation has to carry that event.
        this->skeletonAnimation->timeScale = throwSpeed;
        const Entry throwing = PlayHands(throwAwayPaper);
        throwing->OnComplete.Add(this, [this](Engine::TrackEntry&) {
            this->EndAnimation(2);
            if (_throwAwayEndHandler) _throwAwayEndHandler();
        });
    });
    return entry;
}

template <class Base, bool R>
void Maker<Base, R>::PutThingInHand() {
    // With no thing to throw, the animations and `end` still run; only the steps that touch the
    // thing are skipped.
    if (!_throwingThing) return;
    this->TakeObject(_throwingThing, ThrowingBone(), false, true);
    // ThrowThing fades the picture to alpha 0, so a thing used a second time would stay invisible
    // without this reset.
    if (_throwingThingRenderer) _throwingThingRenderer->color = Color(1, 1, 1, 1);
    _throwingThing->SetActive(true);
}

template <class Base, bool R>
void Maker<Base, R>::ThrowThing() {
    if (!_throwingThing) return;
    // Let go of first, so that the path and not the hand's bone moves the thing from here on.
    // Flight and fade both take 0.4 seconds, so it vanishes as it reaches the end of the path.
    this->DropObject(ThrowingBone(), true);
    QVirtual::DoPath(_throwingThing, _throwThindEndPath, throwSeconds);
    if (_throwingThingRenderer) Tween::Fade(_throwingThingRenderer, 0, throwSeconds);
}

template <class Base, bool R>
void Maker<Base, R>::AnimationStateEventHandler(Engine::TrackEntry&, const std::string& event) {
    if (event == "HandMakeStart") {
        if (_handMakeParticles) _handMakeParticles->Play();
        if (_handMakeStartHandler) _handMakeStartHandler();
    } else if (event == "HandMakeEnd") {
        if (_handMakeParticles) _handMakeParticles->Stop();
        if (_handMakeEndHandler) _handMakeEndHandler();
    } else if (event == throwAwayPaper) {
        if (_throwAwayHandler) _throwAwayHandler();
        this->skeletonAnimation->timeScale = 1;
    }
}

template <class Base, bool R>
void Maker<Base, R>::Describe(Engine::Fields& field) {
    Base::Describe(field);
    field("_handMakeParticles", _handMakeParticles);
    // One member, two field names: Pimlo's data uses the right-hand name and Tavik's the left-hand
    // one, so renaming either breaks the data that goes with it.
    field(R ? "_rightHandPosition" : "_leftHandPosition", _handPosition);
    field("_throwThindEndPath", _throwThindEndPath);
}

// The template bodies live in this source file, so these two lines produce the code that
// PimloModel13 and TavikModel13 link against. Another pairing of base and hand needs a line of its
// own.
template class Maker<Characters::PimloModel, true>;
template class Maker<Characters::TavikModel, false>;

TavikModel13::Entry TavikModel13::HandWave(const std::string& speech) {
    const Entry entry = PlayHands(animationsNames.HandWave());
    entry->OnComplete.Add(this, [this](Engine::TrackEntry&) { EndAnimation(2); });
    // An empty speech means a silent wave, which is how HappyAll calls it.
    if (!speech.empty()) PlayVoice(speech);
    return entry;
}

void CharactersManager13::Describe(Engine::Fields& field) {
    field("_pimlo", _pimlo);
    field("_tavik", _tavik);
}

void CharactersManager13::OnStart() {
    // Read once at the start and kept, so HappyAll follows the language the scene began with.
    _checkLang = Zelk::LocalizationManager::GetLanguage() == Language::Russian;
    if (!_checkLang) return;
    // The second line hangs on the completion of the first, so the two voices do not overlap.
    _tavik->Speak(AudioController::PlayVoice("tav-2", 1, false)).OnComplete(this, [this] {
        _pimlo->Speak(AudioController::PlayVoice("pim-15", 1, false));
    });
}

void CharactersManager13::HappyAll() {
    // The gestures come before the language check and are played in every language; only the lines
    // depend on it.
    _pimlo->Happy();
    _tavik->HandWave();
    if (!_checkLang) return;
    _pimlo->Speak(AudioController::PlayVoice("pim-20", 1, false)).OnComplete(this, [this] {
        _tavik->Speak(AudioController::PlayVoice("tav-4", 1, false));
    });
}

}
