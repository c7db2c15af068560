/*
 * Stages the opening of the main menu. Four characters start walking on the spot where the scene
 * has them, three footstep loops begin, and three sequences then move everyone to their points at
 * the same time. Walk builds the move for a walker and, on arrival, changes the animation and
 * silences that walker's steps.
 */
#include "shell/menus/main_menu.h"

#include "audio/audio_controller.h"

namespace {

constexpr const char* wennaSteps = "footsteps wenna";
constexpr const char* tavikSteps = "footsteps tavik";
constexpr const char* dorraSteps = "footsteps dorra";
constexpr float stepsVolume = 2;
constexpr float wingsVolume = 0.5f;

}

void MainMenu::OnStart() {
    for (const Character& walker : {_pimlo, _dorra, _wenna, _tavik}) walker->SetAnimation("Walk", true);
    // The loops are stopped by name in Walk, so the same constants must be passed there. Pimlo has
    // no loop of his own and passes an empty name.
    for (const char* steps : {wennaSteps, tavikSteps, dorraSteps})
        AudioController::PlaySound(steps, StreamGroup::FX, stepsVolume, true);

    // Join runs beside the move before it, so this sequence lasts as long as its slower walker,
    // 2.5 seconds.
    Tween::Sequence()
        .Append(Walk(_wenna, _wennaPoint, 2.3f, "Idle", wennaSteps))
        .Join(Walk(_tavik, _tavikPoint, 2.5f, "Idle", tavikSteps));
    Tween::Sequence()
        .Append(Walk(_pimlo, _pimloPoint, 2, "Idle1", {}))
        .Join(Walk(_dorra, _dorraPoint, 1.5f, "Idle1", dorraSteps));
    // The callback comes first, so the wings are heard as the two flyers set off.
    Tween::Sequence()
        .AppendCallback(this, [] { AudioController::PlaySound("wings", StreamGroup::FX, wingsVolume, true); })
        .Append(Tween::Move(_gusta->node(), _gustaPoint->position(), 1))
        .Join(Tween::Move(_zumlet->node(), _zumletPoint->position(), 1.5f));
}

Tween MainMenu::Walk(const Character& who, const Ref<Node>& point, float seconds, std::string idle,
                     std::string footsteps) {
    // The lambda copies the character and both strings, because it runs on arrival, long after
    // Walk has returned.
    return Tween::Move(who->node(), point->position(), seconds).SetEase(Ease::Linear).OnComplete(this, [=] {
        who->SetAnimation(idle, true);
        if (!footsteps.empty()) AudioController::StopSound(footsteps, StreamGroup::FX);
    });
}

void MainMenu::Describe(Engine::Fields& field) {
    field("_pimlo", _pimlo);
    field("_dorra", _dorra);
    field("_wenna", _wenna);
    field("_tavik", _tavik);
    field("_gusta", _gusta);
    field("_zumlet", _zumlet);
    field("_pimloPoint", _pimloPoint);
    field("_dorraPoint", _dorraPoint);
    field("_wennaPoint", _wennaPoint);
    field("_tavikPoint", _tavikPoint);
    field("_gustaPoint", _gustaPoint);
    field("_zumletPoint", _zumletPoint);
}
