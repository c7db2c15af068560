#include "toolkit/effects/animation_controller.h"

void AnimationController::OnAttached() {
    if (!m_SkeletonAnimation) m_SkeletonAnimation = node().Get<Engine::SkeletonAnimation>();
}

void AnimationController::OnStart() {
    m_SkeletonAnimation->state().OnComplete.Add(this, &AnimationController::OnAnimationComplete);
    m_SkeletonAnimation->state().OnEvent.Add(this, &AnimationController::OnAnimationEvent);
}

void AnimationController::SetAnimation(const std::string& name, bool loop, Action callback) {
    m_SkeletonAnimation->state().SetAnimation(0, name, loop);
    Remember(m_Callbacks, name, std::move(callback));
}

void AnimationController::AddAnimation(const std::string& name, bool loop, float delay, Action callback) {
    m_SkeletonAnimation->state().AddAnimation(0, name, loop, delay);
    Remember(m_Callbacks, name, std::move(callback));
}

void AnimationController::AddEventToHandler(const std::string& eName, Action callback) {
    Remember(m_Events, eName, std::move(callback));
}

void AnimationController::AddEventToOneUsageHandler(const std::string& eName, Action callback) {
    Remember(m_OneUsageEvents, eName, std::move(callback));
}

float AnimationController::AnimationDuration() const {
    const auto entry = m_SkeletonAnimation->state().current();
    return entry ? entry->duration() : 0;
}

void AnimationController::OnAnimationEvent(Engine::TrackEntry&, const std::string& eName) {
    if (const auto lasting = m_Events.find(eName); lasting != m_Events.end()) lasting->second();
    CallOnce(m_OneUsageEvents, eName);
}

void AnimationController::Remember(Callbacks& callbacks, const std::string& name, Action callback) {
    if (callback && !callbacks.emplace(name, std::move(callback)).second)
        throw std::invalid_argument(fmt::format("\"{}\" has a callback already", name));
}

void AnimationController::CallOnce(Callbacks& callbacks, const std::string& name) {
    // Taken out first, so that the callback may ask for the next one.
    if (const auto entry = callbacks.extract(name)) entry.mapped()();
}
