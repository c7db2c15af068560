/*
 * Adds the curve and mover components to the engine's registry; the abstract chain base is left
 * out.
 */
#include "toolkit/curves/module.h"

#include "toolkit/curves/bazier_movers.h"

namespace Toolkit {

void RegisterCurves(Engine::Registry& registry) {
    using namespace Orbek;
    registry.Add<Curve, BazierCurveCubic, BazierCurveQuadratic, BazierCurveCubicController,
                 BazierCurveQuadraticController, BazierCurvesPool>();
}

}
