#pragma once
// A preference commit timed as a durable write: the pending changes are handed to the save
// writer and waited for until they are on disk. A commit that fails stops the benchmark.

#include <cstdlib>

#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/SaveWriter.h"

namespace playerprefsbench {

inline void CommitAndWait() {
    bool written = false;
    engine::PlayerPrefs::Save([&written](bool ok) { written = ok; });
    if (!engine::SaveWriter::Drain() || !written) std::abort();
}

}  // namespace playerprefsbench
