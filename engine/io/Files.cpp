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

std::string Errno(const char* what, const fs::path& path) {
    return std::string(what) + " " + path.string() + ": " + std::strerror(errno);
}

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

void SyncFolder(const fs::path& folder) {
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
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

bool WriteFileAtomically(const fs::path& path, std::string_view content, std::string* error) {
    std::error_code ec;
    const fs::path folder = path.parent_path();
    if (!folder.empty()) fs::create_directories(folder, ec);
    if (ec) {
        SetError(error, "cannot create folder " + folder.string() + ": " + ec.message());
        return false;
    }
    fs::path temporary = path;
    temporary += ".tmp-" + std::to_string(::getpid());
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        SetError(error, Errno("cannot create", temporary));
        return false;
    }
    bool ok = WriteAll(fd, content.data(), content.size()) && ::fsync(fd) == 0;
    std::string failure = ok ? "" : Errno("cannot write", temporary);
    if (::close(fd) != 0 && ok) {
        ok = false;
        failure = Errno("cannot close", temporary);
    }
    if (ok && ::rename(temporary.c_str(), path.c_str()) != 0) {
        ok = false;
        failure = Errno("cannot replace", path);
    }
    if (!ok) {
        ::unlink(temporary.c_str());
        SetError(error, failure);
        return false;
    }
    SyncFolder(folder);
    return true;
}

bool WriteFileAtomically(const fs::path& path, const Bytes& content, std::string* error) {
    return WriteFileAtomically(
        path, std::string_view(reinterpret_cast<const char*>(content.data()), content.size()), error);
}

std::optional<fs::path> MoveAside(const fs::path& path, std::string* error) {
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
