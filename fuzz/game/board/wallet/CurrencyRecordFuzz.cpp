// The wallet's stored record ("50;10;50;50;0;0") as the save hands it back, read by the wallet
// and number by number, with every amount it holds shown in both number forms. A record that
// the wallet writes must read back to the same record; an amount or count that reads must
// write and read back to the same number.

#include <bit>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/ui/Text.h"
#include "game/board/wallet/CurrencyController.h"
#include "game/board/wallet/RecordAmount.h"
#include "support/FuzzWorld.h"

namespace {

using fuzzing::Fail;

void CheckAmount(std::string_view text) {
    const std::optional<double> amount = RecordAmount::Read(text);
    if (!amount) return;
    const std::string written = RecordAmount::Write(*amount);
    const std::optional<double> again = RecordAmount::Read(written);
    // The very same bits, -0 included; any not-a-number stands for every other.
    const bool same = again && (std::bit_cast<std::uint64_t>(*again) == std::bit_cast<std::uint64_t>(*amount) ||
                                (std::isnan(*again) && std::isnan(*amount)));
    if (!same) Fail("An amount does not read back:", written);
}

void CheckCount(std::string_view text) {
    const std::optional<int> count = RecordAmount::ReadCount(text);
    if (count && RecordAmount::ReadCount(std::to_string(*count)) != count)
        Fail("A count does not read back:", std::to_string(*count));
}

CurrencyController& Wallet() {
    static CurrencyController* wallet = [] {  // kept for the run, as the world
        auto* made = new CurrencyController();
        made->goldText = new engine::Text();
        made->gemsText = new engine::Text();
        return made;
    }();
    return *wallet;
}

void ShowAmounts(const CurrencyController& wallet) {
    for (double amount : {wallet.currentGold, wallet.currentGems, wallet.totalGold, wallet.totalGoldEver,
                          wallet.soulGems, wallet.soulMultiplier}) {
        (void)CurrencyController::CurrencyToString(amount);
        (void)CurrencyController::GetScientificFormat(amount);
        (void)CurrencyController::GetScientificFormatAlt(amount);
    }
}

void CheckWallet(std::string_view record) {
    CurrencyController& wallet = Wallet();
    wallet.LoadFromData(record);
    ShowAmounts(wallet);
    const std::string written = wallet.GetSaveData();
    wallet.LoadFromData(written);
    if (wallet.GetSaveData() != written) Fail("The wallet's record does not read back:", written);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::FuzzWorld::Get().BeginInput();
    const std::string_view text = fuzzing::AsText(data, size);
    CheckAmount(text);
    CheckCount(text);
    CheckWallet(text);
    return 0;
}
