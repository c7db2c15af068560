/*
 * Turns a click on a chooser button into OnSelectLevel, carrying that button's contour index.
 */
#include "minigames/group_a/contours/contour_choise.h"

void ContourChoise::Describe(Engine::Fields& field) {
    field("_self", _self);
    field("_contourIndex", _contourIndex);
}

void ContourChoise::OnStart() {
    _self->onClick.Add(this, [this] { OnSelectLevel(_contourIndex); });
}
