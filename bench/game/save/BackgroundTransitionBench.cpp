// Going to the background in the shipped game with every shop unlocked and played, a few frames
// and a change of gold and of a slot before each time. Per transition: the main thread's time
// outside its waits on the disk (goal at most 0.5 ms), those waits, the wall time of the whole
// transition, and the fsyncs it costs, checkpoints included (goal at most 3); then the same for
// coming back. A second benchmark counts the fsyncs of play, the five-second autosaves among
// them, per simulated minute.
//
// fsync and its kin are defined below, so every caller in this executable, SQLite included,
// reaches them instead of libc's; so is the timed condition wait the save writer's Drain uses.

#include <benchmark/benchmark.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <pthread.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <ctime>
#include <string>

#include "bench/game/board/GameSceneBench.h"
#include "engine/loop/Application.h"
#include "engine/storage/SaveWriter.h"
#include "engine/time/TimeSpan.h"
#include "game/board/CenterToObject.h"
#include "game/board/MergeManager.h"
#include "game/board/Rune.h"
#include "game/board/wallet/CurrencyController.h"
#include "game/progression/RuneManager.h"
#include "game/progression/SoulGemShop.h"
#include "game/progression/UpgradeController.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Tally {
    std::atomic<std::int64_t> syncs{0};          // on any thread
    std::atomic<std::int64_t> measuredSyncs{0};  // on the measured thread
    std::atomic<std::int64_t> blockedNanos{0};   // the measured thread in a flush or waiting for one
};
Tally tally;
thread_local bool onMeasuredThread = false;

template <class Call>
auto Blocking(Call&& call) {
    if (!onMeasuredThread) return call();
    const auto start = Clock::now();
    auto result = call();
    tally.blockedNanos += std::chrono::nanoseconds(Clock::now() - start).count();
    return result;
}

template <class... Args>
int CountedSync(long number, Args... args) {
    ++tally.syncs;
    if (onMeasuredThread) ++tally.measuredSyncs;
    return static_cast<int>(Blocking([&] { return ::syscall(number, args...); }));
}

using ClockWait = int (*)(pthread_cond_t*, pthread_mutex_t*, clockid_t, const timespec*);

ClockWait RealClockWait() {
    static const auto real = reinterpret_cast<ClockWait>(::dlsym(RTLD_NEXT, "pthread_cond_clockwait"));
    return real;
}

}  // namespace

extern "C" {
int fsync(int fd) { return CountedSync(SYS_fsync, fd); }
int fdatasync(int fd) { return CountedSync(SYS_fdatasync, fd); }
int syncfs(int fd) noexcept { return CountedSync(SYS_syncfs, fd); }
int sync_file_range(int fd, off64_t offset, off64_t count, unsigned int flags) {
    return CountedSync(SYS_sync_file_range, fd, offset, count, flags);
}
int pthread_cond_clockwait(pthread_cond_t* cond, pthread_mutex_t* mutex, clockid_t clock, const timespec* until) {
    return Blocking([&] { return RealClockWait()(cond, mutex, clock, until); });
}
}

namespace {

using gamescenebench::GameSceneRun;

constexpr int kUpgradesPerShop = 10;  // of each of the five kinds
constexpr int kSoulUpgradesEach = 3;
constexpr int kRunedSlots = 4;
constexpr int kFramesBetween = 10;
constexpr double kPlayChunkSeconds = 5;

void WaitForWriter() { engine::SaveWriter::Drain(); }

// Frames with the clock moving along, so every stamp the game stores changes.
void Play(GameSceneRun& run, int frames) {
    for (int i = 0; i < frames; ++i) {
        run.clock->Advance(engine::TimeSpan::FromSeconds(GameSceneRun::Frame));
        GameSceneRun::Frames(1);
    }
}

int FramesOf(double seconds) { return static_cast<int>(seconds / GameSceneRun::Frame + 0.5); }

void FillBoard(MergeManager& board) {
    for (std::size_t i = 0; i < board.allSlots.size(); ++i) {
        CenterToObject& slot = *board.allSlots[i];
        slot.SetupAtIndex(static_cast<int>(i % 12), false);
        if (i % 3 == 0) slot.UpgradeSlotLevel();
        if (i < kRunedSlots) slot.SetRune(0, Rune(static_cast<RuneEffect>(i % 3), Tier::Rare));
    }
    board.SaveSlotLevels();
    board.SaveRunes();
    board.LockSlot(static_cast<int>(board.allSlots.size()) - 1, true);
}

void BuyUpgrades(UpgradeController& upgrades) {
    for (UpgradeController::Upgrade upgrade : UpgradeController::AllUpgrades)
        for (int i = 0; i < kUpgradesPerShop; ++i) upgrades.Buy(upgrade);
}

void BuySoulUpgrades() {
    for (SoulUpgrade upgrade : {SoulUpgrade::AutoMerge, SoulUpgrade::OfflineEarnings, SoulUpgrade::OfflineForge})
        for (int i = 0; i < kSoulUpgradesEach; ++i) SoulGemShop::Instance()->Upgrade(upgrade);
}

// Every shop unlocked and shown once, with a full board, upgrades, runes, slot levels and a
// locked slot; a rune inventory and soul-gem upgrades; the stores written and settled.
void PlayEveryShop(GameSceneRun& run) {
    MergeManager& board = *MergeManager::Instance();
    CurrencyController& wallet = *CurrencyController::Instance();
    wallet.AddCurrency(Currency::Gold, 1e30);
    wallet.AddCurrency(Currency::Gems, 5000);
    wallet.AddCurrency(Currency::SoulGems, 1e6);
    BuySoulUpgrades();
    for (RuneEffect effect : {RuneEffect::Earnings, RuneEffect::Haste, RuneEffect::Fortune})
        RuneManager::Instance()->AddRune(effect, Tier::Epic);
    RuneManager::Instance()->Save();
    for (int shop = 0; shop < static_cast<int>(board.allForgeShops.size()); ++shop) {
        if (shop > 0) board.UnlockShop(shop);
        board.SelectShop(shop, false);
        FillBoard(board);
        BuyUpgrades(*board.GetComponent<UpgradeController>());
        Play(run, FramesOf(kPlayChunkSeconds + 1));  // past an autosave
    }
    WaitForWriter();
}

void ChangeGoldAndASlot(MergeManager& board, std::int64_t turn) {
    CurrencyController::Instance()->AddCurrency(Currency::Gold, 1000);
    board.allSlots[static_cast<std::size_t>(turn) % board.allSlots.size()]->SetupAtIndex(static_cast<int>(turn % 8),
                                                                                         false);
}

struct Cost {
    double wallSeconds = 0;
    double blockedSeconds = 0;
    double cpuSeconds = 0;  // of the measured thread: its own work whatever else the machine runs
    std::int64_t syncs = 0;
    std::int64_t measuredSyncs = 0;

