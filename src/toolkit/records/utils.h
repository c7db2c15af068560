#pragma once

#include "engine/prelude.h"

namespace Pelkor::Utils {

/// The record "Databases/" + the type's name; null when there is none. It stays loaded for the rest of the run, so
/// that what is changed in it lasts.
template <class T>
Asset<T> GetAsset2() {
    static const Asset<T> asset = Engine::Resources::Load<T>("Databases/" + Engine::ShortTypeName(typeid(T)));
    return asset;
}

template <class T>
void Shuffle(std::vector<T>& indexesList) {
    Random::Shuffle(indexesList);
}

/// A shuffled copy.
inline std::vector<int> Shuffle2(std::vector<int> indexesList) {
    Shuffle(indexesList);
    return indexesList;
}

inline void StopTween(const Tween& tween) {
    tween.Kill();
}

inline bool IsMobilePlatform() {
    return true;
}

// For editing screens: these tint the developers' controls that follow.

void ChangeColor(Color color);
/// Yellow for a value left at its default, else green. -10 stands for a value that is not set.
void CheckColor(float field, float defaultValue);
void CheckColor(Vec3 field, Vec3 defaultValue);

}
