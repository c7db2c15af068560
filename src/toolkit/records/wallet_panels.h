#pragma once

// Panels for trying the wallet out by hand. The С of `AddСurrency` and `SpendСurrency` is Cyrillic.

#include "engine/ui/text.h"
#include "toolkit/records/wallet.h"

namespace CurrencySystem {

/// Adds or spends a set amount when a button calls it.
class Test final : public Engine::Component {
public:
    std::string currency;
    int value = 0;

    void AddСurrency() { CurrencySystemDatabase::GetDatabase()->AddCurrency(currency, value); }
    void SpendСurrency() { CurrencySystemDatabase::GetDatabase()->SpendCurrency(currency, value); }

    void Describe(Engine::Fields& field) override;
};

/// Keeps a text up to date with the count of one currency.
class CurrencyLabel : public Engine::Component {
public:
    std::string currency;
    Ref<Engine::Text> txtCurrency;

    void ChangeText(const CurrencyShortInfo& info);

    void Describe(Engine::Fields& field) override;

private:
    void OnEnable() override { Listen(CurrencySystemDatabase::OnChangeCurrency, &CurrencyLabel::ChangeText); }
    void OnStart() override;

    /// What stands before the count.
    virtual std::string caption() const = 0;
};

/// A label that also adds ten coins or spends five.
class TestCurrency final : public CurrencyLabel {
public:
    /// Without a name, these add to "Сurrency_1" and spend of the currency with the id 1.
    void AddСurrency(const std::string& name = {});
    void SpendСurrency(const std::string& name = {});

    void Describe(Engine::Fields& field) override;

private:
    std::string caption() const override { return currency; }
};

/// A label in its own node's text.
class TestField final : public CurrencyLabel {
private:
    void OnCreate() override { txtCurrency = node().Get<Engine::Text>(); }

    std::string caption() const override { return "Валюта(" + currency + ")"; }
};

}
