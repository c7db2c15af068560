/*
 * Reads picture files into textures and sprites, and keeps app icons in a file cache. Saving and
 * loading an icon both derive the path from the alias through `ConstSettings`, so they meet at the
 * same file. `TryLoad` logs what reading and decoding throw and reports false.
 */
#include "framework/store/texture_utils.h"

#include "engine/platform/files.h"
#include "framework/runtime/catched_exception.h"
#include "framework/store/const_settings.h"

namespace Zelk {

using Engine::Files;

bool Texture2DUtils::TryLoad(const std::string& path, std::shared_ptr<Engine::Texture>& texture, Format format) {
    try {
        if (!Files::Exists(path)) return false;
        texture = Create(Files::Read(path), format);
        return texture != nullptr;
    } catch (const std::exception& e) {
        Utils::LogException(e, "Read texture");
        return false;
    }
}

std::shared_ptr<Engine::Texture> Texture2DUtils::Create(std::string_view data, Format) {
    return std::make_shared<Engine::Texture>(Engine::Bitmap::Decode(data));
}

void Texture2DUtils::CacheLikeIconFor(const std::string& alias, const Engine::Texture& icon) {
    try {
        if (const auto path = ConstSettings::GetStorageIconPath(alias)) Files::Write(*path, EncodeToPNG(icon));
    } catch (const std::exception& e) {
        Utils::LogException(e, "Save Icon.");
    }
}

bool Texture2DUtils::TryLoadSprite(const std::string& path, Engine::Asset<Engine::Sprite>& sprite) {
    std::shared_ptr<Engine::Texture> texture;
    if (TryLoad(path, texture)) {
        sprite = std::make_shared<Engine::Sprite>(texture, Engine::Vec2(0.5f));
        return true;
    }
    // `TryLoad` is false both for a missing file and for one that cannot be read or decoded; a
    // file still present marks the second case. Deleting it lets later calls stop at the existence
    // check.
    if (Files::Exists(path)) {
        Engine::Log::Error("Can't read content at " + path);
        try {
            Files::Delete(path);
        } catch (const std::exception& e) {
            Utils::LogException(e, "Delete corrupted cache");
        }
    }
    return false;
}

bool Texture2DUtils::TryLoadIconFor(const std::string& alias, Engine::Asset<Engine::Sprite>& sprite) {
    const auto path = ConstSettings::GetStorageIconPath(alias);
    // Without a path nothing is read, and `sprite` keeps its value.
    return path && TryLoadSprite(*path, sprite);
}

}
