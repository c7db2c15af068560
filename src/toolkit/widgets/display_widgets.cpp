/*
 * Turns a deadline, an id or a list of keys into what a text or an image shows. The target is
 * looked up afresh at each write, so it can be exchanged while the widget runs. Both switchers
 * pick their entry through the same bounds check and leave the display as it was when there is
 * none.
 */
#include "toolkit/widgets/display_widgets.h"

#include "framework/localization/localization_manager.h"

namespace UI {

using Engine::WallClock;
using Zelk::LocalizationManager;

namespace {

// With nothing given, the node must have a `T` of its own, since the result is a reference.
template <class T>
T& GivenOrOwn(const Ref<T>& given, const Node& node) {
    return given ? *given : *node.Get<T>();
}

/// Null, with an error, for an empty list or a negative id.
template <class T>
const T* Entry(const std::vector<T>& list, int id, const Node& owner) {
    // The sign is tested before the cast, which would make a huge index of a negative id, and an
    // empty list would mean a remainder by zero. In a list of 3, id 7 gives entry 1.
    if (id >= 0 && !list.empty()) return &list[static_cast<std::size_t>(id) % list.size()];
    Log::Error("{}: a list of {} has no entry {}", owner.path(), list.size(), id);
    return nullptr;
}

}

void CountdownText::OnEnable() {
    // Fractions of a minute count: 1.5 becomes 90,000 ms.
    const std::chrono::duration<double, std::chrono::minutes::period> span(timeSpanMinutes);
    endTime = WallClock::now() + std::chrono::round<std::chrono::milliseconds>(span);
}

void CountdownText::OnUpdate() {
    using namespace std::chrono;
    // Taking the earlier of now and the end keeps the rest from going negative. Part seconds are
    // dropped, and so are whole days: 25 hours left read as 01:00:00.
    const hh_mm_ss left(floor<seconds>(endTime - std::min(WallClock::now(), endTime)) % days(1));
    GivenOrOwn(text, node()).text =
        fmt::format("{:02}:{:02}:{:02}", left.hours().count(), left.minutes().count(), left.seconds().count());
}

void CountdownText::Describe(Engine::Fields& field) {
    field("text", text);
    field("timeSpanMinutes", timeSpanMinutes);
}

void ImageSpriteSwitcher::ChangeSprite(int id) {
    const Asset<Engine::Sprite>* sprite = Entry(sprites, id, node());
    if (!sprite) return;
    Engine::Image& shown = GivenOrOwn(image, node());
    shown.sprite = *sprite;
    // An empty entry makes the image transparent, so white has to be set again for the next real
    // sprite.
    shown.color = *sprite ? Color::white : Color::clear;
}

void ImageSpriteSwitcher::Describe(Engine::Fields& field) {
    field("image", image);
    field("sprites", sprites);
    field.Method("ChangeSprite", this, &ImageSpriteSwitcher::ChangeSprite);
}

void LocalizedTextSwitcher::ChangeText(int id) {
    if (const std::string* key = Entry(keys, id, node()))
        GivenOrOwn(text, node()).text = LocalizationManager::GetString(*key);
}

void LocalizedTextSwitcher::Describe(Engine::Fields& field) {
    field("text", text);
    field("keys", keys);
    field.Method("ChangeText", this, &LocalizedTextSwitcher::ChangeText);
}

void MultipleKeyLocalizedText::Refresh() {
    std::vector<std::string> parts;
    for (const std::string& key : keys) {
        // The table takes an empty default for none at all, and would answer its placeholder with an error.
        const std::string part = LocalizationManager::GetString(key);
        parts.push_back(part == LocalizationManager::Text::empty ? "" : part);
    }
    // An empty part keeps its place in the join, so "a", "" and "b" come out with two blanks
    // between the letters.
    GivenOrOwn(text, node()).text = fmt::format("{}", fmt::join(parts, " "));
}

void MultipleKeyLocalizedText::Describe(Engine::Fields& field) {
    field("text", text);
    field("keys", keys);
    field.Method("Refresh", this, &MultipleKeyLocalizedText::Refresh);
}

}
