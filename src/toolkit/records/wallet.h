#pragma once

// The first letter of `Сurrency`, `сurrency` and the names made from them is Cyrillic; stored files have it so.

#include "engine/graphics/sprite.h"
#include "toolkit/records/override_list.h"
#include "toolkit/records/utils.h"

namespace CurrencySystem {

// Reserved for what coins will buy.
enum class mySwitch { On, Off };
enum class NLocations {};
enum class TItems {};
enum class FinishGameStatus {};
enum class NLevels {};

/// A kind of coin.
struct Сurrency {
    explicit Сurrency(int id = 0) : id(id), name(fmt::format("Сurrency_{}", id + 1)) {}

    int id;
    std::string name;
    Asset<Engine::Sprite> ico;

    void Describe(Engine::Fields& field);
};

struct CurrencyDatabase final : Pelkor::ScriptableObjectBase {
    std::vector<Сurrency> сurrency;

    static Asset<CurrencyDatabase> GetDatabase() { return Pelkor::Utils::GetAsset2<CurrencyDatabase>(); }
    Сurrency* GetСurrency(int id) { return Pelkor::FindById(сurrency, id); }
    void Describe(Engine::Fields& field) override { field("сurrency", сurrency); }
};

/// How many coins of one kind there are.
struct CurrencyShortInfo {
    CurrencyShortInfo() = default;
    explicit CurrencyShortInfo(const Сurrency& kind) : id(kind.id), name(kind.name) {}

    int id = 0;
    std::string name;
    int count = 0;

    /// Adds to the count.
    void SetCount(int value) { count += value; }
    /// Whether adding this much leaves no debt.
    bool CheckCount(std::int64_t value) const { return count + value >= 0; }
    void Describe(Engine::Fields& field);
};

/// The counts of all kinds.
struct CurrencySystem {
    std::vector<CurrencyShortInfo> currency;

    // These answer the first that fits, or null.
    CurrencyShortInfo* GetCurrencyShortInfo(int id) { return Pelkor::FindById(currency, id); }
    CurrencyShortInfo* GetCurrencyShortInfo(const std::string& name);
    /// None of each kind that there is.
    void Clear();
    void Describe(Engine::Fields& field) { field("currency", currency); }
};

/// The wallet. A change is on disk before anyone hears of it; one that cannot be made is logged and changes nothing.
struct CurrencySystemDatabase final : Pelkor::ScriptableObjectBase {
    static inline Engine::Event<const CurrencyShortInfo&> OnChangeCurrency;

    CurrencySystem currencySystem;

    static Asset<CurrencySystemDatabase> GetDatabase() { return Pelkor::Utils::GetAsset2<CurrencySystemDatabase>(); }

    void AddCurrency(const auto& idOrName, int value) {
        ChangeCurrency(currencySystem.GetCurrencyShortInfo(idOrName), value);
    }
    void SpendCurrency(const auto& idOrName, int value) {
        ChangeCurrency(currencySystem.GetCurrencyShortInfo(idOrName), -std::int64_t{value});
    }
    /// Throws a `FileError`, with the count as it was, when the wallet cannot be saved.
    void ChangeCurrency(CurrencyShortInfo* shortInfo, std::int64_t value);

    void Describe(Engine::Fields& field) override { field("currencySystem", currencySystem); }
};

/// Reads the wallet's files. The first one stays for the rest of the run, and later ones remove themselves.
class PersistableSO final : public Pelkor::OverrideList {
public:
    static inline Ref<PersistableSO> Instance;

    Asset<::CurrencySystem::CurrencyDatabase> CurrencyDatabase;
    Asset<::CurrencySystem::CurrencySystemDatabase> CurrencySystemDatabase;

    void LoadSO(Pelkor::ScriptableObjectBase& asset) override;

    void Describe(Engine::Fields& field) override;

private:
    void OnCreate() override;
};

}
