#pragma once
// The steps the account rules are made of, inside one transaction of a store. Every step
// throws StoreError (or StoreConflict) when the store fails; none of them checks a rule.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "services/backend/model/FeedbackEntry.h"
#include "services/backend/model/LinkKind.h"
#include "services/backend/model/TicketRecord.h"
#include "services/backend/model/UserDataEntry.h"

namespace services::backend {

class StoreTransaction {
public:
    virtual ~StoreTransaction() = default;

    // ---- accounts and their ids
    virtual bool AccountExists(const std::string& playerId) = 0;
    virtual void CreateAccount(const std::string& playerId, const std::string& deviceModel, std::int64_t nowMs) = 0;
    // The account that holds the id.
    virtual std::optional<std::string> FindOwner(LinkKind kind, const std::string& linkId) = 0;
    // The id of that kind the account holds.
    virtual std::optional<std::string> FindLink(const std::string& playerId, LinkKind kind) = 0;
    virtual void AddLink(LinkKind kind, const std::string& linkId, const std::string& playerId) = 0;
    virtual void RemoveLink(LinkKind kind, const std::string& linkId) = 0;

    // ---- session tickets, by digest
    virtual void AddTicket(const std::string& digest, const TicketRecord& ticket) = 0;
    virtual std::optional<TicketRecord> FindTicket(const std::string& digest) = 0;
    virtual void RemoveExpiredTickets(const std::string& playerId, std::int64_t nowMs) = 0;

    // ---- player data, sorted by key
    virtual std::vector<UserDataEntry> ReadUserData(const std::string& playerId) = 0;
    // Writes the value over the key's and returns the key's new version (1 for a new key).
    virtual std::int64_t WriteUserData(const std::string& playerId, const std::string& key, const std::string& value,
                                       std::int64_t nowMs) = 0;

    // ---- the public forms
    // False when the code is taken already; nothing is written then.
    virtual bool AddSaveCode(const std::string& code, const std::string& saveHex, std::int64_t nowMs) = 0;
    virtual std::optional<std::string> FindSaveCode(const std::string& code) = 0;
    virtual void AddFeedback(const FeedbackEntry& feedback) = 0;
};

}  // namespace services::backend
