/*
 * Simulates and draws the particles of one emitter. `Emit` turns time and distance travelled into
 * a number of spawns, `Spawn` draws the random values that a particle keeps for life, `Advance`
 * moves and ages the particles, and `Draw` works out colour and size from their age. Positions are
 * relative to the source if the emitter follows it and in the world otherwise, so `Spawn` and
 * `Draw` must agree on that choice.
 */
#include "engine/particles/particle_cloud.h"

#include "engine/core/random.h"
#include "engine/graphics/stroke.h"

#include <glm/gtc/constants.hpp>

namespace Engine {
namespace {

constexpr int mostParticles = 1000;
/// A source that moves farther than this in one frame was put there, and leaves no trail behind.
constexpr float longestStep = 3;
constexpr float swaysPerSecond = 0.7f;

}

void ParticleCloud::Emit(const ParticleSource& source, Vec2 cameFrom, float from, float to) {
    if (to <= emitter->delay) return;
    // Together with the return above, this lets one of several consecutive spans burst. With a
    // delay of 1, the span from 0.9 to 1 returns early and the one from 1 to 1.1 bursts.
    if (from <= emitter->delay)
        for (int i = 0; i < emitter->burst; ++i) Spawn(source, source.position);

    if (glm::distance(cameFrom, source.position) > longestStep) cameFrom = source.position;
    owed += emitter->rate * (to - std::max(from, emitter->delay));
    owed += emitter->ratePerUnit * glm::distance(cameFrom, source.position);
    // A rate of 10 over 0.25 seconds earns 2.5: two particles now, halfway along and at the
    // source, while the 0.5 is carried over to the next call.
    const int due = static_cast<int>(owed);
    owed -= float(due);
    for (int i = 1; i <= due; ++i) Spawn(source, Lerp(cameFrom, source.position, float(i) / float(due)));
}

void ParticleCloud::Spawn(const ParticleSource& source, Vec2 position) {
    // A spawn beyond the limit is dropped and not put off, since `Emit` does not learn of it.
    if (count() >= mostParticles) return;
    const Vec2 heading = Rotated({1, 0}, emitter->direction.Draw() + source.angle);
    const Vec2 inArea = emitter->area * Vec2{Random::Range(-0.5f, 0.5f), Random::Range(-0.5f, 0.5f)};
    const Vec2 offset = Rotated(emitter->offset + inArea, source.angle) + heading * emitter->radius.Draw();
    particles.push_back({
        .sprite = source.sprite ? source.sprite : Random::Pick(emitter->sprites),
        .color = Random::Pick(emitter->colors) * source.color,
        .position = (emitter->follows ? Vec2(0) : position) + offset * source.scale,
        .velocity = heading * emitter->speed.Draw(),
        .scale = source.scale,
        .size = emitter->size.Draw(),
        .rotation = emitter->rotation.Draw(),
        .spin = emitter->spin.Draw(),
        .tumble = emitter->tumble.Draw(),
        .phase = Random::Value(),
        .lifetime = emitter->lifetime.Draw(),
    });
}

void ParticleCloud::Advance(float seconds) {
    // Exponential decay does not depend on the frame rate: two steps of 0.1 seconds keep as much
    // speed as one of 0.2.
    const float speedKept = std::exp(-emitter->drag * seconds);
    // The trail is counted in steps: 0.5 seconds at steps of 0.125 make 4 points.
    const auto trailPoints = static_cast<std::size_t>(std::ceil(emitter->trailSeconds / seconds));
    for (Particle& particle : particles) {
        particle.age += seconds;
        particle.velocity = particle.velocity * speedKept - Vec2(0, emitter->gravity * seconds);
        // The random phase keeps particles from swaying in unison. The sway is added to the
        // movement and not to the velocity, so drag does not wear it down.
        const float sway = std::sin((particle.age * swaysPerSecond + particle.phase) * glm::two_pi<float>());
        particle.position += (particle.velocity + Vec2(sway * emitter->sway, 0)) * particle.scale * seconds;
        particle.rotation += particle.spin * seconds;
        if (trailPoints == 0) continue;
        particle.trail.push_back(particle.position);
        if (particle.trail.size() > trailPoints) particle.trail.erase(particle.trail.begin());
    }
    // Removal at the full lifetime keeps `age / lifetime` below 1 for whatever is drawn
    // afterwards.
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

Color ParticleCloud::ColorOf(const Particle& particle) const {
    return particle.color.WithAlpha(particle.color.a * emitter->alphaOverLife.At(particle.age / particle.lifetime));
}

float ParticleCloud::SizeOf(const Particle& particle) const {
    return particle.size * particle.scale * emitter->sizeOverLife.At(particle.age / particle.lifetime);
}

void ParticleCloud::Draw(DrawList& list, Vec2 sourcePosition) const {
    const Vec2 origin = emitter->follows ? sourcePosition : Vec2(0);
    // All trails first: they have no texture, so taking turns with the sprites would cost a draw call each.
    if (emitter->trailSeconds > 0)
        for (const Particle& particle : particles) DrawTrail(list, particle, origin);

    for (const Particle& particle : particles) {
        const Vec2 natural = particle.sprite->bounds().size();
        const float angle = particle.rotation + (emitter->facesMotion ? AngleOf(particle.velocity) : 0);
        // The sprite's longer side is fitted to the size: one of 4 by 2 at size 1 is scaled by
        // 0.25, to 1 by 0.5.
        const Vec2 across = Rotated({SizeOf(particle) / std::max(natural.x, natural.y), 0}, angle);
        const float turnedAway = std::cos(glm::radians(particle.tumble * particle.age));
        Matrix toWorld(1);
        toWorld[0] = Vec4(across, 0, 0);
        // The second axis stands at right angles to the first and shrinks as the particle tumbles:
        // it vanishes at 90 degrees and is mirrored beyond.
        toWorld[1] = Vec4(-across.y, across.x, 0, 0) * turnedAway;
        toWorld[3] = Vec4(origin + particle.position, 0, 1);
        const Rect centred = Rect::Around(Vec2(0), natural);
        list.AddSprite(*particle.sprite, toWorld, centred, ColorOf(particle), emitter->blend);
    }
}

void ParticleCloud::DrawTrail(DrawList& list, const Particle& particle, Vec2 origin) const {
    const Color color = ColorOf(particle);
    const float width = SizeOf(particle) * emitter->trailWidth;
    std::vector<StrokePoint> points;
    for (Vec2 position : particle.trail) {
        // Of four points the oldest gets 0.25 and the newest 1, so the trail thins and fades
        // towards its tail.
        const float nearness = float(points.size() + 1) / float(particle.trail.size());
        points.push_back({origin + position, width * nearness, color.WithAlpha(color.a * nearness)});
    }
    AddStroke(list, points, emitter->blend);
}

}
