#include "drive/player.h"

namespace Drive {

// Each is defined in the file named after its game.
std::unique_ptr<Player> MakeLabyrinthPlayer();
std::unique_ptr<Player> MakeMemoryPairsPlayer();

const std::map<std::string, std::unique_ptr<Player> (*)()>& Players() {
    // clang-format off
    static const std::map<std::string, std::unique_ptr<Player> (*)()> players{
        {"MiniGame11", MakeMemoryPairsPlayer},
        {"MiniGame15", MakeLabyrinthPlayer},
    };
    // clang-format on
    return players;
}

}
