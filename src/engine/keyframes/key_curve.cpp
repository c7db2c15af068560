/*
 * Turns written animation data into curves that can be sampled at any time. The usual reader
 * collects pairs of time and value, splits an optional approach off each value, measures the rest
 * as a float, and works out slopes once all keys are there. A wave skips this and keeps a formula
 * around a single key. `At` relies on at least one key and on strictly rising times; the readers
 * see to both and report bad data through `Fail`.
 */
#include "engine/keyframes/key_curve.h"

#include "engine/core/names.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fmt/format.h>
#include <numbers>

namespace Engine {
namespace {

/// Forgives rounding, so that a key at a whole frame falls on that frame.
constexpr float slack = 1e-4f;

std::optional<float> ParseNumber(std::string_view text) {
    float number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be used up, so "12px" is no number rather than 12.
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

float ReadTime(const std::string& text, const Data& place, float length) {
    const auto time = ParseNumber(text);
    if (!time) place.Fail(fmt::format("\"{}\" is not a time", text));
    // Put as a negation so that a NaN, which `from_chars` can parse, fails as well.
    if (!(*time >= 0 && *time <= length + slack))
        place.Fail(fmt::format("the time {} lies outside the length of {}", text, length));
    return std::min(*time, length);
}

std::vector<std::pair<float, const Data*>> TimedValues(const Data& written, float length) {
    std::vector<std::pair<float, const Data*>> values;
    if (written.isMap()) {
        for (const auto& [time, value] : written.members())
            if (time != "ease") values.emplace_back(ReadTime(time, value, length), &value);
        // Equal neighbours are refused too, as "0.5" and "0.50" would be: the spans between keys
        // are divisors in `FindSlopes` and `At`.
        if (std::ranges::adjacent_find(values, std::greater_equal(), [](auto& key) { return key.first; }) !=
            values.end())
            written.Fail("the times of keys must rise");
    } else if (written.isList()) {
        const auto gaps = static_cast<float>(written.items().size()) - 1;
        if (gaps > 0 && length <= 0) written.Fail("a list of keys needs a length");
        // Three values over a length of 2 land at 0, 1 and 2, because `values.size()` is the index
        // of the one being added. A lone value sits at 0.
        for (const Data& value : written.items())
            values.emplace_back(gaps > 0 ? length * static_cast<float>(values.size()) / gaps : 0, &value);
    } else {
        values.emplace_back(0, &written);
    }
    if (values.empty()) written.Fail("there are no keys");
    return values;
}

/// "12 OutBack" is a value and the way to it.
std::pair<Data, Approach> SplitApproach(const Data& key, Approach usual) {
    // Splitting at the last space lets the value itself contain spaces, but then its last word
    // must name an approach.
    const std::size_t space = key.isText() ? key.AsText().rfind(' ') : std::string::npos;
    if (space == std::string::npos) return {key, usual};
    const std::string value = key.AsText().substr(0, space);
    const auto number = ParseNumber(value);
    return {number ? Data(*number) : key.WithText(value),
            Approach::Read(key.WithText(key.AsText().substr(space + 1)), usual)};
}

/// The harmonic mean is level at a peak or a plateau, and never so steep that the curve would overshoot.
float SlopeBetween(float before, float after) {
    // Slopes of 1 and 3 give 1.5. The test for a positive product also keeps the divisor from
    // being 0.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

}

std::optional<Approach> Approach::Parse(std::string_view name) {
    if (name == "Smooth") return Approach{Kind::Smooth};
    if (name == "Step") return Approach{Kind::Step};
    if (const auto ease = ParseEnum<Ease>(name)) return Approach{Kind::Eased, *ease};
    return std::nullopt;
}

Approach Approach::Read(const Data& name, Approach fallback) {
    if (name.isNull()) return fallback;
    const auto approach = Parse(name.AsText());
    if (!approach) name.Fail(fmt::format("there is no ease \"{}\"", name.AsText()));
    return *approach;
}

KeyCurve KeyCurve::Read(const Data& written, const KeyStyle& style, float neutral, const Measure& measure) {
    // This comes first because the names in a wave's mapping are settings and not times.
    if (written.isMap() && written.Find("wave")) return ReadWave(written, style, neutral);

    const Approach usual = written.isMap() ? Approach::Read(written["ease"], style.approach) : style.approach;
    KeyCurve curve;
    // The constructor puts in a constant key, which would otherwise stand before the ones read
    // here.
    curve.keys.clear();
    for (const auto& [time, key] : TimedValues(written, style.length)) {
        const auto [value, approach] = SplitApproach(*key, usual);
        curve.keys.push_back({.time = time, .value = measure(value), .approach = approach});
    }
    curve.FindSlopes(style.length);
    return curve;
}

KeyCurve KeyCurve::ReadSteps(const Data& written, float length, const Measure& measure) {
    KeyCurve curve;
    curve.keys.clear();
    for (const auto& [time, value] : TimedValues(written, length))
        curve.keys.push_back({.time = time, .value = measure(*value), .approach = {Approach::Kind::Step}});
    return curve;
}

KeyCurve KeyCurve::ReadWave(const Data& written, const KeyStyle& style, float neutral) {
    written.AllowOnly({"wave", "times", "shift", "lag", "around"});
    if (style.length <= 0) written.Fail("a wave needs a length");
    const auto number = [&](std::string_view key, float usual) {
        return written[key].isNull() ? usual : written[key].AsFloat();
    };
    KeyCurve curve(number("around", neutral));
    // With `times` 2 and a length of 4 it makes half a cycle per second. The shift is counted in
    // cycles: a `lag` of 0.1 holds follower 3 back by 0.3 of a cycle.
    curve.wave = {.height = written["wave"].AsFloat(),
                  .cyclesPerSecond = number("times", 1) / style.length,
                  .shift = number("shift", 0) + number("lag", 0) * static_cast<float>(style.follower)};
    return curve;
}

float KeyCurve::LastTimeIn(const Data& written) {
    float last = 0;
    // A member whose name is no number, such as "ease", counts as 0 and so cannot win.
    if (written.isMap())
        for (const auto& member : written.members()) last = std::max(last, ParseNumber(member.first).value_or(0));
    return last;
}

void KeyCurve::FindSlopes(float length) {
    // Fewer than three keys keep slopes of 0, so a smooth move between two starts and ends at
    // rest.
    if (keys.size() < 3) return;
    const auto slopeTo = [&](std::size_t i) {
        return (keys[i].value - keys[i - 1].value) / (keys[i].time - keys[i - 1].time);
    };
    for (std::size_t i = 1; i + 1 < keys.size(); ++i) keys[i].slope = SlopeBetween(slopeTo(i), slopeTo(i + 1));

    Key &first = keys.front(), &last = keys.back();
    // A curve that fills the length and returns to its first value gets one shared slope at both
    // ends, so that a loop runs through the seam without a kink.
    const bool loops = first.value == last.value && first.time == 0 && last.time >= length - slack;
    if (loops) first.slope = last.slope = SlopeBetween(slopeTo(keys.size() - 1), slopeTo(1));
}

bool KeyCurve::HasBegun(float time) const {
    return time + slack >= keys.front().time;
}

float KeyCurve::At(float time) const {
    if (wave) {
        const float cycles = time * wave->cyclesPerSecond - wave->shift;
        return keys.front().value + wave->height * std::sin(2 * std::numbers::pi_v<float> * cycles);
    }

    // This is the first key still ahead. A key counts as reached slightly early, within the slack.
    const auto to = std::ranges::upper_bound(keys, time + slack, {}, &Key::time);
    if (to == keys.begin()) return to->value;
    const Key& from = *std::prev(to);
    // The approach belongs to the key ahead, so a step holds the old value until that key is
    // reached.
    if (to == keys.end() || to->approach.kind == Approach::Kind::Step) return from.value;

    const float span = to->time - from.time, change = to->value - from.value;
    // Because of the slack, `from` may lie a hair after `time`; the maximum keeps `t` from falling
    // below 0.
    const float t = std::max(time - from.time, 0.f) / span, left = 1 - t;
    if (to->approach.kind == Approach::Kind::Eased) return from.value + change * Eased(to->approach.ease, t);
    // A cubic Hermite curve. With both slopes 0 only the first part counts: a quarter of the way
    // through a change of 10 it has moved by 1.5625.
    return from.value + change * t * t * (3 - 2 * t) + span * t * left * (from.slope * left - to->slope * t);
}

std::vector<Cue> ReadCues(const Data& written, float length) {
    std::vector<Cue> cues;
    for (const auto& [time, names] : written.members())
        for (const Data& name : names.isList() ? names.items() : Data::List{names})
            cues.push_back({ReadTime(time, name, length), name.AsText()});
    // The sort is stable, so names listed together under one time keep their written order.
    std::ranges::stable_sort(cues, {}, &Cue::time);
    return cues;
}

std::pair<std::string_view, std::string_view> SplitKeyName(std::string_view name) {
    const std::size_t dot = name.rfind('.');
    if (dot == name.npos) return {{}, name};
    // Both views point into the text behind `name` and must not outlive it.
    return {name.substr(0, dot), name.substr(dot + 1)};
}

}
