/*
 * Checks that names, parsed data, random numbers and colours come out in one exact form and that
 * malformed text is refused. The tests are independent of each other; the random one seeds before
 * each series it compares.
 */
#include "engine/core/color.h"
#include "engine/core/data.h"
#include "engine/core/names.h"
#include "engine/core/random.h"

#include <gmock/gmock.h>

using namespace Engine;
using testing::ElementsAre;
using testing::StartsWith;
using testing::ThrowsMessage;

namespace {

// A negative value and a gap up to 53 keep values from passing for positions in the list; 7 falls
// in the gap and has only its number for a name.
enum class Berry { None = -1, Cherry, Black_2 = 53 };

TEST(Names, EnumerationsAreKnownByName) {
    EXPECT_THAT(EnumValues<Berry>(), ElementsAre(Berry::None, Berry::Cherry, Berry::Black_2));
    EXPECT_EQ(EnumName(Berry::Black_2), "Black_2");
    EXPECT_EQ(EnumName(Berry{7}), "7");
    EXPECT_EQ(ParseEnum<Berry>("cherry"), std::nullopt);
    EXPECT_EQ(ParseEnum<Berry>("cherry", true), Berry::Cherry);
    EXPECT_EQ(TypeName(typeid(Data)), "Engine.Data");
}

TEST(Data, KeepsOrderAndNamesThePlaceOfAFault) {
    const Data data = Data::Parse(R"({"$file": "a.yaml", "$line": 1, "z": 1, "a": {"$line": 7, "speed": "fast"}})");
    EXPECT_EQ(data.ToJson(), R"({"z":1,"a":{"speed":"fast"}})");
    // The inner object has a line but no file of its own, so the place joins its 7 with the outer
    // a.yaml.
    EXPECT_THAT([&] { data["a"]["speed"].AsFloat(); }, ThrowsMessage<DataError>(StartsWith("a.yaml:7: expected")));
    EXPECT_THAT([] { Data::Parse("{", "cut.json"); }, ThrowsMessage<DataError>(StartsWith("cut.json: ")));
    // The brackets balance, so it is refused for its depth.
    EXPECT_THROW(Data::Parse(std::string(5000, '[') + std::string(5000, ']')), DataError);
    EXPECT_EQ(Data(0.1f).ToJson(), "0.1");
}

TEST(Random, RepeatsBySeedAndLeavesOutTheUpperInteger) {
    const auto draw = [] {
        Random::Seed(7);
        std::vector<int> values;
        for (int i = 0; i < 100; ++i) values.push_back(Random::Range(-1, 2));
        return values;
    };
    const auto values = draw();
    EXPECT_EQ(values, draw());
    // The set sorts and drops repeats, so this asks for all three values and no 2.
    EXPECT_THAT(std::set(values.begin(), values.end()), ElementsAre(-1, 0, 1));
}

TEST(Color, ParsesHexForms) {
    EXPECT_EQ(Color::Parse("#f00"), Color::red);
    EXPECT_EQ(Color::Parse("#22b5b080"), Color::FromBytes(0x22, 0xb5, 0xb0, 0x80));
    for (const char* bad : {"", "#", "22b5b0", "#22b5b", "#22b5bg"}) EXPECT_EQ(Color::Parse(bad), std::nullopt) << bad;
}

}
