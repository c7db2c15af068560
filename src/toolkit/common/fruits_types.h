#pragma once

namespace Orbek {

/// The fruit that the ride, the hidden fruits and the glowworm bushes ask for.
enum class FruitsTypes {
    Currant,
    BlackCurrant,
    Cherry,
    Raspberry,
    Strawberry,
    Blackberry,
    Gooseberry,
    Lingonberry,
    Medlar,
    Barberry,
    Pear,
    PurpleRaspberry,
    Blueberry,
    CypriotPepino,
    None,
};

}
