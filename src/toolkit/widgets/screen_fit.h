#pragma once

#include "engine/graphics/camera.h"
#include "engine/prelude.h"
#include "engine/ui/rect_transform.h"

namespace Orbek {

/// Scales nodes and rectangles by how much wider than 16:9 the screen is. A limit of 0 is no limit.
class AutoAspectRatio final : public Engine::Component {
public:
    static constexpr float DefaultScreenHeight = 9;
    static inline Engine::Event<> AspectRatioEnd;

    float defaultScreenWidth = 16;
    /// Added to the multiplier, so that no bare edge shows.
    float defaultBorders = 0.02f;

    // Those without XY change in width only.
    std::vector<Ref<Node>> transformsToResize;
    Vec2 minXScale{0}, maxXScale{0};
    std::vector<Ref<Node>> transformsToResizeXY;
    Vec2 minXYScale{0}, maxXYScale{0};
    std::vector<Ref<Engine::RectTransform>> _rectTransformsToResize;
    Vec2 minXSize{0}, maxXSize{0};
    std::vector<Ref<Engine::RectTransform>> _rectTransformsToResizeXY;
    Vec2 minXYSize{0}, maxXYSize{0};

    float GetScaleMultiplier() const;
    void Scale();

    void Describe(Engine::Fields& field) override;

private:
    void OnCreate() override { Scale(); }
};

/// Gives the camera one of three sizes: for wide screens, for 16:10, and for the rest.
class GameplayZone final : public Engine::Component {
public:
    static constexpr float Orthographic = 5;
    static constexpr float OrthographicMiddle = 4.16f;
    static constexpr float OrthographicWide = 4;
    static inline Engine::Event<float> OrthographicSizeChanged;

    /// By default the main one.
    Ref<Engine::Camera> targetCamera;
    float orthographicAdd = 0;
    float orthographicMiddleAdd = 0;
    float orthographicWideAdd = 0;

    void AutoArrangeCamera();

    void Describe(Engine::Fields& field) override;

private:
    void OnCreate() override;
};

}

/// Has its node's canvas match the screen's width in landscape, and more of its height the taller the screen is.
class UICanvasMatch final : public Engine::Component {
public:
    Vec2 DefaultResolution{720, 1280};
    float targetAspect = 0;
    /// What the scaler had before.
    float initialMatch = 0;

private:
    void OnCreate() override;
};
