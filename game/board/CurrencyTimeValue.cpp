/*
 * Shows what the board would earn in a set number of minutes, as a formatted amount in a text
 * component. Start checks the format once and draws the first value; Update then redraws when the
 * whole second of game time changes.
 */
#include "game/board/CurrencyTimeValue.h"

#include <array>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/loop/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/board/BoardEarnings.h"
#include "game/board/wallet/CurrencyController.h"
#include "game/localisation/PlaceholderFormat.h"

namespace Game::Economy {

namespace {

std::array<std::string, 1> OneArgument(std::string text) { return {std::move(text)}; }

// Rounded down, so 12.98 gives 12 and 13.01 gives 13, and two readings can be compared exactly.
float WholeSecond() { return static_cast<float>(std::floor(engine::Time::GameTime())); }

}  // namespace

void CurrencyTimeValue::Start() {
    textComponent = GetComponent<engine::Text>();
    if (!textComponent) engine::Log::Warning("[CurrencyTimeValue] No text on " + GetGameObject()->Name());
    // A trial fill at start: a format that fails is replaced here, which is why Refresh can use
    // the resulting text without checking for errors.
    if (PlaceholderFormat::Formatted trial = PlaceholderFormat::Format(format, OneArgument("")); !trial.Ok()) {
        engine::Log::Warning("[CurrencyTimeValue] Format \"" + format + "\" cannot be filled (" + trial.error +
                             "): the amount is shown alone");
        format = "{0}";
    }
    lastSecond = WholeSecond();
    Refresh();
}

void CurrencyTimeValue::Update() {
    if (WholeSecond() == lastSecond) return;
    lastSecond = WholeSecond();
    Refresh();
}

void CurrencyTimeValue::Refresh() {
    const BoardEarnings* board = BoardEarnings::Find();
    if (!textComponent || !board) return;
    // The board is asked in seconds: 5 minutes become 300.
    const double earnings = board->GetTotalEarnings(minutesValue * 60.0);
    textComponent->text =
        PlaceholderFormat::Format(format, OneArgument(CurrencyController::FormatToString(earnings))).text;
}

}  // namespace Game::Economy
