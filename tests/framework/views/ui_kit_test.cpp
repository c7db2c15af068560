/*
 * Covers the smaller UI helpers: controls built in code, click handlers, links, rotation, delayed
 * removal and the linker names. The controls are mostly driven by real taps, after frames have run
 * to lay them out, and judged by what their callbacks collect. The tests share no state of their
 * own.
 */
#include "engine/platform/device.h"
#include "framework/views/canvas_constructor.h"
#include "framework/views/control_handlers.h"
#include "framework/views/endless_rotation.h"
#include "framework/views/node_removal.h"
#include "framework/views/pointer_click.h"
#include "support/framework_test.h"
#include "support/touching.h"

using namespace Testing;
using namespace Zelk;
using Engine::Device;
using testing::Contains;
using testing::ElementsAre;
using testing::StartsWith;

namespace {

using UiKit = FrameworkTest;

TEST_F(UiKit, ABuiltToggleShowsItsStateAndReportsOnlyChanges) {
    std::vector<bool> heard;
    // Building the toggle in the on state must not call back, so the first entry in `heard` comes
    // from the tap. The flag covers the left half when on and the right half when off.
    const auto toggle = CanvasConstructor::AddToggle(CanvasConstructor("Menu").baseTran, "Log", true,
                                                     {Engine::unowned, [&](auto&, bool on) { heard.push_back(on); }});
    const auto flag = Get<Engine::Image>("Flag");
    EXPECT_EQ(flag->rectTransform().anchorMax(), Vec2(0.5f, 1));
    EXPECT_EQ(flag->color, Color::FromBytes(150, 220, 160));

    RunFrames();
    Tap(Ref(toggle->node()));
    EXPECT_THAT(heard, ElementsAre(false));
    EXPECT_EQ(flag->rectTransform().anchorMin(), Vec2(0.5f, 0));
    EXPECT_EQ(flag->color, Color::FromBytes(215, 160, 160));
}

TEST_F(UiKit, AClickHandlerKeepsStillBesideALockedControl) {
    int clicks = 0;
    const auto button = CanvasConstructor::AddButton(CanvasConstructor::CreateSimpleCanvas(), "Go", nullptr);
    button->node().Add<PointerClickHandler>()->OnClick(button, [&] { ++clicks; });
    RunFrames();
    Tap(Ref(button->node()));
    // The handler is a component of its own on the button's node, yet it must respect the lock:
    // the second tap adds no click.
    button->interactable = false;
    Tap(Ref(button->node()));
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiKit, CenteringThePivotLeavesTheRectangleInPlace) {
    const auto rect = CanvasConstructor::AddObject("Box", CanvasConstructor::CreateSimpleCanvas(), Engine::Vec4(0),
                                                   {0, 0, 100, 50}, 0, 0);
    // The pivot moves from the corner to the middle, 50 by 25 in local units. At scale 2 that is
    // 100 by 50 in the parent, and the position must grow by as much for the corner to stay put.
    rect->node().SetLocalScale(2.f);
    const Vec2 corner = rect->screenRect().min;
    RectTransformUtils::CenterPivot(*rect);
    EXPECT_EQ(rect->anchoredPosition(), Vec2(100, 50));
    EXPECT_THAT(rect->screenRect().min, IsNear(corner));
}

TEST_F(UiKit, LinksOpenThePlatformsAddressOrHideWithoutOne) {
    settings().ios_terms_url = "https://example.org/terms";
    settings().android_policy_url = "https://example.org/android";
    // The policy address is set for Android alone, so on iOS its link has nothing to open and
    // hides. The terms have an iOS address, "Site" has an override for iOS, and "Maker" falls back
    // on the component's default.
    Device::SetPlatform(Engine::Platform::IOS);
    std::vector<std::string> opened;
    const Engine::Object listener;
    Device::OnUrlOpened.Add(&listener, [&](const std::string& url) { opened.push_back(url); });
    LoadScene(R"(
using: [Zelk]
nodes:
- name: Canvas
  Canvas: {}
  children:
  - {name: Policy, position: [-200, 0], Image: {}, OpenPolicyURL: {}}
  - {name: Terms, Image: {}, OpenPolicyURL: {openTermsOfUse: true}}
  - {name: Site, position: [200, 0], Image: {}, OpenURL: {URL: "https://a.example", overrideForIOS: "https://b.example"}}
  - {name: Maker, position: [0, -200], Image: {}, OpenURL: {}})");
    RunFrames();
    EXPECT_FALSE(NodeAt("Policy")->isActive());
    Tap(NodeAt("Terms"));
    Tap(NodeAt("Site"));
    Tap(NodeAt("Maker"));
    EXPECT_THAT(opened, ElementsAre("https://example.org/terms", "https://b.example", "https://pimlo.example"));
}

TEST_F(UiKit, RotationGoesByFramesAndDestructionWaitsForItsCall) {
    const Ref<Node> node = Node::Create("Wheel");
    node->Add<EndlessRotation>()->SetSpeed({0, 0, 2});
    const auto destroyer = node->Add<Utility::DestroyWithDelay>();
    RunFrames(200);
    // 2 degrees a frame make 400 after 200 frames. The angle difference is used because 400 and 40
    // are the same rotation.
    EXPECT_NEAR(Engine::DeltaAngle(node->localAngle(), 400), 0, 0.01f);
    // The component has been on the node for 200 frames without effect; the 3 seconds count from
    // this call.
    destroyer->BeginCountdown();
    EXPECT_NEAR(RunUntil([&] { return !node; }), 3, 0.04f);
}

TEST_F(UiKit, EveryLinkerNameResolves) {
    // The count is exact, so adding or removing a linker name means changing it here.
    EXPECT_THAT(registry().typeNames(), Contains(StartsWith("Zelk.Linker.")).Times(15));
    LoadScene("nodes: [{name: Link, Zelk.Linker.PointerClickHandler: {}}]");
    // The alias creates the real component type, which is why it is found under that type.
    EXPECT_TRUE(Get<PointerClickHandler>("Link"));
}

}
