#pragma once

#include "engine/prelude.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/font.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

namespace Zelk {

/// Builds plain screens in code, for the services and the developers' menu. What a child sees is content instead.
///
/// An `anchor` is (min x, min y, max x, max y); a `rect` is the anchored position followed by the size delta.
class CanvasConstructor {
public:
    using Transform = Ref<Engine::RectTransform>;
    using Vec4 = Engine::Vec4;

    /// Shows a toggle's state as a coloured flag on its left or right half.
    class ChangeToggle final : public Engine::Component {
    public:
        Ref<Engine::Image> background;
        Ref<Engine::Text> label;
        Ref<Engine::Toggle> toggle;
        Engine::Event<ChangeToggle&, bool> OnChangeEvent;

        void OnChange(bool isOn);
    };

    struct RectView {
        Transform viewTran;
        Transform content;
    };

    /// A root that covers the service canvas.
    explicit CanvasConstructor(std::string nameObj);
    CanvasConstructor(std::string nameObj, const Transform& canvasRect);

    Transform baseTran;
    Ref<Node> baseObject;

    static Engine::Font& defaultFont() { return Engine::Font::Get(false); }

    static Ref<Engine::Canvas> CreateCanvas(std::string nameObj, Engine::RenderMode renderMode);
    static Transform CreateCanvas(std::string nameObj, Engine::RenderMode renderMode, int sortingOrder);
    static Transform CreateSimpleCanvas();

    static Transform AddObject(std::string name, const Transform& parent);
    static Transform AddObject(std::string name, const Transform& parent, Vec4 anchor, Vec4 rect, float pivotX = 0.5f,
                               float pivotY = 0.5f);

    static Transform AddHorizontal(const Transform& parent);
    /// A row across the parent, `positionY` below its top.
    static Transform AddHorizontal(const Transform& parent, float height, float positionY);
    static Transform AddVertical(const Transform& parent);

    static Ref<Engine::Text> AddText(const Transform& parent, Vec2 anchorMin, Vec2 anchorMax, float height = 0);
    static Ref<Engine::Text> AddText(const Transform& parent, Vec4 anchor, Vec4 rect, float pivotX = 0.5f,
                                     float pivotY = 0.5f);
    /// A line across the parent, `positionY` below its top.
    static Ref<Engine::Text> AddText(std::string label, const Transform& parent, float height, float positionY);

    static Ref<Engine::Button> AddButton(const Transform& parent, std::string label, Action onClick);
    /// `onChange` is not called for the initial state.
    static Ref<Engine::Toggle> AddToggle(const Transform& parent, std::string label, bool isOn,
                                         Engine::Delegate<ChangeToggle&, bool> onChange);
    /// A list that scrolls up and down.
    static RectView AddRectView(const Transform& parent, float contentHeight);
    static Ref<Engine::InputField> AddInputField(const Transform& parent);
};

}
