/*
 * Ties the name of a minigame to the function that makes its player. The makers are declared here
 * by hand instead of through headers, so a changed name or signature shows up only when the
 * program is linked.
 */
#include "drive/player.h"

namespace Drive {

// Each is defined in the file named after its game.
std::unique_ptr<Player> MakeBerryCarouselsPlayer();
std::unique_ptr<Player> MakeBigAndSmallPlayer();
std::unique_ptr<Player> MakeButterBoardPlayer();
std::unique_ptr<Player> MakeCandyBasketPlayer();
std::unique_ptr<Player> MakeContoursPlayer();
std::unique_ptr<Player> MakeFruitRidePlayer();
std::unique_ptr<Player> MakeGlowwormsPlayer();
std::unique_ptr<Player> MakeGuestsTreatsPlayer();
std::unique_ptr<Player> MakeHiddenFruitsPlayer();
std::unique_ptr<Player> MakeLabyrinthPlayer();
std::unique_ptr<Player> MakeMemoryPairsPlayer();
std::unique_ptr<Player> MakePaperCuttingPlayer();
std::unique_ptr<Player> MakeShipWorkshopPlayer();
std::unique_ptr<Player> MakeStickerPuzzlesPlayer();
std::unique_ptr<Player> MakeTeaRecipesPlayer();
std::unique_ptr<Player> MakeWalkingBerriesPlayer();

// The table holds makers, not players, so looking a game up creates nothing, and each call of a
// maker hands the caller a new player to own. It is built on the first call and lives until the
// program ends, so the reference stays good. Being const, it has to be read with find or at, since
// operator[] would insert.
const std::map<std::string, std::unique_ptr<Player> (*)()>& Players() {
    // clang-format off
    static const std::map<std::string, std::unique_ptr<Player> (*)()> players{
        {"MiniGame1", MakeStickerPuzzlesPlayer},
        {"MiniGame2", MakeHiddenFruitsPlayer},
        {"MiniGame3", MakeGuestsTreatsPlayer},
        {"MiniGame4", MakeBigAndSmallPlayer},
        {"MiniGame5", MakeContoursPlayer},
        {"MiniGame6", MakeGlowwormsPlayer},
        {"MiniGame7", MakePaperCuttingPlayer},
        {"MiniGame8", MakeBerryCarouselsPlayer},
        {"MiniGame9", MakeButterBoardPlayer},
        {"MiniGame10", MakeFruitRidePlayer},
        {"MiniGame11", MakeMemoryPairsPlayer},
        {"MiniGame12", MakeTeaRecipesPlayer},
        {"MiniGame13", MakeShipWorkshopPlayer},
        {"MiniGame14", MakeCandyBasketPlayer},
        {"MiniGame15", MakeLabyrinthPlayer},
        {"MiniGame16", MakeWalkingBerriesPlayer},
    };
    // clang-format on
    return players;
}

}
