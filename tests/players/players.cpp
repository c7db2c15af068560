#include "drive/player.h"

namespace Drive {

// Each is defined in the file named after its game.

const std::map<std::string, std::unique_ptr<Player> (*)()>& Players() {
    static const std::map<std::string, std::unique_ptr<Player> (*)()> players{};
    return players;
}

}
