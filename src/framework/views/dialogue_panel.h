#pragma once

#include "framework/views/ordered_views_manager.h"
#include "framework/views/pointer_click.h"

namespace Zelk {

/// A modal panel that grows from nothing, over a blocker that closes it when tapped. It starts hidden, and its own
/// node stays on throughout.
class DialoguePanel : public Engine::Component, public IOrderedView {
public:
    /// Raised whenever the panel and the blocker are switched on or off.
    Engine::Event<bool> OnVisibleChanged;
    Ref<Engine::RectTransform> pannel;
    Ref<Node> blocker;
    float anim_duration = 0.2f;
    /// Whether it is among the ordered views while it is open.
    bool contains_external_links = false;
    /// Whether being covered closes it. Otherwise it comes back when it is uncovered.
    bool disable_on_overlap_view = true;
    int order_of_view = OrderedViewsManager::onTop;

    /// Whether it is open or opening.
    bool isVisible() const { return pannelVisible; }

    virtual void ShowPannel(bool param, bool use_tween = true);
    void TogglePannel() { ShowPannel(!pannelVisible); }
    void OpenSettingsPannel() { TogglePannel(); }
    virtual void OnBlockerClick() { ShowPannel(false); }

    void CreateLink();
    void DestroyLink();
    /// Joins the ordered views and switches the panel and the blocker on, at once.
    void ActivateView();

    void OnVisibilityChanged(bool visible) override;
    void Describe(Engine::Fields& field) override;

protected:
    void OnCreate() override { blocker_handler = blocker->GetOrAdd<PointerClickHandler>(); }
    void OnStart() override { ShowPannel(false, false); }
    void OnEnable() override;
    void OnDisable() override { DestroyLink(); }

    virtual void TweenAnimation(bool show, Action complete);
    virtual void NoTweenAction(bool show);
    virtual void ActivatePanelObjects(bool param);

private:
    void ShowWithTween(bool param) { ShowPannel(param); }
    void OnBlockerTapped();
    /// False when joining the ordered views has closed it again, as it does below the top.
    bool Enter();
    void Leave();

    bool pannelVisible = false;
    Ref<PointerClickHandler> blocker_handler;
    /// Real time. Until then the blocker is deaf, so that a double tap does not close what it opened.
    float timeAllowBlocker = 0;
    Engine::RoutineHandle showRoutine;
};

}
