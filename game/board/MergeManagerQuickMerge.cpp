// The quick merge: one button, a confirming second tap, then waves of animated merges paid with
// five gems, and a cooldown of fifteen seconds.
#include <algorithm>
#include <array>
#include <memory>

#include "engine/loop/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/board/wallet/GemManager.h"
#include "game/board/MergeManager.h"
#include "game/haptic/HapticController.h"
#include "game/localisation/Localised.h"
#include "game/screens/AudioManager.h"

namespace {

constexpr double QuickMergeCost = 5;
constexpr float PromptSeconds = 3;
constexpr float CooldownSeconds = 15;

// By wave number - 1, the last one for every later wave.
constexpr std::array<VibrationIntensity, 6> WaveHaptics{VibrationIntensity::Highlight, VibrationIntensity::Low,
                                                         VibrationIntensity::Low,       VibrationIntensity::Medium,
                                                         VibrationIntensity::Medium,    VibrationIntensity::High};

}  // namespace

void MergeManager::QuickMergeItems() {
    if (!canQuickMerge) {
        ShowQuickMergeMessage(Localised::Text("qm_cooling"));
    } else if (GemManager::CurrentGems() < QuickMergeCost) {
        ShowQuickMergeMessage(Localised::Text("qm_gems"));
    } else if (quickMergeWaiting) {
        AudioManager::Play("Click", 0.75f);
        quickMergeWaiting = false;
    } else {
        StopCoroutine(currentQuickMergeRoutine);
        currentQuickMergeRoutine = StartCoroutine(TriggerQuickMerge());
        AudioManager::Play("Click", 0.5f);
    }
}

void MergeManager::ShowQuickMergeMessage(std::string text) {
    StopCoroutine(currentQuickMergeRoutine);
    currentQuickMergeRoutine = StartCoroutine(DisplayQuickMergeText(std::move(text), 2));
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
    quickMergeWaiting = true;
    for (float t = 0; quickMergeWaiting && t < PromptSeconds; t += engine::Time::DeltaTime()) {
        if (quickMergeText) {
            quickMergeText->text = Localised::Text("qm_tapAgain");
            quickMergeText->CrossFadeAlpha(1, 0.125f, true);
        }
        co_await engine::NextFrame{};
    }
    if (!quickMergeWaiting) {
        canQuickMerge = false;
        if (quickMergeCooldown) quickMergeCooldown->SetFillAmount(1);
        if (quickMergeText) quickMergeText->CrossFadeAlpha(0, 0.125f, true);
        StartCoroutine(QuickMerge());
        co_await engine::WaitForSeconds{0.125f};
    } else {
        quickMergeWaiting = false;
        if (quickMergeText) quickMergeText->CrossFadeAlpha(0, 0.25f, true);
        co_await engine::WaitForSeconds{0.25f};
    }
    if (quickMergeText) quickMergeText->text.clear();
}

// Waves until a wave finds nothing to merge. A shop switch cancels the merges in flight: the
// waves stop there, as the next ones would act on the new shop's board.
engine::Routine MergeManager::QuickMerge() {
    GemManager::SpendGems(static_cast<float>(QuickMergeCost), "quickMerge", "Bonus");
    const bool useHaptics = !Flags().powerSaver;
    const int round = mergeRound;
    auto pending = std::make_shared<int>(0);
    if (quickMergeText) quickMergeText->CrossFadeAlpha(0, 0.125f, true);
    for (int wave = 1; round == mergeRound; ++wave) {
        CenterToObject *from = nullptr, *to = nullptr;
        int started = 0;
        while (GetMergeable(from, to)) {
            ++*pending;
            ++started;
            StartCoroutine(MergeItems(from, to, static_cast<float>(wave) * 1.5f + 3, [pending] { --*pending; }));
        }
        if (started > 0 && useHaptics)
            HapticController::Vibrate(WaveHaptics[static_cast<std::size_t>(std::clamp(wave - 1, 0, 5))]);
        co_await engine::NextFrame{};
        if (*pending == 0) break;
        while (*pending > 0 && round == mergeRound) co_await engine::NextFrame{};
    }
    for (float f = 0; f < 1; f += engine::Time::DeltaTime() / CooldownSeconds) {
        if (quickMergeCooldown) quickMergeCooldown->SetFillAmount(1 - f);
        co_await engine::NextFrame{};
    }
    if (quickMergeCooldown) quickMergeCooldown->SetFillAmount(0);
    canQuickMerge = true;
}
