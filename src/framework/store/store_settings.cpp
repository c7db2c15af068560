/*
 * Loads the shared settings record on first use and gives the engine the name of each field.
 */
#include "framework/store/store_settings.h"

#include "engine/scene/fields.h"

namespace Zelk {

const StoreSettings& StoreSettings::Get() {
    static const Engine::Asset<StoreSettings> settings = [] {
        // The static is filled once, so a record that fails to load is replaced by a default one
        // until the program ends, and the dereference below has an object.
        auto loaded = Engine::Resources::Load<StoreSettings>("StoreSettings");
        return loaded ? loaded : std::make_shared<StoreSettings>();
    }();
    return *settings;
}

void StoreSettings::Describe(Engine::Fields& field) {
    field("android_store_root", android_store_root);
    field("ios_store_root", ios_store_root);
    field("ios_lookup_root", ios_lookup_root);
    field("dynamic_link_word", dynamic_link_word);
    field("dynamic_link_domain", dynamic_link_domain);
    field("data_server_main", data_server_main);
    field("data_server_mirror", data_server_mirror);
    field("data_server_folder", data_server_folder);
}

}
