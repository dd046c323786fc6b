/*
 * Describes the test owners to the reflection registry, so that save code can find their values by
 * attribute and key just as it does for the program's types. SaveTestTypes builds the combined
 * list once and shares it, while the static owner's pointer lives in the current runtime's state,
 * so a restart does not inherit it.
 */
#include "support/framework/save/SaveTestTypes.h"

#include "engine/core/Runtime.h"
#include "framework/core/ProgramTypes.h"
#include "framework/save/ManagedSaveValueAttribute.h"
#include "framework/save/SaveCategoryAttribute.h"

namespace testing_support {

namespace {

using Vorn::Save::ManagedSaveValueAttribute;

// Kept as runtime state rather than a C++ static: each runtime starts with a null pointer, as a
// new process would.
struct StaticOwnerState {
    Vorn::Save::SaveValueBool* savedConsent = nullptr;
};

// The order of registration matters: BrokenOwner comes before KindsOwner so that a full save meets
// the unwritable value first. In each chain an Attr belongs to what was named just before it, the
// class or the latest field.
void RegisterTestTypes(engine::TypeRegistry& registry) {
    registry.Class<SaveValueUnlisted>("SaveTest.SaveValueUnlisted");
    registry.Class<Vorn::Save::SaveValue<Unlisted>>("SaveTest.SaveValueOfUnlisted").Abstract();
    // The category follows the class and so marks the whole owner, while the key follows the
    // static field and marks that alone.
    registry.Class<StaticOwner>("SaveTest.StaticOwner")
        .Abstract()
        .Attr(Vorn::Save::SaveCategoryAttribute("GDPR"))
        .StaticField("SavedConsent", &StaticOwner::SavedConsent)
        .Attr(ManagedSaveValueAttribute("StaticOwnerConsent"));
    // The value's content type, Unlisted, is deliberately left unregistered here, which is what
    // makes it impossible to write.
    registry.Class<BrokenOwner>("SaveTest.BrokenOwner")
        .Field("saveBroken", &BrokenOwner::saveBroken)
        .Attr(ManagedSaveValueAttribute("BrokenOwnerValue"));
    registry.Class<KindsOwner>("SaveTest.KindsOwner")
        .Field("saveGold", &KindsOwner::saveGold)
        .Attr(ManagedSaveValueAttribute("KindsOwnerGold"))
        .Field("saveFlag", &KindsOwner::saveFlag)
        .Attr(ManagedSaveValueAttribute("KindsOwnerFlag"))
        .Field("saveRate", &KindsOwner::saveRate)
        .Attr(ManagedSaveValueAttribute("KindsOwnerRate"))
        .Field("saveTotal", &KindsOwner::saveTotal)
        .Attr(ManagedSaveValueAttribute("KindsOwnerTotal"))
        .Field("saveName", &KindsOwner::saveName)
        .Attr(ManagedSaveValueAttribute("KindsOwnerName"))
        .Field("savePosition", &KindsOwner::savePosition)
        .Attr(ManagedSaveValueAttribute("KindsOwnerPosition"))
        .Field("saveTags", &KindsOwner::saveTags)
        .Attr(ManagedSaveValueAttribute("KindsOwnerTags"))
        .Field("saveSwitches", &KindsOwner::saveSwitches)
        .Attr(ManagedSaveValueAttribute("KindsOwnerSwitches"))
        .Field("saveLevels", &KindsOwner::saveLevels)
        .Attr(ManagedSaveValueAttribute("KindsOwnerLevels"))
        .Field("saveByIndex", &KindsOwner::saveByIndex)
        .Attr(ManagedSaveValueAttribute("KindsOwnerByIndex"))
        .Field("saveFirstPlay", &KindsOwner::saveFirstPlay)
        .Attr(ManagedSaveValueAttribute("KindsOwnerFirstPlay"));
    // "VariantScore" is also the beginning of "VariantScoreBonus", so matching keys by prefix
    // alone would mix up the two values.
    registry.Class<VariantOwner>("SaveTest.VariantOwner")
        .Implements<Vorn::Save::ISaveValueVariant>()
        .Field("saveScore", &VariantOwner::saveScore)
        .Attr(ManagedSaveValueAttribute("VariantScore"))
        .Field("saveScoreBonus", &VariantOwner::saveScoreBonus)
        .Attr(ManagedSaveValueAttribute("VariantScoreBonus"));
    // Repeats the key of KindsOwner's gold on a non-public field, so two classes claim one value.
    registry.Class<GoldReader>("SaveTest.GoldReader")
        .Field("saveGold", &GoldReader::saveGold)
        .NonPublic()
        .Attr(ManagedSaveValueAttribute("KindsOwnerGold"));
}

}  // namespace

// Returns a reference to the pointer itself, so an assignment through it is stored in the current
// runtime; a reference kept from an earlier runtime does not follow a restart.
Vorn::Save::SaveValueBool*& StaticOwner::SavedConsent() {
    return engine::Runtime::Current().State<StaticOwnerState>().savedConsent;
}

// Built on the first call and then shared by every runtime of the test process, which is why it is
// handed out as const.
std::shared_ptr<const engine::TypeRegistry> SaveTestTypes() {
    static const auto types = Vorn::Core::BuildProgramTypes(&RegisterTestTypes);
    return types;
}

}  // namespace testing_support
