// The backend under load at 64 connections: sign-ins per second, and player-data updates per
// second with a 20 KiB record, each with p50 and p99 latency, for SQLite and PostgreSQL side by
// side. The PostgreSQL rows need FORGE_BENCH_POSTGRES, a cluster address, which
// bench/services/backend/run_backend_bench.sh sets after starting a throwaway cluster; without
// it they are skipped with a message.

#include <benchmark/benchmark.h>
#include <httplib.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "services/backend/server/BackendServer.h"
#include "services/backend/store/PostgresConnection.h"
#include "services/backend/store/PostgresStore.h"
#include "services/backend/store/SqliteStore.h"

namespace {

using namespace services::backend;
using Clock = std::chrono::steady_clock;

// One client thread, one latency list and, in the update benchmark, one player for each; the
// server's thread count is derived from it too.
constexpr int Connections = 64;
constexpr std::size_t RecordBytes = 20 * 1024;

// A fresh store: a SQLite file in a temporary folder, or a schema of its own in the cluster.
class BenchStore {
public:
    // Leaves the store null when PostgreSQL is asked for but the variable is unset or empty, so
    // callers must test Get() before they build a server on it.
    explicit BenchStore(bool postgres) {
        if (!postgres) {
            folder = std::filesystem::temp_directory_path() / ("forge-bench-" + std::to_string(::getpid()));
            // Process ids come round again, so a folder left by a run that ended early could bear
            // this name and bring its old rows along.
            std::filesystem::remove_all(folder);
            store = std::make_unique<SqliteStore>(folder / "backend.sqlite", 16);
            return;
        }
        const char* cluster = std::getenv("FORGE_BENCH_POSTGRES");
        if (!cluster || !*cluster) return;
        address = cluster;
        schema = "forge_bench_" + std::to_string(::getpid());
        PostgresConnection(address).Run("DROP SCHEMA IF EXISTS " + schema + " CASCADE");
        PostgresConnection(address).Run("CREATE SCHEMA " + schema);
        // The address may already carry parameters: one without a question mark gets
        // "?options=...", one ending in "?sslmode=disable" gets "&options=...".
        const char joint = address.find('?') == std::string::npos ? '?' : '&';
        // %3D is an escaped equals sign. The server receives -csearch_path=forge_bench_<pid>, so
        // unqualified table names resolve inside this run's own schema.
        store = std::make_unique<PostgresStore>(address + joint + "options=-csearch_path%3D" + schema, 32);
    }
    ~BenchStore() {
        // The store goes first, before the schema or folder beneath it is removed; left to member
        // destruction, it would outlive both.
        store.reset();
        if (!schema.empty()) PostgresConnection(address).Run("DROP SCHEMA " + schema + " CASCADE");
        if (!folder.empty()) std::filesystem::remove_all(folder);
    }
    // Borrowed: valid only while this object lives.
    AccountStore* Get() const { return store.get(); }

private:
    std::filesystem::path folder;
    std::string address;
    std::string schema;
    std::unique_ptr<SqlStore> store;
};

// Failed requests count in the rate and the percentiles as well, so those figures need reading
// together with failed.
struct Load {
    double perSecond = 0;
    double p50Ms = 0;
    double p99Ms = 0;
    std::size_t failed = 0;
    double seconds = 0;
};

using Request = std::function<bool(httplib::Client&, int connection, int index)>;

// Every connection sends its requests one after the other; all connections at once.
Load Run(const std::string& url, int requestsPerConnection, const Request& request) {
    std::vector<std::unique_ptr<httplib::Client>> clients;
    for (int c = 0; c < Connections; ++c) {
        clients.push_back(std::make_unique<httplib::Client>(url));
        // Without keep-alive each request would open a new connection, and its latency would
        // include the TCP handshake.
        clients.back()->set_keep_alive(true);
        // Nagle's algorithm could otherwise hold back small writes and show up as latency.
        clients.back()->set_tcp_nodelay(true);
        clients.back()->set_read_timeout(60);
        clients.back()->Get("/api/ip/");  // connects before the clock starts
    }
    // Sized before the threads start: each thread appends only to its own inner list, so no lock
    // is needed.
    std::vector<std::vector<double>> latencies(Connections);
    std::atomic<std::size_t> failed = 0;
    std::vector<std::thread> threads;
    const auto start = Clock::now();
    for (int c = 0; c < Connections; ++c)
        threads.emplace_back([&, c] {
            for (int i = 0; i < requestsPerConnection; ++i) {
                const auto sent = Clock::now();
                // A failure is counted and the connection carries on, so the number of latencies
                // stays the same.
                if (!request(*clients[c], c, i)) ++failed;
                latencies[c].push_back(std::chrono::duration<double, std::milli>(Clock::now() - sent).count());
            }
        });
    for (auto& thread : threads) thread.join();
    Load load;
    // Taken after the joins, so the slowest connection sets the duration.
    load.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    std::vector<double> all;
    for (const auto& each : latencies) all.insert(all.end(), each.begin(), each.end());
    std::sort(all.begin(), all.end());
    load.perSecond = static_cast<double>(all.size()) / load.seconds;
    // Needs at least one request. With 64 connections of 100 requests, the sorted list holds 6400
    // entries: p50 is entry 3200 and p99 entry 6336, counted from zero.
    load.p50Ms = all[all.size() / 2];
    load.p99Ms = all[std::min(all.size() - 1, all.size() * 99 / 100)];
    load.failed = failed;
    return load;
}

// A result without a response tests false, so status is read only when one arrived.
bool Ok(const httplib::Result& result) { return result && result->status == 200; }

// The id depends on the connection alone, so repeated sign-ins of one connection name the same
// device.
std::string SignInBody(int connection, bool create) {
    return nlohmann::json{{"kind", "device"},
                          {"id", "bench-device-" + std::to_string(connection)},
                          {"deviceModel", "Bench"},
                          {"createAccount", create}}
        .dump();
}

ServerOptions QuietOptions() {
    ServerOptions options;
    // 64 + 16 = 80, which leaves threads to spare even if each open connection occupies one.
    options.threads = Connections + 16;
    options.log = [](std::string_view) {};
    return options;
}

void Report(benchmark::State& state, const Load& load) {
    // Manual time leaves out the store's creation, the server's start and the warm-up requests.
    state.SetIterationTime(load.seconds);
    state.counters["per_second"] = load.perSecond;
    state.counters["p50_ms"] = load.p50Ms;
    state.counters["p99_ms"] = load.p99Ms;
    state.counters["failed"] = static_cast<double>(load.failed);
}

void BM_BackendLoadSignIns(benchmark::State& state) {
    // Declared before the server, which refers to it, so that it is destroyed after the server.
    BenchStore store(state.range(0) == 1);
    if (!store.Get()) return state.SkipWithError("FORGE_BENCH_POSTGRES is not set (run_backend_bench.sh sets it)");
    BackendServer server(*store.Get(), QuietOptions());
    // Port 0 lets the system pick a free port, so BaseUrl() is read only after the start.
    server.Start("127.0.0.1", 0);
    for (auto _ : state) {
        const Load load = Run(server.BaseUrl(), 100, [](httplib::Client& client, int connection, int) {
            return Ok(client.Post("/v1/sign-in", SignInBody(connection, true), "application/json"));
        });
        Report(state, load);
    }
}

void BM_BackendLoadUpdates20KiB(benchmark::State& state) {
    BenchStore store(state.range(0) == 1);
    if (!store.Get()) return state.SkipWithError("FORGE_BENCH_POSTGRES is not set (run_backend_bench.sh sets it)");
    BackendServer server(*store.Get(), QuietOptions());
    server.Start("127.0.0.1", 0);
    std::vector<std::pair<std::string, std::string>> players;  // ticket, data path
    httplib::Client setup(server.BaseUrl());
    for (int c = 0; c < Connections; ++c) {
        // Signing in here, one device after another, keeps it out of the measured load; the
        // threads later only read players.
        const auto reply =
            nlohmann::json::parse(setup.Post("/v1/sign-in", SignInBody(c, true), "application/json")->body);
        players.emplace_back(reply["ticket"], "/v1/players/" + reply["playerId"].get<std::string>() + "/data");
    }
    for (auto _ : state) {
        const Load load = Run(server.BaseUrl(), 50, [&](httplib::Client& client, int connection, int index) {
            // Successive records differ, so each update changes its player's text: index 0 gives
            // 'a', 25 gives 'z', 26 gives 'a' again.
            std::string record(RecordBytes, 'a' + static_cast<char>(index % 26));
            // Built within the timed request, so each latency includes encoding the JSON.
            const std::string body = nlohmann::json{{"userData", {{"SaveState", std::move(record)}}}}.dump();
            const httplib::Headers headers{{"Authorization", "Bearer " + players[connection].first}};
            return Ok(client.Post(players[connection].second.c_str(), headers, body, "application/json"));
        });
        Report(state, load);
    }
}

// Argument 0: SQLite, 1: PostgreSQL.
BENCHMARK(BM_BackendLoadSignIns)
    ->ArgName("postgres")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);
BENCHMARK(BM_BackendLoadUpdates20KiB)
    ->ArgName("postgres")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);

}  // namespace
