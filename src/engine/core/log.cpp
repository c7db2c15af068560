#include "engine/core/log.h"

#include "engine/core/event.h"
#include "engine/core/names.h"

#include <cstdio>

namespace Engine {

namespace {

bool echoing = true;
bool writing = false;

}

void Log::Write(LogLevel level, const std::string& message) {
    if (echoing) std::fprintf(stderr, "%s: %s\n", ToLower(EnumName(level)).c_str(), message.c_str());
    if (writing) return; // A listener that logs would otherwise hear itself for ever.
    writing = true;
    OnEntry().RaiseGuarded(level, message);
    writing = false;
}

void Log::Exception(const std::exception& exception, std::string_view place) {
    Error("{}{}{}: {}", place, place.empty() ? "" : ": ", ShortTypeName(typeid(exception)), exception.what());
}

Event<LogLevel, const std::string&>& Log::OnEntry() {
    static auto* event = new Event<LogLevel, const std::string&>; // Destructors of statics may still log.
    return *event;
}

void Log::SetEcho(bool echo) {
    echoing = echo;
}

}
