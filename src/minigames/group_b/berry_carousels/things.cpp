/*
 * Passes each member of a task and of a thing to the field visitor under the member's own name.
 */
#include "minigames/group_b/berry_carousels/things.h"

namespace Pelkor::MiniGame8 {

void Task::Describe(Engine::Fields& field) {
    field("id", id);
    field("countThing", countThing);
    field("things", things);
}

void Thing::Describe(Engine::Fields& field) {
    field("id", id);
    field("ico", ico);
    field("icoTop", icoTop);
    field("icoCenter", icoCenter);
    field("icoBottom", icoBottom);
}

}
