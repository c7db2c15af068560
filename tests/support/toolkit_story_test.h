#pragma once

#include "audio/audio_controller.h"
#include "framework/localization/localization_manager.h"
#include "support/tones.h"
#include "support/toolkit_test.h"

namespace Testing {

/// A toolkit test that hears the sounds, and keeps a story of what happened.
class ToolkitStoryTest : public ToolkitTest {
protected:
    /// How far off a moment may be noticed.
    static constexpr float twoFrames = 2.01f / Time::ticksPerSecond;

    /// Adds tones of so many seconds to the shipped sounds.
    explicit ToolkitStoryTest(const std::map<std::string, float>& tones = {}) {
        for (const auto& [name, seconds] : tones)
            AddContent(fmt::format("Sounds/NonLanguage/{}.ogg", name), EncodeTones({{seconds}}));
        Zelk::Localization::InitLocalization::Init();
        AudioControllerBase::OnSoundStarted.Add(
            this, [this](const std::string&, const std::string& name) { sounds.push_back(name); });
    }

    /// A callback that adds the word to the story.
    Action Note(std::string word) {
        return {this, [this, word] { story.push_back(word); }};
    }
    void Watch(auto& event, std::string word) { event.Add(this, Note(std::move(word))); }
    /// Adds one word or the other.
    void Watch(Engine::Event<bool>& event, std::string yes, std::string no) {
        event.Add(this, [=, this](bool value) { story.push_back(value ? yes : no); });
    }
    /// The real seconds until the story next goes on.
    float TimeToNext() {
        return RunUntil([this, length = story.size()] { return story.size() > length; });
    }

    std::vector<std::string> story;
    std::vector<std::string> sounds;
};

}
