#pragma once

#include "toolkit/records/scriptable_object_base.h"

namespace Pelkor {

/// Loads and saves the override files of the tables that it lists.
class OverrideList : public Engine::Component {
public:
    std::vector<Asset<ScriptableObjectBase>> objectsToPersist;

    /// A faulty file or an empty entry is logged, and the others are still loaded.
    void Load();
    void Save() const;
    virtual void LoadSO(ScriptableObjectBase& asset) { asset.ApplyOverride(); }
    static void SaveSO(const ScriptableObjectBase& asset) { asset.Save(); }

    void Describe(Engine::Fields& field) override { field("objectsToPersist", objectsToPersist); }
};

}
