/*
 * Passes button calls on to the wallet database and writes a currency's count into a text. A label
 * looks its currency up once at start and afterwards follows the change event it has listened to
 * since it was enabled. Both ways end in `ChangeText`, so the text is put together in one place.
 */
#include "toolkit/records/wallet_panels.h"

namespace CurrencySystem {

namespace {

constexpr int coinsAdded = 10;
constexpr int coinsSpent = 5;

}

void Test::Describe(Engine::Fields& field) {
    field("currency", currency);
    field("value", value);
    field.Method("AddСurrency", this, &Test::AddСurrency);
    field.Method("SpendСurrency", this, &Test::SpendСurrency);
}

void CurrencyLabel::OnStart() {
    if (const auto* shortInfo = CurrencySystemDatabase::GetDatabase()->currencySystem.GetCurrencyShortInfo(currency))
        ChangeText(*shortInfo);
    else
        Log::Info("Не знайдено валюти");
}

void CurrencyLabel::ChangeText(const CurrencyShortInfo& info) {
    // Reports about other currencies arrive here too and are dropped by name. With the caption
    // "gold" and a count of 12 the text reads "gold: 12".
    if (info.name == currency) txtCurrency->text = fmt::format("{}: {}", caption(), info.count);
}

void CurrencyLabel::Describe(Engine::Fields& field) {
    field("currency", currency);
    field("txtCurrency", txtCurrency);
}

void TestCurrency::AddСurrency(const std::string& name) {
    CurrencySystemDatabase::GetDatabase()->AddCurrency(name.empty() ? "Сurrency_1" : name, coinsAdded);
}

void TestCurrency::SpendСurrency(const std::string& name) {
    if (name.empty())
        CurrencySystemDatabase::GetDatabase()->SpendCurrency(1, coinsSpent);
    else
        CurrencySystemDatabase::GetDatabase()->SpendCurrency(name, coinsSpent);
}

void TestCurrency::Describe(Engine::Fields& field) {
    CurrencyLabel::Describe(field);
    field.Method("AddСurrency", this, &TestCurrency::AddСurrency);
    field.Method("SpendСurrency", this, &TestCurrency::SpendСurrency);
}

}
