/*
 * Readies the device, content and modules before the first scene, and closes them down at the end.
 */
#include "app/game.h"

#include "app/modules.h"
#include "engine/core/random.h"
#include "engine/platform/application.h"
#include "engine/platform/device.h"
#include "engine/platform/files.h"
#include "engine/platform/screen.h"
#include "engine/scene/world.h"
#include "engine/services/test_ad_network.h"

namespace App {

using namespace Engine;

void Prepare(const Options& options, std::uint64_t seed) {
    Random::Seed(seed);
    Screen::SetSize(options.size.x, options.size.y);
    // An empty language or home leaves what was set before the call.
    if (!options.language.empty()) Device::SetSystemLanguage(options.language);
    if (!options.home.empty()) Files::SetHome(options.home);

    Resources::MountFolder();
    RegisterModules(Registry::Get());
    if (options.testAds) TestAdNetwork::Install();
}

void Finish() {
    // Goes before the world, whose scenes still stand when the game hears of its end.
    Application::Shutdown();
    World::Shutdown();
}

}
