/*
 * Runs the game under a driver that obeys standard input, one command a line, until the input
 * ends. Options are parsed first, and may end the program with an exit code of their own; then the
 * driver is built, taken to the chosen scene if there is one, and fed the lines in order.
 */
#include "drive/commands.h"

#include "engine/platform/files.h"
#include "engine/platform/http.h"

#include <CLI/CLI.hpp>
#include <iostream>
#include <malloc.h>

int main(int argc, char** argv) {
    App::Options options;
    std::uint64_t seed = 1;
    std::string scene;
    std::string trust;
    const auto addOwnOptions = [&](CLI::App& parser) {
        parser.add_option("--seed", seed, "The seed of all chance (1)")->type_name("N");
        parser.add_option("--scene", scene, "The scene to go to once the game has started")->type_name("NAME");
        parser.add_option("--trust", trust, "Trust only the authorities in this PEM file, as a local server's")
            ->type_name("FILE")
            ->check(CLI::ExistingFile);
        parser.footer(Drive::CommandHelp());
    };
    if (const auto exitCode = App::ParseOptions(argc, argv, "Pimlo without a window, obeying its standard input.",
                                                options, addOwnOptions))
        return *exitCode;

    // As the game does, so that a window shown here costs the memory that the game's would.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
    try {
        // Comes before the driver is built, so the restriction is in place from its first moment.
        if (!trust.empty()) Engine::Http::TrustOnly(Engine::Files::Read(trust));
        Drive::Driver driver(options, seed, std::cout);
        if (!scene.empty()) driver.GoTo(scene);
        for (std::string line; std::getline(std::cin, line);) Drive::Obey(driver, line);
        driver.Finish();
        // The status is 0 only when the driver has recorded no failure.
        return driver.failures().empty() ? 0 : 1;
    } catch (const std::exception& error) {
        std::cerr << "pimlo-drive: " << error.what() << '\n';
        return 1;
    }
}
