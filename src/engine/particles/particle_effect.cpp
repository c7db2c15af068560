/*
 * Reads particle effects from their data files and checks what the simulation takes for granted.
 * `Load` first fills the fields through the `Describe` functions and only then validates, so the
 * checks see defaults as well as written values. It also holds the two small types behind a
 * particle's values: a spread is drawn from at random, and a life curve is sampled by age.
 */
#include "engine/particles/particle_effect.h"

#include "engine/core/random.h"

namespace Engine {

namespace {

void Check(const Emitter& emitter, const Data& place) {
    // A null among the sprites is refused like an empty list, since drawing dereferences the
    // particle's sprite.
    if (emitter.sprites.empty() || std::ranges::count(emitter.sprites, nullptr) > 0)
        place.Fail("an emitter needs sprites");
    if (emitter.colors.empty()) place.Fail("the list of colors is empty");
    // The low end is enough to test, as reading puts the ends in order. Ages are divided by the
    // lifetime.
    if (emitter.lifetime.low <= 0) place.Fail("the lifetime must be above 0");
}

}

float Spread::Draw() const {
    return low == high ? low : Random::Range(low, high);
}

void Codec<Spread>::Read(Spread& spread, const Data& data, const ReadContext&) {
    if (data.isList() && data.items().size() != 2) data.Fail("expected a number, or the lowest and the highest");
    const float first = (data.isList() ? data.items()[0] : data).AsFloat();
    const float second = data.isList() ? data.items()[1].AsFloat() : first;
    // The ends may be written either way round: [5, 2] reads as 2 to 5.
    spread = {std::min(first, second), std::max(first, second)};
}

float LifeCurve::At(float life) const {
    if (values.empty()) return 1;
    // With three values, a life of 0.25 gives place 0.5, halfway between the first and the second.
    const float place = Clamp01(life) * float(values.size() - 1);
    const auto before = static_cast<std::size_t>(place);
    // At the end of life `before` is already the last index, so the next one is held back to it.
    return Lerp(values[before], values[std::min(before + 1, values.size() - 1)], place - float(before));
}

void Emitter::Describe(Fields& field) {
    field("sprites", sprites);
    field("colors", colors);
    field("blend", blend);
    field("delay", delay);
    field("burst", burst);
    field("rate", rate);
    field("ratePerUnit", ratePerUnit);
    field("offset", offset);
    field("area", area);
    field("radius", radius);
    field("follows", follows);
    field("lifetime", lifetime);
    field("direction", direction);
    field("speed", speed);
    field("gravity", gravity);
    field("drag", drag);
    field("sway", sway);
    field("size", size);
    field("rotation", rotation);
    field("spin", spin);
    field("tumble", tumble);
    field("facesMotion", facesMotion);
    field("sizeOverLife", sizeOverLife.values);
    field("alphaOverLife", alphaOverLife.values);
    field("trailSeconds", trailSeconds);
    field("trailWidth", trailWidth);
}

Asset<ParticleEffect> ParticleEffect::Load(const std::string& name) {
    const std::optional<Data> data = Resources::ReadData(name + ".particles.json");
    // Having no data gives a null asset, whereas data that breaks a rule below is reported through
    // `Fail`.
    if (!data) return nullptr;
    const auto effect = std::make_shared<ParticleEffect>();
    ReadFields(*effect, *data);
    if (effect->duration <= 0) data->Fail("the duration must be above 0");
    for (std::size_t i = 0; i < effect->emitters.size(); ++i) {
        const Data& place = (*data)["emitters"].items().at(i);
        Check(effect->emitters[i], place);
        if (effect->emitters[i].delay >= effect->duration) place.Fail("the delay outlasts the effect's duration");
    }
    return effect;
}

void ParticleEffect::Describe(Fields& field) {
    field("duration", duration);
    field("loop", loop);
    field("prewarm", prewarm);
    field("clock", clock);
    field("emitters", emitters);
}

}
