/*
 * Wraps dlopen and dlsym; Find notes a missing symbol in allFound, and Complete reports it.
 */
#include "engine/platform/library.h"

#include "engine/core/log.h"

#include <dlfcn.h>

namespace Engine {

LateLibrary::LateLibrary(const char* file, std::string unable) : unable(std::move(unable)) {
    // RTLD_NOW resolves the library's own functions here, so one that lacks something fails at
    // once and not in a later call.
    handle = dlopen(file, RTLD_NOW | RTLD_LOCAL);
    // `this->` matters: the parameter of the same name has been moved from.
    if (!handle) Log::Error("{}: {}", this->unable, dlerror());
}

void* LateLibrary::Symbol(const char* name) const {
    return handle ? dlsym(handle, name) : nullptr;
}

bool LateLibrary::Complete(const char* what) {
    if (!handle) return false;
    if (!allFound) Log::Error("{}: {} is too old", unable, what);
    return allFound;
}

}
