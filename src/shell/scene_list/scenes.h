#pragma once

namespace Zelk {

/// The game's scenes; a value's name is its scene's name. The numbers are fixed, so add new ones at the end.
enum class Scenes {
    None = 0, ///< Any scene that is not listed here.
    MainMenu = 1,
    RateMeScene = 2,
    HomeADSBox = 4,
    NewAdsDemo = 5,
    AllScenes = 6,
    MiniGame1 = 7, ///< Sticker puzzles
    MiniGame2,     ///< Hidden fruits
    MiniGame3,     ///< Guests' treats
    MiniGame4,     ///< Big and small
    MiniGame5,     ///< Contours
    MiniGame6,     ///< Glowworms
    MiniGame7,     ///< Paper cutting
    MiniGame8,     ///< Berry carousels
    MiniGame9,     ///< Butter board
    MiniGame10,    ///< Fruit ride
    MiniGame11,    ///< Memory pairs
    MiniGame12,    ///< Tea recipes
    MiniGame13,    ///< Ship workshop
    MiniGame14,    ///< Candy basket
    MiniGame15,    ///< Labyrinth
    Levels = 22,
    MiniGame16 = 24, ///< Walking berries
};

}
