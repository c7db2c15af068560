#pragma once

#include "toolkit/pelkor_objects/object_controller_base.h"
#include "toolkit/records/treats.h"

namespace Pelkor::MiniGame3 {

/// A treat on the table. A tap lifts it and asks the guest's wish: a wanted one flies to its silhouette and pops
/// back, any other settles back after a moment.
class TreatController final : public ObjectControllerBase {
public:
    using Answer = Engine::Delegate<bool>;
    using Place = Engine::Delegate<Vec3>;

    /// Asks whether the treat is wanted; the answer comes through the callback.
    static inline Engine::Event<TreatsName, const Answer&> OnCallBackTouchDelegate;
    /// Asks where the treat's silhouette is.
    static inline Engine::Event<TreatsName, const Place&> OnGetShadowPosition;
    /// The treat has reached its silhouette.
    static inline Engine::Event<TreatsName> OnHideShadow;
    static inline Engine::Event<bool> ShowEmoji;

    TreatsName treatsName{};
    Asset<KitchenDatabase> database;
    Asset<KitchenDatabase> _kitchen;

    void OnTouchDown(const Gesture& gesture) override;
    void CallBackTouch(bool right);
    void Move(Vec3 position);
    void Sorting(bool raise) override;
    void Checked() override;
    void Init(int kitchenID);

    void Describe(Engine::Fields& field) override;

private:
    void OnStart() override;
    void OnTriggerStay(Engine::Collider& other) override;

    /// The way back from a lift that went nowhere.
    void SettleBack();
    void ShadowAt(Vec3 position);

    /// Whether anyone has answered the last question.
    bool answered = false;
    std::optional<Vec3> shadowPosition;
};

/// Drop test shared by both kinds of table treat: over a silhouette of the same treat.
bool AcceptsSilhouette(ObjectControllerBase& treat, TreatsName name, Engine::Collider& other);

}

namespace Pelkor {

/// A table treat placed by a kitchen record. No scene of the game uses it.
class TreatController final : public ObjectControllerBase {
public:
    KitchensName kitchensName{};
    TreatsName treatsName{};

    void Init(int kitchenID, const ShortInfoTreat& info);
    void Checked() override;

    void Describe(Engine::Fields& field) override;

private:
    void OnStart() override {}
    void OnTriggerStay(Engine::Collider& other) override;
};

}
