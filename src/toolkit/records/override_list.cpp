/*
 * Goes through the listed tables in order and hands those that are set to LoadSO, which a subclass
 * may replace, or to SaveSO.
 */
#include "toolkit/records/override_list.h"

namespace Pelkor {

void OverrideList::Load() {
    for (const Asset<ScriptableObjectBase>& asset : objectsToPersist) {
        if (asset)
            LoadSO(*asset);
        else
            Log::Error("{}: objectsToPersist has an empty entry", node().path());
    }
}

// A write that fails throws, and the tables after it are then not saved.
void OverrideList::Save() const {
    for (const Asset<ScriptableObjectBase>& asset : objectsToPersist)
        if (asset) SaveSO(*asset);
}

}
