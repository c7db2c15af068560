#include "engine/module.h"

namespace Engine {

void Register([[maybe_unused]] Registry& registry) {}

}
