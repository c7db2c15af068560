/*
 * Shows each berry that lands in the basket on the next free spot of the heap. Enabling hides the
 * spots and subscribes to OnInBasket, whose sprite Land then puts on display.
 */
#include "minigames/group_b/berry_carousels/basket.h"

#include "audio/audio_controller.h"
#include "minigames/group_b/berry_carousels/berry_controller.h"

namespace Pelkor::MiniGame8 {

void BasketController::Describe(Engine::Fields& field) {
    field("heap", heap);
    field("sparkle", sparkle);
}

void BasketController::OnEnable() {
    for (const auto& berry : heap) berry->SetEnabled(false);
    Listen(BerryController::OnInBasket, &BasketController::Land);
}

void BasketController::Land(const Asset<Engine::Sprite>& berry) {
    AudioController::PlaySound("fruit drop 2");
    if (sparkle) sparkle->Play();
    Tween::PunchScale(node(), Vec3(0.12f, -0.1f, 0), 0.4f, 6);
    // With the heap full, a berry still gets its sound, sparkle and hop, but no spot.
    if (landed >= static_cast<int>(heap.size())) return;
    const Ref<Engine::SpriteRenderer>& spot = heap[static_cast<std::size_t>(landed++)];
    spot->sprite = berry;
    spot->SetEnabled(true);
    // The resting scale is read before the shrink, as it is the size to grow back to.
    const Vec3 rest = spot->node().localScale();
    spot->node().SetLocalScale(rest * 0.6f);
    Tween::Scale(spot->node(), rest, 0.35f).SetEase(Ease::OutBack);
}

}
