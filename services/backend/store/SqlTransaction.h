/*
 * Maps the steps of a store transaction onto one SQL connection. It neither begins nor ends the
 * transaction: SqlStore::Run does that around the work and discards the object after each attempt.
 * Exceptions from the connection pass through untouched, which is how a conflict reaches the retry
 * loop.
 */
#pragma once
// The store's steps as SQL that both SQLite and PostgreSQL run unchanged.

#include "services/backend/model/StoreTransaction.h"
#include "services/backend/store/SqlConnection.h"

namespace services::backend {

class SqlTransaction final : public StoreTransaction {
public:
    explicit SqlTransaction(SqlConnection& connection) : connection(connection) {}

    bool AccountExists(const std::string& playerId) override;
    void CreateAccount(const std::string& playerId, const std::string& deviceModel, std::int64_t nowMs) override;
    std::optional<std::string> FindOwner(LinkKind kind, const std::string& linkId) override;
    std::optional<std::string> FindLink(const std::string& playerId, LinkKind kind) override;
    void AddLink(LinkKind kind, const std::string& linkId, const std::string& playerId) override;
    void RemoveLink(LinkKind kind, const std::string& linkId) override;

    void AddTicket(const std::string& digest, const TicketRecord& ticket) override;
    std::optional<TicketRecord> FindTicket(const std::string& digest) override;
    void RemoveExpiredTickets(const std::string& playerId, std::int64_t nowMs) override;

    // Sorted by key, in the same order on either database; empty when the player has no data.
    std::vector<UserDataEntry> ReadUserData(const std::string& playerId) override;
    // Returns the version of the entry after the write, counted separately for each player and
    // key.
    std::int64_t WriteUserData(const std::string& playerId, const std::string& key, const std::string& value,
                               std::int64_t nowMs) override;

    bool AddSaveCode(const std::string& code, const std::string& saveHex, std::int64_t nowMs) override;
    std::optional<std::string> FindSaveCode(const std::string& code) override;
    void AddFeedback(const FeedbackEntry& feedback) override;

private:
    std::optional<std::string> FirstText(const std::string& sql, const std::vector<SqlParam>& params);

    // Borrowed, not owned: the pool's lease must outlast this object.
    SqlConnection& connection;
};

}  // namespace services::backend
