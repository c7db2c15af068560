#include "toolkit/drawing/module.h"

#include "toolkit/drawing/brush.h"
#include "toolkit/drawing/tracing.h"

namespace Toolkit {

void RegisterDrawing(Engine::Registry& registry) {
    using namespace Orbek;
    registry.Add<Brush, BrushController, DrawControllerBase, DrawController>();
}

}
