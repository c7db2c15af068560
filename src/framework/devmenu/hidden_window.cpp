/*
 * Builds the developers' menu step by step in a coroutine that waits a frame between stages and
 * shows a progress bar meanwhile. The extensions are collected and sorted first, because the
 * information text, the rows of controls and the blocks are all made from that list. A running
 * height, measured down from the top of the content, places each stage below the one before. An
 * extension that fails with a standard exception is logged, and the rest still run.
 */
#include "engine/platform/preferences.h"
#include "engine/platform/screen.h"
#include "engine/scene/registry.h"
#include "engine/scene/world.h"
#include "engine/ui/linear_layout.h"
#include "framework/devmenu/hidden_information.h"
#include "framework/runtime/coroutine_handler.h"
#include "framework/runtime/service_container.h"
#include "framework/store/const_settings.h"

namespace Zelk {

using namespace Engine;
using Utility::HiddenMenuExtension;
using Utility::HiddenMenuExtensionAttribute;
using Window = HiddenInformation::HiddenWindow;

namespace {

constexpr Color background{0, 0.208f, 0.208f, 1};
constexpr Color loadingColor{0.6f, 0.6f, 0.6f, 0.7f};
constexpr Color progressColor{0.3f, 1, 0.3f};
constexpr Color scrollColor{1, 1, 1, 0.7f};
constexpr Color handleColor{0.63f, 1, 0.63f, 1};
constexpr const char* engineLabel = "Pimlo scene engine";
constexpr const char* engineVersion = "1.0";

// Gives the safe area as shares of the screen, fit for use as anchors: 100 to 1900 on a screen
// 2000 high becomes 0.05 to 0.95.
Rect SafeAreaShares() {
    const Vec2 screen(Screen::size());
    const Rect safe = Screen::safeArea();
    return Rect(safe.min / screen, safe.max / screen);
}

}

Window::HiddenWindow(std::string backToSceneName, Transform parent)
    : CanvasConstructor("HiddenMenu", parent), backToSceneName(std::move(backToSceneName)) {
    const float canvasHeight = parent->rect().height();
    // Converts screen pixels to canvas units: an inset of 100 on a screen 2000 high is 60 on a
    // canvas 1200 high.
    safeAreaTopOffset = canvasHeight * (Screen::safeArea().min.y / float(Screen::height()));
    isOpened_ = true;
}

std::shared_ptr<Window> Window::Create(std::string backToSceneName, Transform parent) {
    std::shared_ptr<Window> window(new HiddenWindow(std::move(backToSceneName), std::move(parent)));
    // The coroutine keeps its own shared pointer, so the window lasts through the building even if
    // the caller drops the result.
    CoroutineHandler::Start(Construct(window), false);
    return window;
}

Routine Window::Construct(std::shared_ptr<HiddenWindow> window) {
    co_await NextFrame();
    // The canvas may be destroyed during a wait, so this is checked again after each one before
    // anything is touched.
    if (!window->baseObject) co_return;

    float contentHeight = window->safeAreaTopOffset + 5;
    window->baseObject->Add<Image>()->color = background;
    const RectView view = AddRectView(window->baseTran, 1000);
    const Rect safe = SafeAreaShares();
    // Only the sides follow the safe area here. The view keeps its full height, and the top inset
    // is part of the starting content height instead.
    view.viewTran->SetAnchors({safe.min.x, 0}, {safe.max.x, 1});
    view.viewTran->SetSizeDelta(Vec2(0));
    view.viewTran->SetAnchoredPosition(Vec2(0));
    window->mainContentTran = view.content;
    // The content is made 25 narrower below; with a centred pivot, moving it left by half of that
    // leaves the whole gap on the right, for the scrollbar.
    window->mainContentTran->SetAnchoredPosition({-rightScrollOffset / 2, 0});
    window->mainScrollRect = view.viewTran->node().Get<ScrollView>();

    const Transform scroll = AddObject("Scroll", view.viewTran, {1, 0, 1, 1}, {0, 0, rightScrollOffset, 0}, 1, 0.5f);
    scroll->node().Add<Image>()->color = scrollColor;
    const auto bar = scroll->node().Add<Scrollbar>();
    bar->direction = TrackControl::Direction::BottomToTop;
    const Transform handle = AddObject("Handle", scroll, {0, 0, 1, 1}, Vec4(0));
    handle->node().Add<Image>()->color = handleColor;
    bar->handleRect = handle;
    window->mainScrollRect->verticalScrollbar = bar;
    window->mainScrollRect->autoHideScrollbars = true;

    const Transform loading = AddObject("Loading", view.viewTran, {0, 0, 1, 1}, Vec4(0));
    loading->node().Add<Image>()->color = loadingColor;
    window->loadProgressRect = AddObject("Progress", loading, {0.1f, 0.5f, 0.2f, 0.5f}, {0, 0, 0, 70});
    window->loadProgressRect->node().Add<Image>()->color = progressColor;
    // Moves only the bar's right end, as its left stays at 0.1. There is no step for the finished
    // state, since the overlay is removed then.
    const auto progress = [&](float share) { window->loadProgressRect->SetAnchors({0.1f, 0.5f}, {share, 0.5f}); };

    window->FindExtensions();
    progress(0.4f);
    co_await NextFrame();
    if (!window->baseObject) co_return;

    const std::string info = window->BuildInfoText();
    const Ref<Text> text = AddText(window->mainContentTran, {0, 1, 1, 1}, {0, -contentHeight, 0, 0}, 0.5f, 1);
    text->text = info;
    text->alignment = Align::UpperCenter;
    text->color = Color::white;
    text->outlineWidth = 2;
    text->maxSize = 30;
    text->richText = true;
    // Allows 30 units for each line. The last line has no newline after it, hence the 1: two
    // newlines make three lines and a height of 90.
    const float infoHeight = 30.f * float(std::ranges::count(info, '\n') + 1);
    text->rectTransform().SetSizeDelta({0, infoHeight});
    contentHeight += infoHeight;
    window->mainContentTran->SetSizeDelta({-rightScrollOffset, contentHeight});
    progress(0.5f);
    co_await NextFrame();
    if (!window->baseObject) co_return;

    // This call answers the height of its own column, so it is added, while AttachBlocks below
    // answers the new total, which replaces the old one.
    contentHeight += window->BuildControlRows(window->mainContentTran, contentHeight);
    window->mainContentTran->SetSizeDelta({-rightScrollOffset, contentHeight});
    progress(0.7f);
    co_await NextFrame();
    if (!window->baseObject) co_return;

    contentHeight = window->AttachBlocks(window->mainContentTran, contentHeight);
    window->mainContentTran->SetSizeDelta({-rightScrollOffset, contentHeight});
    loading->node().Destroy();
    // Set last, so a build that ended early at one of the checks never counts as complete.
    window->built = true;
}

void Window::FindExtensions() {
    extensions.clear();
    for (const HiddenMenuExtensionAttribute& each : Registry::Get().Extensions<HiddenMenuExtensionAttribute>())
        extensions.push_back({each.type, each.priority, each});
    // The stable sort keeps the registry's order among equal priorities: of 0, 100 and 100, the
    // two hundreds come first, in the order they were registered.
    std::ranges::stable_sort(extensions, &ComparePriority);
}

std::string Window::BuildInfoText() {
    const Hardware hardware = Device::hardware();
    std::string builder = fmt::format("{}: <b>{}</b>\n", Device::identifier(), Device::version());
    builder += fmt::format("<b>{} {}</b> Prototype: <b>{}</b>\n", engineLabel, engineVersion, ConstSettings::version);
    builder += fmt::format("Core: {}x{}hz {} RAM: {} GPU: {}\n", hardware.processorCount, hardware.processorMegahertz,
                           hardware.operatingSystem, hardware.memoryMegabytes, hardware.graphicsMegabytes);
    AttachExtensions(HiddenMenuExtension::BuildInfo, builder);
    // A newline left at the end would count as one more line and leave a gap of 30 under the text.
    if (builder.ends_with('\n')) builder.pop_back();
    return builder;
}

float Window::BuildControlRows(const Transform& content, float contentHeight) {
    const Transform column = AddVertical(content);
    float height = singleControllLineHeight;

    const Transform first = AddHorizontal(column);
    AddButton(first, "Rate app", &OpenRateAppURL);
    // The toggle starts from whether the overlay exists now, so it is right even when the overlay
    // was turned on in an earlier visit to the menu.
    AddToggle(first, "Test Helper", bool(World::Find<TestHelper>()), &ToggleTestHelper);
    AddButton(first, "Clear data", &Preferences::DeleteAll);
    const auto self = shared_from_this();
    AddButton(first, "Close", Action(baseObject, [self] { self->CloseWindow(); }));

    // A landscape screen gets seven controls in a row, a portrait or square one four.
    const int perRow = Screen::height() < Screen::width() ? 7 : 4;
    int index = 0;
    Transform row;
    for (const Extension& each : extensions) {
        if (each.type != HiddenMenuExtension::Utility) continue;
        // A row starts at index 0, 7, 14 and so on in landscape, so nine extensions take two rows.
        // The index moves on before the extension runs, so a failing one still uses up its place.
        if (index++ % perRow == 0) {
            row = AddHorizontal(column);
            height += singleControllLineHeight;
        }
        Run(each, row);
    }

    for (const auto& handler : HiddenInformation::onCreateGUI) {
        if (!handler) continue;
        try {
            handler(column);
        } catch (const std::exception& e) {
            Log::Error("Hidden menu onCreateGUI failed: {}", e.what());
        }
        // Added even when the handler failed, unlike the lines below, where only those that ran
        // are counted.
        height += singleControllLineHeight;
    }
    // With the fixed row, two utility rows, one handler and two lines that ran, the column is 6 *
    // 70 = 420 high.
    height += singleControllLineHeight * float(AttachExtensions(HiddenMenuExtension::GUILine, column));

    // With the pivot and the anchors at the top, the offset below is the distance of the column's
    // upper edge from the top of the content.
    column->SetPivot({0, 1});
    column->SetAnchors({0, 1}, {1, 1});
    column->SetAnchoredPosition({0, -contentHeight});
    column->SetSizeDelta({0, height});
    return height;
}

template <class... Args>
bool Window::Run(const Extension& extension, Args&... args) {
    try {
        bool called = false;
        std::visit(
            [&]<class Method>(Method method) {
                // The visitor is compiled for every signature an extension may have, so a call
                // that does not fit the given arguments has to be left out at compile time. At run
                // time such an extension leaves the flag false and is logged as a failure.
                if constexpr (std::is_invocable_v<Method, Args&...>) {
                    if constexpr (sizeof...(Args) > 0 || std::is_same_v<Method, void (*)()>) {
                        method(args...);
                        called = true;
                    }
                }
            },
            extension.method.method);
        if (!called) throw std::invalid_argument("its operation does not take what this kind gives");
        return true;
    } catch (const std::exception& e) {
        LogFailure(extension, e);
        return false;
    }
}

void Window::LogFailure(const Extension& extension, const std::exception& e) const {
    Log::Error("Hidden menu attach {} extension failed. Target: {}\n{}", EnumName(extension.type),
               extension.method.target, e.what());
}

int Window::AttachExtensions(HiddenMenuExtension type, std::string& builder) {
    int ran = 0;
    // A success adds 1 and a failure 0. Text that an extension appended before it failed stays in
    // the builder.
    for (const Extension& each : extensions)
        if (each.type == type) ran += Run(each, builder);
    return ran;
}

int Window::AttachExtensions(HiddenMenuExtension type, const Transform& parent) {
    int ran = 0;
    Transform given = parent;
    for (const Extension& each : extensions)
        if (each.type == type) ran += Run(each, given);
    return ran;
}

int Window::AttachExtensions(HiddenMenuExtension type) {
    int ran = 0;
    for (const Extension& each : extensions)
        if (each.type == type) ran += Run(each);
    return ran;
}

// Has its own loop because Run drops what an operation returns, and here the returned height is
// needed.
float Window::AttachBlocks(const Transform& content, float contentHeight) {
    for (const Extension& each : extensions) {
        if (each.type != HiddenMenuExtension::GUIBlock) continue;
        try {
            const auto* block = std::get_if<float (*)(const Transform&, float)>(&each.method.method);
            if (!block) throw std::invalid_argument("its operation does not build a block");
            // Assigned only when the block returns, so after a failure the next block gets the
            // same height: if one block answers 650 and the second throws, the third also starts
            // at 650.
            contentHeight = (*block)(content, contentHeight);
        } catch (const std::exception& e) {
            LogFailure(each, e);
        }
    }
    return contentHeight;
}

void Window::OpenRateAppURL() {
    std::string url = ConstSettings::GetApplicationMarketURL();
    // The desktop's opener knows no store of its own: it gets the store's page on the web.
    if (Device::isUsingHost()) url = ConstSettings::GetWebStoreURL(url);
    // An empty address means there is no page to show, and the button then does nothing.
    if (!url.empty()) Device::OpenUrl(url);
}

void Window::CloseWindow() {
    // The extensions are told before the load is requested, and one that fails does not keep the
    // menu from closing.
    AttachExtensions(HiddenMenuExtension::OnClosed);
    World::Load(backToSceneName);
}

void Window::ToggleTestHelper(CanvasConstructor::ChangeToggle&, bool enabled) {
    if (enabled) {
        // The search first keeps a second overlay from being added when one is already there.
        if (!World::Find<TestHelper>()) ServiceContainer::AddComponent<TestHelper>();
    } else if (const Ref<TestHelper> helper = World::Find<TestHelper>()) {
        helper->Destroy();
    }
}

}
