/*
 * Converts short YAML texts to JSON and compares the exact output, or the message of the error
 * thrown, with what is expected.
 */
#include "bake/yaml_to_json.h"

#include <gtest/gtest.h>

namespace {

// Success yields "no error", so a fault that goes unnoticed shows up as a plain mismatch of texts.
std::string ErrorOf(const std::string& yaml) {
    try {
        Bake::YamlToJson(yaml, "a.yaml");
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    return "no error";
}

TEST(BakeYaml, KeepsKeyOrderAndNamesThePlace) {
    // Each mapping starts with its own line, 1 and 3 here, while the file name is added once, at
    // the end of the outermost mapping.
    EXPECT_EQ(Bake::YamlToJson("z: 1\na:\n  - {k: v}\n", "a.yaml"),
              R"({"$line":1,"z":1,"a":[{"$line":3,"k":"v"}],"$file":"a.yaml"})");
}

TEST(BakeYaml, TypesOnlyPlainScalars) {
    // Quoted scalars stay text, as do plain ones that are not JSON-like numbers, such as 007 and
    // 1.2.3.
    EXPECT_EQ(Bake::YamlToJson("[1, -2.5, +3, .5, 1e3, true, ~, '1', \"true\", no, nan, 007, 1.2.3, '']", "a.yaml"),
              R"([1,-2.5,3,0.5,1000.0,true,null,"1","true","no","nan","007","1.2.3",""])");
}

TEST(BakeYaml, MergesUnderOwnKeysAndTheFirstSourceWins) {
    const std::string json = Bake::YamlToJson("- &a {x: 1, y: 1}\n- &b {y: 2, z: 2}\n- {<<: [*a, *b], x: 3}", "a.yaml");
    // The mapping's own x = 3 beats the x = 1 of a, y = 1 comes from a because it is listed before
    // b, and z = 2 from b.
    EXPECT_TRUE(json.ends_with(R"({"$line":3,"y":1,"z":2,"x":3}])")) << json;
}

TEST(BakeYaml, FaultsNameFileAndLine) {
    EXPECT_EQ(ErrorOf("a: 1\nb: 2\na: 3"), "a.yaml:3: duplicate key 'a'");
    EXPECT_EQ(ErrorOf("a: 1\nb: {<<: 4}"), "a.yaml:2: '<<' needs a mapping or a list of mappings");
    // Following the alias would never end, so this has to be refused.
    EXPECT_EQ(ErrorOf("a: &a [*a]"), "a.yaml:1: an anchor contains itself");
    EXPECT_TRUE(ErrorOf("a: 1\nb: *missing").starts_with("a.yaml:2:"));
}

}
