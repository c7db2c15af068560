/*
 * Sets the tint of the editing controls, yellow or green by comparison with a default.
 */
#include "toolkit/records/utils.h"

#include "engine/ui/gui.h"

namespace Pelkor::Utils {

void ChangeColor(Color color) {
    Engine::Gui::color = color;
}

void CheckColor(float field, float defaultValue) {
    // Tested first, so -10 comes out green even where the default is -10 too.
    constexpr float notSet = -10;
    ChangeColor(field != notSet && field == defaultValue ? Color::yellow : Color::green);
}

void CheckColor(Vec3 field, Vec3 defaultValue) {
    // Rounding is forgiven: a distance of 0.000001 still counts as the default.
    constexpr float tolerance = 1e-5f;
    ChangeColor(glm::distance(field, defaultValue) < tolerance ? Color::yellow : Color::green);
}

}
