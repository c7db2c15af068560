#pragma once

#include "engine/platform/files.h"
#include "framework/localization/localization_text.h"
#include "framework/scenes/loadable.h"

namespace Zelk::Localization {

/// Fetches one language's text table: from the game's own content, or from a server once for each version of the game.
class LoadableLangText final : public LoadableObject {
public:
    /// Takes the table, which is null unless the load succeeded, whether it did, and the language.
    using LoadResult = Engine::Delegate<const LocalizationText*, bool, Language>;
    using Path = Engine::Files::Path;

    /// Real seconds without a byte after which a download has failed. Transitions wait for it behind the fade.
    static constexpr float stallLimit = 30;

    /// Given no format, or CSV, it logs an error and never reports.
    LoadableLangText(const PathInfo& path, TextFormat format, LoadResult onDone, Language targetLang);

    /// Goes round once a second: there is nothing to measure.
    float progress() const override { return std::fmod(Time::now(), 1.f); }

    /// Nothing when the cache folder cannot be made.
    static std::optional<Path> GetCachePath(const std::string& url, Language lang);

private:
    Routine GetInstruction() override;
    Routine Download(std::optional<Path> cachedPath);
    void LoadFromResources();
    /// Answers whether the file held a table. One that does not is deleted.
    bool LoadFromCache(const Path& cachedPath);
    void Parse(std::string_view content);
    void Report() const;

    TextFormat format = TextFormat::none;
    Language targetLang = Language::None;
    LoadResult onDone;
    std::optional<LocalizationText> result;
};

}
