/*
 * Sends SQL to a PostgreSQL server through libpq and turns the replies into text rows or
 * exceptions. Run renders the parameters as text, gets the statement's server-side name from
 * PreparedName, executes it and copies the result out. Checked sorts failures into StoreConflict,
 * which makes SqlStore run the transaction again, and StoreError, which ends it.
 */
#include "services/backend/store/PostgresConnection.h"

#include <libpq-fe.h>

#include <memory>

namespace services::backend {

namespace {

// Any number, the same in every server: the advisory lock that serialises schema changes.
constexpr const char* SchemaLockKey = "72017001";

using Result = std::unique_ptr<PGresult, decltype(&PQclear)>;

// A foreign-key violation, "23503", is not among these states and so becomes a StoreError. The
// state is null when libpq itself raised the error, as on a lost connection.
bool IsConflictState(const char* state) {
    if (!state) return false;
    const std::string code(state);
    return code == "23505" || code == "40001" || code == "40P01";
}

// Throws when the result is not a success.
Result Checked(PGconn* connection, PGresult* raw, const std::string& doing) {
    // Owned from the start, so the throwing paths free it too. A null result means libpq ran out
    // of memory or could not send the command; the message then comes from the connection.
    Result result(raw, &PQclear);
    const ExecStatusType status = result ? PQresultStatus(result.get()) : PGRES_FATAL_ERROR;
    if (status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK) return result;
    const std::string message =
        doing + ": " + (result ? PQresultErrorMessage(result.get()) : PQerrorMessage(connection));
    if (result && IsConflictState(PQresultErrorField(result.get(), PG_DIAG_SQLSTATE))) throw StoreConflict(message);
    throw StoreError(message);
}

std::string ParamText(const SqlParam& param) {
    if (const auto* text = std::get_if<std::string_view>(&param)) return std::string(*text);
    return std::to_string(std::get<std::int64_t>(param));
}

}  // namespace

PostgresConnection::PostgresConnection(const std::string& address) : connection(PQconnectdb(address.c_str())) {
    if (PQstatus(connection) == CONNECTION_OK) {
        Checked(connection, PQexec(connection, "SET client_min_messages = warning"), "Could not set up the session");
        return;
    }
    // Copied before PQfinish, which frees the message with the connection. The destructor does not
    // run when a constructor throws, so the connection is closed here.
    const std::string reason = connection ? PQerrorMessage(connection) : "out of memory";
    PQfinish(connection);
    connection = nullptr;
    throw StoreError("Could not connect to PostgreSQL: " + reason);
}

PostgresConnection::~PostgresConnection() { PQfinish(connection); }

bool PostgresConnection::IsUsable() const { return connection && PQstatus(connection) == CONNECTION_OK; }

void PostgresConnection::Begin(bool) { Checked(connection, PQexec(connection, "BEGIN"), "Could not begin"); }

void PostgresConnection::Commit() { Checked(connection, PQexec(connection, "COMMIT"), "Could not commit"); }

void PostgresConnection::Rollback() noexcept {
    // A failed statement leaves the transaction open in an error state, which is not idle, so it
    // is rolled back too.
    if (IsUsable() && PQtransactionStatus(connection) != PQTRANS_IDLE) PQclear(PQexec(connection, "ROLLBACK"));
}

void PostgresConnection::LockSchema() { Run(std::string("SELECT pg_advisory_xact_lock(") + SchemaLockKey + ")"); }

const std::string& PostgresConnection::PreparedName(const std::string& sql) {
    if (auto found = prepared.find(sql); found != prepared.end()) return found->second;
    // Names run s1, s2 and so on. A failed prepare adds nothing to the map, so the next attempt
    // takes the same name.
    const std::string name = "s" + std::to_string(prepared.size() + 1);
    Checked(connection, PQprepare(connection, name.c_str(), sql.c_str(), 0, nullptr), "Could not prepare a statement");
    return prepared.emplace(sql, name).first->second;
}

SqlRows PostgresConnection::Run(const std::string& sql, const std::vector<SqlParam>& params) {
    std::vector<std::string> texts;
    texts.reserve(params.size());
    for (const SqlParam& param : params) texts.push_back(ParamText(param));
    // Pointers are taken only once texts is complete: a short string keeps its characters inside
    // itself, so a later reallocation would leave them dangling.
    std::vector<const char*> values;
    for (const std::string& text : texts) values.push_back(text.c_str());
    const std::string& name = PreparedName(sql);
    Result result = Checked(
        connection,
        PQexecPrepared(connection, name.c_str(), static_cast<int>(values.size()), values.data(), nullptr, nullptr, 0),
        "A statement failed");
    SqlRows rows(PQntuples(result.get()));
    const int columns = PQnfields(result.get());
    // PQgetvalue gives an empty string for NULL as well, so PQgetisnull has to tell the two apart.
    for (int r = 0; r < static_cast<int>(rows.size()); ++r)
        for (int c = 0; c < columns; ++c)
            rows[r].emplace_back(PQgetisnull(result.get(), r, c)
                                     ? std::nullopt
                                     : std::optional<std::string>(std::in_place, PQgetvalue(result.get(), r, c),
                                                                  PQgetlength(result.get(), r, c)));
    return rows;
}

}  // namespace services::backend
