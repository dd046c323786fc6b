#pragma once
// The two folders a game sees: the program's read-only data folder (where `assets/` lives) and
// the persistent per-user folder that holds every store.

#include <filesystem>

namespace engine {

class DataFolders {
public:
    // Per-user data; defaults to $XDG_DATA_HOME/forge-shops (or ~/.local/share/forge-shops).
    static std::filesystem::path Persistent();
    static void SetPersistent(const std::filesystem::path& folder);
    // What the device keeps across a reinstall of the game, beside the data folder (its path
    // with "-backend" appended, so "forge-shops-backend" by default): the device id and the
    // embedded backend's store. Wiping the data folder is a reinstall; this folder stays.
    static std::filesystem::path Device();

    // Read-only program data, the folder that contains `assets/`; defaults to $FORGE_DATA_DIR
    // or the source tree the program was built from.
    static std::filesystem::path Program();
    static void SetProgram(const std::filesystem::path& folder);
    static std::filesystem::path Assets() { return Program() / "assets"; }
    // The resources folder that assets are loaded from by relative path ("Vorn/LoggerSettings").
    static std::filesystem::path Resources() { return Assets() / "Resources"; }
};

}  // namespace engine
