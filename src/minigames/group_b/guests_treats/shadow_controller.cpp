/*
 * Stands between the treats on the table and the guest's count. A silhouette tells a wanted treat
 * where to fly, passes the landing on through OnCheck, and turns white when the guest reports the
 * wish complete. Each of these events reaches every listening silhouette, which compares the name
 * sent with its own treatsName, so Init has to set that first. ShadowRow works apart from this and
 * only places its children.
 */
#include "minigames/group_b/guests_treats/shadow_controller.h"

#include "engine/physics/colliders.h"
#include "minigames/group_b/guests_treats/personage_controller.h"
#include "minigames/group_b/guests_treats/treat_controller.h"
#include "toolkit/records/persistable_so.h"

namespace Pelkor::MiniGame3 {

namespace {

/// Where a treat comes to rest over its silhouette.
constexpr Vec3 above{0, 0.5f, 0};

}

void ShadowController::Describe(Engine::Fields& field) {
    field("treatsName", treatsName);
    field("listsName", listsName);
}

void ShadowController::OnEnable() {
    Listen(TreatController::OnGetShadowPosition, &ShadowController::GetPosition);
    Listen(TreatController::OnHideShadow, &ShadowController::CheckTreat);
    Listen(PersonageController::OnCpmpletedFindTreat, &ShadowController::CheckColor);
}

void ShadowController::Init(ListsName list, const ShortInfoTreatinListTreat& wish, const Ref<Node>& parent) {
    listsName = list;
    treatsName = static_cast<TreatsName>(wish.id);
    // Comes before SetPosition, which takes its argument as local only when there is a parent.
    node().SetParent(parent);
    const Treat* treat = PersistableSO::Instance->TreatDatabase->GetTreat(wish.id);
    // An id missing from the database stops here, before there is a picture to read.
    if (!treat) throw std::out_of_range(fmt::format("no treat has the id {}", wish.id));
    SetSprite(treat->ico);
    SetPosition(Vec3(0));
    const Ref<Engine::PolygonCollider> outline = node().Add<Engine::PolygonCollider>();
    outline->isTrigger = true;
    outline->touchable = false; // It takes treats, not fingers.
    collisionCollider = outline;
}

void ShadowController::GetPosition(TreatsName treat, const Engine::Delegate<Vec3>& callback) {
    if (callback && treat == treatsName) callback(node().position() + above);
}

void ShadowController::CheckTreat(TreatsName treat) {
    if (treat == treatsName) Check();
}

void ShadowController::Check() {
    OnCheck(treatsName);
}

void ShadowController::CheckColor(TreatsName treat) {
    if (treat == treatsName) spriteRenderer->color = Color::white;
}

void ShadowController::SetPosition(Vec3 position) {
    if (node().parent())
        node().SetLocalPosition(position);
    else
        node().SetPosition(position);
}

void ShadowRow::OnLateUpdate() {
    std::vector<Ref<Node>> row = node().children();
    // Inactive children get no place, so they leave no gap in the row.
    std::erase_if(row, [](const Ref<Node>& each) { return !each->isActive(); });
    // Three children give 1, so with a spacing of 1 they stand at -1, 0 and 1; four give 1.5 and
    // run from -1.5 to 1.5. With none, the unsigned subtraction wraps round, but the loop does not
    // run and the value goes unused.
    const float middle = static_cast<float>(row.size() - 1) / 2;
    for (std::size_t i = 0; i < row.size(); ++i) {
        const Vec3 place = row[i]->localPosition();
        // x and y are written anew every frame; only z can be set from elsewhere and last.
        row[i]->SetLocalPosition({(static_cast<float>(i) - middle) * spacing, 0, place.z});
    }
}

}
