/*
 * Enters the component types of the draggable table objects, their buttons and lists in the scene
 * registry. PlainDragObject is left out: only its subclasses ObjectController and SightController
 * are registered.
 */
#include "toolkit/pelkor_objects/module.h"

#include "toolkit/pelkor_objects/list_controller.h"
#include "toolkit/pelkor_objects/placed_objects.h"
#include "toolkit/pelkor_objects/plain_drag_objects.h"
#include "toolkit/pelkor_objects/sticker_controller.h"

namespace Toolkit {

void RegisterPelkorObjects(Engine::Registry& registry) {
    using namespace Pelkor;
    registry.Add<ObjectControllerBase, ThingController, PositionController, MiniGameControllerBase>();
    registry.Add<ObjectController, SightController, StickerController>();
    registry.Add<BttnController, StickerBttnBase, HListController, ListController>();
}

}
