#pragma once

#include "framework/views/pointer_click.h"

namespace Zelk {

/// A tap opens an address in the system's browser.
class OpenURL final : public PointerClickBase {
public:
    /// The maker's website, until a scene names another address.
    std::string URL = "https://pimlo.example";
    std::string overrideForIOS;

    void Click(const Engine::PointerEvent& eventData) override;
    void Describe(Engine::Fields& field) override;
};

/// A link to the privacy policy or the terms of use. It hides itself when the settings give no address.
class OpenPolicyURL final : public PointerClickBase {
public:
    bool openTermsOfUse = false;

    const std::string& GetURL() const;

    void Click(const Engine::PointerEvent& eventData) override;
    void Describe(Engine::Fields& field) override { field("openTermsOfUse", openTermsOfUse); }

private:
    void OnStart() override;
};

}
