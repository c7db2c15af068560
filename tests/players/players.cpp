#include "drive/player.h"

namespace Drive {

// Each is defined in the file named after its game.
std::unique_ptr<Player> MakeMemoryPairsPlayer();
std::unique_ptr<Player> MakeTeaRecipesPlayer();

const std::map<std::string, std::unique_ptr<Player> (*)()>& Players() {
    // clang-format off
    static const std::map<std::string, std::unique_ptr<Player> (*)()> players{
        {"MiniGame11", MakeMemoryPairsPlayer},
        {"MiniGame12", MakeTeaRecipesPlayer},
    };
    // clang-format on
    return players;
}

}
