/*
 * Reads an animator file into clips and triggers. Each clip name that the file mentions is checked
 * against its clips while loading, so a wrong one fails with its place in the file. Whatever in a
 * clip is not a setting is kept unread for ClipBinder.
 */
#include "engine/animator/animator_clips.h"

#include "engine/scene/fields.h"

namespace Engine {
namespace {

std::string ReadClipName(const Data& name, const Data& file) {
    if (name.isNull()) return "";
    if (!file["clips"].Find(name.AsText())) name.Fail(fmt::format("there is no clip \"{}\"", name.AsText()));
    return name.AsText();
}

AnimatorClips::Triggers ReadTriggers(const Data& written, const Data& file) {
    AnimatorClips::Triggers triggers;
    for (const auto& [trigger, clip] : written.members()) triggers[trigger] = ReadClipName(clip, file);
    return triggers;
}

AnimatorClips::Clip ReadClip(const std::string& name, const Data& written, const Data& file) {
    AnimatorClips::Clip clip;
    clip.name = name;
    // The latest key time is the default length: with a last key at 0.8 and no "length", the clip
    // lasts 0.8. Events are read against the result, so it must be settled before them.
    for (const auto& member : written.members())
        clip.length = std::max(clip.length, KeyCurve::LastTimeIn(member.second));
    clip.length = ReadValue(written["length"], clip.length);
    clip.loop = ReadValue(written["loop"], false);
    clip.mix = ReadValue(written["mix"], ReadValue(file["mix"], 0.f));
    clip.next = ReadClipName(written["next"], file);
    clip.triggers = ReadTriggers(written["triggers"], file);
    clip.events = ReadCues(written["events"], clip.length);
    clip.approach = Approach::Read(written["ease"], {});

    Data keys = written;
    // A misspelt setting is left among the keys, and is refused when the clip is bound.
    for (const char* setting : {"length", "loop", "mix", "next", "triggers", "events", "ease"}) keys.Erase(setting);
    clip.keys = keys.members();
    return clip;
}

}

Asset<AnimatorClips> AnimatorClips::Load(const std::string& name) {
    const auto file = Resources::ReadData(name + ".animator.json");
    if (!file) return nullptr;
    file->AllowOnly({"start", "mix", "triggers", "clips"});

    auto all = std::make_shared<AnimatorClips>();
    for (const auto& [clip, written] : file->Require("clips").members())
        all->clips.push_back(ReadClip(clip, written, *file));
    // Checked before `front()` below, which needs at least one clip.
    if (all->clips.empty()) file->Fail("there are no clips");
    all->start = file->Find("start") ? ReadClipName((*file)["start"], *file) : all->clips.front().name;
    all->triggers = ReadTriggers((*file)["triggers"], *file);
    return all;
}

// The pointer leads into `clips`, and animators and their values hold on to it, so the vector must
// not change once it is in use.
const AnimatorClips::Clip* AnimatorClips::Find(std::string_view name) const {
    const auto found = std::ranges::find(clips, name, &Clip::name);
    return found == clips.end() ? nullptr : &*found;
}

}
