#pragma once
// A headless player that plays the shipped game as a keen newcomer would, faster than real time:
// it merges greedily, buys the cheapest affordable upgrade, unlocks the next shop as soon as it
// may, watches every advert it is offered (timed bonuses, gifts, the away offer's doubling) or,
// if told so, none, leaves for three minutes every twenty and collects what the away screen
// offers, and prestiges once the reset gives enough soul gems. It notes the simulated time of
// each milestone.
//
// The clock is a fake that moves with the simulated frames, so time away and every cooldown run
// as on a phone; the data folder is a scratch one, removed at the end.

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "app/core/Player.h"

namespace engine {
class FakeClock;
}
class CurrencyController;
class MergeManager;
class UpgradeController;

namespace app {

class BalanceBot {
public:
    struct Pace {
        float frameStep = 1.0f / 30.0f;  // simulated seconds per frame
        double actionSeconds = 0.5;      // a player's hand: one action this often
        double sessionSeconds = 20 * 60;
        double absenceSeconds = 3 * 60;
        bool watchAdverts = true;  // off: a player who never watches one
        int seed = 1;              // of the game's random draws, so that a run can be repeated
    };
    struct Milestone {
        std::string name;
        double seconds = 0;     // simulated play, absences included
        double goldEarned = 0;  // since the game began
    };

    BalanceBot();
    explicit BalanceBot(Pace pace);
    ~BalanceBot();
    BalanceBot(const BalanceBot&) = delete;
    BalanceBot& operator=(const BalanceBot&) = delete;

    // Plays until the first prestige or `limitSeconds`; false when the game did not start.
    bool Play(double limitSeconds);

    const std::vector<Milestone>& Milestones() const { return milestones; }
    // The time of the first milestone called `name`; negative when it was not reached.
    double SecondsTo(const std::string& name) const;
    double Seconds() const { return seconds; }
    bool Prestiged() const { return prestiged; }
    int AwayOffersCollected() const { return awayOffersCollected; }
    // The game's errors during play, each text once; the rest of the log is not kept.
    const std::vector<std::string>& Errors() const { return errors; }

    static std::string ItemLevelMilestone(const std::string& shopId, int level);
    static std::string ShopMilestone(int shopIndex);
    static constexpr const char* FirstUpgrade = "first upgrade";
    static constexpr const char* FirstPrestige = "first prestige";
    // Soul gems a reset must give before the prestige screen lets it run.
    static constexpr double PrestigeGain = 25;

private:
    void Pass(double simulated);
    void Act();
    void BeAway();
    bool TakeAwayOffer();
    bool CloseReveal();
    bool TapGift(MergeManager& board);
    void WatchBonusAdverts();
    bool TryPrestige(const CurrencyController& wallet);
    bool TryUnlockShop(MergeManager& board, const CurrencyController& wallet);
    bool TryUpgrade(UpgradeController& upgrades, const CurrencyController& wallet);
    bool TryMerge(MergeManager& board);
    void NoteLevels(const MergeManager& board);
    void Note(const std::string& name);

    Pace pace;
    std::filesystem::path folder;
    Player player;
    engine::FakeClock* clock = nullptr;
    double seconds = 0;
    double nextAction = 0;
    double nextAbsence = 0;
    double awayOfferSeen = -1;  // when the open away offer was first seen
    int awayOffersCollected = 0;
    bool giftClaimTried = false;  // the open gift was claimed once already
    bool prestiged = false;
    bool prestigeStarted = false;
    std::map<std::string, int> highestSeen;  // per shop id, this run
    std::vector<Milestone> milestones;
    std::vector<std::string> errors;
};

}  // namespace app
