#pragma once
// One load or show of the mediation adapter waiting for the SDK: the SDK subscriptions that
// answer it, dropped when it ends. It may be given a time limit, which a show's advert reaching
// the screen lifts; a call that runs out of time ends (its subscriptions go, so an answer that
// comes later reaches no one) and says so in the advert log.

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Event.h"

namespace Vorn::Adverts {

class MediationCall : public std::enable_shared_from_this<MediationCall> {
public:
    explicit MediationCall(std::string description) : description(std::move(description)) {}

    void Hold(engine::EventHandle handle) { handles.push_back(std::move(handle)); }
    // Unless the call has ended or is on the screen by then, it ends after `seconds` of real
    // time and `onTimeout` runs.
    void LimitTo(float seconds, std::function<void()> onTimeout);
    void OnScreen() { onScreen = true; }
    // Drops the subscriptions.
    void End() { handles.clear(); }
    bool HasEnded() const { return handles.empty(); }

private:
    std::string description;
    std::vector<engine::EventHandle> handles;
    bool onScreen = false;
};

}  // namespace Vorn::Adverts
