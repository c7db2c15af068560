#pragma once

#include "engine/core/color.h"
#include "engine/core/geometry.h"

#include <vector>

namespace Engine {

/// A place relative to a bone, as the artist gives it: SVG pixels, y down, degrees clockwise.
struct Placement {
    Vec2 position{0};
    float angle = 0;
    Vec2 scale{1};

    /// The same in the engine's terms: world units, y up.
    Matrix matrix() const;
};

struct SlotPose {
    static constexpr int nothing = -1;

    int attachment = nothing;
    Color color;
    /// Places forwards of its own in the order of drawing.
    float order = 0;
};

/// One thing that an animation can key.
struct Channel {
    enum class Property { X, Y, Angle, ScaleX, ScaleY, Attachment, Red, Green, Blue, Alpha, Order };

    Property property = Property::X;
    int target = 0; ///< The index of a bone or a slot.

    bool isOfBone() const { return property <= Property::ScaleY; }
};

/// All that animations decide about a skeleton at one moment.
struct Pose {
    std::vector<Placement> bones;
    std::vector<SlotPose> slots;

    /// Any channel but an attachment.
    float& operator[](Channel channel);
    float operator[](Channel channel) const { return const_cast<Pose&>(*this)[channel]; }

    /// Goes a share of the way to another pose; attachments change half way.
    void BlendTowards(const Pose& other, float share);
};

}
