/*
 * Builds the error's message from the pointer type's readable name.
 */
#include "engine/core/ref.h"

#include "engine/core/names.h"

namespace Engine {

EmptyRefError::EmptyRefError(const std::type_info& pointerType)
    : std::logic_error("followed an empty reference: " + TypeName(pointerType)) {}

}
