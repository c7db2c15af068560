#pragma once

#include "engine/platform/screen.h"
#include "engine/prelude.h"
#include "engine/ui/rect_transform.h"

namespace Zelk::Utility {

/// Keeps the anchors of its rectangle on the part of the screen that no notch or rounded corner covers.
class SafeAreaContainer final : public Engine::Component {
public:
    /// Keep the screen's whole width, or height.
    bool ignoreX = false;
    bool ignoreY = false;

    /// Does nothing while the safe area is as it was.
    void Refresh();
    static void Refresh(const Ref<Engine::RectTransform>& rect, bool IgnoreX = false, bool IgnoreY = false);
    static void Refresh(Engine::Rect safeArea, const Ref<Engine::RectTransform>& rect, bool IgnoreX, bool IgnoreY);

    /// In pixels; the rest are in the world.
    static Engine::Rect SafeArea() { return Engine::Screen::safeArea(); }
    static Vec3 MinSafeAreaWorld() { return InWorld(SafeArea().min); }
    static Vec3 MaxSafeAreaWorld() { return InWorld(SafeArea().max); }
    static Vec3 CenterSafeAreaWorld() { return InWorld(SafeArea().center()); }
    static float left() { return MinSafeAreaWorld().x; }
    static float right() { return MaxSafeAreaWorld().x; }
    static float bottom() { return MinSafeAreaWorld().y; }
    static float top() { return MaxSafeAreaWorld().y; }

    void Describe(Engine::Fields& field) override;

private:
    void OnCreate() override;
    void OnUpdate() override { Refresh(); }

    static Vec3 InWorld(Vec2 pixels);

    Ref<Engine::RectTransform> container;
    Engine::Rect lastSafeArea;
};

}
