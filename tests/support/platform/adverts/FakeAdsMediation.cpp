/*
 * Plays the part of the adverts SDK for tests: it writes the calls it gets into a journal and
 * answers them some frames later with outcomes the test has queued. Loads and shows take the next
 * outcome for their ad unit, or a successful one when none is queued. Later holds an answer until
 * its frame, and DeliverDue, hooked to the frame loop while answers wait, sends it through the
 * Raise methods, which tests can also call by hand. The ready set links the two halves: a loaded
 * advert enters it and a show takes it out.
 */
#include "support/platform/adverts/FakeAdsMediation.h"

#include <utility>

#include "engine/loop/FrameLoop.h"
#include "engine/loop/Time.h"

namespace testing_support {

namespace {

using platform::adverts::MediationAdEvents;
using platform::adverts::MediationAdInfo;
using platform::adverts::MediationBannerPosition;
using platform::adverts::MediationErrorInfo;
using platform::adverts::MediationReward;

const char* FormatName(FakeAdsMediation::Format format) {
    // There is no default case, so compilers that check switches can warn about a new format. The
    // empty string covers values outside the enumerators.
    switch (format) {
        case FakeAdsMediation::Format::Interstitial:
            return "INTER";
        case FakeAdsMediation::Format::Rewarded:
            return "REWARDED";
        case FakeAdsMediation::Format::Banner:
            return "BANNER";
    }
    return "";
}

// For the two full-screen formats only: whatever is not Interstitial gets the rewarded name.
// Banners load through CreateBanner, which writes its own journal entry.
const char* LoadCall(FakeAdsMediation::Format format) {
    return format == FakeAdsMediation::Format::Interstitial ? "LoadInterstitial" : "LoadRewardedAd";
}

const char* ShowCall(FakeAdsMediation::Format format) {
    return format == FakeAdsMediation::Format::Interstitial ? "ShowInterstitial" : "ShowRewardedAd";
}

}  // namespace

// These names become part of the journal entries, so changing one changes the text that tests
// compare.
const char* FakeAdsMediation::PositionName(MediationBannerPosition position) {
    switch (position) {
        case MediationBannerPosition::TopLeft:
            return "TopLeft";
        case MediationBannerPosition::TopCenter:
            return "TopCenter";
        case MediationBannerPosition::TopRight:
            return "TopRight";
        case MediationBannerPosition::Centered:
            return "Centered";
        case MediationBannerPosition::BottomLeft:
            return "BottomLeft";
        case MediationBannerPosition::BottomCenter:
            return "BottomCenter";
        case MediationBannerPosition::BottomRight:
            return "BottomRight";
    }
    return "";
}

// Outcomes are used up in order, one per load of this ad unit, and CreateBanner draws from the
// same queue. After a queued Failed and Filled, the first load fails, the second fills, and later
// ones fill by default. The message is used only by Failed.
void FakeAdsMediation::QueueLoad(const std::string& adUnitId, Load outcome, std::string message) {
    loads[adUnitId].push_back({outcome, std::move(message)});
}

// Used up in order by shows that find a loaded advert; a show with nothing loaded leaves the queue
// as it is. The message matters only for DisplayFailed.
void FakeAdsMediation::QueueShow(const std::string& adUnitId, Show outcome, std::string message) {
    shows[adUnitId].push_back({outcome, std::move(message)});
}

// ---- Raised by hand

void FakeAdsMediation::RaiseLoaded(Format format, const std::string& adUnitId) {
    // Marked ready before the event goes out, so a handler that shows the advert at once finds it
    // loaded. Banners stay out because ShowAd is what uses the set up.
    if (format != Format::Banner) ready.insert(adUnitId);
    EventsOf(format).loaded.Invoke(adUnitId, InfoOf(format, adUnitId));
}

// Leaves the ready set alone, so an advert loaded earlier for this ad unit can still be shown.
void FakeAdsMediation::RaiseLoadFailed(Format format, const std::string& adUnitId, const std::string& message) {
    EventsOf(format).loadFailed.Invoke(adUnitId, MediationErrorInfo{message});
}

void FakeAdsMediation::RaiseDisplayed(Format format, const std::string& adUnitId) {
    EventsOf(format).displayed.Invoke(adUnitId, InfoOf(format, adUnitId));
}

// Takes no format, as rewards go out on the rewarded events alone, with a fixed label and an
// amount of 1.
void FakeAdsMediation::RaiseReward(const std::string& adUnitId) {
    Rewarded().rewardReceived.Invoke(adUnitId, MediationReward{"coins", 1}, InfoOf(Format::Rewarded, adUnitId));
}

void FakeAdsMediation::RaiseHidden(Format format, const std::string& adUnitId) {
    EventsOf(format).hidden.Invoke(adUnitId, InfoOf(format, adUnitId));
}

void FakeAdsMediation::RaiseDisplayFailed(Format format, const std::string& adUnitId, const std::string& message) {
    EventsOf(format).displayFailed.Invoke(adUnitId, MediationErrorInfo{message}, InfoOf(format, adUnitId));
}

// Replaces the fixed revenue from InfoOf with the caller's. No queued outcome leads here, so a
// test that needs this event raises it itself.
void FakeAdsMediation::RaiseRevenuePaid(Format format, const std::string& adUnitId, double revenue) {
    MediationAdInfo info = InfoOf(format, adUnitId);
    info.revenue = revenue;
    EventsOf(format).revenuePaid.Invoke(adUnitId, info);
}

// The search is pinned to position 0, so "Show" finds "ShowRewardedAd(x)" but not an entry with
// that word further in. An empty prefix returns the whole journal, in call order.
std::vector<std::string> FakeAdsMediation::JournalOf(const std::string& prefix) const {
    std::vector<std::string> entries;
    for (const std::string& entry : journal)
        if (entry.rfind(prefix, 0) == 0) entries.push_back(entry);
    return entries;
}

std::size_t FakeAdsMediation::OutcomeSubscriberCount() {
    return Interstitial().OutcomeSubscriberCount() + Rewarded().OutcomeSubscriberCount() +
           Banner().OutcomeSubscriberCount();
}

// Counts MRec as well, unlike the outcome count above, although Format has no value for it here.
std::size_t FakeAdsMediation::RevenueSubscriberCount() {
    return Interstitial().revenuePaid.Count() + Rewarded().revenuePaid.Count() + Banner().revenuePaid.Count() +
           MRec().revenuePaid.Count();
}

// ---- The SDK

void FakeAdsMediation::SetSdkKey(const std::string& sdkKey) { journal.push_back("SetSdkKey(" + sdkKey + ")"); }

void FakeAdsMediation::InitializeSdk() {
    journal.push_back("InitializeSdk");
    // The flag is read at the time of the call: if it is off, this call stays unanswered even when
    // the flag is turned on later.
    if (answerInitialize) Later(answerFrames, [this] { SdkInitialized().Invoke(); });
}

void FakeAdsMediation::SetHasUserConsent(bool consent) {
    hasUserConsent = consent;
    journal.push_back(std::string("SetHasUserConsent(") + (consent ? "true" : "false") + ")");
}

void FakeAdsMediation::CreateBanner(const std::string& adUnitId, MediationBannerPosition position) {
    journal.push_back("CreateBanner(" + adUnitId + ", " + PositionName(position) + ")");
    // The outcome is drawn now, not when the answer is due, so one queued after this call serves
    // the next load. A kind other than Filled or Failed schedules nothing and the load stays
    // unanswered.
    const LoadOutcome outcome = Next(loads, adUnitId, LoadOutcome{Load::Filled, ""});
    if (outcome.kind == Load::Filled) Later(answerFrames, [this, adUnitId] { RaiseLoaded(Format::Banner, adUnitId); });
    if (outcome.kind == Load::Failed)
        Later(answerFrames, [this, adUnitId, outcome] { RaiseLoadFailed(Format::Banner, adUnitId, outcome.message); });
}

// Only recorded. An answer already scheduled for the banner is not cancelled and still arrives.
void FakeAdsMediation::DestroyBanner(const std::string& adUnitId) {
    journal.push_back("DestroyBanner(" + adUnitId + ")");
}

void FakeAdsMediation::UpdateBannerPosition(const std::string& adUnitId, MediationBannerPosition position) {
    journal.push_back("UpdateBannerPosition(" + adUnitId + ", " + PositionName(position) + ")");
}

MediationAdEvents& FakeAdsMediation::EventsOf(Format format) {
    switch (format) {
        case Format::Interstitial:
            return Interstitial();
        case Format::Rewarded:
            return Rewarded();
        case Format::Banner:
            return Banner();
    }
    return Interstitial();
}

// Network and revenue are the same for any advert; only the ad unit and the format name vary.
MediationAdInfo FakeAdsMediation::InfoOf(Format format, const std::string& adUnitId) const {
    return {adUnitId, Network, Revenue, FormatName(format)};
}

void FakeAdsMediation::LoadAd(Format format, const std::string& adUnitId) {
    journal.push_back(std::string(LoadCall(format)) + "(" + adUnitId + ")");
    // Nothing is marked ready yet. That happens in RaiseLoaded when the answer arrives, so a show
    // before then fails as not ready.
    const LoadOutcome outcome = Next(loads, adUnitId, LoadOutcome{Load::Filled, ""});
    if (outcome.kind == Load::Filled) Later(answerFrames, [this, format, adUnitId] { RaiseLoaded(format, adUnitId); });
    if (outcome.kind == Load::Failed)
        Later(answerFrames, [this, format, adUnitId, outcome] { RaiseLoadFailed(format, adUnitId, outcome.message); });
}

// A show uses up the loaded advert; one of an advert that is not loaded fails.
void FakeAdsMediation::ShowAd(Format format, const std::string& adUnitId) {
    journal.push_back(std::string(ShowCall(format)) + "(" + adUnitId + ")");
    // The erase tests and uses up in one step: it returns 0 when the ad unit was not ready. From
    // here on the advert is gone whatever the outcome, so even a failed or unanswered show needs a
    // new load before the next.
    if (!ready.erase(adUnitId)) {
        Later(answerFrames, [this, format, adUnitId] { RaiseDisplayFailed(format, adUnitId, "Ad not ready"); });
        return;
    }
    const ShowOutcome outcome = Next(shows, adUnitId, ShowOutcome{Show::RewardThenHidden, ""});
    if (outcome.kind == Show::NeverAnswers) return;
    if (outcome.kind == Show::DisplayFailed) {
        Later(answerFrames,
              [this, format, adUnitId, outcome] { RaiseDisplayFailed(format, adUnitId, outcome.message); });
        return;
    }
    Later(answerFrames, [this, format, adUnitId] { RaiseDisplayed(format, adUnitId); });
    // With answerFrames at 2, a show in frame 10 is displayed in frame 12 and ends in frame 14.
    // With 0 both fall due together, and the order of scheduling still puts displayed first.
    Later(2 * answerFrames, [this, format, adUnitId, outcome] { DeliverOutcome(format, adUnitId, outcome); });
}

void FakeAdsMediation::DeliverOutcome(Format format, const std::string& adUnitId, const ShowOutcome& outcome) {
    // Reward and hidden come in the same frame, in either order, so tests can cover callers that
    // must cope with both. ShowAd has already dealt with NeverAnswers and DisplayFailed, so they
    // do not get this far.
    switch (outcome.kind) {
        case Show::RewardThenHidden:
            RaiseReward(adUnitId);
            RaiseHidden(format, adUnitId);
            break;
        case Show::HiddenThenReward:
            RaiseHidden(format, adUnitId);
            RaiseReward(adUnitId);
            break;
        case Show::HiddenOnly:
            RaiseHidden(format, adUnitId);
            break;
        default:
            break;
    }
}

template <class Outcome>
Outcome FakeAdsMediation::Next(std::map<std::string, std::deque<Outcome>>& queues, const std::string& adUnitId,
                               Outcome fallback) {
    // Uses find because indexing the map would add an empty queue for an ad unit that was merely
    // asked about.
    auto queue = queues.find(adUnitId);
    if (queue == queues.end() || queue->second.empty()) return fallback;
    // Copied out before the pop, which destroys the front element.
    Outcome next = queue->second.front();
    queue->second.pop_front();
    return next;
}

void FakeAdsMediation::Later(int frames, std::function<void()> deliver) {
    pending.push_back({engine::Time::FrameCount() + frames, std::move(deliver)});
    // One subscription serves all waiting answers, so it is made only when none is active.
    if (!tick.IsActive()) tick = engine::FrameLoop::UpdateHook().Subscribe([this] { DeliverDue(); });
}

// Takes the due answers out first: one of them may lead to new calls, whose answers wait.
void FakeAdsMediation::DeliverDue() {
    const int frame = engine::Time::FrameCount();
    std::vector<std::function<void()>> due;
    std::vector<Answer> later;
    // Splits the answers while keeping their order. In frame 10, answers due at 10, 12 and 10 send
    // the first and third, in that order, and keep the second.
    for (Answer& answer : pending) {
        // Also takes answers whose frame has passed, so a delay of 0 goes out at the next
        // delivery.
        if (answer.dueFrame <= frame)
            due.push_back(std::move(answer.deliver));
        else
            later.push_back(std::move(answer));
    }
    pending = std::move(later);
    // Must come before the deliveries: an answer that calls Later subscribes again, and a reset
    // after the loop would drop that subscription and leave the new answer waiting.
    if (pending.empty()) tick.Reset();
    for (auto& deliver : due) deliver();
}

}  // namespace testing_support
