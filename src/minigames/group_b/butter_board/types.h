#pragma once

#include <cstdint>

namespace Pelkor::MiniGame9 {

/// The kinds of topping. A silhouette takes only a topping of its own kind.
enum class TIngredients : std::int32_t {
    Parsley,
    Lettuce,
    Lemon,
    Cucumber,
    Tomato,
    RedCaviar,
    Olive,
    Salmon,
    Sausage,
    Onion,
    Salo,
    Egg,
    Rotunda,
    Kiwi,
    Avocado,
    Pineapple,
    Strawberry,
    Blackberry,
    Rasberry,
    Mint,
    Cheese,
    Zucchini,
    Cutlet,
    Mushroom
};

}
