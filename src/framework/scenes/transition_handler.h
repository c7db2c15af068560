#pragma once

#include "engine/prelude.h"
#include "framework/scenes/scene_offer.h"

namespace Zelk::SceneManagement {

/// One transition, used once: it covers the screen, does its work behind the cover, and uncovers it.
class TransitionHandler : public Engine::Object, public std::enable_shared_from_this<TransitionHandler> {
public:
    /// A negative duration means the settings' own.
    TransitionHandler(std::string scene, float duration);

    /// An offer may replace it.
    std::string target_scene;
    /// Real seconds: of covering the screen, of uncovering it, and the least to spend in between.
    float fade_in_duration;
    float fade_out_duration;
    float animation_duration = 0;
    /// Clear stands for the fade screen's own colour.
    Color fade_color = Color::clear;
    bool visible_loading_ui = true;
    bool handle_loadables = true;
    bool allow_screen_obscured_event = true;

    /// While it is false the loaded scene stays inactive, and the transition does not finish.
    virtual void AllowSceneActivation(bool allow = true);
    bool IsSceneActivationAllowed() const { return allow_done_transition; }

    /// Told when an offer is done with while this transition runs.
    virtual void CompleteOffer(ISceneOffer&) {}

    /// Ends the running transition where it stands, and uncovers the screen at once.
    static void Stop();

protected:
    /// Begins the transition, at the frame after it was accepted.
    virtual void PrepareTransition() = 0;
    /// The work behind the covered screen; it ends by calling `Complete`.
    virtual Routine LoadAction() = 0;
    /// Starts the fade back and frees the loader.
    virtual void Complete();

    /// Fades to opaque, and then goes on with a method of the subclass.
    template <class Self>
    void CoverThen(void (Self::*next)()) {
        Cover(Action(static_cast<Self*>(this), next));
    }
    void RaiseScreenObscured() const;
    /// Continues the load, after the ad if the reply announced one that is still showing.
    void ContinueAfterOffers(OfferReply reply);
    /// Continues the load when a full-screen ad is next reported gone.
    void ContinueAfterAd();
    void ContinueLoad();
    /// The loadables, when this transition handles them.
    Routine RunLoadPhase();
    Routine WaitOutAnimation(float start) const;

    bool allow_done_transition = true;

private:
    friend class SceneLoaderBase;

    enum class LoadState : std::uint8_t { Awake, WaitOfPrepare, Prepare, Completed };

    /// Whether it can start. If so, it will at the next frame.
    bool IsValid();
    void NextFrameInit();
    void Cover(Action next);
    void OnAdVisibilityChanged(bool visible);

    LoadState loadState = LoadState::Awake;
    /// Also marks the handler as used.
    Engine::RoutineHandle loadAction;
};

/// What a switch answers: its transition, which starts at the next frame and can be adjusted until then.
///
///     SceneLoaderBase::SwitchToScene("Levels").VisibleLoading(false).FadeColor(Color::black);
///
/// A refused switch answers the transition that is running. An invalid one answers none, and the setters do nothing.
class Transition {
public:
    Transition(std::shared_ptr<TransitionHandler> handler = nullptr) : handler(std::move(handler)) {}

    explicit operator bool() const { return handler != nullptr; }
    /// Throws when there is none.
    TransitionHandler* operator->() const;
    bool operator==(const Transition&) const = default;

    Transition VisibleLoading(bool visible) const { return Set(&TransitionHandler::visible_loading_ui, visible); }
    Transition FadeColor(Color color) const { return Set(&TransitionHandler::fade_color, color); }
    Transition HandleILoadable(bool handle) const { return Set(&TransitionHandler::handle_loadables, handle); }
    Transition AnimationDuration(float seconds) const { return Set(&TransitionHandler::animation_duration, seconds); }
    /// A negative duration means the settings' own.
    Transition FadeInDuration(float seconds) const;
    Transition FadeOutDuration(float seconds) const;
    Transition AllowScreenObscuredEvent(bool allow) const;
    Transition AllowSceneActivation(bool allow = true) const;

private:
    template <class T>
    Transition Set(T TransitionHandler::*field, T value) const {
        if (handler) (*handler).*field = value;
        return *this;
    }

    std::shared_ptr<TransitionHandler> handler;
};

}
