#pragma once

#include "engine/scene/record.h"

namespace Zelk {

/// Where the stores and the maker's services are: the record "StoreSettings". As shipped every address is empty, and
/// nothing is asked of any store.
class StoreSettings final : public Engine::Record {
public:
    /// Such as "https://store.example", without a final "/".
    std::string android_store_root;
    std::string ios_store_root;
    /// The iOS store's lookup service.
    std::string ios_lookup_root;
    /// The maker's link service for iOS: the host is the word followed by the alias, under the domain.
    std::string dynamic_link_word;
    std::string dynamic_link_domain;
    /// The maker's data server, its mirror, and its data folder below the main address.
    std::string data_server_main;
    std::string data_server_mirror;
    std::string data_server_folder = "ZelkData/";

    static const StoreSettings& Get();
    /// For tests: the settings in force.
    static StoreSettings& Edit() { return const_cast<StoreSettings&>(Get()); }

    void Describe(Engine::Fields& field) override;
};

}
