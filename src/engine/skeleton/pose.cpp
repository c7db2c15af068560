/*
 * Converts artists' placements into engine matrices, gives animations access to a pose's numbers
 * by channel, and blends one pose into another.
 */
#include "engine/skeleton/pose.h"

#include "engine/graphics/sprite.h"

namespace Engine {

Matrix Placement::matrix() const {
    // Clockwise degrees become counterclockwise ones: an angle of 90 gives the x axis (0, -1),
    // which points down with y up.
    const float sine = std::sin(glm::radians(-angle)), cosine = std::cos(glm::radians(-angle));
    return {Vec4(cosine, sine, 0, 0) * scale.x, Vec4(-sine, cosine, 0, 0) * scale.y, Vec4(0, 0, 1, 0),
            Vec4(Vec2(position.x, -position.y) / Sprite::artPixelsPerUnit, 0, 1)};
}

float& Pose::operator[](Channel channel) {
    using enum Channel::Property;
    switch (channel.property) {
    case X: return bones[channel.target].position.x;
    case Y: return bones[channel.target].position.y;
    case Angle: return bones[channel.target].angle;
    case ScaleX: return bones[channel.target].scale.x;
    case ScaleY: return bones[channel.target].scale.y;
    case Red: return slots[channel.target].color.r;
    case Green: return slots[channel.target].color.g;
    case Blue: return slots[channel.target].color.b;
    case Alpha: return slots[channel.target].color.a;
    case Order: return slots[channel.target].order;
    case Attachment: break;
    }
    throw std::logic_error("an attachment is not a number");
}

// Both poses must be of the same skeleton, as the other is indexed by this one's counts.
void Pose::BlendTowards(const Pose& other, float share) {
    for (std::size_t i = 0; i < bones.size(); ++i) {
        const Placement& goal = other.bones[i];
        bones[i].position = Lerp(bones[i].position, goal.position, share);
        // Going the short way, 720 blended fully towards 10 ends at 730.
        bones[i].angle += DeltaAngle(bones[i].angle, goal.angle) * share; // A wheel must not unwind.
        bones[i].scale = Lerp(bones[i].scale, goal.scale, share);
    }
    for (std::size_t i = 0; i < slots.size(); ++i) {
        // The colour is blended before the slot is overwritten and put back after, so it changes
        // smoothly while attachment and order jump.
        const Color color = Lerp(slots[i].color, other.slots[i].color, share);
        if (share >= 0.5f) slots[i] = other.slots[i];
        slots[i].color = color;
    }
}

}
