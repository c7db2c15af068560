#pragma once

#include "app/options.h"

#include <cstdint>

namespace App {

/// Sets the device up as the options say, mounts the content and registers the modules. Throws when the home or the
/// content cannot be had. `Engine::World::Start` then begins the game.
void Prepare(const Options& options, std::uint64_t seed);

/// Tells the game that it ends, saves what it has, and takes its scenes down.
void Finish();

}
