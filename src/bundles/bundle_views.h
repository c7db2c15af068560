#pragma once

#include "bundles/managed_bundle.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Zelk::AssetBundles {

/// A scene component that has work only while packages are on; otherwise it removes itself.
class BundleBehaviour : public Engine::Component {
public:
    virtual void Init() {}

protected:
    void OnCreate() override;
};

/// Shows a package's download progress in a fill image and a percent text.
class BundleLoadingProgress : public BundleBehaviour {
public:
    int bundle = 0;
    Ref<Engine::Image> progress;
    Ref<Engine::Text> percent;
    ManagedBundle* managedBundle = nullptr;
    float lastValue = 0;

    void Init() override;
    virtual void OnDone() {}

    void Describe(Engine::Fields& field) override;

protected:
    void OnUpdate() override;
};

/// Puts a sprite from a package on the image beside it.
class ImageFromBundle final : public BundleBehaviour {
public:
    std::string sprite_name;
    int bundle = 0;

    void Refresh();
    void Describe(Engine::Fields& field) override;

protected:
    void OnEnable() override;
};

/// Updates and reloads every package, once.
class UpdateAssetBundlesButton final : public BundleBehaviour, public Engine::PointerClickReceiver {
public:
    bool valid = false;

    void Init() override { valid = true; }

protected:
    void OnPointerClick(const Engine::PointerEvent&) override;
};

}
