/*
 * Works out where a skeleton's sprites sit when nothing is animated, straight from its YAML. Load
 * reads the skeleton that a file extends before the file itself, so the nearer file overrides what
 * it inherits. RestPose then goes through the slots in list order, multiplies the places of the
 * bones between each slot and the chosen bone, and adds the slot's own place and the attachment's
 * offset. Matrices act on column vectors, so in a product the rightmost factor applies first.
 */
#include "rest_pose.h"

#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <optional>
#include <stdexcept>

namespace Icon {

namespace {

struct Bone {
    // A parent that is not among the bones ends the walk in RestPose, so this default need not be
    // declared unless it is the bone asked for.
    std::string parent = "Root";
    std::array<double, 5> place{0, 0, 0, 1, 1}; // x, y, angle, scale x, scale y
};

struct Slot {
    std::string name, bone;
    // Empty when the slot shows nothing; RestPose then skips it.
    std::optional<std::string> show;
    std::array<double, 5> place{0, 0, 0, 1, 1};
};

struct Skeleton {
    std::map<std::string, Bone> bones;
    std::vector<Slot> slots;
    std::map<std::string, YAML::Node> attachments;
    std::string sheet;
};

// Scales first, then turns, then moves. The place 10, 20, 90, 2, 3 gives 0 2 -3 0 10 20, which
// takes the point (1, 0) to (10, 22).
Matrix Local(const std::array<double, 5>& place) {
    const double angle = place[2] * std::numbers::pi / 180;
    const double c = std::cos(angle), s = std::sin(angle);
    return {c * place[3], s * place[3], -s * place[4], c * place[4], place[0], place[1]};
}

// Applies n first and m second, so a parent's matrix belongs on the left.
Matrix Multiply(const Matrix& m, const Matrix& n) {
    return {m[0] * n[0] + m[2] * n[1], m[1] * n[0] + m[3] * n[1],        m[0] * n[2] + m[2] * n[3],
            m[1] * n[2] + m[3] * n[3], m[0] * n[4] + m[2] * n[5] + m[4], m[1] * n[4] + m[3] * n[5] + m[5]};
}

std::optional<std::string> Text(const YAML::Node& node) {
    if (!node || node.IsNull() || node.as<std::string>() == "~") return std::nullopt;
    return node.as<std::string>();
}

// Merges one entry into the list, whose order is the drawing order. An inherited slot keeps what
// the entry leaves out; a new one starts with its own name as its sprite.
void ReadSlot(const std::string& name, const YAML::Node& given, std::vector<Slot>& slots) {
    auto existing = std::ranges::find(slots, name, &Slot::name);
    if (given.IsNull()) {
        if (existing != slots.end()) slots.erase(existing);
        return;
    }
    // A copy, because the original may be erased below before the slot is inserted again.
    Slot slot = existing != slots.end() ? *existing : Slot{.name = name, .show = name};
    std::optional<std::string> after, before;
    if (given.IsScalar()) {
        // A bare scalar brings back the sprite named like the slot, but leaves an inherited place
        // alone.
        slot.bone = given.as<std::string>();
        slot.show = name;
    } else if (given.IsSequence()) {
        slot.bone = given[0].as<std::string>();
        // A null second item hides the slot, while a missing one brings back the slot's own name.
        // Items 2 to 6 are the place: [Arm, hand, 5, 6] sets x to 5 and y to 6 and keeps the
        // inherited angle and scales.
        slot.show = given.size() > 1 ? Text(given[1]) : name;
        for (std::size_t i = 2; i < given.size() && i < 7; ++i) slot.place[i - 2] = given[i].as<double>();
    } else {
        if (given["bone"]) slot.bone = given["bone"].as<std::string>();
        if (given["show"]) slot.show = Text(given["show"]);
        if (const YAML::Node at = given["at"]) slot.place[0] = at[0].as<double>(), slot.place[1] = at[1].as<double>();
        if (given["angle"]) slot.place[2] = given["angle"].as<double>();
        if (const YAML::Node scale = given["scale"]) {
            slot.place[3] = scale.IsSequence() ? scale[0].as<double>() : scale.as<double>();
            slot.place[4] = scale.IsSequence() ? scale[1].as<double>() : scale.as<double>();
        }
        if (given["after"]) after = given["after"].as<std::string>();
        if (given["before"]) before = given["before"].as<std::string>();
    }

    // Without after or before, a known slot keeps its turn in the drawing order.
    if (existing != slots.end() && !after && !before) {
        *existing = slot;
        return;
    }
    if (existing != slots.end()) slots.erase(existing);
    // Taken only after the erasure, which invalidates earlier end iterators. When both neighbours
    // are given, before decides.
    auto at = slots.end();
    if (after) at = std::next(std::ranges::find(slots, *after, &Slot::name));
    if (before) at = std::ranges::find(slots, *before, &Slot::name);
    slots.insert(at, slot);
}

Skeleton Load(const std::filesystem::path& content, const std::string& name) {
    const std::filesystem::path file = content / (name + ".skeleton.yaml");
    const YAML::Node data = YAML::LoadFile(file.string());
    Skeleton skeleton = data["extends"] ? Load(content, data["extends"].as<std::string>()) : Skeleton{};
    if (data["sheet"]) skeleton.sheet = data["sheet"].as<std::string>();

    for (const auto& entry : data["bones"]) {
        const std::string bone = entry.first.as<std::string>();
        YAML::Node given = entry.second;
        // The short form is a plain string, so "Arm, 10, 20" is parsed again as the list [Arm, 10,
        // 20].
        if (given.IsScalar()) given = YAML::Load("[" + given.as<std::string>() + "]");
        Bone& known = skeleton.bones[bone];
        std::size_t first = 0;
        if (given.size() > 0 && !given[0].IsNull()) {
            // Whether the first item converts to a number tells a coordinate from a parent. "Arm,
            // 10, 20" names a parent and resets the whole bone, leaving angle 0 and scales 1; "10,
            // 20" keeps the inherited parent, angle and scales.
            try {
                given[0].as<double>();
            } catch (const YAML::Exception&) {
                known = {.parent = given[0].as<std::string>()};
                first = 1;
            }
        }
        for (std::size_t i = first; i < given.size() && i - first < 5; ++i)
            known.place[i - first] = given[i].as<double>();
    }
    for (const auto& entry : data["slots"]) ReadSlot(entry.first.as<std::string>(), entry.second, skeleton.slots);
    // A YAML node shares ownership of its document's memory, so these outlive data.
    for (const auto& entry : data["attachments"]) skeleton.attachments[entry.first.as<std::string>()] = entry.second;
    return skeleton;
}

}

std::string SheetOf(const std::filesystem::path& content, const std::string& skeleton) {
    return Load(content, skeleton).sheet;
}

std::vector<Placed> RestPose(const std::filesystem::path& content, const std::string& name, const std::string& top) {
    const Skeleton skeleton = Load(content, name);
    if (!skeleton.bones.contains(top)) throw std::runtime_error(name + " has no bone " + top);

    // The bone's place relative to `top`, or nothing when it does not hang from it.
    const auto relative = [&](std::string bone) -> std::optional<Matrix> {
        Matrix place{1, 0, 0, 1, 0, 0};
        while (bone != top) {
            const auto known = skeleton.bones.find(bone);
            if (known == skeleton.bones.end()) return std::nullopt;
            // Climbs from the bone towards top, putting each parent on the left. The place of top
            // itself is left out, so top lies at the origin: a bone at x 5 under one at x 10 under
            // top ends at x 15.
            place = Multiply(Local(known->second.place), place);
            bone = known->second.parent;
        }
        return place;
    };

    std::vector<Placed> placed;
    for (const Slot& slot : skeleton.slots) {
        const auto bone = relative(slot.bone);
        if (!bone || !slot.show) continue;
        std::string sprite = *slot.show;
        std::array<double, 5> offset{0, 0, 0, 1, 1};
        if (const auto alias = skeleton.attachments.find(sprite); alias != skeleton.attachments.end()) {
            const YAML::Node& target = alias->second;
            // A null attachment hides the sprite, even one that an inherited slot shows.
            if (target.IsNull()) continue;
            sprite = target.IsSequence() ? target[0].as<std::string>() : target.as<std::string>();
            // Item 0 is the sprite, so items 1 to 5 land in offset 0 to 4; those missing keep the
            // neutral values.
            for (std::size_t i = 1; target.IsSequence() && i < target.size() && i < 6; ++i)
                offset[i - 1] = target[i].as<double>();
        }
        placed.push_back({sprite, Multiply(Multiply(*bone, Local(slot.place)), Local(offset))});
    }
    return placed;
}

}
