#pragma once

#include "engine/prelude.h"

namespace Zelk {

namespace Utils {

template <std::ranges::random_access_range List>
std::ranges::range_value_t<List> GetRandomElement(const List& list) {
    if (std::empty(list)) throw std::out_of_range("an empty list has no element to draw");
    return Random::Pick(list);
}

/// The first match from a random place onwards, wrapping round; that place itself when nothing matches.
int GetRandomIndex(const std::ranges::random_access_range auto& list, auto predicate) {
    const int count = static_cast<int>(std::size(list));
    if (count == 0) throw std::invalid_argument("Get Random Element from empty list");

    const int start = Random::Range(0, count);
    for (int step = 0; step < count; ++step)
        if (const int index = (start + step) % count; predicate(list[index])) return index;
    return start;
}

template <std::ranges::random_access_range List>
std::ranges::range_value_t<List> GetRandomElement(const List& list, auto predicate) {
    return list[GetRandomIndex(list, predicate)];
}

/// The first thing that the selector finds on a child, from a random child onwards; empty when it finds nothing.
template <class Selector, class Found = std::invoke_result_t<Selector, Node&>>
Found GetRandomElement(const Node& container, Selector selector) {
    const int count = container.childCount();
    if (count == 0) return {};

    const int start = Random::Range(0, count);
    for (int step = 0; step < count; ++step)
        if (Found found = selector(container.child((start + step) % count))) return found;
    return {};
}

template <class Enum>
Enum GetRandomEnum() {
    return GetRandomElement(Engine::EnumValues<Enum>());
}

inline bool RandomBool() {
    return Random::Value() > 0.5f;
}

void ShuffleThis(std::ranges::random_access_range auto& list) {
    if (std::size(list) <= 1) return;
    for (std::size_t n = std::size(list); n > 0; --n)
        std::iter_swap(std::begin(list) + (n - 1), std::begin(list) + Random::Index(n));
}

/// A shuffled copy; `ShuffleThis` works in place.
template <std::ranges::random_access_range List>
List Shuffle(List list) {
    ShuffleThis(list);
    return list;
}

}

/// Draws an index with a chance in proportion to its weight.
namespace WeightedRandom {

/// The running sums of the weights, as shares of their total.
std::vector<float> CalcLookups(const std::vector<float>& weights);
int BinarySearch(float needle, const std::vector<float>& lookups);
/// -1 for an empty table.
int PrecalculatedRandomW(const std::vector<float>& lookups);
int RandomW(const std::vector<float>& weights);

}

namespace Utility {

/// A list handed out in a shuffled cycle. The order holds until the count has moved by two or more.
template <class T>
class RandomList : public std::vector<T> {
public:
    using std::vector<T>::vector;
    explicit RandomList(std::size_t capacity = 0) { this->reserve(capacity); }
    explicit RandomList(std::vector<T> source) : std::vector<T>(std::move(source)) {}

    /// The position last handed out.
    int index = 0;

    /// An empty list gives the default value.
    T Get() {
        const int count = static_cast<int>(this->size());
        if (count == 0) return {};
        if (std::abs(last_shuffled - count) > 1) {
            Utils::ShuffleThis(*this);
            last_shuffled = count;
            index = 0;
        }
        index = (index + 1) % count;
        return (*this)[index];
    }

    void ForceShuffle() { last_shuffled = neverShuffled; }

private:
    static constexpr int neverShuffled = -3;

    int last_shuffled = neverShuffled;
};

}

}
