/*
 * Enters the cloud-save classes in the type registry and, for CloudSaveState, describes the
 * private fields that make up the stored record. The function is a friend of that class, which
 * lets it take the addresses of private members; changing its name, namespace or parameter breaks
 * that access. In each chain a qualifier such as NonPublic or Serialized follows the Field it
 * belongs to. The fields form the stored JSON object, so renaming or moving one changes the format
 * compared with records already stored.
 */
#include "framework/cloudsave/CloudSaveTypes.h"

#include "engine/reflection/TypeRegistry.h"
#include "framework/cloudsave/BackendHelper.h"
#include "framework/cloudsave/CloudSaveConstants.h"
#include "framework/cloudsave/CloudSaveFiles.h"
#include "framework/cloudsave/CloudSaveManager.h"
#include "framework/cloudsave/CloudSaveState.h"
#include "framework/cloudsave/CloudSaveStateDeserializer.h"
#include "framework/cloudsave/ExampleCloudSavePlayerScore.h"
#include "framework/cloudsave/IPreDeserializeCloudSaveStateFixer.h"
#include "framework/cloudsave/SaveToCloudHandler.h"
#include "framework/cloudsave/SaveToCloudHandlerBackend.h"
#include "framework/cloudsave/UploadTrigger.h"
#include "framework/cloudsave/UploadTriggerOnAppFocus.h"
#include "framework/save/ManagedSaveValueAttribute.h"
#include "framework/save/SaveCategoryAttribute.h"
#include "framework/save/SaveValueKinds.h"

namespace Vorn::CloudSave {

// Static classes are abstract: the registry lists them for their static members only.
void RegisterCloudSaveTypes(engine::TypeRegistry& registry) {
    registry.Class<CloudSaveManager>("Vorn.CloudSave.CloudSaveManager").Abstract();
    registry.Class<CloudSaveConstants>("Vorn.CloudSave.CloudSaveConstants").Abstract();
    // The stored record: its members are written in this order.
    registry.Class<CloudSaveState>("Vorn.CloudSave.CloudSaveState")
        .ZeroConstructed()
        .Field("playTime", &CloudSaveState::playTime)
        .NonPublic()
        .Serialized()
        .Field("startDate", &CloudSaveState::startDate)
        .NonPublic()
        .Serialized()
        .Field("totalSessions", &CloudSaveState::totalSessions)
        .NonPublic()
        .Serialized()
        .Field("saveDate", &CloudSaveState::saveDate)
        .NonPublic()
        .Serialized()
        .Field("saveState", &CloudSaveState::saveState)
        .NonPublic()
        .Serialized()
        .Field("buildVersion", &CloudSaveState::buildVersion)
        .NonPublic()
        .Serialized()
        .Field("deviceModel", &CloudSaveState::deviceModel)
        .NonPublic()
        .Serialized()
        .Field("operatingSystem", &CloudSaveState::operatingSystem)
        .NonPublic()
        .Serialized()
        .Field("overwriteLocal", &CloudSaveState::overwriteLocal)
        .NonPublic()
        .Serialized();
    registry.Class<CloudSaveStateDeserializer>("Vorn.CloudSave.CloudSaveStateDeserializer").Abstract();
    // CloudSaveStateDeserializer asks for instances by this interface type, so a fixer has to
    // implement it to take part in reading a record.
    registry.Interface<IPreDeserializeCloudSaveStateFixer>("Vorn.CloudSave.IPreDeserializeCloudSaveStateFixer");
    registry.Class<BackendHelper>("Vorn.CloudSave.BackendHelper").Abstract();
    registry.Class<CloudSaveFiles>("Vorn.CloudSave.CloudSaveFiles").Abstract();
    // Its download and upload are pure virtual, so only a derived class, such as the backend one
    // below, can be instantiated.
    registry.Class<::SaveToCloudHandler>("SaveToCloudHandler");
    registry.Class<SaveToCloudHandlerBackend>("SaveToCloudHandlerBackend");
    registry.Class<UploadTrigger>("Vorn.CloudSave.UploadTrigger");
    registry.Class<UploadTriggerOnAppFocus>("Vorn.CloudSave.UploadTriggerOnAppFocus");
    // The first attribute stands before any Field and so belongs to the class; the second follows
    // saveValueScore and carries the key it is filled by. While that pointer is null, the example
    // ignores button presses and leaves its text alone.
    registry.Class<ExampleCloudSavePlayerScore>("Vorn.CloudSave.ExampleCloudSavePlayerScore")
        .Attr(Save::SaveCategoryAttribute("VornExample"))
        .Field("saveValueScore", &ExampleCloudSavePlayerScore::saveValueScore)
        .Attr(Save::ManagedSaveValueAttribute("CloudPlayerScoreSaveKey"));
}

}  // namespace Vorn::CloudSave
