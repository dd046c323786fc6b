#pragma once
// What a combined-info call asked for: the account's ids, its data, or both.

#include <optional>
#include <vector>

#include "services/backend/model/AccountInfo.h"
#include "services/backend/model/UserDataEntry.h"

namespace services::backend {

struct CombinedInfo {
    std::optional<AccountInfo> accountInfo;
    std::optional<std::vector<UserDataEntry>> userData;
};

}  // namespace services::backend
