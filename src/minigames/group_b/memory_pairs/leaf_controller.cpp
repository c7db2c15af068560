/*
 * Opens and closes one leaf over its berry. A tap starts "Hide", and its end reports the berry
 * through OnSelectLeaf; OnDiscrepancy with this leaf's id starts "Show", and its end makes the
 * leaf ready for another tap. countSelected is shared by all the leaves, so each one sees how many
 * the others have opened.
 */
#include "minigames/group_b/memory_pairs/leaf_controller.h"

#include "audio/audio_controller.h"
#include "minigames/group_b/memory_pairs/mini_game11_controller.h"

namespace Pelkor::MiniGame11 {

namespace {

constexpr std::array rustles{"rustle 1", "rustle 2", "rustle 3", "rustle 4"};

}

void LeafController::Describe(Engine::Fields& field) {
    field("id", id);
    field("spriteRenderer", spriteRenderer);
}

void LeafController::OnEnable() {
    Listen(MiniGame11Controller::OnDiscrepancy, &LeafController::Hide);
    Listen(Engine::Gestures::OnTouchStart, &LeafController::OnTouchDown);
}

void LeafController::OnStart() {
    skltn->state().OnComplete.Add(this, &LeafController::OnCompleteAnimation);
}

void LeafController::OnTouchDown(const Engine::Gesture& gesture) {
    if (gesture.Picked(node())) Show();
}

void LeafController::Show() {
    // Counts of 0 and 1 let a tap through, and 2 turns it away. Testing focus keeps a second tap
    // on the same leaf from being counted as another leaf.
    if (focus || countSelected > 1) return;
    AudioController::PlaySound(Random::Pick(rustles));
    focus = true;
    ++countSelected;
    skltn->state().SetAnimation(0, "Hide", false);
}

void LeafController::Hide(int leafId) {
    if (leafId == id)
        Tween::DelayedCall(1, Clock::Real, this, [this] { skltn->state().SetAnimation(0, "Show", false); });
}

void LeafController::OnCompleteAnimation(Engine::TrackEntry& entry) {
    if (entry.name() == "Hide" && spriteRenderer) {
        OnSelectLeaf(berry(), id, spriteRenderer->node());
    } else if (entry.name() == "Show") {
        focus = false;
        countSelected = 0;
    }
}

}
