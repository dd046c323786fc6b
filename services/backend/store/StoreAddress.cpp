/*
 * Splits a store address into its kind and location, and opens the matching store with its default
 * connection count.
 */
#include "services/backend/store/StoreAddress.h"

#include "services/backend/store/PostgresStore.h"
#include "services/backend/store/SqliteStore.h"

namespace services::backend {

std::optional<StoreAddress> StoreAddress::Parse(std::string_view text) {
    constexpr std::string_view sqlite = "sqlite:";
    // "sqlite:data/app.db" gives "data/app.db"; "sqlite:" with no path is refused.
    if (text.starts_with(sqlite) && text.size() > sqlite.size())
        return StoreAddress(Kind::Sqlite, std::string(text.substr(sqlite.size())));
    // The scheme stays in the location, since libpq reads the whole URI.
    if (text.starts_with("postgresql://") || text.starts_with("postgres://"))
        return StoreAddress(Kind::Postgres, std::string(text));
    return std::nullopt;
}

std::unique_ptr<SqlStore> StoreAddress::Open() const {
    if (kind == Kind::Sqlite) return std::make_unique<SqliteStore>(location);
    return std::make_unique<PostgresStore>(location);
}

}  // namespace services::backend
