/*
 * Loads the text table of one language and hands it to a callback. GetInstruction picks the
 * source: the game's resources when the identifier is not a valid URL, else the cached file, else
 * a download that also fills the cache. Each source goes through Parse, which sets the result, and
 * ends in Report, which passes on a null table if there is none.
 */
#include "framework/localization/loadable_lang_text.h"

#include "engine/platform/http.h"
#include "framework/localization/localization_manager.h"

namespace Zelk::Localization {

namespace {

using Engine::EnumName;
using Engine::Files;

constexpr char cacheFolder[] = "CachedText";

/// Waits for the request, and aborts it if it stalls.
Routine Watch(std::shared_ptr<Engine::HttpRequest> request) {
    std::size_t received = 0;
    double lastProgress = Time::exact(Clock::Real);
    while (!request->isDone()) {
        // The exchange stores the new size and yields the old, so the two differ when bytes have
        // arrived. The limit thus runs from the last progress, and a slow but steady download is
        // not aborted.
        if (std::exchange(received, request->body().size()) != request->body().size())
            lastProgress = Time::exact(Clock::Real);
        if (Time::HasReached(lastProgress + LoadableLangText::stallLimit, Clock::Real)) request->Abort();
        co_await NextFrame();
    }
}

}

LoadableLangText::LoadableLangText(const PathInfo& path, TextFormat format, LoadResult onDone, Language targetLang)
    : LoadableObject(path.PathResource(targetLang)) {
    if (format == TextFormat::none || format == TextFormat::Obsolete) {
        Log::Error("LoadableLangText: are not supported text format {}", EnumName(format));
        // Leaves onDone empty, by which GetInstruction knows to stop; the callback is never called
        // for such a format.
        return;
    }
    this->format = format;
    this->targetLang = targetLang;
    this->onDone = std::move(onDone);
}

Routine LoadableLangText::GetInstruction() {
    if (!onDone) co_return;
    if (!IsValidURL()) co_return LoadFromResources();

    const std::optional<Path> cachedPath = GetCachePath(identifier(), targetLang);
    if (cachedPath && LoadFromCache(*cachedPath)) co_return Report();
    co_await Download(cachedPath);
}

Routine LoadableLangText::Download(std::optional<Path> cachedPath) {
    const auto request = Engine::Http::Get(identifier() + LocalizationManager::FileExtension(format));
    co_await Watch(request);
    if (!request->failed()) Parse(request->body());
    // The caller gets its text first; the cache is written a frame later.
    Report();

    co_await NextFrame();
    // Only a body that parsed is kept, and as it was received, since LoadFromCache parses it
    // again.
    if (result && cachedPath)
        Utils::Try("LoadableLangText: Write cache error:", [&] { Files::Write(*cachedPath, request->body()); });
}

void LoadableLangText::LoadFromResources() {
    Utils::Try(fmt::format("LoadableLangText: could not read resources {}\n", identifier()), [&] {
        if (const auto content = Engine::Resources::LoadText(identifier())) Parse(*content);
    });
    Report();
}

bool LoadableLangText::LoadFromCache(const Path& cachedPath) {
    if (!Files::Exists(cachedPath)) return false;
    const bool wasRead = Utils::Try("LoadableLangText: Read cache error:", [&] { Parse(Files::Read(cachedPath)); });
    // A file that can be read but not parsed would fail every time, so it is removed and the
    // download replaces it. One that could not be read is left alone.
    if (wasRead && !result) Utils::Try("LoadableLangText: Delete cache error:", [&] { Files::Delete(cachedPath); });
    return result.has_value();
}

std::optional<LoadableLangText::Path> LoadableLangText::GetCachePath(const std::string& url, Language lang) {
    const Path folder = Files::cacheFolder() / cacheFolder;
    // Without a folder the text is still downloaded, just not cached.
    if (!Utils::Try("LoadableLangText", [&] { Files::CreateFolder(folder); })) return std::nullopt;

    std::string name = url.substr(url.rfind('/') + 1);
    // Where the address has a folder for each language, the last segment alone would be the same for them all.
    const std::string language = Engine::ToLower(EnumName(lang));
    // For French, an address ending in "/menu" gives "menufrench", while "/menu_french" stays as
    // it is. The version follows, so a file cached under another version is not picked up.
    if (name.find(language) == name.npos) name += language;
    return folder / (name + Engine::Device::version() + ".t");
}

void LoadableLangText::Parse(std::string_view content) {
    result = LocalizationText::TryParse(content, format, EnumName(targetLang));
}

void LoadableLangText::Report() const {
    // The pointer leads into this object's own result, so it must not be used after the object is
    // gone.
    onDone(result ? &*result : nullptr, result.has_value(), targetLang);
}

}
