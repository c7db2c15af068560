/*
 * Names the ids of the records, so that code can speak of a name where FindById, after a cast,
 * compares a number. The values count up from the first enumerator, so a new name belongs behind
 * the last numbered one: put in between, it would shift the values of those after it, and stored
 * ids would then mean other records.
 */
#pragma once

namespace Pelkor {

/// `On` comes first, so a switch that nothing sets is on.
enum class mySwitch { On, Off };

// The ids of the records, by name. `Engine::EnumName` gives a value's text.

// clang-format off
enum class PuzzlesName {
    // None comes last here and so has the value 10, one more than Puzzle_10; a Puzzle_11 put
    // before it would move it to 11.
    Puzzle_1, Puzzle_2, Puzzle_3, Puzzle_4, Puzzle_5, Puzzle_6, Puzzle_7, Puzzle_8, Puzzle_9, Puzzle_10, None
};
enum class StickersName {
    Sticker_1, Sticker_2, Sticker_3, Sticker_4, Sticker_5, Sticker_6, Sticker_7, Sticker_8, Sticker_9, Sticker_10
};
enum class BackgroundsName {
    // Background_1 is 0 and Background_15 is 14: the number in a name is one more than its value.
    Background_1, Background_2, Background_3, Background_4, Background_5, Background_6, Background_7, Background_8,
    Background_9, Background_10, Background_11, Background_12, Background_13, Background_14, Background_15
};
enum class ObjectsName {
    Object_1, Object_2, Object_3, Object_4, Object_5, Object_6, Object_7, Object_8, Object_9, Object_10, Object_11,
    Object_12, Object_13, Object_14, Object_15
};
enum class TreatsName {
    Treat_1, Treat_2, Treat_3, Treat_4, Treat_5, Treat_6, Treat_7, Treat_8, Treat_9, Treat_10, Treat_11, Treat_12,
    Treat_13, Treat_14, Treat_15
};
enum class KitchensName {
    Kitchen_1, Kitchen_2, Kitchen_3, Kitchen_4, Kitchen_5, Kitchen_6, Kitchen_7, Kitchen_8, Kitchen_9, Kitchen_10
};
enum class ListsName { ListName_1, ListName_2, ListName_3, ListName_4 };
enum class TasksName { Task_1, Task_2, Task_3, Task_4 };
enum class ThingsName { Thing_1, Thing_2, Thing_3, Thing_4, Thing_5, Thing_6, Thing_7, Thing_8, Thing_9, Thing_10 };
enum class LevelsName { Level_1, Level_2, Level_3, Level_4 };
enum class BerriesName {
    // Counting goes on from -1, so Berry_1 is still 0 and Berry_12 is 11.
    None = -1, Berry_1, Berry_2, Berry_3, Berry_4, Berry_5, Berry_6, Berry_7, Berry_8, Berry_9, Berry_10, Berry_11,
    Berry_12
};
enum class RecipesName {
    None = -1, Recipe_1, Recipe_2, Recipe_3, Recipe_4, Recipe_5, Recipe_6, Recipe_7, Recipe_8, Recipe_9, Recipe_10
};
enum class IngredientsName {
    None = -1, Ingredient_1, Ingredient_2, Ingredient_3, Ingredient_4, Ingredient_5, Ingredient_6, Ingredient_7,
    Ingredient_8, Ingredient_9, Ingredient_10
};
enum class SandwichesName { None = -1, Sandwiche_1, Sandwiche_2, Sandwiche_3, Sandwichet_4 };
enum class ShipsName { None = -1, Ship_1, Ship_2, Ship_3 };
enum class FlagsName { None = -1, Flag_1, Flag_2, Flag_3, Flag_4, Flag_5, Flag_6 };
enum class ColorsName { None = -1, Color_1, Color_2, Color_3, Color_4, Color_5 };
enum class SizesName { None = -1, Size_1, Size_2, Size_3 };
// clang-format on

}
