#pragma once
// The backend's rules, over any store: signing in by a device id or a custom id, session
// tickets, linking ids to an account, reading an account's ids and data, writing data, and the
// public save-code and feedback forms. The HTTP server and the tests' in-process fake both use
// this one class, so the two cannot disagree.
//
// An id belongs to one account at most and an account holds one id of each kind. An unforced
// link of an id that another account holds, or to an account that holds another id of that
// kind, is refused with 1012 (device) or 1118 (custom); a forced one moves the id and replaces
// the account's old one in one transaction. Data writes are last-writer-wins per key; each key
// counts its writes as its version. A player reads and writes only their own data.
//
// Thread-safe when the store is. Nothing here logs a ticket or an id.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "services/backend/model/AccountStore.h"
#include "services/backend/model/CombinedInfo.h"
#include "services/backend/model/FeedbackEntry.h"
#include "services/backend/model/LinkRequest.h"
#include "services/backend/model/ModelResult.h"
#include "services/backend/model/ModelSettings.h"
#include "services/backend/model/SignInRequest.h"
#include "services/backend/model/SignInResult.h"

namespace services::backend {

class AccountModel {
public:
    static constexpr std::size_t TicketBytes = 32;
    static constexpr std::size_t PlayerIdBytes = 8;

    explicit AccountModel(AccountStore& store, ModelSettings settings = {});

    ModelResult<SignInResult> SignIn(const SignInRequest& request);
    // The player the ticket was issued to, or TicketInvalid / TicketExpired.
    ModelResult<std::string> Authenticate(std::string_view ticket);
    ModelResult<Done> Link(const std::string& playerId, const LinkRequest& request);
    ModelResult<CombinedInfo> GetCombinedInfo(const std::string& playerId, bool withAccountInfo, bool withUserData);
    ModelResult<std::vector<UserDataEntry>> GetUserData(const std::string& callerId, const std::string& playerId);
    // Each key's new version.
    ModelResult<std::map<std::string, std::int64_t>> UpdateUserData(
        const std::string& callerId, const std::string& playerId,
        const std::vector<std::pair<std::string, std::string>>& values);

    // The code is stored upper-case; a taken code is refused with SaveCodeTaken.
    ModelResult<Done> SubmitSaveCode(std::string_view code, std::string_view saveHex);
    // The save text of the code, or none.
    ModelResult<std::optional<std::string>> FindSaveCode(std::string_view code);
    // The time received is set here.
    ModelResult<Done> SubmitFeedback(FeedbackEntry feedback);

    const ModelSettings& Settings() const { return settings; }

private:
    template <class Run>
    std::optional<ModelError> InStore(bool write, Run&& run);
    std::optional<ModelError> CheckValue(std::string_view what, std::string_view value) const;
    std::optional<ModelError> CheckUpdate(const std::string& callerId, const std::string& playerId,
                                          const std::vector<std::pair<std::string, std::string>>& values) const;

    AccountStore& store;
    ModelSettings settings;
};

}  // namespace services::backend
