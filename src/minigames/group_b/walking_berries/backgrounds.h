#pragma once

#include "minigames/group_b/walking_berries/objects.h"

namespace Pelkor::MiniGame2 {

/// A place on a background where an object of one kind appears; each refill draws where it stands.
class SpawnPoint final : public Engine::Component {
public:
    Ref<Node> template_;
    /// The background's id, and the entries for what may appear here.
    BG bg;
    /// The registry's, when the scene has one; nothing reads it.
    Asset<BGDatabase> database;
    std::string sortingLayerName;
    int sortingOrder = 0;
    Ref<ObjectController> objectController;

    void Spawn();
    /// Makes a new object when the last one was taken, and puts it in a new place.
    void Respawn();

    void Describe(Engine::Fields& field) override;

private:
    void OnStart() override;
    void Place();
};

/// A spawn point that makes one object, once, and never refills.
class SpawnPointController final : public Engine::Component {
public:
    Ref<Node> template_;
    Ref<ObjectController> objectController;
    std::string sortingLayerName;
    int sortingOrder = 0;

    void Describe(Engine::Fields& field) override;

private:
    void OnStart() override;
};

/// One background of the row.
class BGController final : public Engine::Component {
public:
    std::vector<Ref<SpawnPoint>> SpwanPoints;

    void Respawn();

    void Describe(Engine::Fields& field) override { field("SpwanPoints", SpwanPoints); }
};

/// Keeps the row of backgrounds going: the one that has been passed goes round to the front.
class RespawnBackground final : public Engine::Component {
public:
    /// Left to right.
    std::vector<Ref<Node>> backgroundTemplate;
    /// The width of one background.
    float offsetX = 0;

    void Respawn();

    void Describe(Engine::Fields& field) override;

private:
    void OnEnable() override;
};

}
