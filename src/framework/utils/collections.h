/*
 * Copies collections into new vectors, so that changes to the result leave the source as it was.
 */
#pragma once

#include <iterator>
#include <ranges>
#include <vector>

namespace Zelk::Utils {

template <std::ranges::range Collection>
auto CopyList(const Collection& collection) {
    return std::vector<std::ranges::range_value_t<Collection>>(std::begin(collection), std::end(collection));
}

template <class T>
std::vector<T> CopyArray(const std::vector<T>& array) {
    return array;
}

template <class T>
std::vector<T> CopyAndAddToEnd(std::vector<T> array, std::type_identity_t<T> element) {
    array.push_back(std::move(element));
    return array;
}

/// An index out of range gives a plain copy.
template <class T>
std::vector<T> CopyAndRemoveAt(std::vector<T> array, int index) {
    if (index >= 0 && index < std::ssize(array)) array.erase(array.begin() + index);
    return array;
}

}
