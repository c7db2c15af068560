#pragma once

#include "engine/scene/scene_event.h"
#include "framework/views/ordered_views_manager.h"

namespace Zelk {

/// A node that is among the ordered views while the game has it on, and is switched off while others cover it.
class OrderedSceneObject final : public Engine::Component, public IOrderedView {
public:
    int order = OrderedViewsManager::onTop;
    Engine::SceneEvent<> OnShown;
    Engine::SceneEvent<> OnHide;

    void OnVisibilityChanged(bool visible) override;
    void Describe(Engine::Fields& field) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { OrderedViewsManager::RemoveView(this); }

    bool switchingItself = false;
};

/// A link to something outside the game. Its events say when it may be shown; the node itself stays on.
class ExternalLinkComponent final : public Engine::Component, public IOrderedView {
public:
    /// A permanent part of the screen, which gives way to every panel.
    bool is_static = false;
    Engine::SceneEvent<> OnExternalLinkHide;
    Engine::SceneEvent<> OnExternalLinkShow;

    bool IsStatic() const { return is_static; }
    void CreateLink();
    void DestroyLink() { OrderedViewsManager::RemoveView(this); }
    void Show(bool visible) { visible ? OnExternalLinkShow() : OnExternalLinkHide(); }

    void OnVisibilityChanged(bool visible) override { Show(visible); }
    void Describe(Engine::Fields& field) override;

private:
    void OnEnable() override { CreateLink(); }
    void OnDisable() override { DestroyLink(); }
};

class IExternalLinkView {
public:
    virtual ~IExternalLinkView() = default;
    virtual bool IsStatic() const = 0;
    virtual void Show(bool visible) = 0;
};

class IExternalLink : public IExternalLinkView {};

/// Takes no notice: links are ordered views.
struct ExternalLinksManager {
    static void AddLink(IExternalLinkView&) {}
    static void DeleteLink(IExternalLinkView&) {}
};

}
