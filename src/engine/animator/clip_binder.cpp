/*
 * Turns the keys of all clips into a list of animated values. Each key's name is split into
 * targets and a property; each target is resolved to a node or a component, and the property's
 * type decides how the keys are read and written. One binder serves all the clips of an animator,
 * so clips that key the same property share one value with a curve for each. The getters and
 * setters made here refer straight to nodes and component fields.
 */
#include "engine/animator/clip_binder.h"

#include "engine/graphics/sprite.h"

#include <ranges>

namespace Engine {
namespace {

using Keys = AnimatedValue::Keys;

/// "Leaf, Twigs/*" as single references; with no targets, the animator's own node.
Data::List ReadTargets(std::string_view targets, const Data& place, const ReadContext& context) {
    // Made from the key's own data, so that an error names the line of the key.
    if (targets.empty()) return {place.WithText(".")};
    Data::List references;
    for (const auto part : targets | std::views::split(',')) {
        std::string name(part.begin(), part.end());
        name.erase(0, name.find_first_not_of(' '));
        if (name.ends_with("/*"))
            std::ranges::copy(ReadList(place.WithText(name), context), std::back_inserter(references));
        else
            references.push_back(place.WithText(name));
    }
    return references;
}

// The setter reads the whole vector afresh and changes one axis, so x and y can be keyed apart
// without undoing each other.
AnimatedValue::Access PoseAccess(Node& node, std::string name, Keys keys, Vec3 (Node::*get)() const,
                                 void (Node::*set)(Vec3), int axis) {
    return {node, std::move(name), keys, [&node, get, axis] { return (node.*get)()[axis]; },
            [&node, get, set, axis](float value) {
                Vec3 all = (node.*get)();
                all[axis] = value;
                (node.*set)(all);
            }};
}

// Adds a sprite that is not there yet. The palette only grows at its end, so an index once given
// stays right: two different sprites get 0 and 1, and the first one asked again is still 0.
float IndexIn(std::vector<Asset<Sprite>>& palette, const Asset<Sprite>& sprite) {
    auto found = std::ranges::find(palette, sprite);
    if (found == palette.end()) found = palette.insert(found, sprite);
    return static_cast<float>(found - palette.begin());
}

}

std::vector<AnimatedValue> ClipBinder::Bind(const AnimatorClips& clips, Node& origin) {
    ClipBinder binder;
    const ReadContext context{.origin = &origin};
    for (const AnimatorClips::Clip& clip : clips.clips)
        for (const auto& [name, keys] : clip.keys) {
            const auto [targets, property] = SplitKeyName(name);
            Track track{clip, std::string(property), keys, {clip.length, clip.approach}};
            for (const Data& reference : ReadTargets(targets, keys, context)) {
                binder.BindTarget(reference, context, track);
                // Counts on through all the targets of one key, so the third target's style is two
                // above the first's.
                ++track.style.follower;
            }
        }
    return std::move(binder.values);
}

void ClipBinder::BindTarget(const Data& reference, const ReadContext& context, const Track& track) {
    Node& node = ResolveNode(reference, context);
    // A colon names one component, and then neither the node's own properties nor its other
    // components are tried.
    if (reference.AsText().find(':') != std::string::npos) {
        const auto isComponent = [](Object* object) { return dynamic_cast<Component*>(object) != nullptr; };
        Object& named = ResolveReference(reference, context, typeid(Component), isComponent);
        if (BindComponent(static_cast<Component&>(named), track)) return;
    } else {
        // The node's own properties win over component fields of the same name.
        if (BindNode(node, track)) return;
        // A group's alpha comes before that of a colour on the same node.
        auto components = node.GetAll<Component>();
        // BindComponent also takes "alpha" for a colour's, so components with a field of exactly
        // that name have to be tried first. Otherwise a colour listed earlier would take the keys.
        // Within both groups the order stays.
        std::ranges::stable_partition(components, [&](const Ref<Component>& each) {
            return std::ranges::count(Fields::Of(*each).fields, track.property, &Fields::Field::name) > 0;
        });
        for (const Ref<Component>& component : components)
            if (BindComponent(*component, track)) return;
    }
    track.keys.Fail(fmt::format("{} has no \"{}\" that can be keyed", node.path(), track.property));
}

// Returns false for a name that it does not know, which sends BindTarget on to the components.
bool ClipBinder::BindNode(Node& node, const Track& track) {
    const std::string& name = track.property;
    if (name == "active") {
        BindSwitch(
            node, track, [&node] { return node.isActive(); }, [&node](bool on) { node.SetActive(on); });
    } else if (name == "x" || name == "y" || name == "z") {
        // The letter gives the axis: 'y' - 'x' is 1.
        ValueFor(PoseAccess(node, name, Keys::Add, &Node::localPosition, &Node::SetLocalPosition, name[0] - 'x'))
            .SetKeys(track.clip, KeyCurve::Read(track.keys, track.style));
    } else if (name == "angle") {
        ValueFor(PoseAccess(node, name, Keys::Add, &Node::localRotation, &Node::SetLocalRotation, 2))
            .SetKeys(track.clip, KeyCurve::Read(track.keys, track.style));
    } else if (name == "scale" || name == "scaleX" || name == "scaleY" || name == "stretch") {
        // "scale" and "stretch" become scaleX and scaleY, so a clip that keys "scale" and another
        // that keys "scaleX" work on the same value. For "stretch" the x axis is divided: a key of
        // 2 doubles the height and halves the width.
        for (const auto& [axis, axisName] : {std::pair(0, "scaleX"), {1, "scaleY"}})
            if (name == axisName || name == "scale" || name == "stretch")
                ValueFor(PoseAccess(node, axisName, Keys::Multiply, &Node::localScale, &Node::SetLocalScale, axis))
                    .SetKeys(track.clip, KeyCurve::Read(track.keys, track.style, 1), name == "stretch" && axis == 0);
    } else {
        return false;
    }
    return true;
}

bool ClipBinder::BindComponent(Component& component, const Track& track) {
    const std::string& name = track.property;
    if (name == "enabled") {
        BindSwitch(
            component, track, [&component] { return component.isEnabled(); },
            [&component](bool on) { component.SetEnabled(on); });
        return true;
    }

    const Fields described = Fields::Of(component);
    auto field = std::ranges::find(described.fields, name, &Fields::Field::name);
    // Only a component without an "alpha" field of its own lends its colour's.
    if (field == described.fields.end() && name == "alpha")
        field = std::ranges::find(described.fields, "color", &Fields::Field::name);
    if (field == described.fields.end()) return false;

    if (float* number = field->As<float>()) {
        BindNumber(component, name, *number, track);
    } else if (Color* color = field->As<Color>(); color && name == "alpha") {
        // The name matches the one that keying the whole "color" gives its alpha part below, so
        // both ways meet in one value.
        BindNumber(component, "color.a", color->a, track);
    } else if (color) {
        // A colour becomes four numbers, each of which measures the same keys by its own part.
        for (const auto& part : {std::pair(".r", &Color::r), {".g", &Color::g}, {".b", &Color::b}, {".a", &Color::a}})
            BindNumber(component, name + part.first, color->*part.second, track,
                       [&](const Data& key) { return ReadValue<Color>(key).*part.second; });
    } else if (bool* flag = field->As<bool>()) {
        BindSwitch(
            component, track, [flag] { return *flag; }, [flag](bool on) { *flag = on; });
    } else if (int* whole = field->As<int>()) {
        // Whole numbers are read as steps, like switches and sprites, and are rounded when set.
        ValueFor({component, name, Keys::Switch, [whole] { return static_cast<float>(*whole); },
                  [whole](float value) { *whole = RoundToInt(value); }})
            .SetKeys(track.clip, KeyCurve::ReadSteps(track.keys, track.style.length, &Data::AsInt));
    } else if (auto* sprite = field->As<Asset<Sprite>>()) {
        BindSprite(component, *sprite, track);
    } else {
        return false;
    }
    return true;
}

// `number` is held by reference in the getter and the setter, so it must be the component's field
// and not a copy.
void ClipBinder::BindNumber(Component& owner, const std::string& name, float& number, const Track& track,
                            const KeyCurve::Measure& measure) {
    ValueFor({owner, name, Keys::Replace, [&number] { return number; }, [&number](float value) { number = value; }})
        .SetKeys(track.clip, KeyCurve::Read(track.keys, track.style, number, measure));
}

void ClipBinder::BindSprite(Component& owner, Asset<Sprite>& sprite, const Track& track) {
    // Reading the keys fills the palette, and each key becomes its sprite's index.
    const auto measure = [&](const Data& key) { return IndexIn(*palette, ReadValue<Asset<Sprite>>(key)); };
    // Both functions share ownership of the palette, since the binder is gone when Bind returns.
    // The getter adds the present sprite if no key has named it, so that the resting sprite has an
    // index to return to.
    ValueFor({owner, track.property, Keys::Switch, [&sprite, all = palette] { return IndexIn(*all, sprite); },
              [&sprite, all = palette](float index) { sprite = all->at(static_cast<std::size_t>(index)); }})
        .SetKeys(track.clip, KeyCurve::ReadSteps(track.keys, track.style.length, measure));
}

void ClipBinder::BindSwitch(Object& owner, const Track& track, std::function<bool()> get,
                            std::function<void(bool)> set) {
    // The bool functions are wrapped as float ones: true is read as 1, and any number but 0 sets
    // true.
    ValueFor({owner, track.property, Keys::Switch, std::move(get), std::move(set)})
        .SetKeys(track.clip, KeyCurve::ReadSteps(track.keys, track.style.length, &Data::AsBool));
}

// The reference lasts until the next value is added, as the vector may move, so callers use it at
// once. If the value exists already, the new access is dropped and the first one stays.
AnimatedValue& ClipBinder::ValueFor(AnimatedValue::Access access) {
    const auto found = std::ranges::find_if(values, [&](const AnimatedValue& value) { return value.Is(access); });
    return found != values.end() ? *found : values.emplace_back(std::move(access));
}

}
