#pragma once

#include "engine/ui/scroll_view.h"
#include "toolkit/common/ready_gate.h"

namespace Orbek {

/// A scrolling row or column of square items, whose content is sized to them. The content starts out stretched over
/// its viewport, with its pivot at the lower left.
class ScrollViewBase : public Engine::Component {
public:
    const Ref<Engine::ScrollView>& ScrollRect() const { return scrollRect; }
    const Ref<Node>& LayoutGroup() const { return layoutGroup; }
    std::vector<Ref<Node>>& Items() { return items; }

    /// Makes the items and makes room for them; to be called once.
    virtual void ShowScrollView();
    void ResizeContentPanel();

    void Describe(Engine::Fields& field) override;

protected:
    void OnCreate() override { Init(); }
    void Init();
    /// Puts them under the layout group, and in `Items`.
    virtual void InstantiateItems() = 0;

    bool horizontal = true;
    Ref<Engine::ScrollView> scrollRect;
    Ref<Engine::RectTransform> contentPanel;
    Ref<Node> layoutGroup;
    /// Only measured.
    Ref<Node> itemPrefab;

private:
    Ref<Engine::RectTransform> _layoutGroupRect;
    float _itemSpacing = 0;
    float _itemSizeDelta = 0;
    std::vector<Ref<Node>> items;
};

/// Shows one copy of each template of a group.
class ScrollViewController : public ScrollViewBase {
public:
    const std::vector<Ref<Node>>& ItemsPrefabs() const { return prefabsGroup->Prefabs(); }

    void Describe(Engine::Fields& field) override;

protected:
    void OnStart() override;
    void InstantiateItems() override;

    Ref<PrefabsGroup> prefabsGroup;
    bool showOnStart = true;
};

}
