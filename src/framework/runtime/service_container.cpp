#include "framework/runtime/service_container.h"

#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"

namespace Zelk {

namespace {

constexpr int serviceCanvasOrder = 32766;

}

Node& ServiceContainer::node() {
    if (!container) {
        container = Node::Create("ServiceContainer");
        container->KeepAcrossScenes();
    }
    return *container;
}

Node& ServiceContainer::canvas() {
    if (!canvas_container) {
        canvas_container = Node::Create("ServiceCanvas", node());
        canvas_container->Add<Engine::Canvas>()->sortingOrder = serviceCanvasOrder;
        canvas_container->Add<Engine::CanvasScaler>();
    }
    return *canvas_container;
}

Ref<Node> ServiceContainer::InstantiateUI(const Node& original, bool add_beginning) {
    const Ref<Node> copy = original.Instantiate(canvas());
    if (const auto rectangle = original.Get<Engine::RectTransform>())
        copy->Get<Engine::RectTransform>()->SetAnchoredPosition(rectangle->anchoredPosition());
    if (add_beginning) copy->SetAsFirstSibling();
    return copy;
}

}
