/*
 * Ties scene components to the stack of ordered views. OrderedSceneObject joins and leaves as its
 * node is switched, while ExternalLinkComponent passes visibility on through events.
 */
#include "framework/views/ordered_objects.h"

namespace Zelk {

namespace {

constexpr int staticLinkOrder = -100;

}

void OrderedSceneObject::OnVisibilityChanged(bool visible) {
    // Switching the node can call OnEnable or OnDisable, which must not be taken for the game's
    // doing, or a covered view would leave the stack. The old value is put back, not false, so a
    // nested call keeps the outer guard.
    const bool wasSwitching = std::exchange(switchingItself, true);
    node().SetActive(visible);
    switchingItself = wasSwitching;
    visible ? OnShown() : OnHide();
}

void OrderedSceneObject::Describe(Engine::Fields& field) {
    field("order", order);
    field("OnShown", OnShown);
    field("OnHide", OnHide);
}

void OrderedSceneObject::OnEnable() {
    if (!switchingItself) OrderedViewsManager::AddView(this, order);
}

void OrderedSceneObject::OnDisable() {
    if (!switchingItself) OrderedViewsManager::RemoveView(this);
}

void ExternalLinkComponent::CreateLink() {
    OrderedViewsManager::AddView(this, is_static ? staticLinkOrder : OrderedViewsManager::onTop);
}

void ExternalLinkComponent::Describe(Engine::Fields& field) {
    field("is_static", is_static);
    field("OnExternalLinkHide", OnExternalLinkHide);
    field("OnExternalLinkShow", OnExternalLinkShow);
    field.Method("CreateLink", this, &ExternalLinkComponent::CreateLink);
    field.Method("DestroyLink", this, &ExternalLinkComponent::DestroyLink);
    field.Method("Show", this, &ExternalLinkComponent::Show);
}

}
