#pragma once

#include "engine/core/object.h"
#include "engine/graphics/bitmap.h"

#include <functional>
#include <memory>
#include <optional>

namespace Engine {

/// Pixels that can be drawn with. A texture knows nothing of the GPU: a window uploads it, and again when it changes.
/// Texture coordinates run from (0, 0) at the bottom left to (1, 1).
class Texture final : public Object {
public:
    /// A writable texture.
    explicit Texture(Bitmap pixels);
    /// An atlas page. Its pixels are decoded only when somebody needs them, which without a window may be never.
    /// `read`, if given, gives the bytes of its file, so that it can be decoded a row at a time.
    Texture(Size size, std::function<Bitmap()> decode, std::function<std::string()> read = {});
    ~Texture() override;

    Size size() const { return pixels_ ? pixels_->size() : pageSize; }
    int width() const { return size().x; }
    int height() const { return size().y; }

    /// Decodes an atlas page and keeps it in memory, until the window has sent it to the GPU: what this returns for a
    /// page lasts until the next frame is drawn.
    const Bitmap& pixels() const;
    /// The pixels to write to, or to replace. What is written before the frame ends shows in that frame.
    Bitmap& EditPixels();
    /// A copy that leaves an atlas page undecoded.
    Bitmap CopyPixels() const { return pixels_ ? *pixels_ : decode(); }
    /// A part of the pixels, that of an atlas page read only as far as the part reaches.
    Bitmap CopyPixels(Size corner, Size size) const;
    /// The bytes of an atlas page's file while its pixels are not in memory, for reading it a row at a time.
    std::optional<std::string> ReadFile() const;
    /// Lets go of an atlas page's pixels, unless they have been written to: they are decoded again when next needed.
    /// The window does so once the GPU has them.
    void LetGoOfPixels() const;
    /// Changes with every `EditPixels`.
    int revision() const { return revision_; }

    /// Atlas pages are also kept at a half and a quarter of their size, so that small sprites stay smooth.
    bool hasReductions() const { return bool(decode); }

    /// Where an atlas page's sprites lie, in pixels from its bottom left, each with the margin drawn around it: a
    /// sprite drawn larger than the rest of its page can be kept apart, at its own scale.
    void SetParts(std::vector<Rect> parts) { parts_ = std::move(parts); }
    const std::vector<Rect>& parts() const { return parts_; }

    /// A frame's draw list names its textures. Those not drawn for a while leave the GPU, so that what a scene
    /// keeps hidden (other levels, a panel for the end) costs no video memory until it is shown.
    void MarkDrawn() const;
    /// Drawn in the last `residentFrames` frames, and so on the GPU, or about to be.
    bool isResident() const;
    static constexpr std::int64_t residentFrames = 60;

    static const std::vector<const Texture*>& All();
    /// What the resident textures take on the GPU.
    static std::size_t TotalBytes();

private:
    Size pageSize{0};
    std::function<Bitmap()> decode;
    std::function<std::string()> read;
    mutable std::optional<Bitmap> pixels_;
    std::vector<Rect> parts_;
    int revision_ = 0;
    mutable std::int64_t lastDrawn = -residentFrames - 1;
};

}
