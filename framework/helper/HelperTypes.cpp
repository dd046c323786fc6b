/*
 * Enters the helper classes and a group of shared records in the type registry it is given. The
 * static helpers go in first, by name only; the records follow, most with the fields the registry
 * should know. Each entry ties a C++ type to a dotted text name, and a field entry ties a text
 * name to a member pointer. Nothing is kept here between calls: the result lives in the registry.
 */
#include "framework/helper/HelperTypes.h"

#include "engine/reflection/TypeRegistry.h"
#include "framework/general/BoundedCurveAttribute.h"
#include "framework/general/DailyRewardState.h"
#include "framework/general/DataGameEntity.h"
#include "framework/general/DropdownVariable.h"
#include "framework/general/ExampleDataUILookupButton.h"
#include "framework/general/FolderReference.h"
#include "framework/general/PlatformIDCollection.h"
#include "framework/general/ReadOnlyAttribute.h"
#include "framework/general/RemoteValueComponent.h"
#include "framework/general/ReplaceRule.h"
#include "framework/helper/AndroidVersionHelper.h"
#include "framework/helper/ColorExtensions.h"
#include "framework/helper/ColorHelper.h"
#include "framework/helper/ComponentExtensions.h"
#include "framework/helper/FileHelper.h"
#include "framework/helper/FilePathHelper.h"
#include "framework/helper/GUIDHelper.h"
#include "framework/helper/RectTransformExtensions.h"
#include "framework/helper/SceneObjectExtensions.h"
#include "framework/helper/ScrollRectExtensions.h"
#include "framework/helper/StringHelper.h"
#include "framework/helper/TransformExtensions.h"
#include "framework/helper/Vector3Helper.h"

namespace Vorn::Helper {

namespace {

// Static classes are abstract: the registry lists them for their static members only.
void RegisterStaticHelpers(engine::TypeRegistry& registry) {
    // The compiler checks the C++ type in the angle brackets but not the text beside it, so a
    // mistyped name still builds and lists the class under the wrong name. A further static helper
    // needs its include above and a line of its own here.
    registry.Class<StringHelper>("Vorn.Helper.StringHelper").Abstract();
    registry.Class<GUIDHelper>("Vorn.Helper.GUIDHelper").Abstract();
    registry.Class<FileHelper>("Vorn.Helper.FileHelper").Abstract();
    registry.Class<FilePathHelper>("Vorn.Helper.FilePathHelper").Abstract();
    registry.Class<AndroidVersionHelper>("Vorn.Helper.AndroidVersionHelper").Abstract();
    registry.Class<ColorHelper>("Vorn.Helper.ColorHelper").Abstract();
    registry.Class<ColorExtensions>("Vorn.Helper.ColorExtensions").Abstract();
    registry.Class<TransformExtensions>("Vorn.Helper.TransformExtensions").Abstract();
    registry.Class<RectTransformExtensions>("Vorn.Helper.RectTransformExtensions").Abstract();
    registry.Class<SceneObjectExtensions>("Vorn.Helper.SceneObjectExtensions").Abstract();
    registry.Class<ComponentExtensions>("Vorn.Helper.ComponentExtensions").Abstract();
    registry.Class<ScrollRectExtensions>("Vorn.Helper.ScrollRectExtensions").Abstract();
    registry.Class<Vector3Helper>("Vorn.Helper.Vector3Helper").Abstract();
}

// Covers types from several namespaces. The using directive reaches only the names in
// Vorn::General; RemoteConfig and Data::Example are found through the enclosing Vorn namespace, so
// they keep their qualifiers.
void RegisterRecords(engine::TypeRegistry& registry) {
    using namespace Vorn::General;
    using PlatformSpecificID = PlatformIDCollection::PlatformSpecificID;
    // The plus sign in the name marks a class nested in another, as .NET type names do; a dot
    // there would read as a namespace step. The element type is entered before the vector of it,
    // and that vector before the collection.
    registry.Class<PlatformSpecificID>("Vorn.General.PlatformIDCollection+PlatformSpecificID")
        .Field("platform", &PlatformSpecificID::platform)
        .Field("appId", &PlatformSpecificID::appId);
    // Entered without a text name of its own: the list type is described by its container template
    // and its element type instead.
    registry.Class<std::vector<PlatformSpecificID>>().Of<std::vector, PlatformSpecificID>();
    registry.Class<PlatformIDCollection>("Vorn.General.PlatformIDCollection")
        .Field("platformSpecificIds", &PlatformIDCollection::platformSpecificIds);
    registry.Class<DropdownVariable>("Vorn.General.DropdownVariable").Field("value", &DropdownVariable::value);
    registry.Class<FolderReference>("Vorn.General.FolderReference").Field("GUID", &FolderReference::GUID);
    registry.Class<DataGameEntity>("Vorn.General.DataGameEntity").Abstract();
    // The text and the member pointer of a field are independent. Renaming the C++ member stops
    // the build here until the pointer follows, while the text can stay as it was, so the
    // registered name need not change with the code.
    registry.Class<ReplaceRule>("Vorn.General.ReplaceRule")
        .Field("replace", &ReplaceRule::replace)
        .Field("replaceWith", &ReplaceRule::replaceWith);
    registry.Class<BoundedCurveAttribute>("Vorn.General.BoundedCurveAttribute")
        .Field("bounds", &BoundedCurveAttribute::bounds)
        .Field("height", &BoundedCurveAttribute::height);
    // The one record in this list that is marked ZeroConstructed; the mark belongs to the class
    // entry, not to either of its fields.
    registry.Class<DailyRewardState>("Vorn.General.DailyRewardState")
        .ZeroConstructed()
        .Field("nextClaimDate", &DailyRewardState::nextClaimDate)
        .Field("collectStreak", &DailyRewardState::collectStreak);
    // Entered by name alone: no field is registered, so a field added to the class later stays
    // unknown to the registry until it is named here.
    registry.Class<ReadOnlyAttribute>("Vorn.General.ReadOnlyAttribute");
    registry.Class<RemoteConfig::RemoteValueComponent>("Vorn.RemoteConfig.RemoteValueComponent").Abstract();
    registry.Class<Data::Example::ExampleDataUILookupButton>("Vorn.Data.Example.ExampleDataUILookupButton");
}

}  // namespace

void RegisterHelperTypes(engine::TypeRegistry& registry) {
    RegisterStaticHelpers(registry);
    RegisterRecords(registry);
}

}  // namespace Vorn::Helper
