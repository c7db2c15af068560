#pragma once

// Each of these works on the text or the image of its own node, unless it is given another.

#include "engine/platform/wall_clock.h"
#include "engine/prelude.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace UI {

/// Counts down as "hh:mm:ss" from the moment it is enabled, and stays at zero.
class CountdownText final : public Engine::Component {
public:
    Ref<Engine::Text> text;
    float timeSpanMinutes = 0;

    void Describe(Engine::Fields& field) override;

private:
    void OnEnable() override;
    void OnUpdate() override;

    Engine::WallClock::Instant endTime;
};

/// Shows one of a list of sprites; for an empty entry, nothing.
class ImageSpriteSwitcher final : public Engine::Component {
public:
    Ref<Engine::Image> image;
    std::vector<Asset<Engine::Sprite>> sprites;

    /// An id beyond the list wraps round.
    void ChangeSprite(int id);

    void Describe(Engine::Fields& field) override;
};

/// Shows one of a list of localised texts.
class LocalizedTextSwitcher final : public Engine::Component {
public:
    Ref<Engine::Text> text;
    std::vector<std::string> keys;

    /// An id beyond the list wraps round.
    void ChangeText(int id);

    void Describe(Engine::Fields& field) override;
};

/// Shows several localised texts with a blank between them.
class MultipleKeyLocalizedText final : public Engine::Component {
public:
    Ref<Engine::Text> text;
    std::vector<std::string> keys;

    void Refresh();

    void Describe(Engine::Fields& field) override;

private:
    void OnEnable() override { Refresh(); }
};

}
