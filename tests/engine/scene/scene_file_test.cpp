/*
 * Loads scenes, templates and records written as YAML and checks the objects that come of them:
 * references by name, overrides, copies, bound calls and the messages for mistakes. The goat
 * component and its records describe their fields by name, which is how the files reach them. A
 * goat template added before each test gives most of them a figure with inner nodes to point at.
 */
#include "engine/scene/content_check.h"
#include "engine/scene/scene_event.h"
#include "support/engine_test.h"

using namespace Engine;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

namespace Farm {

enum class Mood { Calm, Cross };

struct Meal {
    Ref<Node> bowl;
    int spoons = 1;

    // A plain struct describes itself just as a component does, so it can be nested in a list of
    // fields.
    void Describe(Fields& field) {
        field("bowl", bowl);
        field("spoons", spoons);
    }
};

struct Menu : Record {
    std::vector<Meal> meals;
    void Describe(Fields& field) override { field("meals", meals); }
};

// Has no fields; it is there to share a record name with a Menu, so that the type must tell them
// apart.
struct WineList : Record {};

struct Goat : Component {
    Mood mood = Mood::Calm;
    float speed = 1;
    Ref<Goat> mate;
    Ref<Node> kid;
    std::vector<Ref<Node>> legs;
    std::vector<Meal> meals;
    Asset<Menu> menu;
    SceneEvent<> onBleat;

    // Multiplies, so the speed shows whose method was called: a goat at 2 called with 10 ends at
    // 20.
    void Hurry(float factor) { speed *= factor; }

    void Describe(Fields& field) override {
        field("mood", mood);
        field("speed", speed);
        field("mate", mate);
        field("kid", kid);
        field("legs", legs);
        field("meals", meals);
        field("menu", menu);
        field("onBleat", onBleat);
        // Puts the method within reach of a scene event by name, as in "call: Hurry".
        field.Method("Hurry", this, &Goat::Hurry);
    }
};

// Inherits Describe and with it the fields of Goat, so values written for a Goat fit it as they
// are.
struct Ibex : Goat {};

}

