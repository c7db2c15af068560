#pragma once

#include "engine/animator/animated_value.h"
#include "engine/keyframes/playhead.h"
#include "engine/scene/fields.h"

namespace Engine {

/// Plays keyframe clips on its node and those below it. While it is disabled it writes nothing and keeps its place;
/// when its node is deactivated it goes back to its starting clip.
class Animator final : public Component {
public:
    Clock clock = Clock::Game;
    float speed = 1;

    /// Raised with the clip's name at the end of every pass.
    Event<const std::string&> OnComplete;

    /// Starts the clip over. An unknown one is logged as an error.
    void Play(const std::string& clip);
    /// Goes where the present clip or the file says that the trigger leads, or else to the clip of that name.
    void SetTrigger(const std::string& trigger);

    /// "" when there is none.
    std::string currentClip() const { return clip ? clip->name : ""; }
    /// Empty when there is no such clip.
    std::optional<float> ClipLength(std::string_view name) const;

    /// For the engine, once a frame.
    static void AdvanceAll();

    void Describe(Fields& field) override;

private:
    void OnAttached() override;
    void OnEnable() override;
    void OnDisable() override;

    Action FindMethod(const std::string& name) const;
    void Restart();
    void Begin(const AnimatorClips::Clip* next);
    void Advance(float seconds);

    Asset<AnimatorClips> clips;
    std::string start; ///< In place of the file's own.
    /// Begins somewhere within the starting clip, so that a row of trees does not sway as one.
    bool randomStart = false;

    std::vector<AnimatedValue> values;
    std::map<std::string, Action> methods;
    const AnimatorClips::Clip* clip = nullptr;
    Playhead playhead{0, false};
    int plays = 0; ///< Tells whether a handler has started a clip.
    bool hasWritten = false;
    bool fades = false;
    bool hasEnded = false;
};

}
