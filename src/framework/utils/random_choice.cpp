/*
 * Turns weights into running shares of their total and finds the entry on which a random draw
 * falls.
 */
#include "framework/utils/random_choice.h"

#include <numeric>

namespace Zelk::WeightedRandom {

// Weights 1 and 3 give 0.25 and 1: a draw of 0.2 falls on index 0, one of 0.5 on index 1.
std::vector<float> CalcLookups(const std::vector<float>& weights) {
    std::vector<float> lookups(weights.size());
    std::partial_sum(weights.begin(), weights.end(), lookups.begin());
    const float total = lookups.empty() ? 0 : lookups.back();
    for (float& sum : lookups) sum /= total;
    return lookups;
}

int BinarySearch(float needle, const std::vector<float>& lookups) {
    const int last = static_cast<int>(lookups.size()) - 1;
    if (last < 1) return 0;

    int low = 0, high = last, middle = 0;
    while (low < high) {
        middle = (low + high) / 2;
        if (lookups[middle] < needle)
            low = middle + 1;
        else if (lookups[middle] > needle)
            high = middle - 1;
        else
            return middle;
    }
    // The bounds cross only when `middle` equalled `low` and its entry exceeded the needle.
    // Entries before it are smaller, so `middle` is the first that reaches the needle.
    if (low > high) return middle;
    // A draw of 1 can exceed a last entry that was rounded down.
    return lookups[low] >= needle ? low : std::min(low + 1, last);
}

int PrecalculatedRandomW(const std::vector<float>& lookups) {
    return lookups.empty() ? -1 : BinarySearch(Random::Value(), lookups);
}

int RandomW(const std::vector<float>& weights) {
    return PrecalculatedRandomW(CalcLookups(weights));
}

}
