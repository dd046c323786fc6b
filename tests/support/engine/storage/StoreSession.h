#pragma once
// One run of the program over a data folder, its log captured; a restart is a new session over
// the same folder.

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/storage/DataFolders.h"

namespace testing_support {

struct StoreSession {
    explicit StoreSession(const std::filesystem::path& dataFolder) {
        engine::DataFolders::SetPersistent(dataFolder);
        engine::Log::SetSink([](const engine::LogLine&) {});
        engine::Log::SetCapture(true);
    }
    engine::Runtime runtime;
};

}  // namespace testing_support
