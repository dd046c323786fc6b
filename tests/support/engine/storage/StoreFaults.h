#pragma once
// Faults that keep a store from writing for a while, for tables of tests that show a store
// losing nothing meanwhile: a full disk and a read-only folder (a small tmpfs of its own
// mounted over the folder, so that root, which permission bits do not stop, is stopped too),
// and a store locked by another connection, against writers or against readers too. A mount
// is undone with the fault object, also when the test failed; Unavailable() says why a fault
// cannot be made here, for GTEST_SKIP.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

namespace testing_support {

class StoreFault {
public:
    virtual ~StoreFault() = default;
    // Empty when the fault can be made on this machine.
    virtual std::string Unavailable() const { return {}; }
    virtual void Begin() = 0;
    virtual void End() = 0;
};

// A tmpfs over an existing folder, which it hides until it is unmounted.
class ScratchMount {
public:
    ScratchMount(const std::filesystem::path& folder, std::size_t bytes) : folder(folder) {
        if (::geteuid() != 0) {
            refusal = "mounting a tmpfs needs root";
            return;
        }
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
        const std::string options = "size=" + std::to_string(bytes) + ",mode=0755";
        if (::mount("tmpfs", folder.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) != 0)
            refusal = std::string("mounting a tmpfs was refused: ") + std::strerror(errno);
    }
    ~ScratchMount() {
        if (!refusal.empty()) return;
        // A file a failed test left open below it must not keep the mount alive.
        if (::umount2(folder.c_str(), 0) != 0) ::umount2(folder.c_str(), MNT_DETACH);
    }
    ScratchMount(const ScratchMount&) = delete;
    ScratchMount& operator=(const ScratchMount&) = delete;

    const std::string& Refusal() const { return refusal; }

    // The kernel refuses read-only (EBUSY) while any file below is open for writing.
    bool SetReadOnly(bool readOnly, std::string* error) const {
        const unsigned long flags = MS_REMOUNT | MS_NOSUID | MS_NODEV | (readOnly ? MS_RDONLY : 0);
        return ::mount(nullptr, folder.c_str(), nullptr, flags, nullptr) == 0 || Failed(error);
    }

    // Takes every free block with one file, so the next block anyone asks for is refused.
    bool Fill(std::string* error) const {
        const int fd = ::open(Filler().c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (fd < 0) return Failed(error);
        const std::vector<char> chunk(64 * 1024, '\x7f');
        while (::write(fd, chunk.data(), chunk.size()) >= 0) {
        }
        const bool full = errno == ENOSPC || Failed(error);
        ::close(fd);
        return full;
    }
    void Unfill() const {
        std::error_code ec;
        std::filesystem::remove(Filler(), ec);
    }

private:
    std::filesystem::path Filler() const { return folder / "filler"; }
    static bool Failed(std::string* error) {
        if (error) *error = std::strerror(errno);
        return false;
    }

    std::filesystem::path folder;
    std::string refusal;
};

// Big enough for a store's log between two foldings, small enough to fill at once.
constexpr std::size_t kScratchDiskBytes = 8u << 20;

class MountedFault : public StoreFault {
public:
    explicit MountedFault(const std::filesystem::path& folder) : disk(folder, kScratchDiskBytes) {}
    std::string Unavailable() const override { return disk.Refusal(); }

protected:
    ScratchMount disk;
};

class FullDisk final : public MountedFault {
public:
    using MountedFault::MountedFault;
    void Begin() override {
        std::string error;
        ASSERT_TRUE(disk.Fill(&error)) << error;
    }
    void End() override { disk.Unfill(); }
};

class ReadOnlyFolder final : public MountedFault {
public:
    using MountedFault::MountedFault;
    void Begin() override { Switch(true); }
    void End() override { Switch(false); }

private:
    void Switch(bool readOnly) const {
        std::string error;
        ASSERT_TRUE(disk.SetReadOnly(readOnly, &error)) << error;
    }
};

// In write-ahead-log mode a reader never waits and BEGIN EXCLUSIVE takes nothing more than
// BEGIN IMMEDIATE: the one writer's lock stops other writers only. A connection in exclusive
// locking mode keeps readers out as well.
class LockedStore final : public StoreFault {
public:
    enum class Against { Writers, Everyone };
    explicit LockedStore(std::filesystem::path store, Against against = Against::Writers)
        : store(std::move(store)), against(against) {}
    ~LockedStore() override { sqlite3_close(other); }
    void Begin() override {
        ASSERT_EQ(sqlite3_open(store.c_str(), &other), SQLITE_OK);
        if (against == Against::Everyone) Execute("PRAGMA locking_mode=EXCLUSIVE");
        Execute(against == Against::Everyone ? "BEGIN EXCLUSIVE" : "BEGIN IMMEDIATE");
    }
    void End() override {
        sqlite3_close(other);  // what it began is rolled back
        other = nullptr;
    }

private:
    void Execute(const char* sql) const {
        ASSERT_EQ(sqlite3_exec(other, sql, nullptr, nullptr, nullptr), SQLITE_OK)
            << sql << ": " << sqlite3_errmsg(other);
    }

    std::filesystem::path store;
    Against against;
    sqlite3* other = nullptr;
};

}  // namespace testing_support
