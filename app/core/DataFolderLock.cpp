/*
 * Ties an flock on the folder to an open descriptor, which the object keeps until it is destroyed.
 */
#include "app/core/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace app {

DataFolderLock::~DataFolderLock() {
    if (descriptor >= 0) ::close(descriptor);
}

bool DataFolderLock::Acquire(const std::filesystem::path& folder) {
    std::error_code ec;
    // The error code keeps this from throwing; a folder that could not be made shows as a failed
    // open below.
    std::filesystem::create_directories(folder, ec);
    descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return true;
    if (::flock(descriptor, LOCK_EX | LOCK_NB) == 0) return true;
    // Saved at once, because close may overwrite errno.
    const int reason = errno;
    ::close(descriptor);
    // Keeps the destructor from closing the same number again.
    descriptor = -1;
    error = reason == EWOULDBLOCK ? "another player is already running on the data folder " + folder.string()
                                  : "cannot lock the data folder " + folder.string() + ": " + std::strerror(reason);
    return false;
}

}  // namespace app
