#include "toolkit/records/scriptable_object_base.h"

#include "engine/platform/files.h"
#include "engine/scene/registry.h"
#include "toolkit/records/override_envelope.h"

namespace Pelkor {

using Engine::Files;

void ScriptableObjectBase::SaveSO(const ScriptableObjectBase& asset) {
    Files::Write(asset.overridePath(), OverrideEnvelope::Wrap(Engine::WriteFields(asset).ToJson()));
}

std::filesystem::path ScriptableObjectBase::overridePath() const {
    // What follows a dot only tells apart the files of records that share a name.
    return Files::dataFolder() / fmt::format("{0}_{1}.pso", "Main", name().substr(0, name().find('.')));
}

bool ScriptableObjectBase::ApplyOverride() {
    const std::filesystem::path path = overridePath();
    if (!Files::Exists(path)) return false;

    try {
        const auto values = Engine::Data::Parse(OverrideEnvelope::Unwrap(Files::Read(path)));
        if (!values.isMap()) values.Fail("expected an object");

        // Tried on a blank first, so that a fault half way through does not leave this table half changed.
        const Engine::ReadContext stored{.origin = nullptr, .strict = false};
        const Asset<Record> blank = Engine::Registry::Get().FindRecord(Engine::TypeName(typeid(*this)))();
        Engine::ReadFields(*blank, values, stored);
        Engine::ReadFields(*this, values, stored);
    } catch (const std::exception& error) {
        Log::Error("{} is ignored: {}", path.string(), error.what());
    }
    return true;
}

}
