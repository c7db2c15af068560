/*
 * Builds one lasting node and an overlay canvas under it, on demand. Both accessors run their
 * check before they dereference, so a caller gets a node even after the earlier one was destroyed.
 */
#include "framework/runtime/service_container.h"

#include "framework/views/canvas_constructor.h"

namespace Zelk {

namespace {

constexpr int serviceCanvasOrder = 32766;

}

void ServiceContainer::CheckContainer() {
    if (container) return;
    container = Node::Create("ServiceContainer");
    container->KeepAcrossScenes();
}

void ServiceContainer::CheckCanvas() {
    // The node has to exist first, as the canvas is parented to it below.
    CheckContainer();
    if (canvas_container) return;
    canvas_container =
        CanvasConstructor::CreateCanvas("ServiceCanvas", Engine::RenderMode::Overlay, serviceCanvasOrder)->node();
    canvas_container->SetParent(*container, Engine::Keep::LocalPose);
}

Node& ServiceContainer::gameObject() {
    CheckContainer();
    return *container;
}

Node& ServiceContainer::canvas() {
    CheckCanvas();
    return *canvas_container;
}

Ref<Node> ServiceContainer::InstantiateUI(const Node& original, bool add_beginning) {
    const Ref<Node> copy = original.Instantiate(canvas());
    // Gives the copy the original's anchored position once it is under the canvas; an original
    // without a RectTransform skips this.
    if (const auto rectangle = original.Get<Engine::RectTransform>())
        copy->Get<Engine::RectTransform>()->SetAnchoredPosition(rectangle->anchoredPosition());
    if (add_beginning) copy->SetAsFirstSibling();
    return copy;
}

}
