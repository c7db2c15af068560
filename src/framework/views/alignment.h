#pragma once

#include "engine/graphics/camera.h"
#include "engine/prelude.h"

namespace Zelk {

/// Pins its node, once, to an edge or the centre of the camera's view. The offsets are world units, or with
/// `centerRelative` fractions of half the view.
class Alignment : public Engine::Component {
public:
    enum class hAlignment { none, left, center, right, centerRelative };
    enum class vAlignment { none, top, center, bottom, centerRelative };

    /// Otherwise it waits for its start, when every camera has its final size.
    bool awakeApply = true;
    /// Takes both axes as `centerRelative`.
    bool relative = false;
    vAlignment vAlign = vAlignment::none;
    hAlignment hAlign = hAlignment::none;
    float xOffset = 0;
    float yOffset = 0;

    void SetAlignment();
    /// Makes the node's present place its relative alignment.
    void GetRelativePosition();

    static Vec3 CalculatePosition(Vec3 current, const Engine::Camera& mainCamera, hAlignment horizontal,
                                  vAlignment vertical, float xOffset, float yOffset);
    /// The offsets that would give this position.
    static Vec2 CalculateOffsetForPosition(Vec3 position, const Engine::Camera& mainCamera, hAlignment horizontal,
                                           vAlignment vertical);

    void Describe(Engine::Fields& field) override;

private:
    void OnCreate() override;
    void OnStart() override;
};

namespace Utility {

/// The same, within the part of the screen that no notch or rounded corner covers.
class SafeAreaAlignment final : public Engine::Component {
public:
    enum class hAlignment { none, left, center, right };
    enum class vAlignment { none, top, center, bottom };

    bool awakeApply = true;
    /// Otherwise it goes by the whole view.
    bool relativeSafeArea = true;
    vAlignment vAlign = vAlignment::none;
    hAlignment hAlign = hAlignment::none;
    float xOffset = 0;
    float yOffset = 0;

    void SetAlignment();

    static Vec3 CalculatePosition(Vec3 current, const Engine::Camera& mainCamera, hAlignment horizontal,
                                  vAlignment vertical, float xOffset, float yOffset, bool relativeSafeArea);
    /// Always measured against the whole view.
    static Vec2 CalculateOffsetForPosition(Vec3 position, const Engine::Camera& mainCamera, hAlignment horizontal,
                                           vAlignment vertical);

    void Describe(Engine::Fields& field) override;

private:
    void OnCreate() override;
    void OnStart() override;
};

}

}
