/*
 * Words a caught error as \"prefix type - message\" and logs it; `typeid` on the reference names
 * the class thrown, not `std::exception`.
 */
#include "framework/runtime/catched_exception.h"

#include "engine/core/log.h"
#include "engine/core/names.h"

namespace Zelk {

CatchedException::CatchedException(std::string_view prefix, const std::exception& e)
    : runtime_error(fmt::format("{} {} - {}", prefix, Engine::ShortTypeName(typeid(e)), e.what())) {}

void CatchedException::Log(std::string_view prefix, const std::exception& e) {
    Engine::Log::Error(CatchedException(prefix, e).what());
}

}
