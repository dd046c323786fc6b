/*
 * Carries out the store's steps as single bound statements and converts the text columns that come
 * back. FirstText serves the lookups that need one value, while ToInt and ToText read wider rows.
 * Uniqueness is left to the tables' keys: a plain insert that meets an existing key throws
 * StoreConflict from the connection, and the two upserts handle the duplicate in SQL instead.
 */
#include "services/backend/store/SqlTransaction.h"

#include <algorithm>
#include <charconv>

namespace services::backend {

namespace {

std::int64_t ToInt(const std::optional<std::string>& text) {
    std::int64_t value = 0;
    if (!text) throw StoreError("The store returned no number");
    // from_chars stops at the first character that is no digit, so the end is compared too: "12x"
    // parses as 12 but leaves the x, and is refused.
    const auto parsed = std::from_chars(text->data(), text->data() + text->size(), value);
    if (parsed.ec != std::errc{} || parsed.ptr != text->data() + text->size())
        throw StoreError("The store returned a number that does not read back");
    return value;
}

std::string ToText(const std::optional<std::string>& text) { return text.value_or(std::string()); }

}  // namespace

// No row and a NULL in the first column both come back as none, so callers cannot tell them apart.
std::optional<std::string> SqlTransaction::FirstText(const std::string& sql, const std::vector<SqlParam>& params) {
    SqlRows rows = connection.Run(sql, params);
    if (rows.empty() || rows.front().empty()) return std::nullopt;
    return rows.front().front();
}

bool SqlTransaction::AccountExists(const std::string& playerId) {
    return FirstText("SELECT 1 FROM accounts WHERE player_id = $1", {playerId}).has_value();
}

// A player id that is already taken breaks the primary key and surfaces as StoreConflict, so the
// work runs again and can then find the account.
void SqlTransaction::CreateAccount(const std::string& playerId, const std::string& deviceModel, std::int64_t nowMs) {
    connection.Run("INSERT INTO accounts (player_id, device_model, created_at_ms) VALUES ($1, $2, $3)",
                   {playerId, deviceModel, nowMs});
}

// The primary key (kind, link_id) allows at most one owner, so the first row is the whole answer.
std::optional<std::string> SqlTransaction::FindOwner(LinkKind kind, const std::string& linkId) {
    return FirstText("SELECT player_id FROM account_links WHERE kind = $1 AND link_id = $2",
                     {LinkKindName(kind), linkId});
}

// UNIQUE (player_id, kind) lets a player hold one link of a kind, so there is no second row to
// miss.
std::optional<std::string> SqlTransaction::FindLink(const std::string& playerId, LinkKind kind) {
    return FirstText("SELECT link_id FROM account_links WHERE player_id = $1 AND kind = $2",
                     {playerId, LinkKindName(kind)});
}

// Conflicts when the link already has an owner or the player already has a link of this kind. To
// replace a link, the old one must be removed first.
void SqlTransaction::AddLink(LinkKind kind, const std::string& linkId, const std::string& playerId) {
    connection.Run("INSERT INTO account_links (kind, link_id, player_id) VALUES ($1, $2, $3)",
                   {LinkKindName(kind), linkId, playerId});
}

void SqlTransaction::RemoveLink(LinkKind kind, const std::string& linkId) {
    connection.Run("DELETE FROM account_links WHERE kind = $1 AND link_id = $2", {LinkKindName(kind), linkId});
}

void SqlTransaction::AddTicket(const std::string& digest, const TicketRecord& ticket) {
    connection.Run("INSERT INTO tickets (digest, player_id, expires_at_ms) VALUES ($1, $2, $3)",
                   {digest, ticket.playerId, ticket.expiresAtMs});
}

// Expiry is not checked here: a ticket past its time is still returned until it is removed, so the
// caller has to compare expiresAtMs.
std::optional<TicketRecord> SqlTransaction::FindTicket(const std::string& digest) {
    SqlRows rows = connection.Run("SELECT player_id, expires_at_ms FROM tickets WHERE digest = $1", {digest});
    if (rows.empty()) return std::nullopt;
    return TicketRecord{ToText(rows[0][0]), ToInt(rows[0][1])};
}

void SqlTransaction::RemoveExpiredTickets(const std::string& playerId, std::int64_t nowMs) {
    // The bound is inclusive: at nowMs 1000 a ticket that expires at 1000 goes and one that
    // expires at 1001 stays.
    connection.Run("DELETE FROM tickets WHERE player_id = $1 AND expires_at_ms <= $2", {playerId, nowMs});
}

std::vector<UserDataEntry> SqlTransaction::ReadUserData(const std::string& playerId) {
    SqlRows rows = connection.Run("SELECT data_key, value, version, updated_at_ms FROM user_data WHERE player_id = $1",
                                  {playerId});
    std::vector<UserDataEntry> entries;
    entries.reserve(rows.size());
    for (SqlRow& row : rows) entries.push_back({ToText(row[0]), ToText(row[1]), ToInt(row[2]), ToInt(row[3])});
    // Sorted here, since the two databases collate text differently.
    std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.key < b.key; });
    return entries;
}

// Inserts or overwrites in one statement, so no separate read of the old version is needed. The
// first write of a key returns 1, the next returns 2. In the update, excluded is the row that was
// offered and user_data the row already stored.
std::int64_t SqlTransaction::WriteUserData(const std::string& playerId, const std::string& key,
                                           const std::string& value, std::int64_t nowMs) {
    return ToInt(FirstText(
        "INSERT INTO user_data (player_id, data_key, value, version, updated_at_ms) VALUES ($1, $2, $3, 1, $4) "
        "ON CONFLICT (player_id, data_key) DO UPDATE SET value = excluded.value, "
        "version = user_data.version + 1, updated_at_ms = excluded.updated_at_ms RETURNING version",
        {playerId, key, value, nowMs}));
}

// A code that is taken keeps its old save: DO NOTHING returns no row, so the result is false
// rather than a StoreConflict, and the transaction stays usable for a try with another code.
bool SqlTransaction::AddSaveCode(const std::string& code, const std::string& saveHex, std::int64_t nowMs) {
    return FirstText(
               "INSERT INTO save_codes (code, save_hex, created_at_ms) VALUES ($1, $2, $3) "
               "ON CONFLICT (code) DO NOTHING RETURNING code",
               {code, saveHex, nowMs})
        .has_value();
}

std::optional<std::string> SqlTransaction::FindSaveCode(const std::string& code) {
    return FirstText("SELECT save_hex FROM save_codes WHERE code = $1", {code});
}

// The table has no key, so sending the same feedback twice stores two rows.
void SqlTransaction::AddFeedback(const FeedbackEntry& feedback) {
    connection.Run("INSERT INTO feedback (device_id, rating, comment, received_at_ms) VALUES ($1, $2, $3, $4)",
                   {feedback.deviceId, feedback.rating, feedback.comment, feedback.receivedAtMs});
}

}  // namespace services::backend
