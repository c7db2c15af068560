/*
 * Adds and spends coins and checks that a change is saved first and announced afterwards, and that
 * a refused change does neither. A listener set up by the fixture records the announced counts and
 * reads the file at that moment. The last test clears the counts in memory and lets a scene
 * restore them from the file and show them in its panels.
 */
#include "engine/platform/files.h"
#include "engine/ui/button.h"
#include "support/toolkit_test.h"
#include "toolkit/records/wallet_panels.h"

namespace {

using CurrencySystem::CurrencyShortInfo, CurrencySystem::CurrencySystemDatabase, Engine::Files;
using testing::ElementsAre, testing::HasSubstr, testing::SizeIs;

class Wallet : public Testing::ToolkitTest {
protected:
    Wallet() {
        CurrencySystemDatabase::OnChangeCurrency.Add(this, [this](const CurrencyShortInfo& info) {
            // Runs inside the announcement, so it fails if listeners are told before the file
            // holds the new count.
            EXPECT_THAT(Files::Read(wallet->overridePath()), HasSubstr(fmt::format("\"count\":{}", info.count)));
            heard.push_back(info.count);
        });
    }

    int count() const { return wallet->currencySystem.GetCurrencyShortInfo(0)->count; }

    const Asset<CurrencySystemDatabase> wallet = CurrencySystemDatabase::GetDatabase();
    std::vector<int> heard;
};

TEST_F(Wallet, RefusesDebtsUnknownCoinsAndOverflow) {
    // The first letter of this currency's name is the Cyrillic one; typed in Latin it would be an
    // unknown coin.
    wallet->AddCurrency("Сurrency_1", 20);
    // With 20 in the wallet, adding the largest int would overflow. Below, the smallest int has no
    // positive counterpart, so it cannot be turned into an addition. Both are errors.
    wallet->AddCurrency(0, std::numeric_limits<int>::max());
    wallet->SpendCurrency(0, std::numeric_limits<int>::min());
    EXPECT_THAT(log.TakeErrors(), SizeIs(2));

    wallet->SpendCurrency(0, 20);
    // The count is 0 by now, so this is refused with a message, not an error, and is not
    // announced.
    wallet->SpendCurrency(0, 1);
    wallet->AddCurrency("Gold", 1);
    EXPECT_THAT(heard, ElementsAre(20, 0));
    EXPECT_THAT(log.infos, ElementsAre("Недостатньо коштів", "Валюти не знайдено"));
}

TEST_F(Wallet, AChangeThatCannotBeSavedIsNotMade) {
    // A folder with something in it now stands where the file belongs, so the write has to fail.
    Files::CreateFolder(wallet->overridePath() / "in the way");
    EXPECT_THROW(wallet->AddCurrency(0, 5), Engine::FileError);
    // A failed save leaves the old count, so memory never runs ahead of the file.
    EXPECT_EQ(count(), 0);
    EXPECT_THAT(heard, SizeIs(0));
}

TEST_F(Wallet, SavedCountsComeBackAndShowInThePanels) {
    wallet->AddCurrency(0, 20);
    // Clears the counts in memory and leaves the file at 20, which the scene below has to bring
    // back.
    wallet->currencySystem.Clear();
    ASSERT_EQ(count(), 0);

    const std::string scene = R"(
      using: [CurrencySystem]
      nodes:
        - {name: Registry, PersistableSO: {objectsToPersist: [Databases/CurrencySystemDatabase]}}
        - {name: Field, Text: {}, TestField: {currency: Сurrency_1}}
        - {name: Panel, Text: {}, TestCurrency: {currency: Сurrency_1, txtCurrency: .}, Button: {onClick: {call: AddСurrency}}})";
    LoadScene(scene);
    RunFrames();
    EXPECT_EQ(Get<Engine::Text>("Field")->text, "Валюта(Сurrency_1): 20");
    Get<Engine::Button>("Panel")->Click();
    // The click adds 10 to the restored 20.
    EXPECT_EQ(Get<Engine::Text>("Panel")->text, "Сurrency_1: 30");

    const auto first = CurrencySystem::PersistableSO::Instance;
    LoadScene(scene);
    RunFrames();
    // The second load brings another registry. The first one outlives its scene and the newcomer
    // gives way, leaving one.
    EXPECT_THAT(Engine::World::FindAll<CurrencySystem::PersistableSO>(), ElementsAre(first));
}

}
