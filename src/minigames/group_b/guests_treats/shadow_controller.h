#pragma once

#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "engine/prelude.h"
#include "toolkit/records/treats.h"

namespace Pelkor::MiniGame3 {

/// The outline of one wished treat where the guest keeps his treats. It shows its own colours once the wish is served.
class ShadowController final : public Engine::Component {
public:
    /// A treat has reached its silhouette.
    static inline Engine::Event<TreatsName> OnCheck;

    TreatsName treatsName{};
    ListsName listsName{};
    Ref<Engine::Collider> collisionCollider;

    void Init(ListsName list, const ShortInfoTreatinListTreat& wish, const Ref<Node>& parent);
    void GetPosition(TreatsName treat, const Engine::Delegate<Vec3>& callback);
    void CheckTreat(TreatsName treat);
    void Check();
    void CheckColor(TreatsName treat);
    void SetSprite(Asset<Engine::Sprite> sprite) { spriteRenderer->sprite = std::move(sprite); }
    void SetPosition(Vec3 position);

    void Describe(Engine::Fields& field) override;

private:
    void OnCreate() override { spriteRenderer = node().Get<Engine::SpriteRenderer>(); }
    void OnEnable() override;

    Ref<Engine::SpriteRenderer> spriteRenderer;
};

/// Lays its children out in a row about its origin, so that the silhouettes of one guest stand side by side.
class ShadowRow final : public Engine::Component {
public:
    float spacing = 1;

    void Describe(Engine::Fields& field) override { field("spacing", spacing); }

private:
    void OnLateUpdate() override;
};

}
