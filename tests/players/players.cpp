#include "drive/player.h"

namespace Drive {

// Each is defined in the file named after its game.
std::unique_ptr<Player> MakeBigAndSmallPlayer();
std::unique_ptr<Player> MakeButterBoardPlayer();
std::unique_ptr<Player> MakeMemoryPairsPlayer();
std::unique_ptr<Player> MakeWalkingBerriesPlayer();

const std::map<std::string, std::unique_ptr<Player> (*)()>& Players() {
    // clang-format off
    static const std::map<std::string, std::unique_ptr<Player> (*)()> players{
        {"MiniGame4", MakeBigAndSmallPlayer},
        {"MiniGame9", MakeButterBoardPlayer},
        {"MiniGame11", MakeMemoryPairsPlayer},
        {"MiniGame16", MakeWalkingBerriesPlayer},
    };
    // clang-format on
    return players;
}

}
