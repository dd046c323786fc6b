#pragma once
// One player process per data folder: two players over one folder would each save over the
// other's progress. The lock is on the folder itself, so it holds on a read-only folder too,
// and the system drops it when the process ends, however it ends.

#include <filesystem>
#include <string>

namespace app {

class DataFolderLock {
public:
    DataFolderLock() = default;
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    // Makes the folder when missing and takes its lock; false with Error() when another
    // process holds it. A folder that cannot be made or opened has nothing to guard: true.
    bool Acquire(const std::filesystem::path& folder);
    const std::string& Error() const { return error; }

private:
    int descriptor = -1;
    std::string error;
};

}  // namespace app
