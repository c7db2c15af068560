#pragma once

#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "framework/runtime/agent_object.h"

namespace Zelk {

/// Hears of every fade. It must be an `Engine::Object` too; once destroyed it is forgotten.
class IFadeCallbackReceiver {
public:
    virtual ~IFadeCallbackReceiver() = default;

    virtual void OnScreenBeganToGetDark() = 0;
    virtual void OnScreenBecameFullyVisible() = 0;
    /// The list holds one of those that are the same; by default only itself is.
    virtual bool IsSameReceiver(const IFadeCallbackReceiver& other) const { return this == &other; }
};

/// The cover that transitions draw over the screen. It fades in real time, and at rest its node is off.
class ServiceFade : public AgentObject<ServiceFade> {
public:
    static constexpr const char* templatePath = "FadeScreen";

    /// Fades from the present alpha; a clear colour stands for the screen's own. A fade that is running ends where
    /// it stands and calls back. Answers the running routine, or none when the fade was over at once.
    static Engine::RoutineHandle FadeScreen(float target_alpha, float duration, Action callback = nullptr,
                                            Color background_color = Color::clear);
    static Engine::RoutineHandle SceneTransition(bool open, Action callback, float fade_time) {
        return FadeScreen(open ? 0 : 1, fade_time, std::move(callback));
    }
    /// Tells nobody, and leaves the node on or off as it is.
    static void SetAlpha(float target_alpha);

    /// The loading views are the screen's children.
    static void ShowLoadingUI() { SetChildrenActive(true); }
    static void HideLoadingUI() { SetChildrenActive(false); }

    /// Adds it unless one that is the same is there.
    static void AddReceiver(const Ref<IFadeCallbackReceiver>& receiver);
    /// Removes the one that is the same.
    static void RemoveReceiver(const Ref<IFadeCallbackReceiver>& receiver);
    template <class T>
    static void RemoveReceiver() {
        std::erase_if(fade_receivers, [](const auto& receiver) { return bool(receiver.template As<T>()); });
    }
    template <class T>
    static Ref<T> FindReceiver() {
        for (const auto& receiver : fade_receivers)
            if (const Ref<T> found = receiver.template As<T>()) return found;
        return nullptr;
    }

private:
    struct FadeJob {
        float alpha;
        /// Alpha a second.
        float multiplier;
        Action callback;
        Engine::RoutineHandle job;
    };

    void OnBecameAgent() override;
    Routine Fade(std::shared_ptr<FadeJob> fade);
    void EndFade(float target_alpha, const Action& callback);

    static void FinishJob();
    static void Tell(void (IFadeCallbackReceiver::*notice)());
    static void SetChildrenActive(bool active);

    static inline std::vector<Ref<IFadeCallbackReceiver>> fade_receivers;
    static inline std::shared_ptr<FadeJob> fadeJob;

    Ref<Engine::CanvasGroup> fade_group;
    Ref<Engine::Graphic> background;
    Color default_color;
    std::vector<Ref<Node>> children;
};

}
