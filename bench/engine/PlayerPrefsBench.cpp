// Saving 200 values of 1 KiB through the preference store, beside writing the same values as one
// JSON file replaced atomically. Both run in the same iteration over the same folder, so the
// ratio compares them on one disk; the counters give each side's mean time. The store's side
// waits for the save writer, so both times run until the values are on disk.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "bench/engine/PlayerPrefsCommit.h"
#include "engine/core/Runtime.h"
#include "engine/io/Files.h"
#include "engine/storage/DataFolders.h"
#include "engine/storage/PlayerPrefs.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kKeys = 200;
constexpr std::size_t kValueBytes = 1024;

struct Entry {
    std::string key;
    std::string value;
};

// Two generations of values, so every save really changes every row.
std::array<std::vector<Entry>, 2> MakeGenerations() {
    std::array<std::vector<Entry>, 2> generations;
    for (int g = 0; g < 2; ++g)
        for (int i = 0; i < kKeys; ++i)
            generations[g].push_back({"key" + std::to_string(i), std::string(kValueBytes, static_cast<char>('a' + g))});
    return generations;
}

double SecondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

double SaveThroughPlayerPrefs(const std::vector<Entry>& entries) {
    const auto start = Clock::now();
    for (const auto& entry : entries) engine::PlayerPrefs::SetString(entry.key, entry.value);
    playerprefsbench::CommitAndWait();
    return SecondsSince(start);
}

double SaveAsJsonFile(const std::vector<Entry>& entries, const fs::path& file) {
    const auto start = Clock::now();
    nlohmann::json json = nlohmann::json::object();
    for (const auto& entry : entries) json[entry.key] = entry.value;
    if (!engine::WriteFileAtomically(file, json.dump())) std::abort();
    return SecondsSince(start);
}

void BM_Save200ValuesOf1KiB_PlayerPrefsBesideJsonFile(benchmark::State& state) {
    std::string pattern = (fs::temp_directory_path() / "forge-bench-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) std::abort();
    const fs::path folder = pattern;
    const auto generations = MakeGenerations();
    double prefsSeconds = 0;
    double jsonSeconds = 0;
    {
        engine::Runtime runtime;
        engine::DataFolders::SetPersistent(folder);
        SaveThroughPlayerPrefs(generations[1]);  // opens the store outside the measured loop
        std::size_t generation = 0;
        for (auto _ : state) {
            const auto& entries = generations[generation++ % 2];
            const double prefs = SaveThroughPlayerPrefs(entries);
            const double json = SaveAsJsonFile(entries, folder / "prefs.json");
            prefsSeconds += prefs;
            jsonSeconds += json;
            state.SetIterationTime(prefs + json);
        }
    }
    fs::remove_all(folder);
    const double iterations = static_cast<double>(state.iterations());
    state.counters["prefs_ms"] = 1e3 * prefsSeconds / iterations;
    state.counters["json_file_ms"] = 1e3 * jsonSeconds / iterations;
    state.counters["prefs_per_json"] = jsonSeconds > 0 ? prefsSeconds / jsonSeconds : 0;
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * 2 * kKeys * kValueBytes);
}

BENCHMARK(BM_Save200ValuesOf1KiB_PlayerPrefsBesideJsonFile)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
