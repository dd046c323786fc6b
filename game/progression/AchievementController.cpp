/*
 * Builds an id-to-achievement map over the scene's list, gives each entry its stored tier and a
 * row, and pushes current figures into the rows. Setup is the one path to the rows: it runs at
 * start, on opening, once a second while the screen is open and after a claim. A press comes back
 * through Claim, which checks the statistic again, pays, raises the tier, stores it and redraws.
 * The map holds raw pointers into the list, so the list must not grow or be reordered after Init.
 */
#include "game/progression/AchievementController.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/reflection/TypeRegistry.h"
#include "framework/analytics/AnalyticsHelper.h"
#include "game/board/wallet/CurrencyController.h"
#include "game/board/wallet/GemManager.h"
#include "game/core/SceneInstance.h"
#include "game/progression/AchievementSlot.h"
#include "game/progression/StatTracker.h"
#include "game/save/SaveManager.h"
#include "game/save/SaveValueIntDictionary.h"
#include "game/save/StoredKeys.h"
#include "game/screens/AudioManager.h"
#include "game/screens/UIScreen.h"

namespace {

std::string LegacyKey(std::string_view id) { return "ach" + std::string(id); }

// The entries are the claimed tiers under their legacy keys.
constexpr StoredKey<AchievementController> AchievementControllerKeys[] = {
    {"saveAchievements", &AchievementController::saveAchievements, "AchievementControllerTiers"},
};

void Warn(const std::string& message) { engine::Log::Warning("[AchievementController] " + message); }

}  // namespace

void AchievementController::RegisterType(engine::TypeRegistry& registry) {
    RegisterStoredKeys(registry.Class<AchievementController>("AchievementController"), AchievementControllerKeys);
}

AchievementController* AchievementController::Instance() { return SceneInstance<AchievementController>::Get(); }

void AchievementController::Start() {
    // Init comes first because Setup walks the maps that Init fills.
    Init();
    Setup();
    StartCoroutine(RefreshWhileOpen());
}

engine::Routine AchievementController::RefreshWhileOpen() {
    for (;;) {
        if (achievementScreen && achievementScreen->IsOpen()) Setup();
        co_await engine::WaitForSeconds{1};
    }
}

void AchievementController::Init() {
    SceneInstance<AchievementController>::Store(this);
    for (Achievement& achievement : achievements) {
        // With two entries of one id, try_emplace keeps the first and reports false. The second
        // gets neither a stored tier nor a row, so the two cannot share one save key.
        if (!achievementDictionary.try_emplace(achievement.id, &achievement).second) {
            Warn("A second achievement \"" + achievement.id + "\" is ignored: the first of an id counts");
            continue;
        }
        achievement.currentTier = LoadTier(achievement);
        AddRow(achievement);
    }
}

int AchievementController::LoadTier(const Achievement& achievement) const {
    const int tier = SaveManager::GetInt(LegacyKey(achievement.id), 0, saveAchievements);
    // A negative count is replaced by 0 in memory only; the stored value changes with the next
    // claim.
    if (tier >= 0) return tier;
    Warn("Stored tier " + std::to_string(tier) + " of " + achievement.id + " is not a tier; it starts at 0");
    return 0;
}

void AchievementController::AddRow(const Achievement& achievement) {
    engine::GameObject* made = engine::Instantiate(achievementSlotTemplate, parent);
    auto* row = made->GetComponent<AchievementSlot>();
    // AchievementSlot::Setup writes to its texts and button without null checks, so a row that is
    // not complete must not enter the map.
    if (!row || !row->IsComplete()) {
        engine::Log::Error("[AchievementController] The row template makes no complete AchievementSlot; " +
                           achievement.id + " has no row");
        engine::Destroy(made);
        return;
    }
    achievementSlots.push_back(row);
    achievementSlotDictionary[achievement.id] = row;
}

void AchievementController::Setup() {
    for (const auto& [id, achievement] : achievementDictionary) {
        auto row = achievementSlotDictionary.find(id);
        if (row == achievementSlotDictionary.end()) continue;
        const int tier = achievement->currentTier;
        row->second->Setup(achievement->GetFormatedTextAtTier(tier), tier, StatOf(*achievement),
                           achievement->GetReqAtTier(tier), achievement->GetRewardAtTier(tier), id, this,
                           achievement->IsMax());
    }
}

void AchievementController::OpenScreen() {
    if (achievementScreen) achievementScreen->Open();
    Setup();
}

void AchievementController::Claim(std::string_view id) {
    auto found = achievementDictionary.find(id);
    if (found == achievementDictionary.end()) {
        Warn("No achievement \"" + std::string(id) + "\" to claim");
        return;
    }
    Achievement& achievement = *found->second;
    // With LastClaimableTier at 4, tiers 0 to 4 can be claimed, five in total; once currentTier is
    // 5, further tiers in the tables pay nothing.
    if (achievement.currentTier > LastClaimableTier) return;
    // The button is the only way in, but a stale or repeated press must not pay twice.
    if (!achievement.GetHasEnoughForNext(StatOf(achievement))) return;
    // Checked before anything changes, since Pay uses the wallet without a check and the tier must
    // not rise unpaid.
    if (!CurrencyController::Instance()) {
        engine::Log::Error("[AchievementController] No wallet to pay " + achievement.id + "; the tier stays unclaimed");
        return;
    }
    // Pay reads the reward and the event name from currentTier, so it must run before the
    // increment: a claim at tier 1 pays tierRewards[1], reports "_1" and then stores 2.
    Pay(achievement);
    achievement.currentTier += 1;
    SaveManager::SetInt(LegacyKey(achievement.id), achievement.currentTier, saveAchievements);
    Setup();
}

void AchievementController::Pay(const Achievement& achievement) {
    AudioManager::Play("Click", 1.0f);
    const int gems = achievement.GetCurrentReward();
    CurrencyController::Instance()->AddGemsEffect(gems);
    GemManager::ReportGemsAdded(static_cast<float>(gems), achievement.id, "Achievement");
    AnalyticsHelper::NewEvent("Achievement:" + achievement.id + "_" + std::to_string(achievement.currentTier));
}

bool AchievementController::GetAchievementReady() const {
    return std::any_of(achievementDictionary.begin(), achievementDictionary.end(),
                       [](const auto& entry) { return entry.second->GetHasEnoughForNext(StatOf(*entry.second)); });
}

double AchievementController::StatOf(const Achievement& achievement) {
    StatTracker* stats = StatTracker::Instance();
    // Without a tracker the statistic counts as 0, which leaves a requirement above 0 unreached.
    return stats ? stats->GetStat(achievement.statID) : 0.0;
}
