#pragma once

#include "engine/prelude.h"

namespace Zelk {

/// Fits the size of the camera on its node to the shape of the screen, once, and then removes itself.
class SmartAspectRatio : public Engine::Component {
public:
    /// A shape of screen, long side first, and how the view is fitted to screens at least that long.
    struct Aspect {
        int x = 0;
        int y = 0;
        /// 0 keeps the view's height, 2 the width that it has at the default ratio, and 1 goes half-way.
        float type = 0;

        void Describe(Engine::Fields& field);
    };

    int defaultAspectX = 16;
    int defaultAspectY = 9;
    /// The longest first.
    std::vector<Aspect> aspects{{13, 6, 1},  {37, 18, 1}, {18, 9, 1}, {16, 9, 0},
                                {17, 10, 2}, {16, 10, 2}, {3, 2, 1},  {4, 3, 1}};

    static float SizeForAspect(float size, float aspect, float fraction, float defaultAspect);

    void Describe(Engine::Fields& field) override;

private:
    void OnCreate() override;
    void FitCamera() const;
};

}
