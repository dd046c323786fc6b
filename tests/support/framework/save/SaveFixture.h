#pragma once
// A framework runtime over the save tests' types and a temporary data folder, and restarts:
// a new runtime over the same folder, as the app starting again.

#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/reflection/TypeRegistry.h"
#include "engine/storage/DataFolders.h"
#include "framework/core/FrameworkLoadInitialisers.h"
#include "support/TemporaryFolder.h"
#include "support/framework/core/FrameworkTest.h"
#include "support/framework/save/SaveTestTypes.h"

namespace testing_support {

class SaveFixture : public FrameworkTest {
protected:
    SaveFixture() { UseFolderAndTypes(); }

    void UseFolderAndTypes() const {
        engine::UseTypeRegistry(SaveTestTypes());
        engine::DataFolders::SetPersistent(folder.Path());
    }

    // The app starting again over the same data; the fixture's runtime stays underneath.
    std::unique_ptr<engine::Runtime> Restart() const {
        auto fresh = FreshRuntime();
        UseFolderAndTypes();
        return fresh;
    }

    TemporaryFolder folder;
};

}  // namespace testing_support
