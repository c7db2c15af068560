#pragma once

#include "engine/prelude.h"

namespace Zelk::Localization {

/// Keeps the text on its node in the player's language.
class LanguageTextKey : public Engine::Component {
public:
    std::string text_key;
    /// For a table without the key. When empty, the text that the scene gives.
    std::string defaultValue;

    void Refresh();
    void Describe(Engine::Fields& field) override;

private:
    void OnEnable() override;
};

/// Deprecated: use `LanguageTextKey`.
class LanguageText final : public Engine::Component {
public:
    enum class AliasNames { play_btn };

    AliasNames alias = AliasNames::play_btn;

    void Refresh();
    void Describe(Engine::Fields& field) override { field("alias", alias); }

private:
    void OnEnable() override;
};

}
