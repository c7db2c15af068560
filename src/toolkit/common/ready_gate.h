#pragma once

#include "engine/prelude.h"

namespace Orbek {

/// A component that others wait for. It raises `Ready(*this)` once it has finished preparing.
class ITrigger {
public:
    virtual ~ITrigger() = default;

    Engine::Event<ITrigger&> Ready;
};

/// A scene's gate: raises `GameReady` when every listed trigger has reported. It listens from its own creation on,
/// so it goes before them in the scene. Where a node has several components, name the one meant: "Panel:LeafPanel".
class GameHandler final : public Engine::Component {
public:
    static inline Engine::Event<> GameReady;

    void Init();
    void Describe(Engine::Fields& field) override;

private:
    void OnCreate() override { Init(); }
    void OnReady(ITrigger& trigger);

    std::vector<Ref<Component>> _triggers;
    int _toLoadCount = 0;
};

/// A list of templates or nodes, which can wait until the triggers among them are ready.
class PrefabsGroup : public Engine::Component {
public:
    Engine::Event<> PrefabsLoaded;

    const std::vector<Ref<Node>>& Prefabs() const { return _prefabs; }
    void SetPrefabs(std::vector<Ref<Node>> prefabs) { _prefabs = std::move(prefabs); }

    void Describe(Engine::Fields& field) override;

protected:
    void OnCreate() override;

private:
    void OnReady(ITrigger& trigger);

    bool _checkLoading = false;
    std::vector<Ref<Node>> _prefabs;
    int _itemsToLoad = 0;
};

}
