#pragma once
// Frame-stepping fixture with the framework's load initialisers installed (run by the first
// scene load), in the given order, and a story list that tests write event names into. The
// terms-consent dialog of a fresh install is left out; tests of it open it themselves.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/core/ProgramLists.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/storage/DataFolders.h"
#include "engine/storage/SaveWriter.h"
#include "framework/core/FrameworkLoadInitialisers.h"
#include "support/EngineTest.h"
#include "support/framework/dialog/LeaveOutConsentDialog.h"

namespace testing_support {

using Story = std::vector<std::string>;

class FrameworkTest : public EngineTest {
protected:
    explicit FrameworkTest(engine::InitialiserOrder order = engine::InitialiserOrder::AsListed) {
        runtime.SetLoadInitialisers(Vorn::Core::FrameworkLoadInitialisers(), order);
        LeaveOutConsentDialog();
    }

    // A runtime set up like the fixture's, over the same data folder, current until it is
    // destroyed: for tables whose cases each need a process start.
    static std::unique_ptr<engine::Runtime> FreshRuntime() {
        // What the app before it saved is on disk, as when a process ends.
        engine::SaveWriter::Drain();
        const std::filesystem::path folder = engine::DataFolders::Persistent();
        auto fresh = std::make_unique<engine::Runtime>();
        engine::DataFolders::SetPersistent(folder);
        engine::Log::SetSink([](const engine::LogLine&) {});
        engine::Log::SetCapture(true);
        engine::UseTypeRegistry(app::ProgramTypes());
        fresh->SetLoadInitialisers(Vorn::Core::FrameworkLoadInitialisers());
        LeaveOutConsentDialog();
        return fresh;
    }

    Story story;
};

}  // namespace testing_support
