#pragma once

#include "engine/prelude.h"
#include "engine/skeleton/skeleton_animation.h"
#include "minigames/group_b/guests_treats/types.h"
#include "toolkit/records/treats.h"

class PlateController;

namespace Pelkor {
class DesireController;
}

namespace Pelkor::MiniGame3 {

class PersonageController;

/// A guest's animations by their names in the game.
class PersonageAnimation final : public Orbek::Characters::NamedAnimations<AnimationNames, PersonageController> {};

/// A guest who walks to the table, asks for one treat after another from his wish list, and leaves with them.
class PersonageController final : public Engine::Component {
public:
    /// He has left, and the next guest may come.
    static inline Engine::Event<> OnSpawn;
    /// Every treat of one wish has been served.
    static inline Engine::Event<TreatsName> OnCpmpletedFindTreat;

    Ref<Node> pointIdle;
    Ref<Node> pointOut;
    /// Copied once for each wish.
    Ref<Node> shadowTemplate;
    /// Where the silhouettes go; inside the guest, so that they leave with him.
    Ref<Node> parentShadow;
    Ref<Pelkor::DesireController> desireController;
    std::vector<std::string> _voices;
    ListsName listsName{};
    Ref<PersonageAnimation> personageAnimation;
    /// His wish list, in the registry.
    const Pelkor::ListTreat* ListTreat = nullptr;
    /// His own copies of the wishes, whose counts go down.
    std::vector<ShortInfoTreatinListTreat> desireList;
    int currentIndexDesire = 0;
    int countDesireElement = 0;
    Ref<::PlateController> plateController;

    /// Walks to the target's x. On arrival at his place he shows his first wish; at `pointOut` he goes away.
    void Move(const Ref<Node>& target, bool moveBack, float duration, Action callback = {});
    /// Copies the wish list and makes a silhouette for each wish, in the list's order.
    void SetRandomCountDesire();
    void ShowDesire();
    /// Counts a served treat against the wish on show.
    void CheckCountTreat(TreatsName treat);
    /// Thanks the child and shows the next wish, or leaves after the last.
    void NextDesire();
    void EndDesire();
    void NextPersonage();
    void Init(const Pelkor::ListTreat* list);
    void SetDisere();

    /// A wish is on show, and he is not walking.
    bool isWishing() const;
    /// The wish on show, or null.
    const ShortInfoTreatinListTreat* currentDesire() const;

    void Describe(Engine::Fields& field) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
};

}