    void Add(const Cost& other) {
        wallSeconds += other.wallSeconds;
        blockedSeconds += other.blockedSeconds;
        cpuSeconds += other.cpuSeconds;
        syncs += other.syncs;
        measuredSyncs += other.measuredSyncs;
    }
};

double ThreadCpuSeconds() {
    timespec now{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + 1e-9 * static_cast<double>(now.tv_nsec);
}

// The call on the measured thread, and what the writer did for it until it is idle again.
template <class Call>
Cost Measure(Call&& call) {
    const std::int64_t syncs = tally.syncs, measuredSyncs = tally.measuredSyncs, blocked = tally.blockedNanos;
    const double cpu = ThreadCpuSeconds();
    onMeasuredThread = true;
    const auto start = Clock::now();
    call();
    const double wall = std::chrono::duration<double>(Clock::now() - start).count();
    onMeasuredThread = false;
    Cost cost{wall, 1e-9 * static_cast<double>(tally.blockedNanos - blocked), ThreadCpuSeconds() - cpu, 0, 0};
    WaitForWriter();
    cost.syncs = tally.syncs - syncs;
    cost.measuredSyncs = tally.measuredSyncs - measuredSyncs;
    return cost;
}

void Report(benchmark::State& state, const std::string& prefix, const Cost& cost) {
    const auto perTransition = [](double value) {
        return benchmark::Counter(value, benchmark::Counter::kAvgIterations);
    };
    state.counters[prefix + "main_ms"] = perTransition(1e3 * (cost.wallSeconds - cost.blockedSeconds));
    state.counters[prefix + "main_cpu_ms"] = perTransition(1e3 * cost.cpuSeconds);
    state.counters[prefix + "flush_wait_ms"] = perTransition(1e3 * cost.blockedSeconds);
    state.counters[prefix + "wall_ms"] = perTransition(1e3 * cost.wallSeconds);
    state.counters[prefix + "fsyncs"] = perTransition(static_cast<double>(cost.syncs));
    state.counters[prefix + "main_thread_fsyncs"] = perTransition(static_cast<double>(cost.measuredSyncs));
}

void BM_BackgroundTransitionEveryShopPlayed(benchmark::State& state) {
    GameSceneRun run;
    PlayEveryShop(run);
    MergeManager& board = *MergeManager::Instance();
    Cost away, back;
    for (auto _ : state) {
        ChangeGoldAndASlot(board, state.iterations());
        Play(run, kFramesBetween);
        WaitForWriter();
        const Cost leaving = Measure([] { engine::Application::GoToBackground(); });
        back.Add(Measure([] { engine::Application::ComeBack(); }));
        away.Add(leaving);
        state.SetIterationTime(leaving.wallSeconds);
    }
    Report(state, "", away);
    Report(state, "return_", back);
    int unlocked = 0;
    for (int shop = 0; shop < static_cast<int>(board.allForgeShops.size()); ++shop)
        unlocked += board.GetShopUnlocked(shop);
    state.counters["shops_unlocked"] = unlocked;
}

BENCHMARK(BM_BackgroundTransitionEveryShopPlayed)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_PlayFsyncsPerMinuteEveryShopPlayed(benchmark::State& state) {
    GameSceneRun run;
    PlayEveryShop(run);
    std::int64_t syncs = 0;
    for (auto _ : state) {
        const std::int64_t before = tally.syncs;
        Play(run, FramesOf(kPlayChunkSeconds));
        WaitForWriter();
        syncs += tally.syncs - before;
    }
    const double minutes = static_cast<double>(state.iterations()) * kPlayChunkSeconds / 60;
    state.counters["fsyncs_per_min"] = static_cast<double>(syncs) / minutes;
}

// Twelve chunks of five seconds: one simulated minute.
BENCHMARK(BM_PlayFsyncsPerMinuteEveryShopPlayed)->Iterations(12)->Unit(benchmark::kMillisecond);

}  // namespace
