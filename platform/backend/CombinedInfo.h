#pragma once
// The combined read: the account's ids and its data, each when asked for.

#include <optional>

#include "platform/backend/AccountInfo.h"
#include "platform/backend/CombinedInfoRequest.h"
#include "platform/backend/UserDataRecord.h"

namespace platform::backend {

struct CombinedInfo {
    std::optional<AccountInfo> accountInfo;
    UserData userData;
};

}  // namespace platform::backend
