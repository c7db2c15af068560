#include "engine/particles/particle_system.h"

namespace Engine {

void ParticleSystem::Play() {
    for (const Ref<ParticleSystem>& system : node().GetAllInChildren<ParticleSystem>()) system->Begin();
}

void ParticleSystem::Stop() {
    for (const Ref<ParticleSystem>& system : node().GetAllInChildren<ParticleSystem>()) system->emitting = false;
}

void ParticleSystem::Clear() {
    for (const Ref<ParticleSystem>& system : node().GetAllInChildren<ParticleSystem>())
        for (ParticleCloud& cloud : system->clouds) cloud.Clear();
}

int ParticleSystem::particleCount() const {
    int count = 0;
    for (const ParticleCloud& cloud : clouds) count += cloud.count();
    return count;
}

void ParticleSystem::Begin() {
    if (!effect || !isEnabled() || !node().isActiveInHierarchy()) return;
    if (played != effect) {
        played = effect;
        clouds = std::vector<ParticleCloud>(effect->emitters.begin(), effect->emitters.end());
    } else if (emitting && effect->loop) {
        return;
    }
    emitting = true;
    time = 0;
    lastPosition.reset();
    if (!effect->prewarm) return;

    constexpr float step = 0.05f;
    float longestLife = 0;
    for (const Emitter& emitter : effect->emitters) longestLife = std::max(longestLife, emitter.lifetime.high);
    for (float warmed = 0; warmed < longestLife; warmed += step) Advance(step);
}

void ParticleSystem::Advance(float seconds) {
    for (ParticleCloud& cloud : clouds) cloud.Advance(seconds);
    while (emitting && seconds > 0) {
        const float until = std::min(time + seconds, played->duration);
        Emit(time, until);
        if (until < played->duration) {
            time = until;
            break;
        }
        seconds -= until - std::exchange(time, 0);
        emitting = played->loop;
    }
}

void ParticleSystem::Emit(float from, float to) {
    ParticleSource source{node().position(), node().angle(), scale, startColor, sprite};
    for (ParticleCloud& cloud : clouds) {
        cloud.Emit(source, lastPosition.value_or(source.position), from, to);
        source.sprite = nullptr;
    }
    lastPosition = source.position;
}

void ParticleSystem::Draw(DrawList& list) const {
    for (const ParticleCloud& cloud : clouds) cloud.Draw(list, node().position());
}

void ParticleSystem::Describe(Fields& field) {
    Renderer::Describe(field);
    field("effect", effect);
    field("playOnEnable", playOnEnable);
    field("destroyWhenDone", destroyWhenDone);
    field("scale", scale);
    field("startColor", startColor);
    field("sprite", sprite);
    field.Method("Play", this, &ParticleSystem::Play);
    field.Method("Stop", this, &ParticleSystem::Stop);
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    if (playOnEnable) Begin();
}

void ParticleSystem::OnLateUpdate() {
    if (!isPlaying()) return;
    if (const float seconds = Time::delta(played->clock); seconds > 0) Advance(seconds);
    if (destroyWhenDone && !isPlaying()) node().Destroy();
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    emitting = false;
    for (ParticleCloud& cloud : clouds) cloud.Clear();
}

}
