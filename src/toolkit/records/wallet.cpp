/*
 * Carries out changes to the wallet and loads its tables at the start. A change starts from an
 * entry found by id or name, passes three checks, is saved and is then announced to listeners.
 * PersistableSO loads the listed tables through its own LoadSO.
 */
#include "toolkit/records/wallet.h"

namespace CurrencySystem {

void Сurrency::Describe(Engine::Fields& field) {
    field("id", id);
    field("name", name);
    field("ico", ico);
}

void CurrencyShortInfo::Describe(Engine::Fields& field) {
    field("id", id);
    field("name", name);
    field("count", count);
}

CurrencyShortInfo* CurrencySystem::GetCurrencyShortInfo(const std::string& name) {
    const auto found = std::ranges::find(currency, name, &CurrencyShortInfo::name);
    return found == currency.end() ? nullptr : &*found;
}

// Counts start at 0, one entry for each kind in the CurrencyDatabase and in its order; the earlier
// counts are lost.
void CurrencySystem::Clear() {
    currency.clear();
    for (const Сurrency& kind : CurrencyDatabase::GetDatabase()->сurrency) currency.emplace_back(kind);
}

void CurrencySystemDatabase::ChangeCurrency(CurrencyShortInfo* shortInfo, std::int64_t value) {
    if (!shortInfo) return Log::Info("Валюти не знайдено");
    // With 5 coins, a value of -5 passes and leaves 0, while -7 would leave -2 and is refused.
    if (!shortInfo->CheckCount(value)) return Log::Info("Недостатньо коштів");
    const std::int64_t count = shortInfo->count + value;
    // The sum is made in 64 bits, so 2147483647 + 1 is caught here and does not overflow the int.
    if (!std::in_range<int>(count)) return Log::Error("The wallet cannot hold {} of {}", count, shortInfo->name);

    const int before = std::exchange(shortInfo->count, static_cast<int>(count));
    try {
        Save();
    } catch (...) {
        // The file still has the old count, so memory goes back to it before the error goes on to
        // the caller.
        shortInfo->count = before;
        throw;
    }
    OnChangeCurrency(CurrencyShortInfo(*shortInfo)); // A copy, since a listener may load the wallet anew.
}

void PersistableSO::OnCreate() {
    if (Instance) {
        node().Destroy();
    } else {
        Instance = this;
        node().KeepAcrossScenes();
    }
    // Stands after both branches, so a later instance loads its tables too.
    Load();
}

void PersistableSO::LoadSO(Pelkor::ScriptableObjectBase& asset) {
    // A faulty file also counts as present, so Generate runs only when there is no file.
    if (!asset.ApplyOverride()) asset.Generate();
}

void PersistableSO::Describe(Engine::Fields& field) {
    OverrideList::Describe(field);
    field("CurrencyDatabase", CurrencyDatabase);
    field("CurrencySystemDatabase", CurrencySystemDatabase);
}

}
