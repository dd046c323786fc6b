#pragma once
// The reconciliation of two accounts found for one player. Nothing starts one yet; the cloud
// save already refuses to download or upload while one runs, between these two events.

#include "engine/core/Event.h"

namespace Vorn::Authentication {

class MultipleAccountsController {
public:
    MultipleAccountsController() = delete;

    static engine::Event<>& ResolutionStartedAction();
    static engine::Event<>& ResolutionEndedAction();
};

}  // namespace Vorn::Authentication
