/*
 * Assembles canvases, rows, labels, buttons, toggles, scrolling lists and input fields node by
 * node. The helpers keep no state: each makes its nodes, adds the components and returns a
 * reference, which the caller places or changes further. Controls are built through AddObject
 * under the parent they are given, while canvases start from a node without a parent. Labels all
 * end in one AddText, which sets their common look. An instance only adds a root of its own, to be
 * passed on as a parent.
 */
#include "framework/views/canvas_constructor.h"

#include "engine/ui/canvas_scaler.h"
#include "engine/ui/linear_layout.h"
#include "engine/ui/mask.h"
#include "engine/ui/scroll_view.h"
#include "framework/runtime/service_container.h"

namespace Zelk {

using namespace Engine;

namespace {

using Transform = CanvasConstructor::Transform;

// Anchors that stretch over the whole parent, so a zero size delta fills it exactly.
constexpr Vec4 wholeParent{0, 0, 1, 1};
// Both anchors lie on the parent's top edge: the width follows the parent, and the size delta's
// height is the height itself.
constexpr Vec4 topEdge{0, 1, 1, 1};

// Well below zero, so canvases with a higher order are drawn over this one.
constexpr int simpleCanvasOrder = -500;
constexpr Vec2 simpleCanvasResolution{700, 700};
constexpr float rowSpacing = 10;
constexpr float rowPadding = 5;

constexpr Color buttonColor = Color::FromBytes(255, 255, 255, 175);
constexpr Color grey{0.8f, 0.8f, 0.8f};
constexpr Color flagOnColor = Color::FromBytes(150, 220, 160);
constexpr Color flagOffColor = Color::FromBytes(215, 160, 160);

// Hands back the transform it was given, so a caller can wrap a fresh AddObject in it and return
// the row directly.
Transform MakeRow(const Transform& rect) {
    const auto layout = rect->node().Add<HorizontalLayout>();
    layout->spacing = rowSpacing;
    layout->padding = {rowPadding, rowPadding, rowPadding, rowPadding};
    return rect;
}

Ref<Text> AddFillingText(const Transform& parent, std::string label) {
    const Ref<Text> text = CanvasConstructor::AddText(parent, Vec2(0), Vec2(1));
    text->text = std::move(label);
    return text;
}

}

// On gives anchors from 0 to 0.5, the left half; off gives 0.5 to 1, the right half. Listeners run
// last, and so find the flag already moved and coloured.
void CanvasConstructor::ChangeToggle::OnChange(bool isOn) {
    const float left = isOn ? 0 : 0.5f;
    background->rectTransform().SetAnchors({left, 0}, {left + 0.5f, 1});
    background->color = isOn ? flagOnColor : flagOffColor;
    OnChangeEvent(*this, isOn);
}

CanvasConstructor::CanvasConstructor(std::string nameObj)
    : CanvasConstructor(std::move(nameObj), ServiceContainer::canvas().Get<RectTransform>()) {}

// baseTran is declared before baseObject, so it is already set when its node is read here.
CanvasConstructor::CanvasConstructor(std::string nameObj, const Transform& canvasRect)
    : baseTran(AddObject(std::move(nameObj), canvasRect, wholeParent, Vec4(0))), baseObject(baseTran->node()) {}

Ref<Canvas> CanvasConstructor::CreateCanvas(std::string nameObj, RenderMode renderMode) {
    Node& node = RectTransform::Create(std::move(nameObj))->node();
    const Ref<Canvas> canvas = node.Add<Canvas>();
    canvas->SetRenderMode(renderMode);
    node.Add<CanvasScaler>()->SetMode(CanvasScaler::Mode::Expand);
    return canvas;
}

Transform CanvasConstructor::CreateCanvas(std::string nameObj, RenderMode renderMode, int sortingOrder) {
    const Ref<Canvas> canvas = CreateCanvas(std::move(nameObj), renderMode);
    canvas->sortingOrder = sortingOrder;
    return canvas->rectTransform();
}

Transform CanvasConstructor::CreateSimpleCanvas() {
    const Transform rect = CreateCanvas("SimpleCanvas", RenderMode::Overlay, simpleCanvasOrder);
    rect->node().Get<CanvasScaler>()->SetReferenceResolution(simpleCanvasResolution);
    return rect;
}

// Sets neither anchors, pivot nor size, so the caller or a layout on the parent has to place the
// object.
Transform CanvasConstructor::AddObject(std::string name, const Transform& parent) {
    return RectTransform::Create(std::move(name), parent->node());
}

Transform CanvasConstructor::AddObject(std::string name, const Transform& parent, Vec4 anchor, Vec4 rect, float pivotX,
                                       float pivotY) {
    const Transform object = AddObject(std::move(name), parent);
    object->SetPivot({pivotX, pivotY});
    object->SetAnchors({anchor.x, anchor.y}, {anchor.z, anchor.w});
    object->SetAnchoredPosition({rect.x, rect.y});
    object->SetSizeDelta({rect.z, rect.w});
    return object;
}

Transform CanvasConstructor::AddHorizontal(const Transform& parent) {
    return MakeRow(AddObject("Horizontal", parent));
}

// The y axis points up, hence the minus. A height of 40 at positionY 100 gives the rect (0, -100,
// 0, 40), and with the pivot on the top edge the row reaches from 100 to 140 below the parent's
// top.
Transform CanvasConstructor::AddHorizontal(const Transform& parent, float height, float positionY) {
    return MakeRow(AddObject("Horizontal", parent, topEdge, {0, -positionY, 0, height}, 0.5f, 1));
}

Transform CanvasConstructor::AddVertical(const Transform& parent) {
    const Transform column = AddObject("Vertical", parent);
    column->node().Add<VerticalLayout>();
    return column;
}

// The height adds to the anchored area; at its default of 0 the text matches that area.
Ref<Text> CanvasConstructor::AddText(const Transform& parent, Vec2 anchorMin, Vec2 anchorMax, float height) {
    return AddText(parent, Vec4(anchorMin, anchorMax), Vec4(0, 0, 0, height));
}

Ref<Text> CanvasConstructor::AddText(const Transform& parent, Vec4 anchor, Vec4 rect, float pivotX, float pivotY) {
    const Ref<Text> text = AddObject("Text", parent, anchor, rect, pivotX, pivotY)->node().Add<Text>();
    text->bestFit = true;
    text->color = Color::black;
    text->alignment = Align::MiddleCenter;
    return text;
}

Ref<Text> CanvasConstructor::AddText(std::string label, const Transform& parent, float height, float positionY) {
    const Ref<Text> text = AddText(parent, topEdge, Vec4(0, -positionY, 0, height), 0.5f, 1);
    text->text = std::move(label);
    return text;
}

Ref<Button> CanvasConstructor::AddButton(const Transform& parent, std::string label, Action onClick) {
    const Transform rect = AddObject("Button", parent);
    rect->node().Add<Image>()->color = buttonColor;
    const Ref<Button> button = rect->node().Add<Button>();
    AddFillingText(rect, std::move(label));
    button->onClick.Add(std::move(onClick));
    return button;
}

Ref<Toggle> CanvasConstructor::AddToggle(const Transform& parent, std::string label, bool isOn,
                                         Delegate<ChangeToggle&, bool> onChange) {
    const Transform rect = AddObject("Toggle", parent);
    rect->node().Add<Image>()->color = grey;
    const Ref<Toggle> toggle = rect->node().Add<Toggle>();
    toggle->transition = Selectable::Transition::None;

    const auto change = rect->node().Add<ChangeToggle>();
    change->toggle = toggle;
    change->background = AddObject("Flag", rect, wholeParent, Vec4(0))->node().Add<Image>();
    change->label = AddFillingText(rect, std::move(label));
    toggle->targetGraphic = change->background;

    // Set before the listener is attached, so this call cannot reach OnChange.
    toggle->SetOn(isOn);
    toggle->onValueChanged.Add(change, &ChangeToggle::OnChange);
    // Paints the starting state by hand. The caller's delegate joins only afterwards and so does
    // not hear it; added earlier, it would be told of a change that nobody made.
    change->OnChange(isOn);
    change->OnChangeEvent.Add(std::move(onChange));
    return toggle;
}

// One node serves as view, viewport, background and mask. The content hangs from its top edge with
// the pivot there, so a larger contentHeight extends it downwards.
CanvasConstructor::RectView CanvasConstructor::AddRectView(const Transform& parent, float contentHeight) {
    const Transform view = AddObject("RectView", parent);
    view->SetPivot({0.5f, 1});
    const auto scroller = view->node().Add<ScrollView>();
    scroller->horizontal = false;
    scroller->viewport = view;
    view->node().Add<Image>()->color = grey.WithAlpha(0.3f);
    view->node().Add<Mask>();
    scroller->content = AddObject("Content", view, topEdge, {0, 0, 0, contentHeight}, 0.5f, 1);
    return {view, scroller->content};
}

Ref<InputField> CanvasConstructor::AddInputField(const Transform& parent) {
    const Transform rect = AddObject("InputField", parent);
    rect->node().Add<Image>();
    const Ref<InputField> field = rect->node().Add<InputField>();
    field->textComponent = AddFillingText(rect, "");
    // Otherwise typed markup would be read as formatting instead of being shown as typed.
    field->textComponent->richText = false;
    field->transition = Selectable::Transition::None;
    return field;
}

}
