#pragma once

#include "engine/animator/animator.h"
#include "engine/prelude.h"
#include "engine/sound/sound_clip.h"
#include "engine/ui/rect_transform.h"

/// How a list of buttons makes its entrance: it slides along while the buttons grow in one by one, and once they
/// have settled their animators are switched on.
struct ButtonIntro {
    using Buttons = std::vector<Ref<Engine::Animator>>;
    using Clips = std::vector<Asset<Engine::SoundClip>>;

    /// The anchored x at which the list comes to rest.
    float scrollTo;
    float scrollSeconds;
    Vec3 buttonScale;

    static Routine Play(ButtonIntro intro, Ref<Engine::RectTransform> list, Buttons buttons, Clips clips);
    static void EnableAnimators(const Buttons& buttons);
};

/// Plays the entrance of a chooser's buttons whenever its scene starts.
class SelectGameButtons final : public Engine::Component {
public:
    void Describe(Engine::Fields& field) override;

private:
    void OnStart() override;

    ButtonIntro::Buttons _buttons;
    ButtonIntro::Clips audioClips;
    Ref<Engine::RectTransform> _scrollView;
};
