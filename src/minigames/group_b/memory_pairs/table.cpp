/*
 * Lays the table in three steps with tweens in real time. PlatesController and BerriesController
 * use OneByOne to start their pieces 0.2 seconds apart, while the branch moves as a whole. The
 * static OnComplete events report the end of a step along with the wait before the next, and
 * MiniGame11Controller, which listens to them, starts what follows.
 */
#include "minigames/group_b/memory_pairs/table.h"

#include "audio/audio_controller.h"
#include "minigames/group_b/memory_pairs/mini_game11_controller.h"
#include "toolkit/records/utils.h"

namespace Pelkor::MiniGame11 {

namespace {

constexpr std::array swooshes{"swoosh down", "swoosh light down", "swoosh up", "swoosh light up"};
constexpr std::array thuds{"fruit drop 1", "fruit drop 2", "fruit drop 3"};

/// How long the child may look at the berries before the branch hides them.
constexpr float lookingTime = 1.5f;

/// Calls `show` with 0, 1, 2 and so on at an even beat.
Tween OneByOne(const Engine::Component* owner, std::size_t count, auto show) {
    // The lambda is mutable because next has to live on from one loop to the following; the loop
    // count keeps it below count.
    return Tween::DelayedCall(0.2f, Clock::Real, owner, [show, next = 0]() mutable { show(next++); })
        .SetLoops(static_cast<int>(count));
}

}

void PlateController::Show() {
    const Vec3 place = PointOnTable->position();
    // The plate takes the height of its place at once, so that only x is left to travel from where
    // the scene has put it.
    node().SetPosition({node().position().x, place.y, 0});
    Tween::MoveX(node(), place.x, 0.5f);
}

void PlatesController::ShowPlates() {
    const auto show = [this](int index) {
        plates[index]->Show();
        AudioController::PlaySound(Random::Pick(swooshes));
    };
    OneByOne(this, plates.size(), show).OnComplete(this, [] { OnComplete(0); });
}

void BerryController::Show(Asset<Engine::Sprite> picture) {
    spriteRenderer->sprite = std::move(picture);
    const Vec3 place = PointOnTable->position();
    node().SetPosition({place.x, node().position().y, 0});
    Tween::MoveY(node(), place.y, 0.3f).OnComplete(this, &BerryController::ShowShadow);
}

void BerryController::ShowShadow() {
    if (const auto shadow = PointOnTable->GetInChildren<Engine::SpriteRenderer>()) shadow->SetEnabled(true);
}

void BerriesController::Describe(Engine::Fields& field) {
    field("berries", berries);
    field("spritesBerries", spritesBerries);
}

void BerriesController::Init() {
    std::vector<int> unused{0, 1, 2, 3, 4, 5, 6, 7};
    for (int pair = 0; pair < MiniGame11Controller::countBerries; ++pair) {
        const int kind = Random::Pick(unused);
        std::erase(unused, kind);
        // Appends, so a second Init would lengthen the old list. Three pairs might draw 5, 0 and 2
        // and give 5 5 0 0 2 2 before the shuffle.
        indexes.insert(indexes.end(), 2, kind);
    }
    indexes = Utils::Shuffle2(indexes);
}

void BerriesController::ShowBerries() {
    const auto show = [this](int index) {
        // A table may have at most two berries per pair of the stage; beyond that at() throws.
        berries[index]->Show(spritesBerries[indexes.at(index)]);
        AudioController::PlaySound(Random::Pick(thuds));
    };
    OneByOne(this, berries.size(), show).OnComplete(this, [] { OnComplete(lookingTime); });
}

void BranchController::Show() {
    AudioController::PlaySound("vetka");
    Tween::MoveY(node(), 0, 0.5f).OnComplete(this, [] { OnComplete(0); });
}

}
