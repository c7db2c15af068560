/*
 * Places a node relative to the edges or centre of what the camera sees, and works out the offsets
 * that a given position stands for. Both components pass through the same steps: a view rectangle
 * in world units, an origin in it, and a unit that scales the offset. They differ in the
 * rectangle, which for `SafeAreaAlignment` can be the screen's safe area. Each applies its
 * alignment once by itself, on creation or at the start, and `SetAlignment` can be called again
 * when the view has changed.
 */
#include "framework/views/alignment.h"

#include "engine/platform/screen.h"
#include "framework/views/get_screen.h"

namespace Zelk {

using Engine::Camera;
using Engine::Rect;

namespace {

using Horizontal = Alignment::hAlignment;
using Vertical = Alignment::vAlignment;

Rect ViewOf(const Camera& camera) {
    return {GetScreen::MinWorld(camera), GetScreen::MaxWorld(camera)};
}

// The safe area is in pixels, so its corners go through the camera to reach the world units that
// `ViewOf` gives.
Rect SafeViewOf(const Camera& camera) {
    const Rect pixels = Engine::Screen::safeArea();
    return {camera.ScreenToWorld(pixels.min), camera.ScreenToWorld(pixels.max)};
}

/// Where the offsets count from.
Vec2 OriginIn(const Rect& view, Horizontal horizontal, Vertical vertical) {
    // The centre stands for every value that names no edge, `centerRelative` included.
    Vec2 origin = view.center();
    if (horizontal == Horizontal::left) origin.x = view.min.x;
    if (horizontal == Horizontal::right) origin.x = view.max.x;
    if (vertical == Vertical::top) origin.y = view.max.y;
    if (vertical == Vertical::bottom) origin.y = view.min.y;
    return origin;
}

/// How far an offset of 1 goes.
Vec2 UnitIn(const Rect& view, Horizontal horizontal, Vertical vertical) {
    // The absolute value keeps the unit positive even if the corners come in reverse order. For a
    // view from -8 to 8, a `centerRelative` offset of 0.5 means 4 world units, and 1 reaches the
    // edge.
    const Vec2 half = glm::abs(view.extents());
    return {horizontal == Horizontal::centerRelative ? half.x : 1, vertical == Vertical::centerRelative ? half.y : 1};
}

// An axis set to `none` keeps its current coordinate, and z is never changed. In a view from -8 to
// 8, `left` with an offset of 1 gives x = -7.
Vec3 PositionIn(const Rect& view, Vec3 current, Horizontal horizontal, Vertical vertical, Vec2 offset) {
    const Vec2 aligned = OriginIn(view, horizontal, vertical) + UnitIn(view, horizontal, vertical) * offset;
    if (horizontal != Horizontal::none) current.x = aligned.x;
    if (vertical != Vertical::none) current.y = aligned.y;
    return current;
}

}

void Alignment::SetAlignment() {
    const Ref<Camera> camera = GetScreen::FindCamera();
    if (!camera) return;
    // `relative` overrides both alignments for this call only; the stored `hAlign` and `vAlign`
    // stay as they are.
    node().SetPosition(CalculatePosition(node().position(), *camera, relative ? hAlignment::centerRelative : hAlign,
                                         relative ? vAlignment::centerRelative : vAlign, xOffset, yOffset));
}

// Takes the node's present place as the setting: the alignments change first because the offsets
// are computed for them. `SetAlignment` then returns the node to the same x and y while the view
// is unchanged, and to the same proportion of the view when it is not.
void Alignment::GetRelativePosition() {
    hAlign = hAlignment::centerRelative;
    vAlign = vAlignment::centerRelative;
    const Vec2 offset = CalculateOffsetForPosition(node().position(), *GetScreen::FindCamera(), hAlign, vAlign);
    xOffset = offset.x;
    yOffset = offset.y;
}

Vec3 Alignment::CalculatePosition(Vec3 current, const Camera& mainCamera, hAlignment horizontal, vAlignment vertical,
                                  float xOffset, float yOffset) {
    return PositionIn(ViewOf(mainCamera), current, horizontal, vertical, {xOffset, yOffset});
}

// The inverse of `CalculatePosition`: distance from the origin divided by the unit, so x = 4 in a
// view from -8 to 8 gives 0.5 for `centerRelative`. An axis without alignment, or with a view of
// no extent, gives 0 rather than a division by zero.
Vec2 Alignment::CalculateOffsetForPosition(Vec3 position, const Camera& mainCamera, hAlignment horizontal,
                                           vAlignment vertical) {
    const Rect view = ViewOf(mainCamera);
    const Vec2 distance = Vec2(position) - OriginIn(view, horizontal, vertical);
    const Vec2 unit = UnitIn(view, horizontal, vertical);
    return {horizontal == hAlignment::none || unit.x == 0 ? 0 : distance.x / unit.x,
            vertical == vAlignment::none || unit.y == 0 ? 0 : distance.y / unit.y};
}

void Alignment::Describe(Engine::Fields& field) {
    field("awakeApply", awakeApply);
    field("relative", relative);
    field("vAlign", vAlign);
    field("hAlign", hAlign);
    field("xOffset", xOffset);
    field("yOffset", yOffset);
    field.Method("SetAlignment", this, &Alignment::SetAlignment);
}

void Alignment::OnCreate() {
    // `awakeApply` picks between this and `OnStart`, so with the flag unchanged in between the
    // alignment is applied once.
    if (awakeApply) SetAlignment();
}

void Alignment::OnStart() {
    if (!awakeApply) SetAlignment();
}

namespace Utility {

void SafeAreaAlignment::SetAlignment() {
    const Ref<Camera> camera = GetScreen::FindCamera();
    if (!camera) return;
    node().SetPosition(
        CalculatePosition(node().position(), *camera, hAlign, vAlign, xOffset, yOffset, relativeSafeArea));
}

Vec3 SafeAreaAlignment::CalculatePosition(Vec3 current, const Camera& mainCamera, hAlignment horizontal,
                                          vAlignment vertical, float xOffset, float yOffset, bool relativeSafeArea) {
    const Rect view = relativeSafeArea ? SafeViewOf(mainCamera) : ViewOf(mainCamera);
    // The casts carry over the numeric value, so this class's enumerators must match those of
    // `Alignment` in value.
    return PositionIn(view, current, Horizontal(horizontal), Vertical(vertical), {xOffset, yOffset});
}

// Measures from the whole view, which makes it the inverse of `CalculatePosition` with
// `relativeSafeArea` false.
Vec2 SafeAreaAlignment::CalculateOffsetForPosition(Vec3 position, const Camera& mainCamera, hAlignment horizontal,
                                                   vAlignment vertical) {
    return Alignment::CalculateOffsetForPosition(position, mainCamera, Horizontal(horizontal), Vertical(vertical));
}

void SafeAreaAlignment::Describe(Engine::Fields& field) {
    field("awakeApply", awakeApply);
    field("relativeSafeArea", relativeSafeArea);
    field("vAlign", vAlign);
    field("hAlign", hAlign);
    field("xOffset", xOffset);
    field("yOffset", yOffset);
    field.Method("SetAlignment", this, &SafeAreaAlignment::SetAlignment);
}

void SafeAreaAlignment::OnCreate() {
    if (awakeApply) SetAlignment();
}

void SafeAreaAlignment::OnStart() {
    if (!awakeApply) SetAlignment();
}

}

}
