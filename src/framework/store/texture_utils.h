#pragma once

#include "engine/graphics/sprite.h"

namespace Zelk {

/// Pictures kept in files, such as the icons of promoted apps.
class Texture2DUtils {
public:
    enum class Format { RGBA32 };

    /// A PNG or JPEG file, when there is one and it decodes.
    static bool TryLoad(const std::string& path, std::shared_ptr<Engine::Texture>& texture,
                        Format format = Format::RGBA32);
    static std::shared_ptr<Engine::Texture> Create(std::string_view data, Format format = Format::RGBA32);
    static std::string EncodeToPNG(const Engine::Texture& texture) { return texture.CopyPixels().EncodePng(); }
    static std::string EncodeToJPG(const Engine::Texture& texture) { return texture.CopyPixels().EncodeJpeg(); }

    static void CacheLikeIconFor(const std::string& alias, const Engine::Texture& icon);
    /// The whole picture, pivoted at its centre. A file that does not decode is deleted.
    static bool TryLoadSprite(const std::string& path, Engine::Asset<Engine::Sprite>& sprite);
    static bool TryLoadIconFor(const std::string& alias, Engine::Asset<Engine::Sprite>& sprite);
};

}
