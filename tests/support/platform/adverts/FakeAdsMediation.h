#pragma once
// A scriptable ads-mediation SDK for tests. Per ad unit, queues of load outcomes (filled, failed
// with a message, never answers) and show outcomes (reward then hidden, hidden then reward,
// hidden only, display failed, never answers, stays on the screen); an empty queue fills the
// load and has the show watched with its reward. Callbacks come `answerFrames` frames after the
// call (a show reports its advert on the screen first, its outcome as many frames later), and a
// test can raise any callback for any ad unit by hand. Every call goes into one ordered journal,
// and the subscriber counts show which handlers are still attached.
//
//   sdk->QueueLoad("reward-1", FakeAdsMediation::Load::Failed, "No fill");
//   sdk->QueueShow("reward-1", FakeAdsMediation::Show::HiddenOnly);

#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "platform/adverts/AdsMediationSdk.h"

namespace testing_support {

class FakeAdsMediation final : public platform::adverts::AdsMediationSdk {
public:
    enum class Format { Interstitial, Rewarded, Banner };
    enum class Load { Filled, Failed, NeverAnswers };
    enum class Show { RewardThenHidden, HiddenThenReward, HiddenOnly, DisplayFailed, NeverAnswers, StaysOnScreen };

    static constexpr const char* Network = "FakeNetwork";
    static constexpr double Revenue = 0.25;

    int answerFrames = 1;
    bool answerInitialize = true;

    void QueueLoad(const std::string& adUnitId, Load outcome, std::string message = "No fill");
    void QueueShow(const std::string& adUnitId, Show outcome, std::string message = "Display failed");

    // ---- Raised at once, for any ad unit
    void RaiseLoaded(Format format, const std::string& adUnitId);
    void RaiseLoadFailed(Format format, const std::string& adUnitId, const std::string& message);
    void RaiseDisplayed(Format format, const std::string& adUnitId);
    void RaiseReward(const std::string& adUnitId);
    void RaiseHidden(Format format, const std::string& adUnitId);
    void RaiseDisplayFailed(Format format, const std::string& adUnitId, const std::string& message);
    void RaiseRevenuePaid(Format format, const std::string& adUnitId, double revenue);

    const std::vector<std::string>& Journal() const { return journal; }
    // The journal's entries that start with `prefix`.
    std::vector<std::string> JournalOf(const std::string& prefix) const;
    void ClearJournal() { journal.clear(); }
    // Handlers attached to the callbacks that answer loads and shows, of every format.
    std::size_t OutcomeSubscriberCount();
    std::size_t RevenueSubscriberCount();
    bool HasUserConsent() const { return hasUserConsent; }

    // ---- The SDK
    void SetSdkKey(const std::string& sdkKey) override;
    void InitializeSdk() override;
    void SetHasUserConsent(bool consent) override;
    void ShowMediationDebugger() override { journal.push_back("ShowMediationDebugger"); }
    void LoadInterstitial(const std::string& adUnitId) override { LoadAd(Format::Interstitial, adUnitId); }
    bool IsInterstitialReady(const std::string& adUnitId) const override { return IsReady(adUnitId); }
    void ShowInterstitial(const std::string& adUnitId) override { ShowAd(Format::Interstitial, adUnitId); }
    void LoadRewardedAd(const std::string& adUnitId) override { LoadAd(Format::Rewarded, adUnitId); }
    bool IsRewardedAdReady(const std::string& adUnitId) const override { return IsReady(adUnitId); }
    void ShowRewardedAd(const std::string& adUnitId) override { ShowAd(Format::Rewarded, adUnitId); }
    void CreateBanner(const std::string& adUnitId, platform::adverts::MediationBannerPosition position) override;
    void ShowBanner(const std::string& adUnitId) override { journal.push_back("ShowBanner(" + adUnitId + ")"); }
    void HideBanner(const std::string& adUnitId) override { journal.push_back("HideBanner(" + adUnitId + ")"); }
    void DestroyBanner(const std::string& adUnitId) override;
    void UpdateBannerPosition(const std::string& adUnitId,
                              platform::adverts::MediationBannerPosition position) override;

    static const char* PositionName(platform::adverts::MediationBannerPosition position);

private:
    struct LoadOutcome {
        Load kind;
        std::string message;
    };
    struct ShowOutcome {
        Show kind;
        std::string message;
    };
    struct Answer {
        int dueFrame;
        std::function<void()> deliver;
    };

    platform::adverts::MediationAdEvents& EventsOf(Format format);
    platform::adverts::MediationAdInfo InfoOf(Format format, const std::string& adUnitId) const;
    bool IsReady(const std::string& adUnitId) const { return ready.contains(adUnitId); }
    void LoadAd(Format format, const std::string& adUnitId);
    void ShowAd(Format format, const std::string& adUnitId);
    void DeliverOutcome(Format format, const std::string& adUnitId, const ShowOutcome& outcome);
    template <class Outcome>
    static Outcome Next(std::map<std::string, std::deque<Outcome>>& queues, const std::string& adUnitId,
                        Outcome fallback);
    void Later(int frames, std::function<void()> deliver);
    void DeliverDue();

    std::map<std::string, std::deque<LoadOutcome>> loads;
    std::map<std::string, std::deque<ShowOutcome>> shows;
    std::set<std::string> ready;
    std::vector<std::string> journal;
    std::vector<Answer> pending;
    bool hasUserConsent = false;
    engine::EventHandle tick;
};

}  // namespace testing_support
