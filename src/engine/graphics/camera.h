#pragma once

#include "engine/core/color.h"
#include "engine/scene/node.h"

namespace Engine {

/// An orthographic view of the world, centred on its node and filling the screen.
/// Screen points are pixels from the bottom left; their z is the distance in front of the camera.
class Camera final : public Component {
public:
    /// Half the height of the view, in world units.
    float size = 5;
    /// Cameras draw from the lowest depth to the highest.
    float depth = 0;
    /// Whether it begins by covering what earlier cameras drew with `background`.
    bool clears = true;
    Color background = Color::black;
    /// The node layers that it shows; none means all. It never shows those in `hiddenLayers`.
    std::vector<std::string> layers;
    std::vector<std::string> hiddenLayers;
    bool isMain = true;

    /// The first switched-on camera that `isMain`. It is found even before its own `OnCreate`, so other components
    /// can use it in theirs wherever the scene file puts it.
    static Ref<Camera> main();
    /// The switched-on cameras, oldest first.
    static std::vector<Ref<Camera>> all();

    float aspect() const;
    /// The part of the world that it shows when it is not turned.
    Rect visibleRect() const;
    float pixelsPerUnit() const;
    /// On whole pixels of the screen, so that what it follows moves by whole pixels.
    Matrix worldToScreen() const;
    /// Off whole pixels, for what the camera carries along: that stays where it is on the screen as the camera moves.
    Matrix carriedToScreen() const;

    Vec3 WorldToScreen(Vec3 world) const { return worldToScreen() * Vec4(world, 1); }
    Vec2 WorldToScreen(Vec2 world) const { return WorldToScreen(Vec3(world, 0)); }
    Vec3 ScreenToWorld(Vec3 screen) const;
    Vec2 ScreenToWorld(Vec2 screen) const { return ScreenToWorld(Vec3(screen, 0)); }

    bool Sees(const std::string& layer) const;

    void Describe(Fields& field) override;

private:
    void OnAttached() override;
};

}
