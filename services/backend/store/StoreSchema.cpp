/*
 * Creates and upgrades the tables inside the transaction its caller has begun. Migrate locks out
 * other servers, reads the stored version, runs the missing steps and records the new version. If
 * a statement throws, the caller's rollback undoes the steps along with the version, so a store is
 * not left between two versions.
 */
#include "services/backend/store/StoreSchema.h"

#include <string>

namespace services::backend {

namespace {

// Step N brings the store from version N - 1 to N. Both dialects read these unchanged.
const std::vector<std::vector<std::string>>& Steps() {
    // A store that has passed a step does not run it again, so a change to the tables belongs in a
    // new step at the end.
    static const std::vector<std::vector<std::string>> steps = {
        {
            "CREATE TABLE accounts (player_id TEXT PRIMARY KEY, device_model TEXT NOT NULL, "
            "created_at_ms BIGINT NOT NULL)",
            "CREATE TABLE account_links (kind TEXT NOT NULL, link_id TEXT NOT NULL, "
            "player_id TEXT NOT NULL REFERENCES accounts (player_id), PRIMARY KEY (kind, link_id), "
            "UNIQUE (player_id, kind))",
            "CREATE TABLE tickets (digest TEXT PRIMARY KEY, player_id TEXT NOT NULL REFERENCES accounts (player_id), "
            "expires_at_ms BIGINT NOT NULL)",
            "CREATE INDEX tickets_by_player ON tickets (player_id, expires_at_ms)",
            "CREATE TABLE user_data (player_id TEXT NOT NULL REFERENCES accounts (player_id), "
            "data_key TEXT NOT NULL, value TEXT NOT NULL, version BIGINT NOT NULL, updated_at_ms BIGINT NOT NULL, "
            "PRIMARY KEY (player_id, data_key))",
            "CREATE TABLE save_codes (code TEXT PRIMARY KEY, save_hex TEXT NOT NULL, created_at_ms BIGINT NOT NULL)",
            "CREATE TABLE feedback (device_id TEXT NOT NULL, rating TEXT NOT NULL, comment TEXT NOT NULL, "
            "received_at_ms BIGINT NOT NULL)",
        },
    };
    return steps;
}

}  // namespace

// The version is the number of steps, so adding a step raises it.
int StoreSchema::LatestVersion() { return static_cast<int>(Steps().size()); }

int StoreSchema::CurrentVersion(SqlConnection& connection) {
    SqlRows rows = connection.Run("SELECT version FROM schema_version");
    // An empty table means that no step has run yet.
    if (rows.empty() || !rows[0][0]) return 0;
    return std::stoi(*rows[0][0]);
}

int StoreSchema::Migrate(SqlConnection& connection) {
    // The lock comes before the version is read; otherwise two servers starting together could
    // both read 0 and both try to create the tables.
    connection.LockSchema();
    connection.Run("CREATE TABLE IF NOT EXISTS schema_version (version INTEGER NOT NULL)");
    const int before = CurrentVersion(connection);
    if (before > LatestVersion())
        throw StoreError("The store's schema is at version " + std::to_string(before) + ", newer than this server's " +
                         std::to_string(LatestVersion()));
    // Step N sits at index N - 1: a new store has before = 0 and starts with Steps()[0], while an
    // up-to-date store skips the loop.
    for (int version = before + 1; version <= LatestVersion(); ++version)
        for (const std::string& statement : Steps()[version - 1]) connection.Run(statement);
    // At version 0 the table has no row to update. From then on it holds exactly one, so the
    // update needs no WHERE.
    if (before == 0)
        connection.Run("INSERT INTO schema_version (version) VALUES ($1)", {std::int64_t{LatestVersion()}});
    else if (before < LatestVersion())
        connection.Run("UPDATE schema_version SET version = $1", {std::int64_t{LatestVersion()}});
    return before;
}

}  // namespace services::backend
