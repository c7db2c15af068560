#pragma once

#include "engine/graphics/renderer.h"
#include "engine/ui/text_block.h"

namespace Engine {

/// Plain controls for developers' tools, which exist for as long as they are asked for in every frame.
/// Unlike everywhere else, its rectangles are in screen pixels from the top left: `Rect::At(topLeft, size)`.
/// It only watches the pointer, and keeps no touch from the game.
class Gui {
public:
    /// For the controls that follow.
    static inline Color color;
    float fontSize = 20;
    float lineHeight() const { return fontSize * TextBlock::lineHeight; }

    /// The pointer, from the top left.
    static Vec2 pointer();

    /// Wrapped, with markup, from the upper left.
    void Label(const Rect& rect, std::string_view text);
    /// Whether it has just been tapped.
    bool Button(const Rect& rect, std::string_view text);
    // These two answer the new value.
    bool Toggle(const Rect& rect, bool on, std::string_view text);
    float HorizontalSlider(const Rect& rect, float value, float min, float max);

    /// Until `EndScrollView`, rectangles count from the content's top left. Answers the new scroll position, which
    /// is held within the content. Scroll views do not nest.
    Vec2 BeginScrollView(const Rect& rect, Vec2 scroll, Vec2 contentSize);
    void EndScrollView();

private:
    friend class GuiOverlay;

    struct Item {
        Rect rect; ///< From the bottom left, as it is drawn.
        std::optional<Rect> clip;
        Color fill;
        TextBlock text;
        Align align;
        Color tint;
    };

    void BeginFrame();
    void Draw(DrawList& list) const;

    void Add(const Rect& rect, Color fill, std::string_view text = {}, Align align = Align::MiddleCenter);
    bool AddButton(const Rect& rect, std::string_view text, Color fill);
    /// Whether the current touch began inside.
    bool Holds(const Rect& rect) const;

    std::vector<Item> items;
    std::optional<Rect> window; ///< The open scroll view.
    Vec2 origin{0};

    std::optional<Vec2> pressedAt;
    Vec2 lastPointer{0};
    Vec2 pointerDelta{0};
    bool hasSlid = false;
};

/// Shows a `Gui` in front of everything. One that overrides `OnEnable` or `OnDisable` calls these too.
class GuiOverlay : public Renderer {
public:
    GuiOverlay() { sortingOrder = std::numeric_limits<int>::max(); }

    /// For the frame loop.
    static void RunAll();

    void Draw(DrawList& list) const final { gui.Draw(list); }
    bool isOverlay() const final { return true; }

protected:
    /// Once in every frame, after the updates, whether or not the frame is drawn.
    virtual void OnGui(Gui& gui) = 0;

    void OnEnable() override;
    void OnDisable() override;

private:
    Gui gui;
};

}
