/*
 * Tests how key curves are read from JSON and sampled, and how a playhead reports the cues it
 * passes. Curve reads each text for a length of 2 seconds, which also sets where keys without
 * times fall.
 */
#include "engine/keyframes/playhead.h"

#include <gmock/gmock.h>

using namespace Engine;

namespace {

KeyCurve Curve(const std::string& json) {
    return KeyCurve::Read(Data::Parse(json), {.length = 2});
}

TEST(KeyCurves, EveryWayOfWritingKeys) {
    const struct {
        const char* keys;
        float time, value;
    } cases[] = {
        {"7", 1.3f, 7},
        {"[0, 10, 4]", 1, 10},
        {"[0, 16]", 0.5f, 2.5f},
        {R"([0, "16 Linear"])", 0.5f, 4},
        {R"([0, "16 InQuad"])", 1, 4},
        {R"({"0.5": 3, "1": 5})", 0.2f, 3},
        {R"({"0.5": 3, "1": 5})", 1.7f, 5},
        {R"({"0": 0, "1": 8, "ease": "Step"})", 0.99f, 0},
        {R"({"wave": 4, "around": 1})", 0.5f, 5},
        {R"({"wave": 4, "times": 2, "shift": 0.25})", 0.5f, 4},
    };
    for (const auto& each : cases) EXPECT_NEAR(Curve(each.keys).At(each.time), each.value, 1e-3) << each.keys;
}

TEST(KeyCurves, SmoothKeysNeverOvershootAndALoopKeepsItsSpeedAtTheSeam) {
    const KeyCurve uneven = Curve(R"({"0": 0, "0.1": 9, "1.5": 10, "2": 10})");
    for (float time = 0; time < 2; time += 0.01f) EXPECT_LE(uneven.At(time), 10.001f) << time;

    const KeyCurve loop = Curve("[0, 10, 0, -10, 0]");
    // The slope through the seam is 10 per half second, so 0.01 s gives 0.2. Easing in from rest
    // would give about 0.01.
    EXPECT_NEAR(loop.At(0.01f), 0.2f, 0.02f);
    EXPECT_NEAR(loop.At(1.99f), -0.2f, 0.02f);
}

TEST(KeyCurves, FaultyKeysAreRefused) {
    // In order: no keys, times that go backwards, a time past the length, a time that is no
    // number, an unknown easing and an unknown field.
    for (const char* keys : {"[]", R"({"1": 0, "0.5": 1})", R"({"3": 1})", R"({"soon": 1})", R"([0, "1 Wobbly"])",
                             R"({"wave": 1, "cycles": 2})"})
        EXPECT_THROW(Curve(keys), DataError) << keys;
}

TEST(Playheads, ALongStepPassesEveryCueAndEndOnce) {
    const std::vector<Cue> cues{{0, "first"}, {1, "last"}};
    const Cue *first = &cues[0], *last = &cues[1];
    Playhead loop(1, true), once(1, false);
    // A null entry marks an end. The cue at time 1 comes before it, and the cue at 0 comes again
    // after each wrap.
    EXPECT_THAT(loop.Advance(2.5, cues), testing::ElementsAre(first, last, nullptr, first, last, nullptr, first));
    EXPECT_FLOAT_EQ(loop.time(), 0.5f);
    EXPECT_THAT(once.Advance(2.5, cues), testing::ElementsAre(first, last, nullptr));
    EXPECT_THAT(once.Advance(2.5, cues), testing::IsEmpty());
    EXPECT_FLOAT_EQ(once.time(), 1);
}

}
