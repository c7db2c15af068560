/*
 * Converts the safe area from pixels into anchors, which are fractions of the screen. OnCreate and
 * OnUpdate go through the member Refresh, which passes an area on only if it differs from
 * lastSafeArea. The static overloads do the work and serve other rectangles too.
 */
#include "framework/views/safe_area_container.h"

#include "framework/runtime/next_frame_call.h"
#include "framework/views/get_screen.h"

namespace Zelk::Utility {

void SafeAreaContainer::Refresh() {
    if (!container || SafeArea() == lastSafeArea) return;
    lastSafeArea = SafeArea();
    Refresh(lastSafeArea, container, ignoreX, ignoreY);
}

void SafeAreaContainer::Refresh(const Ref<Engine::RectTransform>& rect, bool IgnoreX, bool IgnoreY) {
    Refresh(SafeArea(), rect, IgnoreX, IgnoreY);
}

void SafeAreaContainer::Refresh(Engine::Rect safeArea, const Ref<Engine::RectTransform>& rect, bool IgnoreX,
                                bool IgnoreY) {
    const Vec2 screen = Engine::Screen::size();
    if (screen.x <= 0 || screen.y <= 0) {
        // Without a screen size the division below has no meaning, so the work waits a frame; the
        // overload called then reads the safe area afresh.
        NextFrameCall::Add({rect, [=] { Refresh(rect, IgnoreX, IgnoreY); }});
        return;
    }
    // On a 1000 by 2000 screen, a safe area from (0, 100) to (1000, 1900) gives anchors (0, 0.05)
    // to (1, 0.95).
    const Vec2 min = safeArea.min / screen;
    const Vec2 max = safeArea.max / screen;
    rect->SetAnchors({IgnoreX ? 0 : min.x, IgnoreY ? 0 : min.y}, {IgnoreX ? 1 : max.x, IgnoreY ? 1 : max.y});
}

void SafeAreaContainer::Describe(Engine::Fields& field) {
    field("ignoreX", ignoreX);
    field("ignoreY", ignoreY);
}

void SafeAreaContainer::OnCreate() {
    container = node().Get<Engine::RectTransform>();
    if (!container) Log::Error("Cannot apply safe area - no RectTransform found on {}", node().name);
    Refresh();
}

Vec3 SafeAreaContainer::InWorld(Vec2 pixels) {
    return GetScreen::ScreenToWorldPoint(Vec3(pixels, 0));
}

}
