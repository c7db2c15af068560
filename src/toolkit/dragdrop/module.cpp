#include "toolkit/dragdrop/module.h"

#include "toolkit/dragdrop/drag_n_drop_ui.h"

namespace Toolkit {

void RegisterDragDrop(Engine::Registry& registry) {
    using namespace Orbek;
    registry.Add<DragNDrop3SSimple, DragNDropUI>();
}

}
