/*
 * Flies stars into the slots of the end panel and fills each slot on landing. Earned stars set off
 * after a delay and bonus stars once popped; both merely raise an event with their transform and
 * particles, and the panel listens and moves them.
 */
#include "shell/end_panel/stars.h"

#include "audio/audio_controller.h"
#include "shell/end_panel/micro_games_controller.h"
#include "shell/end_panel/ui_panel.h"

using namespace Engine;

void FlyingStar::Describe(Fields& field) {
    field("_rectTransform", _rectTransform);
    field("_explosionParticles", _explosionParticles);
}

void MainStar::Describe(Fields& field) {
    FlyingStar::Describe(field);
    field("_movingDelay", _movingDelay);
}

void MainStar::OnEnable() {
    // Counted on the real clock, so a changed game speed does not alter the delay.
    Tween::DelayedCall(_movingDelay, Clock::Real, this, [this] { EnableMoving(_rectTransform, _explosionParticles); });
}

// The star grows and sinks by 2 units for 1.5 seconds, and asks for its flight when the growing
// ends.
void BonusStar::EnableMoving() {
    const auto fly = [this] { MoveToScore(_rectTransform, _explosionParticles); };
    Tween::Sequence()
        .Append(Tween::Scale(node(), Vec2(1.5f), 1.5f).OnComplete(this, fly))
        .Join(Tween::MoveY(node(), _rectTransform->node().position().y - 2, 1.5f));
}

void StarPanel::Describe(Fields& field) {
    field("_fullStarImage", _fullStarImage);
    field("_starsImages", _starsImages);
    field("_mainStars", _mainStars);
}

void StarPanel::OnEnable() {
    Listen(UIPanel::ShowMainStars, &StarPanel::ShowEarnedStars);
    Listen(MainStar::EnableMoving, &StarPanel::Fly);
    Listen(BonusStar::MoveToScore, &StarPanel::Fly);
}

void StarPanel::ShowEarnedStars() {
    const int all = static_cast<int>(_mainStars.size());
    // Three stars with two unearned give one. The clamp keeps the loop within the list when the
    // count is negative or larger than the list.
    earned = std::clamp(all - MicroGamesController::BonusStarsCount, 0, all);
    for (int i = 0; i < earned; ++i) _mainStars[i]->SetActive(true);
}

void StarPanel::Fly(const Ref<RectTransform>& star, const Ref<ParticleSystem>& explosion) {
    // A game that ends twice over can count a star both as earned and as a bonus.
    if (_mainStarsCount > std::ssize(_starsImages)) return star->node().SetActive(false);

    // The count runs one ahead of the index: at 1 it takes slot 0. The slot is claimed at
    // departure, so stars in the air together get different ones.
    const Ref<Image> slot = _starsImages[_mainStarsCount++ - 1];
    const auto land = [=, this] { Land(star->node(), *explosion, *slot); };
    Tween::Sequence()
        .Append(Tween::Move(star->node(), Vec3(Vec2(slot->node().position()), 0), 0.7f)
                    .SetEase(Ease::Linear)
                    .OnComplete(this, land))
        .Join(Tween::Scale(star->node(), Vec2(0.8f), 1));
}

void StarPanel::Land(Node& star, ParticleSystem& explosion, Image& slot) {
    // Detached before the star is switched off, as children go dark with their parent; the scale
    // is then reset because the star shrank in flight.
    explosion.node().SetParent(nullptr);
    explosion.node().SetLocalScale(1.f);
    star.SetActive(false);
    slot.sprite = _fullStarImage;
    AudioController::PlaySound(fmt::format("final star {}", ++_starBurstIndex));
    explosion.Play();
}
