/*
 * Builds the surroundings a fuzz target runs in. The first Get makes a temporary folder, copies
 * the assets into it and points the data folders, the type registry and the log there. BeginInput
 * then empties the captured log before an input, and Logged searches what was captured since. The
 * folder goes away through the exit handler or through Fail, which share one path.
 */
#include "support/FuzzWorld.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <system_error>

#include "app/core/ProgramLists.h"
#include "engine/core/Log.h"
#include "engine/reflection/TypeRegistry.h"
#include "engine/storage/DataFolders.h"

namespace fuzzing {

namespace fs = std::filesystem;

namespace {

fs::path MakeRoot() {
    std::string pattern = (fs::temp_directory_path() / "forge-fuzz-XXXXXX").string();
    // mkdtemp writes the chosen name over the X's in place, so pattern holds the real path
    // afterwards.
    if (!::mkdtemp(pattern.data())) Fail("Cannot make a temporary folder", pattern);
    return pattern;
}

// What the exit handler removes: the world itself is never destroyed.
fs::path& RootToRemove() {
    static fs::path root;
    return root;
}

void RemoveRoot() {
    std::error_code ec;
    fs::remove_all(RootToRemove(), ec);
}

}  // namespace

FuzzWorld& FuzzWorld::Get() {
    static FuzzWorld* world = new FuzzWorld();  // never destroyed: other statics may outlive it
    return *world;
}

FuzzWorld::FuzzWorld() : root(MakeRoot()), programFolder(root / "program") {
    // This first call constructs the static path before atexit registers the handler. Exit work
    // runs in reverse order, so RemoveRoot still finds the path alive.
    RootToRemove() = root;
    std::atexit(RemoveRoot);
    std::error_code ec;
    // The copy below makes only the last folder of its target, so program/ has to exist first.
    fs::create_directories(programFolder, ec);
    fs::copy(engine::DataFolders::Assets(), programFolder / "assets", fs::copy_options::recursive, ec);
    if (ec) Fail("Cannot copy the program's assets", ec.message());
    engine::DataFolders::SetProgram(programFolder);
    engine::DataFolders::SetPersistent(root / "data");
    engine::UseTypeRegistry(app::ProgramTypes());
    engine::Log::SetSink([](const engine::LogLine&) {});
    engine::Log::SetCapture(true);
}

fs::path FuzzWorld::Scratch(std::string_view name) const {
    const fs::path folder = root / name;
    std::error_code ec;
    fs::create_directories(folder, ec);
    return folder;
}

void FuzzWorld::BeginInput() { engine::Log::ClearCaptured(); }

bool FuzzWorld::Logged(std::string_view text) const { return engine::Log::AnyContaining(text); }

void Fail(std::string_view finding, std::string_view detail) {
    // A string_view need not end in a zero byte, so each length is passed along.
    std::fprintf(stderr, "%.*s\n%.*s\n", static_cast<int>(finding.size()), finding.data(),
                 static_cast<int>(detail.size()), detail.data());
    RemoveRoot();  // abort skips the exit handler
    std::abort();
}

}  // namespace fuzzing
