// The quick merge: one button, a confirming second tap, then waves of animated merges paid with
// five gems, and a cooldown of fifteen seconds.
#include <memory>

#include "engine/loop/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/board/MergeManager.h"
#include "game/board/wallet/GemManager.h"
#include "game/haptic/HapticController.h"
#include "game/localisation/Localised.h"
#include "game/screens/AudioManager.h"

namespace {

// Runs the quick merge from the tap to the end of its cooldown. QuickMergeItems asks the
// quickMerge state what a tap means, and TriggerQuickMerge waits these seconds for the confirming
// tap. Once confirmed, it starts QuickMerge, which spends the gems, sends out waves of MergeItems
// and then empties the cooldown image. Prompts and messages share one text and one routine handle,
// so a new one first stops the old.
constexpr float PromptSeconds = 3;
constexpr float CooldownSeconds = 15;

}  // namespace

void MergeManager::QuickMergeItems() {
    switch (quickMerge.OnTap(GemManager::CurrentGems())) {
        case QuickMergeState::Tap::Cooling:
            ShowQuickMergeMessage(Localised::Text("qm_cooling"));
            break;
        case QuickMergeState::Tap::TooFewGems:
            ShowQuickMergeMessage(Localised::Text("qm_gems"));
            break;
        // The confirming tap starts nothing itself. TriggerQuickMerge is still running, sees on
        // its next frame that the state no longer waits, and goes on from there.
        case QuickMergeState::Tap::Confirmed:
            AudioManager::Play("Click", 0.75f);
            break;
        case QuickMergeState::Tap::Prompt:
            // Ends a message that may still be showing; otherwise its last step would clear the
            // prompt's text.
            StopCoroutine(quickMerge.routine);
            quickMerge.routine = StartCoroutine(TriggerQuickMerge());
            AudioManager::Play("Click", 0.5f);
            break;
    }
}

void MergeManager::ShowQuickMergeMessage(std::string text) {
    // Replaces whatever holds the text at the moment, so two routines never write to it at once.
    StopCoroutine(quickMerge.routine);
    quickMerge.routine = StartCoroutine(DisplayQuickMergeText(std::move(text), 2));
}

engine::Routine MergeManager::DisplayQuickMergeText(std::string text, float time) {
    if (!quickMergeText) co_return;
    quickMergeText->text = std::move(text);
    quickMergeText->CrossFadeAlpha(1, 0.125f, true);
    co_await engine::WaitForSeconds{time};
    quickMergeText->CrossFadeAlpha(0, 0.5f, true);
    co_await engine::WaitForSeconds{0.25f};
    quickMergeText->text.clear();
}

engine::Routine MergeManager::TriggerQuickMerge() {
    quickMerge.StartPrompt();
    for (float t = 0; quickMerge.Waiting() && t < PromptSeconds; t += engine::Time::DeltaTime()) {
        if (quickMergeText) {
            quickMergeText->text = Localised::Text("qm_tapAgain");
            quickMergeText->CrossFadeAlpha(1, 0.125f, true);
        }
        co_await engine::NextFrame{};
    }
    // The loop ends for two reasons, and only this test tells them apart: no longer waiting means
    // confirmed, still waiting means that the three seconds ran out.
    if (!quickMerge.Waiting()) {
        quickMerge.StartCooling();
        if (quickMergeCooldown) quickMergeCooldown->SetFillAmount(1);
        if (quickMergeText) quickMergeText->CrossFadeAlpha(0, 0.125f, true);
        // Started as a routine of its own and not kept in quickMerge.routine, so a later message
        // that stops that handle does not cut off the waves or the cooldown.
        StartCoroutine(QuickMerge());
        co_await engine::WaitForSeconds{0.125f};
    } else {
        quickMerge.EndPrompt();
        if (quickMergeText) quickMergeText->CrossFadeAlpha(0, 0.25f, true);
        co_await engine::WaitForSeconds{0.25f};
    }
    if (quickMergeText) quickMergeText->text.clear();
}

// Waves until a wave finds nothing to merge. A shop switch cancels the merges in flight: the
// waves stop there, as the next ones would act on the new shop's board.
engine::Routine MergeManager::QuickMerge() {
    GemManager::SpendGems(static_cast<float>(QuickMergeState::Cost), "quickMerge", "Bonus");
    const bool useHaptics = !Flags().powerSaver;
    const int round = merging.Round();
    // Shared with the completion callbacks, which can outlive a single pass of the loop; the
    // counter lives as long as its last holder.
    auto pending = std::make_shared<int>(0);
    if (quickMergeText) quickMergeText->CrossFadeAlpha(0, 0.125f, true);
    for (int wave = 1; round == merging.Round(); ++wave) {
        CenterToObject *from = nullptr, *to = nullptr;
        int started = 0;
        // Relies on MergeItems marking its two tiles as merging when it starts. Were they still
        // candidates, the search would return the same pair again without end.
        while (GetMergeable(from, to)) {
            ++*pending;
            ++started;
            StartCoroutine(MergeItems(from, to, QuickMergeState::WaveSpeed(wave), [pending] { --*pending; }));
        }
        if (started > 0 && useHaptics) HapticController::Vibrate(QuickMergeState::WaveHaptic(wave));
        co_await engine::NextFrame{};
        // A wave that started no merge leaves the count at zero, and this ends the waves. The
        // round is tested in the wait below as well, because cancelled merges never lower the
        // count.
        if (*pending == 0) break;
        while (*pending > 0 && round == merging.Round()) co_await engine::NextFrame{};
    }
    // The cooldown image starts to empty only after the last wave: after 7.5 s f is 0.5 and the
    // image half full. The state has been cooling since the confirmation, so the button is held
    // for the waves and these fifteen seconds together.
    for (float f = 0; f < 1; f += engine::Time::DeltaTime() / CooldownSeconds) {
        if (quickMergeCooldown) quickMergeCooldown->SetFillAmount(1 - f);
        co_await engine::NextFrame{};
    }
    if (quickMergeCooldown) quickMergeCooldown->SetFillAmount(0);
    quickMerge.EndCooling();
}
