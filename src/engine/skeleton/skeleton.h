#pragma once

#include "engine/scene/fields.h"
#include "engine/skeleton/animation_state.h"

namespace Engine {

class Skeleton;

/// One bone of one figure. Empty when it was not found, or once the figure is gone.
class Bone {
public:
    Bone() = default;
    Bone(Skeleton& skeleton, int index);

    explicit operator bool() const { return bool(skeleton_); }
    bool operator==(const Bone&) const = default;

    Skeleton& skeleton() const { return *skeleton_; }
    const std::string& name() const;
    /// From the bone's space to the world's.
    Matrix matrix() const;
    Vec3 position() const { return matrix()[3]; }

    /// Moves it, with all that hangs on it, until the figure is next posed.
    void Override(const Matrix& toWorld) const;

private:
    Ref<Skeleton> skeleton_;
    int index = 0;
};

/// A cut-out figure and what it is playing: all that `SkeletonAnimation` and its form for the user interface share.
/// A name that the skeleton does not have is logged as an error and changes nothing.
class Skeleton {
public:
    /// Mirror it about its node.
    bool flipX = false;
    bool flipY = false;
    float timeScale = 1;
    Clock clock = Clock::Game;

    /// The component that it is part of.
    Component& host() const { return host_; }
    /// How many of its node's units 100 SVG pixels are.
    float unit() const { return unit_; }

    const Asset<SkeletonData>& data() const { return data_; }
    /// Makes it another figure, at rest.
    void SetData(Asset<SkeletonData> data);

    AnimationState& state() { return state_; }
    const AnimationState& state() const { return state_; }
    /// Of track 0; "" when that is empty.
    std::string animationName() const;
    float Duration(std::string_view animation) const { return required().Duration(animation); }

    Bone FindBone(std::string_view name);

    const std::string& skin() const { return skin_; }
    void SetSkin(std::string_view name);
    /// Shows an attachment, or for "" nothing, whatever track 0 keys. Higher tracks still go over it, so a mouth
    /// that is set to smile can speak.
    void SetAttachment(std::string_view slot, std::string_view attachment);
    void ResetAttachment(std::string_view slot);
    /// What the slot shows now; "" for nothing.
    std::string AttachmentIn(std::string_view slot) const;

    /// The upright rectangle in the world round what it shows.
    Rect bounds() const;

    /// Plays on for some seconds and takes up the pose. The engine does this each frame while it is enabled.
    void Advance(float seconds);

protected:
    Skeleton(Component& host, float unit) : host_(host), unit_(unit) {}
    virtual ~Skeleton() = default;

    void DescribeSkeleton(Fields& field);
    /// Takes up the skin and the animation that the fields name; throws when there are none such.
    void Begin();
    /// Draws the slots for which `isWanted` holds.
    void DrawSlots(DrawList& list, Color color, const std::function<bool(int slot)>& isWanted) const;

private:
    friend class Bone;

    const SkeletonData& required() const;
    std::optional<int> SlotNamed(std::string_view name) const;
    Matrix toWorld() const;
    void TakePose();
    const SkeletonData::Attachment* ShownIn(int slot) const;
    Matrix PlacementOf(int slot) const;

    Component& host_;
    float unit_;
    Asset<SkeletonData> data_;
    std::string startingAnimation;
    bool loop = true;
    bool randomStart = false;
    std::string skin_ = SkeletonData::defaultSkin;

    AnimationState state_;
    const std::vector<SkeletonData::Attachment>* attachments = nullptr;
    std::map<int, int> setAttachments;
    Pose pose;
    std::vector<Matrix> bones; ///< From each bone's space to the figure's.
};

}
