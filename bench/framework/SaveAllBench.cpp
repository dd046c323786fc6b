// A full save of 300 populated save values of mixed kinds, beside the preference store's own
// commit of the very texts that save writes. The save writes the first of two generations of
// values over the second and the commit writes the second back, so every row really changes
// (the store skips a row whose text stays); the counters give each side's mean time and their
// ratio. Both wait for the save writer, so each time runs until the commit is on disk.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/core/ProgramLists.h"
#include "bench/engine/PlayerPrefsCommit.h"
#include "engine/core/Runtime.h"
#include "engine/reflection/TypeRegistry.h"
#include "engine/storage/DataFolders.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/SaveWriter.h"
#include "framework/save/SaveManager.h"
#include "framework/save/SaveValueDateTime.h"
#include "framework/save/SaveValueDictionaryKinds.h"
#include "framework/save/SaveValueKinds.h"

namespace {

namespace fs = std::filesystem;
using namespace Vorn::Save;
using Clock = std::chrono::steady_clock;

constexpr int kValuesPerKind = 60;  // five kinds: 300 values

double SecondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

std::string Key(const char* kind, int index) { return std::string(kind) + std::to_string(index); }

// Gives every value the content of generation g (0 or 1).
void SetGeneration(int g) {
    for (int i = 0; i < kValuesPerKind; ++i) {
        SaveValue<>::CreateInstance<SaveValueInt>(Key("Int", i))->SetValue(i * 7 + g);
        SaveValue<>::CreateInstance<SaveValueDouble>(Key("Double", i))->SetValue(i * 0.1 + g);
        SaveValue<>::CreateInstance<SaveValueString>(Key("String", i))
            ->SetValue(std::string(64, static_cast<char>('a' + g)));
        Vorn::OrderedMap<std::string, std::int32_t> levels;
        for (int k = 0; k < 8; ++k) levels.Set("shop" + std::to_string(k), k + g);
        SaveValue<>::CreateInstance<SaveValueDictionaryStringInt>(Key("Map", i))->SetValue(std::move(levels));
        SaveValue<>::CreateInstance<SaveValueDateTime>(Key("Date", i))
            ->SetValue(Vorn::Serialization::SerializableDateTime(2024, 5, 1 + g, 13, 4, i % 60));
    }
}

std::vector<std::pair<std::string, std::string>> StoredTexts() {
    std::vector<std::pair<std::string, std::string>> texts;
    for (const char* kind : {"Int", "Double", "String", "Map", "Date"})
        for (int i = 0; i < kValuesPerKind; ++i)
            texts.emplace_back(Key(kind, i), engine::PlayerPrefs::GetString(Key(kind, i)));
    return texts;
}

double CommitThroughPlayerPrefs(const std::vector<std::pair<std::string, std::string>>& texts) {
    const auto start = Clock::now();
    for (const auto& [key, text] : texts) engine::PlayerPrefs::SetString(key, text);
    playerprefsbench::CommitAndWait();
    return SecondsSince(start);
}

void BM_FullSaveOf300Values_BesidePlayerPrefsCommit(benchmark::State& state) {
    std::string pattern = (fs::temp_directory_path() / "forge-bench-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) std::abort();
    const fs::path folder = pattern;
    double saveAllSeconds = 0;
    double prefsSeconds = 0;
    {
        engine::Runtime runtime;
        engine::UseTypeRegistry(app::ProgramTypes());
        engine::DataFolders::SetPersistent(folder);
        std::array<std::vector<std::pair<std::string, std::string>>, 2> texts;
        for (int g = 0; g < 2; ++g) {
            SetGeneration(g);
            SaveManager::SaveAll();
            texts[g] = StoredTexts();
        }
        if (!engine::SaveWriter::Drain()) std::abort();
        SetGeneration(0);
        for (auto _ : state) {
            const auto start = Clock::now();
            SaveManager::SaveAll();
            if (!engine::SaveWriter::Drain()) std::abort();
            const double saveAll = SecondsSince(start);
            const double prefs = CommitThroughPlayerPrefs(texts[1]);
            saveAllSeconds += saveAll;
            prefsSeconds += prefs;
            state.SetIterationTime(saveAll + prefs);
        }
    }
    fs::remove_all(folder);
    const double iterations = static_cast<double>(state.iterations());
    state.counters["save_all_ms"] = 1e3 * saveAllSeconds / iterations;
    state.counters["prefs_commit_ms"] = 1e3 * prefsSeconds / iterations;
    state.counters["save_all_per_commit"] = prefsSeconds > 0 ? saveAllSeconds / prefsSeconds : 0;
}

BENCHMARK(BM_FullSaveOf300Values_BesidePlayerPrefsCommit)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
