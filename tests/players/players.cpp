#include "drive/player.h"

namespace Drive {

// Each is defined in the file named after its game.
std::unique_ptr<Player> MakeBigAndSmallPlayer();
std::unique_ptr<Player> MakeContoursPlayer();
std::unique_ptr<Player> MakeHiddenFruitsPlayer();
std::unique_ptr<Player> MakeLabyrinthPlayer();
std::unique_ptr<Player> MakeMemoryPairsPlayer();
std::unique_ptr<Player> MakeWalkingBerriesPlayer();

const std::map<std::string, std::unique_ptr<Player> (*)()>& Players() {
    // clang-format off
    static const std::map<std::string, std::unique_ptr<Player> (*)()> players{
        {"MiniGame2", MakeHiddenFruitsPlayer},
        {"MiniGame4", MakeBigAndSmallPlayer},
        {"MiniGame5", MakeContoursPlayer},
        {"MiniGame11", MakeMemoryPairsPlayer},
        {"MiniGame16", MakeWalkingBerriesPlayer},
        {"MiniGame15", MakeLabyrinthPlayer},
    };
    // clang-format on
    return players;
}

}
