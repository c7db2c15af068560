#pragma once

#include "engine/ui/scroll_view.h"
#include "toolkit/pelkor_objects/bttn_controller.h"

namespace Pelkor {

/// A scrolling strip of buttons, copied from a template and laid out at a fixed step.
class ButtonStrip : public Engine::Component {
public:
    Ref<Engine::ScrollView> scroll;
    /// The template; it is active only while it is being copied.
    Ref<Engine::RectTransform> element;
    /// The gap between two buttons.
    int offset;
    /// The step from one button to the next, and where the first one sits.
    Vec2 delta{0};
    Vec2 e_Pos{0};
    std::vector<Ref<Engine::RectTransform>> buttons;
    /// The steps that the content has room for: hidden buttons do not count.
    int size = 0;
    /// The scroll position, kept across a new layout.
    float vPos = 0;

    virtual void AddToList(const MiniGame1::ShortInfoSticker& sticker, bool resetScrollbar);
    virtual void BuildElement(const MiniGame1::ShortInfoSticker& sticker);
    /// Removes a sticker's button and closes the gap.
    void UpdateList(int id);
    virtual void ClearItemList();

    /// Sizes the content for `size` steps, and scrolls back to the start.
    virtual void RectContent();
    void SetSize(int value);

    /// Makes a click on the button select, or remove, the sticker with that id.
    void SetMainButton(const Ref<Engine::Button>& button, int value);
    void SetRemoveButton(const Ref<Engine::Button>& button, int value);
    void GetCurrentButton(int id);
    void ButtonPressed(int id, const std::string& title) const;
    void ButtonRemoved(int id, const std::string& title) const;
    /// How the log names the item with that id: a sticker's name, unless the strip holds something else.
    virtual std::string Title(int id) const { return Engine::EnumName(StickersName(id)); }

    void Describe(Engine::Fields& field) override;

protected:
    enum class Axis { X, Y };

    ButtonStrip(Axis axis, int offset) : offset(offset), axis(axis) {}

    void OnCreate() override;
    void OnEnable() override { Listen(BttnController::OnSetSize, &ButtonStrip::SetSize); }

    // For strips that build their buttons from other records.

    /// Makes room for one more button, and calls `build` while the template is active.
    void AddWith(bool resetScrollbar, const std::function<void()>& build);
    /// Appends a copy of the template, in the next place.
    Ref<Engine::RectTransform> AppendElement();
    /// How the strip names itself in the log.
    std::string ToString() const;

private:
    /// How far along the strip the layout has come.
    virtual float& cursor() = 0;

    void LayOut();
    Vec2 cursorPosition();
    void SaveScroll();
    void RestoreScroll();
    /// Logs a warning when there is none.
    std::optional<std::size_t> IndexOf(int id) const;

    Axis axis;
};

/// A strip that runs from the left edge of its content.
class HListController : public ButtonStrip {
public:
    HListController() : ButtonStrip(Axis::X, 0) {}

    float curX = 0;

private:
    float& cursor() override { return curX; }
};

/// A strip that runs from the top of its content.
class ListController : public ButtonStrip {
public:
    ListController() : ButtonStrip(Axis::Y, 10) {}

    float curY = 0;

    void ClearItemList() override;

private:
    float& cursor() override { return curY; }
};

}
