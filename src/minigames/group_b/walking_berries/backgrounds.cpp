/*
 * Fills the spawn points with tappable objects and keeps the row of backgrounds ahead of the
 * walker. When PersonageController raises OnReSpawnBg, RespawnBackground takes the first
 * background of its list, has its BGController refill the points, and moves it past the far end.
 * The list is then rotated, so its order goes on matching the places in the scene.
 */
#include "minigames/group_b/walking_berries/backgrounds.h"

#include "minigames/group_b/walking_berries/personage.h"
#include "toolkit/records/persistable_so.h"

namespace Pelkor::MiniGame2 {

namespace {

/// The sorting of a marker's renderer, where there is one.
void ReadSorting(const Node& node, std::string& layer, int& order) {
    // Without a renderer the layer and order keep the values they had.
    if (const auto marker = node.Get<Engine::SpriteRenderer>()) {
        layer = marker->sortingLayer.name();
        order = marker->sortingOrder;
    }
}

}

void SpawnPoint::OnStart() {
    if (PersistableSO::Instance) database = PersistableSO::Instance->BGDatabase;
    // Has to come before Spawn, as Place copies this sorting into the object's entry.
    ReadSorting(node(), sortingLayerName, sortingOrder);
    Spawn();
}

void SpawnPoint::Spawn() {
    objectController = template_->Instantiate(node())->Get<ObjectController>();
    Place();
}

void SpawnPoint::Respawn() {
    // One that was tapped is on its way to the walker, or in his hand: it is not ours to move.
    if (!objectController || objectController->focus)
        objectController = template_->Instantiate(node())->Get<ObjectController>();
    Place();
}

void SpawnPoint::Place() {
    // This is a copy, so the marker's sorting goes into it and the shared entries in bg stay as
    // they are.
    ShortInfoObject entry = Random::Pick(bg.objects);
    entry.sortingLayer = sortingLayerName;
    entry.orderInLayer = sortingOrder;
    objectController->Init(bg.id, entry);
}

void SpawnPoint::Describe(Engine::Fields& field) {
    field("template", template_);
    field("bg", bg);
    field("objectController", objectController);
}

void SpawnPointController::OnStart() {
    ReadSorting(node(), sortingLayerName, sortingOrder);
    // Init is not called, so the object keeps the record its template carries.
    objectController = template_->Instantiate(node())->Get<ObjectController>();
}

void SpawnPointController::Describe(Engine::Fields& field) {
    field("template", template_);
    field("objectController", objectController);
}

void BGController::Respawn() {
    for (const Ref<SpawnPoint>& point : SpwanPoints)
        if (point) point->Respawn();
}

void RespawnBackground::OnEnable() {
    Listen(PersonageController::OnReSpawnBg, &RespawnBackground::Respawn);
}

void RespawnBackground::Respawn() {
    if (backgroundTemplate.empty()) return;
    const Ref<Node> passed = backgroundTemplate.front();
    if (const auto background = passed->Get<BGController>()) background->Respawn();
    const Vec3 at = passed->localPosition();
    // With three backgrounds 20 wide at 0, 20 and 40, the first goes to 0 + 20 * 3 = 60, right
    // after the last.
    passed->SetLocalPosition({at.x + offsetX * static_cast<float>(backgroundTemplate.size()), at.y, at.z});
    std::ranges::rotate(backgroundTemplate, backgroundTemplate.begin() + 1);
}

void RespawnBackground::Describe(Engine::Fields& field) {
    field("backgroundTemplate", backgroundTemplate);
    field("offsetX", offsetX);
}

}