namespace {

using Farm::Goat;

class SceneFiles : public Testing::EngineTest {
    void SetUp() override {
        registry().Add<Goat, Farm::Menu, Farm::WineList>();
        AddContent("farm/goat.template.yaml", R"(
using: [Farm]
Goat: {speed: 2, legs: Legs/*, meals: [{bowl: Bowl}], onBleat: {call: Hurry, with: 10}}
children:
  - {name: Legs, children: [{name: Leg}, {name: Leg}]}
  - {name: Bowl, position: [1, 0]})");
    }
};

TEST_F(SceneFiles, EachPlacingOfATemplateHasItsOwnNodesAndOverrides) {
    LoadScene(R"(
using: [Farm]
nodes:
  - {name: Nan, template: farm/goat, Goat: {mate: Bill, kid: {template: ./farm/goat}}}
  - name: Bill
    template: farm/goat
    Goat: {mood: Cross}
    overrides: {Bowl: {position: [5, 0], children: [{name: Oats}]}})");
    const Ref<Goat> nan = Get<Goat>("Nan"), bill = Get<Goat>("Bill");
    // Bill comes later in the file than Nan, so references are resolved once the nodes exist.
    EXPECT_EQ(nan->mate, bill);
    EXPECT_EQ(bill->mood, Farm::Mood::Cross);
    // The scene gives just the mood; the speed still comes from the template.
    EXPECT_EQ(bill->speed, 2);
    EXPECT_EQ(bill->legs, NodeAt("Bill/Legs")->children());
    // Oats was added by the override, beneath Bill's own Bowl. That is the node his meal points
    // at, and Nan's Bowl stays at 1.
    EXPECT_EQ(bill->meals.at(0).bowl, NodeAt("Oats")->parent());
    EXPECT_EQ(bill->meals.at(0).bowl->position().x, 5);
    EXPECT_EQ(nan->meals.at(0).bowl->position().x, 1);

    const Ref<Node> kid = nan->kid;
    // A template given as a reference becomes a node that sleeps, ready to be copied; its copies
    // are awake.
    EXPECT_FALSE(kid->isActiveInHierarchy());
    EXPECT_TRUE(kid->Instantiate()->isActiveInHierarchy());
    World::Reload();
    EXPECT_FALSE(kid) << "a scene's templates go with it";
}

TEST_F(SceneFiles, AllOfANodesChildrenAreFoundThoughAnEmptyNodeElsewhereHasItsName) {
    LoadScene(R"(
using: [Farm]
nodes:
  - {name: Herd, Goat: {legs: Legs/*}}
  - {name: Legs, children: [{name: Leg}, {name: Leg}]}
  - {name: Barn, children: [{name: Legs}]})");
    // The Legs in the Barn has no children to offer, so the name is not taken as ambiguous.
    EXPECT_EQ(Get<Goat>("Herd")->legs, NodeAt("Legs")->children());
}

TEST_F(SceneFiles, ASubclassCanTakeOverATemplatesComponentWithItsFields) {
    registry().Add<Farm::Ibex>();
    LoadScene("nodes: [{name: Nan, template: farm/goat, Farm.Ibex: {replaces: Goat, mood: Cross}}]");
    const Ref<Goat> ibex = Get<Farm::Ibex>("Nan");
    // One component, not two: the Ibex stands in the Goat's place, keeps the template's speed and
    // takes its mood from the scene.
    EXPECT_THAT(NodeAt("Nan")->GetAll<Goat>(), ElementsAre(ibex));
    EXPECT_EQ(ibex->speed, 2);
    EXPECT_EQ(ibex->mood, Farm::Mood::Cross);
}

TEST_F(SceneFiles, ACopyRemapsInnerReferencesAndBoundCallsAndKeepsOuterOnes) {
    LoadScene("nodes: [{name: Nan, template: farm/goat, Farm.Goat: {mate: Bill}}, {name: Bill, Farm.Goat: {}}]");
    const Ref<Goat> nan = Get<Goat>("Nan");
    // A handler added in code, unlike the call from the file, is not carried over: the copy's
    // bleat leaves Nan calm.
    nan->onBleat.Add(nan, [nan] { nan->mood = Farm::Mood::Cross; });
    const Ref<Goat> copy = nan->node().Instantiate()->Get<Goat>();
    copy->onBleat();

    EXPECT_EQ(copy->mate, Get<Goat>("Bill"));
    EXPECT_EQ(copy->meals.at(0).bowl, copy->node().Find("Bowl"));
    // The copied call acts on the copy, 2 * 10 = 20, and not on Nan.
    EXPECT_EQ(copy->speed, 20);
    EXPECT_EQ(nan->speed, 2);
    EXPECT_EQ(nan->mood, Farm::Mood::Calm);
}

TEST_F(SceneFiles, RecordsAreFoundByNameAndTypeAndShared) {
    // Both records answer to "Lunch", as the "goats" in the second file name is no part of it. The
    // type asked for chooses between them.
    AddContent("Lunch.record.yaml", "type: Farm.WineList");
    AddContent("Lunch.goats.record.yaml", "{type: Farm.Menu, fields: {meals: [{spoons: 3}]}}");
    LoadScene("nodes: [{name: Nan, Farm.Goat: {menu: Lunch}}]");

    const auto menu = Resources::Load<Farm::Menu>("Lunch");
    // Compares the assets themselves: the field and the load share one record.
    EXPECT_EQ(menu, Get<Goat>("Nan")->menu);
    EXPECT_EQ(WriteFields(*menu).ToJson(), R"({"meals":[{"bowl":null,"spoons":3}]})");
    EXPECT_NE(Resources::Load<Farm::WineList>("Lunch"), nullptr);
    EXPECT_EQ(Resources::Load<Farm::Menu>("Supper"), nullptr);
}

TEST_F(SceneFiles, EveryMisspellingIsNamedWithItsPlace) {
    AddContent("loop.template.yaml", "children: [{template: loop}]");
    const std::pair<const char*, const char*> faults[] = {
        {"{Farm.Gaot: {}}", "Farm.Gaot"},
        {"{positon: [1, 2]}", "positon"},
        {"{Farm.Goat: {sped: 1}}", "sped"},
        {"{Farm.Goat: {speed: fast}}", "expected a number"},
        {"{Farm.Goat: {mood: Glad}}", "Calm, Cross"},
        {"{Farm.Goat: {mate: Nobody}}", "Nobody"},
        {"{Farm.Goat: {mate: x}, children: [{name: x}]}", "has no Goat"},
        {"{Farm.Goat: {kid: x}, children: [{name: x}, {name: x}]}", "could be"},
        {"{Farm.Goat: {menu: Supper}}", "Supper"},
        {"{Farm.Goat: {onBleat: {call: Hury}}}", "Hury"},
        {"{template: farm/goat, Farm.Goat: {replaces: oat}}", "no oat to replace"},
        {"{template: farm/gaot}", "farm/gaot"},
        {"{template: farm/goat, overrides: {Tail: {active: false}}}", "Tail"},
    };
    for (const auto& [node, mention] : faults) {
        // The fault stands on the third line of the scene, after "nodes:" and the sound node,
        // which gives the 3 in the message.
        LoadScene(fmt::format("nodes:\n  - {{name: sound}}\n  - {}", node));
        // Exactly one message for a fault, and the whole scene is refused: even the sound node is
        // not there.
        EXPECT_THAT(log.TakeErrors(), ElementsAre(AllOf(HasSubstr("Test.scene.yaml:3: "), HasSubstr(mention))));
        EXPECT_FALSE(World::FindNode("sound"));
    }
    // The check has to name the overrides fault that ended the list and also the template that
    // places itself, which no scene here uses.
    EXPECT_THAT(CheckContent(), AllOf(Contains(HasSubstr("Tail")), Contains(HasSubstr("contains itself"))));
}

}
