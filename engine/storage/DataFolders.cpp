/*
 * Works out the data folders on first use and keeps them in state owned by the current Runtime,
 * where an empty path means not chosen yet. A folder set by the caller goes into the same slot, so
 * it wins over the environment and the built-in default.
 */
#include "engine/storage/DataFolders.h"

#include <cstdlib>

#include "engine/core/Runtime.h"

#ifndef FORGE_SOURCE_DIR
#define FORGE_SOURCE_DIR "."
#endif

namespace engine {

namespace fs = std::filesystem;

namespace {

struct DataFoldersState {
    fs::path persistent;
    fs::path program;
};

fs::path FromEnvironment(const char* name) {
    // Unset and empty variables both give an empty path, so the callers go on to their next
    // choice.
    const char* value = std::getenv(name);
    return value && *value ? fs::path(value) : fs::path();
}

fs::path DefaultPersistent() {
    if (auto xdg = FromEnvironment("XDG_DATA_HOME"); !xdg.empty()) return xdg / "forge-shops";
    if (auto home = FromEnvironment("HOME"); !home.empty()) return home / ".local/share/forge-shops";
    return fs::temp_directory_path() / "forge-shops";
}

fs::path DefaultProgram() {
    if (auto dir = FromEnvironment("FORGE_DATA_DIR"); !dir.empty()) return dir;
    return FORGE_SOURCE_DIR;
}

DataFoldersState& State() { return Runtime::Current().State<DataFoldersState>(); }

}  // namespace

fs::path DataFolders::Persistent() {
    auto& state = State();
    if (state.persistent.empty()) state.persistent = DefaultPersistent();
    return state.persistent;
}

void DataFolders::SetPersistent(const fs::path& folder) { State().persistent = folder; }

fs::path DataFolders::Device() {
    fs::path folder = Persistent().lexically_normal();
    // A trailing slash leaves no file name: "/data/game/" becomes "/data/game", so the suffix
    // gives "/data/game-backend" and not a folder inside it.
    if (!folder.has_filename()) folder = folder.parent_path();
    folder += "-backend";
    return folder;
}

fs::path DataFolders::Program() {
    auto& state = State();
    if (state.program.empty()) state.program = DefaultProgram();
    return state.program;
}

void DataFolders::SetProgram(const fs::path& folder) { State().program = folder; }

}  // namespace engine
