/*
 * Turns a cloud record's text into a CloudSaveState, after the program's fixers have had a chance
 * to rewrite it. The fixers are created on first use and kept in the run's state, so the same
 * instances see the text before reading and hear of the success afterwards.
 */
#include "framework/cloudsave/CloudSaveStateDeserializer.h"

#include <optional>
#include <vector>

#include "engine/core/Runtime.h"
#include "framework/cloudsave/BackendHelper.h"
#include "framework/cloudsave/IPreDeserializeCloudSaveStateFixer.h"
#include "framework/debugging/CloudSaveLogs.h"
#include "framework/debugging/DebugLogger.h"
#include "framework/helper/AssemblyHelper.h"
#include "framework/serialization/Serializer.h"

namespace Vorn::CloudSave {

namespace {

using Debugging::CloudSaveLogs;
using Debugging::DebugLogger;
using Fixers = std::vector<std::unique_ptr<IPreDeserializeCloudSaveStateFixer>>;

// The optional tells "not searched yet" from "searched and found none"; an empty list is therefore
// kept and not searched for again.
struct DeserializerState {
    std::optional<Fixers> fixers;
};

Fixers& FixersOfTheProgram() {
    std::optional<Fixers>& fixers = engine::Runtime::Current().State<DeserializerState>().fixers;
    if (!fixers) fixers = Helper::AssemblyHelper::CreateInstancesOf<IPreDeserializeCloudSaveStateFixer>();
    return *fixers;
}

}  // namespace

bool CloudSaveStateDeserializer::TryDeserializeCloudSaveState(std::string serializedCloudSaveState,
                                                              std::unique_ptr<CloudSaveState>& cloudSaveState) {
    Fixers& fixers = FixersOfTheProgram();
    // The text is a by-value copy that each willing fixer replaces, so a later fixer's ShouldFix
    // comes after, and its input includes, the earlier rewrites.
    for (auto& fixer : fixers)
        if (fixer->ShouldFix()) serializedCloudSaveState = fixer->FixSerializedState(serializedCloudSaveState);
    Serialization::JsonResult<CloudSaveState> read =
        Serialization::Serializer::Deserialize<CloudSaveState>(serializedCloudSaveState);
    if (!read) {
        DebugLogger::LogError<CloudSaveLogs>("Could not convert json to CloudSaveState");
        DebugLogger::LogError<CloudSaveLogs>("Deserialize Json exception: " + read.Error(),
                                             &engine::TypeOf<BackendHelper>());
        // Drops a record the caller may have passed in, so false comes with a null pointer.
        cloudSaveState.reset();
        return false;
    }
    cloudSaveState = std::make_unique<CloudSaveState>(std::move(read).Value());
    // Every fixer is told, including those whose ShouldFix returned false.
    for (auto& fixer : fixers) fixer->OnSuccessfulDeserialize();
    return true;
}

}  // namespace Vorn::CloudSave
