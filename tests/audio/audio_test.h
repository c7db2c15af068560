#pragma once

#include "audio/audio_controller.h"
#include "audio/module.h"
#include "framework/localization/localization_manager.h"
#include "support/framework_test.h"
#include "support/tones.h"

namespace Testing {

/// A test with the shipped sounds and three tones of known length: "a" of 1 s, "b" of 0.5 s and "long" of 4 s.
class AudioTest : public FrameworkTest {
protected:
    using enum StreamGroup;

    struct Started {
        std::string sound;
        float time;
    };

    /// How late a step may be noticed.
    static constexpr float frame = 1.01f / Time::ticksPerSecond;

    AudioTest() {
        Zelk::Audio::Register(registry());
        for (const auto& [name, seconds] : {std::pair{"a", 1.f}, {"b", 0.5f}, {"long", 4.f}})
            AddContent(fmt::format("Sounds/NonLanguage/{}.ogg", name), EncodeTones({{seconds}}));
        Zelk::Localization::InitLocalization::Init();
        AudioControllerBase::OnSoundStarted.Add(this, [this](const std::string& group, const std::string& name) {
            started.push_back({group + " " + name, Time::realNow()});
        });
    }

    /// A listener that adds the word to `heard`.
    Action Note(std::string word) {
        return Action(this, [this, word] { heard.push_back(word); });
    }

    static float TimeUntilOver(const PlayingSound& sound) {
        return RunUntil([&] { return !sound; });
    }

    std::vector<Started> started;
    std::vector<std::string> heard;
};

}
