/*
 * Reads whole files, replaces files through a flushed temporary and a rename, clears up such
 * temporaries and sets damaged files aside. The writer and the cleanup share one name mark, so the
 * cleanup recognises what an interrupted write leaves. Failures are turned into a return value
 * with an optional message, and errno is saved before any later call can overwrite it.
 */
#include "engine/io/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

namespace engine {

namespace fs = std::filesystem;

namespace {

void SetError(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}

// Reads errno when called, so call it straight after the failing step.
std::string Errno(const char* what, const fs::path& path) {
    return std::string(what) + " " + path.string() + ": " + std::strerror(errno);
}

// One write may take only part of the data: if 4 of 10 bytes go through, the loop advances by 4
// and writes the other 6. An interrupted call is simply repeated.
bool WriteAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

constexpr std::string_view kTemporaryMark = ".tmp-";

bool SyncFolder(const fs::path& folder) {
    // A bare file name has an empty parent path, which here means the current folder.
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool synced = ::fsync(fd) == 0;
    // close may change errno, and the caller reports the reason fsync failed.
    const int saved = errno;
    ::close(fd);
    errno = saved;
    return synced;
}

}  // namespace

std::optional<Bytes> ReadFileBytes(const fs::path& path, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        SetError(error, "cannot open " + path.string());
        return std::nullopt;
    }
    try {
        // libstdc++ throws from the stream buffer on a read error (a folder, for example).
        Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (!in.bad()) return bytes;
    } catch (const std::ios_base::failure&) {
    }
    SetError(error, "cannot read " + path.string());
    return std::nullopt;
}

std::optional<std::string> ReadFileText(const fs::path& path, std::string* error) {
    auto bytes = ReadFileBytes(path, error);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

bool WriteFileAtomically(const fs::path& path, std::string_view content, std::string* error, int* errorNumber) {
    auto fail = [&](std::string text, int number) {
        SetError(error, std::move(text));
        if (errorNumber) *errorNumber = number;
        return false;
    };
    std::error_code ec;
    const fs::path folder = path.parent_path();
    if (!folder.empty()) fs::create_directories(folder, ec);
    if (ec) return fail("cannot create folder " + folder.string() + ": " + ec.message(), ec.value());
    fs::path temporary = path;
    // Being in the target's own folder keeps the rename within one file system, and the process id
    // keeps two processes from writing the same temporary.
    temporary += std::string(kTemporaryMark) + std::to_string(::getpid());
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return fail(Errno("cannot create", temporary), errno);
    // The data is flushed before the rename; otherwise a crash could leave the new name on
    // incomplete content.
    bool ok = WriteAll(fd, content.data(), content.size()) && ::fsync(fd) == 0;
    int failedNumber = errno;
    std::string failure = ok ? "" : Errno("cannot write", temporary);
    // A failed close counts only if nothing failed earlier, so the first error is the one
    // reported.
    if (::close(fd) != 0 && ok) {
        ok = false;
        failedNumber = errno;
        failure = Errno("cannot close", temporary);
    }
    if (ok && ::rename(temporary.c_str(), path.c_str()) != 0) {
        ok = false;
        failedNumber = errno;
        failure = Errno("cannot replace", path);
    }
    if (!ok) {
        ::unlink(temporary.c_str());
        return fail(failure, failedNumber);
    }
    // The new content is in place but not yet durable: a later write has to try again.
    if (!SyncFolder(folder)) return fail(Errno("cannot flush the folder of", path), errno);
    return true;
}

bool WriteFileAtomically(const fs::path& path, const Bytes& content, std::string* error, int* errorNumber) {
    return WriteFileAtomically(path, std::string_view(reinterpret_cast<const char*>(content.data()), content.size()),
                               error, errorNumber);
}

namespace {

// The mark must be followed by digits up to the end: "a.json.tmp-1234" matches, "a.json.tmp-" and
// "a.json.tmp-12x" do not.
bool IsTemporaryName(const std::string& name) {
    const std::size_t mark = name.rfind(kTemporaryMark);
    if (mark == std::string::npos || mark + kTemporaryMark.size() == name.size()) return false;
    return name.find_first_not_of("0123456789", mark + kTemporaryMark.size()) == std::string::npos;
}

}  // namespace

void RemoveLeftoverTemporaries(const fs::path& folder) {
    std::error_code ec;
    // Collected first and removed afterwards, so the folder walk is not disturbed by its own
    // deletions. A missing folder sets the error code and the loop does not run.
    std::vector<fs::path> leftovers;
    for (auto it = fs::recursive_directory_iterator(folder, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec))
        if (it->is_regular_file(ec) && IsTemporaryName(it->path().filename().string())) leftovers.push_back(it->path());
    for (const fs::path& leftover : leftovers) fs::remove(leftover, ec);
}

std::optional<fs::path> MoveAside(const fs::path& path, std::string* error) {
    // Takes the first free number from 1 to 999: with "x.damaged-1" present, "x" goes to
    // "x.damaged-2". The existence check matters because a rename would replace an earlier copy.
    for (int n = 1; n < 1000; ++n) {
        fs::path target = path;
        target += ".damaged-" + std::to_string(n);
        std::error_code ec;
        if (fs::exists(target, ec)) continue;
        fs::rename(path, target, ec);
        if (ec) {
            SetError(error, "cannot move aside " + path.string() + ": " + ec.message());
            return std::nullopt;
        }
        return target;
    }
    SetError(error, "too many damaged copies of " + path.string());
    return std::nullopt;
}

}  // namespace engine
