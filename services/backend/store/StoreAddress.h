#pragma once
// Where a server keeps its data, as the command line names it: "sqlite:PATH" or a PostgreSQL
// URI ("postgresql://..." or "postgres://...").

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "services/backend/store/SqlStore.h"

namespace services::backend {

class StoreAddress {
public:
    enum class Kind { Sqlite, Postgres };

    // None when the text names neither kind.
    static std::optional<StoreAddress> Parse(std::string_view text);

    Kind StoreKind() const { return kind; }
    // The file for SQLite, the whole URI for PostgreSQL.
    const std::string& Location() const { return location; }
    // Opens (creating or migrating) the store; throws StoreError.
    std::unique_ptr<SqlStore> Open() const;

private:
    StoreAddress(Kind kind, std::string location) : kind(kind), location(std::move(location)) {}

    Kind kind;
    std::string location;
};

}  // namespace services::backend
