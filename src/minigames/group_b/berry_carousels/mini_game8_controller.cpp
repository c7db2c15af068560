/*
 * Holds two ways to run the berry game, both fed by OnCheckComplete. MiniGame8Controller deals out
 * random berries and ends the round once all three places are complete. MiniGame8New instead takes
 * its berries one after another: cloud and plate, basket, cheer, then the next berry or the end
 * panel.
 */
#include "minigames/group_b/berry_carousels/mini_game8_controller.h"

#include "audio/audio_controller.h"
#include "framework/utils/random_choice.h"
#include "shell/end_panel/micro_games_controller.h"
#include "shell/end_panel/ui_panel.h"
#include "toolkit/characters/speech.h"
#include "toolkit/clouds_roulettes/ani_cloud_prompt_visibility.h"
#include "toolkit/effects/animation_controller.h"

namespace Pelkor::MiniGame8 {

void MiniGame8Controller::Describe(Engine::Fields& field) {
    field("berries", berries);
    field("panel", panel);
}

void MiniGame8Controller::OnCreate() {
    // The static GetRandomBerry works through Instance, so this must run before any berry starts.
    Instance = this;
    indexesSprites.clear();
    for (int i = 0; i < static_cast<int>(berries.size()); ++i) indexesSprites.push_back(i);
}

void MiniGame8Controller::OnEnable() {
    Listen(BerryController::OnCheckComplete, &MiniGame8Controller::CheckComplete);
}

Berry MiniGame8Controller::GetRandomBerry() {
    std::vector<int>& unused = Instance->indexesSprites;
    const int index = Zelk::Utils::GetRandomElement(unused);
    // The indexes are unique, so this removes just the one drawn: from 0, 1, 2 a draw of 1 leaves
    // 0 and 2. No berry comes twice, and the list needs an index left for each call.
    std::erase(unused, index);
    return Instance->berries.at(static_cast<std::size_t>(index));
}

void MiniGame8Controller::CheckComplete(TypeGlobalPosition position) {
    const auto count = [this](bool& completed, const char* line) {
        // A place that reports again is not counted twice.
        if (completed) return;
        completed = true;
        ++CountBerryIsNotCompleted;
        Log::Info(line);
    };
    switch (position) {
    case TypeGlobalPosition::Left: count(_leftCompleted, "Left completed"); break;
    case TypeGlobalPosition::Center: count(_centerCompleted, "Center completed"); break;
    case TypeGlobalPosition::Right: count(_rightCompleted, "Right completed"); break;
    case TypeGlobalPosition::None: return;
    }
    // Despite its name the counter holds completed places, going up from 0 to 3.
    if (CountBerryIsNotCompleted != 3) return;

    // Has to come before the delayed calls below, which it would otherwise kill as well.
    Tween::KillAll();
    MicroGamesController::BonusStarsCount = 1;
    Tween::DelayedCall(1, Clock::Real, panel, &UIPanel::Show);
    Tween::DelayedCall(MicroGamesController::MicroGameStartDelay, Clock::Real, this, [] { StartMicroGame(); });
}

void MiniGame8New::Describe(Engine::Fields& field) {
    MiniGame8Controller::Describe(field);
    field("_aniCloudPrompt", _aniCloudPrompt);
    field("_pimlo", _pimlo);
    field("_pimloMouth", _pimloMouth);
    field("_berries", _berries);
    field("_voices", _voices);
}

void MiniGame8New::OnStart() {
    _pimloMouth->SetAttachment("Mouth1", "Pimlo/Mouth2");
    _aniCloudPrompt->ShowCloud();
    NextBerry(_berries.at(0));
}

void MiniGame8New::NextBerry(const Ref<BerryController>& berry) {
    // The berry's OnStart chooses berrySprite, so it must have run by now. Setting the picture
    // again matters when several berries share one cloud renderer, as each start writes to it.
    berry->wishBerry->sprite = berry->berrySprite;
    _aniCloudPrompt->ShowCloud();
    berry->MoveToPlate();
}

void MiniGame8New::CheckComplete(TypeGlobalPosition) {
    // Reports that come within checkPause of an accepted one are dropped, so one berry cannot
    // advance the counter twice in that time.
    if (!_check) return;
    Log::Info("CheckComplete called!");
    AudioController::PlaySound("bell ball", AudioController::FX, 1);
    // The counter still points at the berry on the plate; it moves on only after this berry has
    // been sent off.
    _berries.at(static_cast<std::size_t>(_berriesCounter))->MoveToBasket();
    ++_berriesCounter;
    BerryCompleted();
    _check = false;
    Tween::DelayedCall(checkPause, Clock::Game, this, [this] { _check = true; });
}

void MiniGame8New::BerryCompleted() {
    Tween::Sequence()
        .AppendCallback(this, [this] { _aniCloudPrompt->HideCloud(false); })
        .AppendInterval(cheerDelay)
        .AppendCallback(this,
                        [this] {
                            _pimlo->SetAnimation("Happy", false);
                            const auto cheer = AudioController::PlaySound(Zelk::Utils::GetRandomElement(_voices),
                                                                          AudioController::FX, 1);
                            // The mouth follows the cheer that was just started, so it needs the
                            // handle PlaySound returned.
                            if (_pimloMouth) Orbek::Characters::Speak(*_pimloMouth, cheer);
                        })
        .AppendInterval(cheerSeconds)
        .AppendCallback(this, [this] {
            _pimlo->AddAnimation("Idle", true, 0);
            // The counter was already raised: after the first berry it is 1 and picks
            // _berries.at(1), after the third it is 3 and the panel comes instead.
            if (_berriesCounter > 2) {
                MicroGamesController::BonusStarsCount = 1;
                Tween::DelayedCall(panelDelay, Clock::Real, panel, &UIPanel::Show);
            } else {
                NextBerry(_berries.at(static_cast<std::size_t>(_berriesCounter)));
            }
        });
}

}
