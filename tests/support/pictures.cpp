/*
 * Compares two bitmaps pixel by pixel and describes the first pixel that is too far off.
 */
#include "support/pictures.h"

#include <cstdlib>
#include <utility>

namespace Testing {

testing::AssertionResult SamePicture(const Engine::Bitmap& seen, const Engine::Bitmap& expected) {
    if (seen.size() != expected.size()) return testing::AssertionFailure() << "the size differs";
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x) {
            const Engine::Pixel a = expected.row(y)[x], b = seen.row(y)[x];
            // Only red, green and blue are compared, so a difference in alpha alone passes. With
            // five steps allowed, 100 against 105 passes and 100 against 106 fails.
            for (const auto& [one, other] : {std::pair(a.r, b.r), std::pair(a.g, b.g), std::pair(a.b, b.b)})
                if (std::abs(one - other) > roundingSteps)
                    return testing::AssertionFailure()
                           << "at " << x << ", " << y << " it shows " << int(b.r) << ", " << int(b.g) << ", "
                           << int(b.b) << " for " << int(a.r) << ", " << int(a.g) << ", " << int(a.b);
        }
    return testing::AssertionSuccess();
}

}
