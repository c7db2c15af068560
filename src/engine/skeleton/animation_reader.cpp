/*
 * Turns the written animations into finished ones, each made of layers of keys. The constructor
 * makes a draft for each animation in each file and links it to the one it replaces. `ReadAll`
 * then reads the latest draft of each name; `Read` keeps its result in the draft, and goes through
 * `Resolve` to read whatever that draft includes first. `Compose` settles the length, folds in the
 * inclusions and adds the animation's own keys through `ReadKeys`.
 */
#include "engine/skeleton/animation_reader.h"

#include "engine/scene/fields.h"
#include "engine/skeleton/inclusion_reader.h"

#include <ranges>

namespace Engine {
namespace {

using enum Channel::Property;

// Any other member is read as keys, so a new setting has to be listed here too.
bool IsSetting(std::string_view key) {
    return key == "length" || key == "mix" || key == "ease" || key == "include" || key == "events";
}

std::shared_ptr<const KeyCurve> Shared(KeyCurve curve) {
    return std::make_shared<const KeyCurve>(std::move(curve));
}

}

AnimationReader::AnimationReader(RigReader& rig, const Data::List& files) : rig(rig) {
    // The order of the files matters. If two of them write "walk", `latest` ends at the second
    // draft, whose `inherited` is the first. The drafts are in a list because these pointers must
    // stay valid as it grows, and they point into the files' data, which has to outlive the
    // reading.
    for (const Data& file : files) {
        // The last file that gives a mix sets it for the animations of all files, since none is
        // composed until later.
        usualMix = ReadValue(file["mix"], usualMix);
        for (const auto& [name, written] : file["animations"].members())
            latest[name] = &drafts.emplace_back(Draft{name, &written, latest[name]});
    }
}

std::vector<Animation> AnimationReader::ReadAll() {
    std::vector<Draft*> wanted;
    // A draft that inherits nothing is the first of its name, so each name is taken once, at its
    // first place but in its latest version.
    for (const Draft& draft : drafts)
        if (!draft.inherited) wanted.push_back(latest.at(draft.name));
    for (Draft* draft : wanted) Read(*draft);

    // Moving waits until all are read, as an animation read later may still copy from one read
    // earlier.
    std::vector<Animation> animations;
    for (Draft* draft : wanted) animations.push_back(std::move(*draft->animation));
    return animations;
}

const Animation& AnimationReader::Read(Draft& draft) {
    if (draft.animation) return *draft.animation;
    // A finished draft has returned above, so coming here twice means a circle, such as a
    // including b and b including a.
    if (std::exchange(draft.isBeingRead, true))
        draft.written->Fail(fmt::format("the animation {} includes itself", draft.name));

    // A text in place of keys is another animation's name: that one is copied, then renamed.
    draft.animation = draft.written->isText() ? Resolve(*draft.written, draft) : Compose(draft);
    draft.animation->name = draft.name;
    return *draft.animation;
}

const Animation& AnimationReader::Resolve(const Data& name, const Draft& within) {
    // A later "walk" that includes "walk" gets the earlier file's. With no earlier one the search
    // below finds this same draft, and `Read` fails on the circle.
    if (name.AsText() == within.name && within.inherited) return Read(*within.inherited);
    const auto found = latest.find(name.AsText());
    if (found == latest.end()) name.Fail(rig.rig().Lacks("animation", name.AsText()));
    return Read(*found->second);
}

Animation AnimationReader::Compose(const Draft& draft) {
    const Data& written = *draft.written;
    std::vector<InclusionReader> inclusions;
    const Data& included = written["include"];
    // A single inclusion is treated as a list of one. It is either a name or has the name under
    // "from".
    for (const Data& each : included.isList() || included.isNull() ? included.items() : Data::List{included})
        inclusions.emplace_back(rig, each, Resolve(each.isText() ? each : each.Require("from"), draft));

    Animation animation;
    for (const InclusionReader& inclusion : inclusions)
        animation.duration = std::max(animation.duration, inclusion.naturalEnd());
    for (const auto& member : written.members())
        animation.duration = std::max(animation.duration, KeyCurve::LastTimeIn(member.second));
    // A written length wins even over later keys. With keys up to 1.2 and an inclusion that ends
    // at 2 the length is 2, unless "length" says 1.5.
    animation.duration = ReadValue(written["length"], animation.duration);
    if (animation.duration < 0) written.Fail("a length cannot be negative");
    animation.mix = ReadValue(written["mix"], usualMix);
    animation.events = ReadCues(written["events"], animation.duration);

    for (const InclusionReader& inclusion : inclusions) inclusion.AddTo(animation);
    // The sort is stable, so cues at the same time stay in the order in which they were added.
    std::ranges::stable_sort(animation.events, {}, &Cue::time);

    const KeyStyle style{animation.duration, Approach::Read(written["ease"], {})};
    Animation::Layer own;
    for (const auto& [name, keys] : written.members())
        if (!IsSetting(name)) ReadKeys(name, keys, style, own);
    // The animation's own layer goes last, so where values replace each other, as attachments do,
    // its keys win over the included ones. Its path is empty: it runs on the animation's time
    // unchanged.
    if (!own.timelines.empty()) animation.layers.push_back(std::move(own));
    return animation;
}

// The style is a copy because `follower` goes up with each target named. In "A B.angle" the second
// target gets one more than the first, and the next member starts afresh.
void AnimationReader::ReadKeys(std::string_view name, const Data& keys, KeyStyle style, Animation::Layer& layer) {
    const auto [targets, property] = SplitKeyName(name);
    if (targets.empty()) keys.Fail(fmt::format("\"{}\" is neither a setting nor Target.property", name));
    const bool isOfSlot = property == "show" || property == "alpha" || property == "color" || property == "order";

    for (const auto word : targets | std::views::split(' ')) {
        const std::string_view target(word.begin(), word.end());
        if (target.empty()) continue;
        const auto index = isOfSlot ? rig.rig().FindSlot(target) : rig.rig().FindBone(target);
        if (index && isOfSlot)
            ReadSlotKeys(*index, property, keys, style, layer);
        else if (index)
            ReadBoneKeys(*index, property, keys, style, layer);
        else if (!isOfSlot || !rig.IsDropped(target))
            keys.Fail(rig.rig().Lacks(isOfSlot ? "slot" : "bone", target));
        // Dropped slots count too, so the targets after them keep their number. Empty words from
        // doubled spaces do not.
        ++style.follower;
    }
}

void AnimationReader::ReadBoneKeys(int bone, std::string_view property, const Data& keys, const KeyStyle& style,
                                   Animation::Layer& layer) const {
    const bool multiplies = property.starts_with("scale") || property == "stretch";
    // One curve serves all the channels added below. Its neutral value is 1 for factors and 0 for
    // the rest.
    const auto curve = Shared(KeyCurve::Read(keys, style, multiplies ? 1 : 0));
    const auto add = [&](Channel::Property keyed, bool inverse = false) {
        layer.timelines.push_back({{keyed, bone}, curve, inverse});
    };

    if (property == "scale" || property == "stretch") {
        // A stretch of 2 doubles `ScaleY` and halves `ScaleX`, so their product stays 1.
        add(ScaleX, property == "stretch");
        add(ScaleY);
    } else if (const auto keyed = ParseEnum<Channel::Property>(property, true); keyed && Channel{*keyed}.isOfBone()) {
        add(*keyed);
    } else {
        keys.Fail(fmt::format("\"{}\" cannot be keyed", property));
    }
}

void AnimationReader::ReadSlotKeys(int slot, std::string_view property, const Data& keys, const KeyStyle& style,
                                   Animation::Layer& layer) {
    const auto add = [&](Channel::Property keyed, KeyCurve curve) {
        layer.timelines.push_back({{keyed, slot}, Shared(std::move(curve))});
    };

    if (property == "show") {
        // Curves hold floats, so the attachment's index is stored as one, and `Mix` turns it back
        // into an int.
        const auto index = [&](const Data& name) { return static_cast<float>(rig.AttachmentFor(name)); };
        add(Attachment, KeyCurve::ReadSteps(keys, style.length, index));
    } else if (property == "order") {
        add(Order, KeyCurve::ReadSteps(keys, style.length, &Data::AsFloat));
    } else if (property == "alpha") {
        add(Alpha, KeyCurve::Read(keys, style));
    } else {
        // The same keys are read three times, once for each part of the colour. The colour's own
        // alpha is not used, as "alpha" is keyed separately.
        for (const auto& part : {std::pair(Red, &Color::r), {Green, &Color::g}, {Blue, &Color::b}})
            add(part.first,
                KeyCurve::Read(keys, style, 1, [&](const Data& key) { return ReadValue<Color>(key).*part.second; }));
    }
}

}
