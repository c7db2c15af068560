/*
 * Records the controls that a tool asks for in this frame as items, and answers each call at once
 * from the pointer's state. `BeginFrame` must come first: it empties the list and works out the
 * press, its movement and whether it has become a drag. Callers count from the top left, and `Add`
 * turns that into the bottom-left coordinates that `Draw` uses later.
 */
#include "engine/ui/gui.h"

#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/scene/roster.h"
#include "engine/ui/pointer_route.h"

namespace Engine {

namespace {

constexpr Color restingFill{0.1f, 0.12f, 0.16f, 0.75f};
constexpr Color litFill{0.15f, 0.35f, 0.45f, 0.85f};
constexpr Color knobFill{1, 1, 1, 0.9f};
constexpr float scrollbarWidth = 8;

Rect Flipped(const Rect& rect) {
    // On a screen 600 high, a rectangle from 10 to 40 below the top becomes one from 560 to 590
    // above the bottom.
    return Rect::At({rect.min.x, float(Screen::height()) - rect.max.y}, rect.size());
}

}

Vec2 Gui::pointer() {
    return {Input::pointerPosition().x, float(Screen::height()) - Input::pointerPosition().y};
}

void Gui::Label(const Rect& rect, std::string_view text) {
    Add(rect, Color::clear, text, Align::UpperLeft);
}

bool Gui::Button(const Rect& rect, std::string_view text) {
    return AddButton(rect, text, restingFill);
}

bool Gui::Toggle(const Rect& rect, bool on, std::string_view text) {
    // A tap flips the value: when `on` is true, a tap gives false and no tap gives true.
    return AddButton(rect, text, on ? litFill : restingFill) != on;
}

float Gui::HorizontalSlider(const Rect& rect, float value, float min, float max) {
    const Vec2 knob(rect.height() / 2, rect.height());
    // The knob's centre stops half a knob short of each end, so the knob stays inside. In a slider
    // 200 by 20 it travels from 5 to 195.
    const float left = rect.min.x + knob.x / 2, right = rect.max.x - knob.x / 2;
    // Follows the pointer for as long as the touch that began here lasts, even outside the
    // rectangle.
    if (Holds(rect)) value = Lerp(min, max, InverseLerp(left, right, pointer().x - origin.x));

    Add(Rect::Around(rect.center(), {rect.width(), rect.height() / 3}), restingFill);
    Add(Rect::Around({Lerp(left, right, InverseLerp(min, max, value)), rect.center().y}, knob), knobFill);
    return value;
}

Vec2 Gui::BeginScrollView(const Rect& rect, Vec2 scroll, Vec2 contentSize) {
    const Vec2 hidden = glm::max(contentSize - rect.size(), 0.f);
    // Dragging upwards makes the delta negative and so raises the scroll. Content 1000 high in a
    // view of 400 scrolls from 0 to 600.
    scroll = glm::clamp(Holds(rect) ? scroll - pointerDelta : scroll, Vec2(0), hidden);
    if (hidden.y > 0) {
        // In that view the bar is 160 high, and at a scroll of 600 it starts 240 down and ends at
        // the bottom edge. It is added before `window` and `origin` change, so it is neither
        // clipped nor moved with the content.
        const float share = rect.height() / contentSize.y;
        const Vec2 corner(rect.max.x - scrollbarWidth, rect.min.y + scroll.y * share);
        Add(Rect::At(corner, {scrollbarWidth, rect.height() * share}), knobFill);
    }
    window = rect;
    origin = rect.min - scroll;
    return scroll;
}

void Gui::EndScrollView() {
    window.reset();
    origin = Vec2(0);
}

void Gui::BeginFrame() {
    items.clear();
    color = Color::white;
    // A scroll view left open in the last frame must not shift or clip this one's controls.
    EndScrollView();
    if (Input::pointerWentDown()) {
        // Setting both gives a new touch no movement in its first frame, so a scroll view does not
        // jump.
        pressedAt = lastPointer = pointer();
        hasSlid = false;
    } else if (!Input::pointerIsDown() && !Input::pointerWentUp()) {
        // The press outlives the frame of its release, because `AddButton` needs both to see a
        // tap.
        pressedAt.reset();
    }
    pointerDelta = pointer() - std::exchange(lastPointer, pointer());
    // Once a touch has slid it stays so until the next press, even if it comes back.
    if (pressedAt) hasSlid |= glm::distance(*pressedAt, pointer()) >= PointerRoute::dragThreshold();
}

void Gui::Draw(DrawList& list) const {
    for (const Item& item : items) {
        if (item.clip) list.PushClip(Matrix(1), *item.clip);
        list.AddQuad(nullptr, Matrix(1), item.rect, {}, item.fill * item.tint);
        item.text.Draw(list, Matrix(1), item.rect, item.align, {item.tint, 1.5f, Color::black});
        if (item.clip) list.PopClip();
    }
}

void Gui::Add(const Rect& rect, Color fill, std::string_view text, Align align) {
    // Only text from the upper left wraps at the rectangle's width.
    const float width = align == Align::UpperLeft ? rect.width() : TextBlock::anyWidth;
    items.push_back({Flipped(Rect::At(rect.min + origin, rect.size())),
                     window ? std::optional(Flipped(*window)) : std::nullopt, fill,
                     TextBlock(ReadLetters(text, true, false), fontSize, width), align, color});
}

bool Gui::AddButton(const Rect& rect, std::string_view text, Color fill) {
    const bool pressed = Holds(rect) && !hasSlid;
    Add(rect, pressed ? litFill : fill, text);
    return pressed && Input::pointerWentUp();
}

bool Gui::Holds(const Rect& rect) const {
    // The press is kept in screen coordinates, and `origin` brings it into the content's. The
    // window must hold it too, or controls scrolled out of sight would answer.
    return pressedAt && rect.Contains(*pressedAt - origin) && (!window || window->Contains(*pressedAt));
}

void GuiOverlay::RunAll() {
    for (const Ref<GuiOverlay>& overlay : Roster<GuiOverlay>::Snapshot()) {
        // An earlier overlay's `OnGui` may have destroyed or disabled this one since the snapshot
        // was taken.
        if (!overlay || !overlay->isActiveAndEnabled()) continue;
        overlay->gui.BeginFrame();
        Guarded([&] { overlay->OnGui(overlay->gui); });
    }
}

void GuiOverlay::OnEnable() {
    Renderer::OnEnable();
    Roster<GuiOverlay>::Add(*this);
}

void GuiOverlay::OnDisable() {
    Renderer::OnDisable();
    Roster<GuiOverlay>::Remove(*this);
}

}
