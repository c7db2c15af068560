/*
 * Passes a tap on to Click unless the node's selectable, checked at each tap, is not interactable.
 */
#include "framework/views/pointer_click.h"

namespace Zelk {

void PointerClickBase::OnPointerClick(const Engine::PointerEvent& eventData) {
    if (!selectable || selectable->IsInteractable()) Click(eventData);
}

PointerClickHandler& PointerClickHandler::OnClick(Engine::Delegate<const Engine::PointerEvent&> handler) {
    click.Add(std::move(handler));
    return *this;
}

}
