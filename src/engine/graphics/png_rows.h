#pragma once

#include "engine/graphics/bitmap.h"

#include <memory>
#include <optional>

namespace Engine {

/// Reads a PNG a row at a time, from the top, so that a large picture can be reduced or passed on without ever lying
/// whole in memory.
class PngRows {
public:
    /// None for bytes that are not a PNG read in one pass (an interlaced one, say): those are decoded whole.
    static std::optional<PngRows> Open(std::string bytes);
    PngRows(PngRows&&) noexcept;
    PngRows& operator=(PngRows&&) noexcept;
    ~PngRows();

    Size size() const;
    /// The next row from the top, as straight RGBA. Throws `DataError` when the picture is damaged or has ended.
    void Read(std::span<Pixel> row);

    /// The decoder's own, and the library's.
    struct State;

private:
    explicit PngRows(std::unique_ptr<State> state);
    std::unique_ptr<State> state;
};

}
