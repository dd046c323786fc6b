// The components that show the wallet's amounts.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "game/board/CurrencyTimeValue.h"
#include "game/board/wallet/CurrencyFormatEvent.h"
#include "game/board/wallet/CurrencyUpdateEvent.h"
#include "game/board/wallet/NumberStyle.h"
#include "support/game/board/SceneBoard.h"
#include "support/game/board/wallet/WalletSceneTest.h"

namespace {

using Game::Economy::CurrencyFormatEvent;
using Game::Economy::CurrencyTimeValue;
using Game::Economy::CurrencyUpdateEvent;
using testing_support::SceneBoard;

class CurrencyDisplayTest : public testing_support::WalletSceneTest {
protected:
    // The game is started before a test adds its component, so the wallet already holds its
    // opening balance.
    CurrencyDisplayTest() { StartGame(); }

    // Returns the component before a frame has run, which leaves the test time to set fields and
    // add listeners ahead of the first Step.
    template <class T>
    T* AddToScene(const std::string& name) {
        return engine::GameObject::Create(name)->AddComponent<T>();
    }
};

TEST_F(CurrencyDisplayTest, AnUpdateEventFollowsOnlyItsCurrency) {
    auto* gemsShown = AddToScene<CurrencyUpdateEvent>("GemsShown");
    // The currency and the listener are set before the first Step, because that frame already
    // reports the balance.
    gemsShown->targetCurrency = Currency::Gems;
    std::vector<double> values;
    gemsShown->onCurrencyUpdated.Add([&](double value) { values.push_back(value); });
    Step();
    EXPECT_EQ(values, std::vector<double>{10});  // the balance at start

    // The gold must leave no entry behind: after 100 gold and 5 gems the list grows by one value,
    // 10 + 5 = 15.
    wallet->AddCurrency(Currency::Gold, 100);
    wallet->AddCurrency(Currency::Gems, 5);
    EXPECT_EQ(values, (std::vector<double>{10, 15}));
    EXPECT_TRUE(gemsShown->initialised);

    // The Step gives the destruction a frame to take effect before the wallet changes again.
    engine::Destroy(gemsShown->GetGameObject());
    Step();
    wallet->AddCurrency(Currency::Gems, 5);  // no one left to tell
    EXPECT_EQ(values, (std::vector<double>{10, 15}));
}

// The same amount is set twice and must be reported twice, with the number style read anew on each
// call.
TEST_F(CurrencyDisplayTest, AFormatEventHandsOnTheWalletsText) {
    auto* format = AddToScene<CurrencyFormatEvent>("Price");
    std::vector<std::string> texts;
    format->onValueSet.Add([&](const std::string& text) { texts.push_back(text); });
    format->SetValue(1234567);
    NumberStyle::Scientific() = true;
    format->SetValue(1234567);
    EXPECT_EQ(texts, (std::vector<std::string>{"1.23m", "1.23e6"}));
}

class CurrencyTimeValueTest : public CurrencyDisplayTest {
protected:
    CurrencyTimeValueTest() {
        board = &SceneBoard::AddBare("Board");
        // Income of 10 gold a second over the 2 minutes set below gives 10 * 120 = 1200, shown as
        // "1.2k".
        SceneBoard::SetGoldFromOtherShops(*board, 10);
        engine::GameObject* label = engine::GameObject::Create("Reward");
        text = label->AddComponent<engine::Text>();
        timeValue = label->AddComponent<CurrencyTimeValue>();
        timeValue->minutesValue = 2;
    }

    MergeManager* board = nullptr;
    engine::Text* text = nullptr;
    CurrencyTimeValue* timeValue = nullptr;
};

TEST_F(CurrencyTimeValueTest, ShowsMinutesOfIncomeRefreshedOnEachWholeSecond) {
    Step();
    EXPECT_EQ(text->text, "+1.2k");
    SceneBoard::SetGoldFromOtherShops(*board, 20);
    // Half a second is too short for a refresh, so the old text stays although the income has
    // doubled. The next 0.6 seconds carry the time past a whole second, and 20 * 120 = 2400
    // appears.
    AdvanceSeconds(0.5);
    EXPECT_EQ(text->text, "+1.2k");
    AdvanceSeconds(0.6);
    EXPECT_EQ(text->text, "+2.4k");
}

TEST_F(CurrencyTimeValueTest, AFormatThatCannotBeFilledShowsTheAmountAlone) {
    // The placeholder asks for an argument that the component does not supply. The fallback drops
    // the whole format, its plus sign included, and logs the problem.
    timeValue->format = "+{1} gold";
    Step();
    EXPECT_EQ(text->text, "1.2k");
    EXPECT_TRUE(LogContains("[CurrencyTimeValue] Format \"+{1} gold\" cannot be filled"));
}

}  // namespace
