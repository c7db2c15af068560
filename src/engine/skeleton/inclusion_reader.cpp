/*
 * Turns one written inclusion into layers and events of the animation that includes it. The
 * constructor checks the options and works out the span the source would fill by itself; `AddTo`
 * comes later, when the including animation's duration is settled, and fixes the final timing.
 * Each timeline is then mirrored, filtered and copied, and events are repeated at the times they
 * fall on in the outer animation.
 */
#include "engine/skeleton/inclusion_reader.h"

#include "engine/scene/fields.h"

namespace Engine {
namespace {

using enum Channel::Property;

/// Whether keys written under that property name drive the channel.
bool Drives(std::string_view written, Channel::Property property) {
    // One written name may drive several channels, so a filter on "scale" covers both axes.
    if (written == "scale" || written == "stretch") return property == ScaleX || property == ScaleY;
    if (written == "color") return property == Red || property == Green || property == Blue;
    if (written == "show") return property == Attachment;
    return ParseEnum<Channel::Property>(written, true) == property;
}

}

// A plain name leaves the options empty, so each of them takes its default. The rig and the source
// are held by reference and must outlive the reader.
InclusionReader::InclusionReader(const RigReader& rig, const Data& written, const Animation& source)
    : rig(rig), source(source), options(written.isText() ? Data() : written) {
    options.AllowOnly(
        {"from", "at", "for", "speed", "times", "shift", "reverse", "amount", "swap", "mirror", "only", "except"});
    CheckFilter(options["only"]);
    CheckFilter(options["except"]);

    start = ReadValue(options["at"], 0.f);
    times = ReadValue(options["times"], 1.f);
    const float speed = ReadValue(options["speed"], 1.f);
    if (times <= 0 || speed <= 0) options.Fail("times and speed must be above 0");
    // A source of 2 seconds played 3 times at speed 1.5 spans 4. A source without duration has no
    // length to multiply, so the last key of `amount` decides.
    const float ownSpan =
        source.duration > 0 ? source.duration * times / speed : KeyCurve::LastTimeIn(options["amount"]);
    naturalSpan = ReadValue(options["for"], ownSpan);
}

void InclusionReader::CheckFilter(const Data& names) const {
    for (const Data& name : names.items()) {
        const auto [before, last] = SplitKeyName(name.AsText());
        const std::string_view target = before.empty() ? last : before;
        // A slot that the rig has dropped still counts as known here, so a filter that names it
        // does not fail.
        if (target != "events" && !rig.rig().FindBone(target) && !rig.rig().FindSlot(target) && !rig.IsDropped(target))
            name.Fail(rig.rig().Lacks("bone or slot", target));
        const auto isDriven = [property = last](Channel::Property each) { return Drives(property, each); };
        if (!before.empty() && std::ranges::none_of(EnumValues<Channel::Property>(), isDriven))
            name.Fail(fmt::format("\"{}\" cannot be keyed", last));
    }
}

Animation::Inclusion InclusionReader::Place(float duration) const {
    const bool isTimed = options.Find("at") || options.Find("speed");
    // Without a reason to keep its own span, the source is stretched to the end: from 1 in an
    // animation of 5 seconds it spans 4. A still source given only `at` or `speed` is stretched
    // too, having no length of its own.
    const bool keepsSpan = options.Find("for") || (isTimed && source.duration > 0);
    Animation::Inclusion inclusion{.start = start,
                                   .span = keepsSpan ? naturalSpan : duration - start,
                                   .ownDuration = source.duration,
                                   .times = times,
                                   .shift = ReadValue(options["shift"], 0.f),
                                   .reverse = ReadValue(options["reverse"], false)};
    // The margin of a millisecond absorbs rounding in the sum.
    inclusion.lastsToEnd = start + inclusion.span + 1e-3f >= duration;
    if (options.Find("amount")) inclusion.amount = KeyCurve::Read(options["amount"], {inclusion.span});
    return inclusion;
}

void InclusionReader::AddTo(Animation& animation) const {
    const Animation::Inclusion inclusion = Place(animation.duration);
    for (const Animation::Layer& original : source.layers) {
        Animation::Layer layer{{inclusion}, {}};
        std::ranges::copy(original.path, std::back_inserter(layer.path));
        // Filters see the timeline after mirroring, so their names mean the bones and slots that
        // are driven in the result. A layer left without timelines is not added.
        for (const Animation::Timeline& timeline : original.timelines)
            if (const auto placed = Mirrored(timeline); Keeps(placed.channel)) layer.timelines.push_back(placed);
        if (!layer.timelines.empty()) animation.layers.push_back(std::move(layer));
    }

    if (!Keeps([](std::string_view name) { return name == "events"; })) return;
    // A repeated source raises its event once for each outer time. Times past the end are left
    // out, but one that rounding puts just beyond it is pulled back to the duration.
    for (const Cue& event : source.events)
        for (const float time : inclusion.OuterTimes(event.time))
            if (time <= animation.duration + 1e-3f)
                animation.events.push_back({std::min(time, animation.duration), event.name});
}

std::string InclusionReader::NameOf(Channel channel) const {
    return channel.isOfBone() ? rig.rig().bones[channel.target].name : rig.rig().slots[channel.target].name;
}

Animation::Timeline InclusionReader::Mirrored(Animation::Timeline timeline) const {
    const bool mirror = ReadValue(options["mirror"], false);
    if (!mirror && !ReadValue(options["swap"], false)) return timeline;

    Channel& channel = timeline.channel;
    // With either option "ArmL" drives "ArmR" and the reverse. A name without a twin in the rig
    // keeps its own target.
    if (std::string twin = NameOf(channel); twin.ends_with('L') || twin.ends_with('R')) {
        twin.back() = twin.back() == 'L' ? 'R' : 'L';
        const auto index = channel.isOfBone() ? rig.rig().FindBone(twin) : rig.rig().FindSlot(twin);
        channel.target = index.value_or(channel.target);
    }
    // Only `mirror` reverses movement and turning sideways. The flag is toggled, not set, so
    // mirroring a timeline that is already inverse restores it.
    if (mirror && (channel.property == X || channel.property == Angle)) timeline.inverse = !timeline.inverse;
    return timeline;
}

bool InclusionReader::Keeps(Channel channel) const {
    return Keeps([&](std::string_view name) {
        // A name without a property matches all channels of its target; one with a property
        // matches just those it drives.
        const auto [target, property] = SplitKeyName(name);
        return target.empty() ? name == NameOf(channel)
                              : target == NameOf(channel) && Drives(property, channel.property);
    });
}

bool InclusionReader::Keeps(const std::function<bool(std::string_view)>& matches) const {
    const auto isListed = [&](const Data& names) { return std::ranges::any_of(names.items(), matches, &Data::AsText); };
    // A name in both lists is left out, since `except` has the last word.
    return (!options.Find("only") || isListed(options["only"])) && !isListed(options["except"]);
}

}
