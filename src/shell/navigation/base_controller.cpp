#include "shell/navigation/base_controller.h"

void BaseController::Describe(Engine::Fields& field) {
    field("self", self);
    field("withoutHelp", withoutHelp);
}
