/*
 * Creates save values for the fields marked with a save key, binds them to static fields and scene
 * components, and writes them out together. Initialize loads the established variant ids first,
 * then scans the type registry and fills the lookups. At the first valid scene, handlers for scene
 * loads, unloads, focus and quitting are added, and each loaded scene gets its instance fields
 * bound. SaveAll writes the registered values at once, or one time at the writer's hand-off. The
 * lookups hold plain pointers, while Keep owns the objects handed to it.
 */
#include "framework/save/SaveManager.h"

#include <algorithm>
#include <optional>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/platform/RuntimePlatform.h"
#include "engine/reflection/TypeRegistry.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/SaveWriter.h"
#include "framework/cloudsave/CloudSaveManager.h"
#include "framework/core/SceneLoader.h"
#include "framework/general/BehaviourEventBroadcaster.h"
#include "framework/general/SceneHelper.h"
#include "framework/save/ISaveValueVariant.h"
#include "framework/save/SaveCategoryAttribute.h"

namespace Vorn::Save {

namespace {

using engine::MemberInfo;
using engine::TypeInfo;
using VariantIds = SaveManager::SaveValueEstablishedVariantIdsByType;

struct SaveManagerState {
    // First member, so the values outlive every lookup that points at them.
    std::vector<std::unique_ptr<SaveValue<>>> keptValues;
    VariantIds* establishedVariants = nullptr;
    OrderedMap<const TypeInfo*, std::vector<SaveValue<>*>> singleByType;
    OrderedMap<const TypeInfo*, SaveManager::ValuesByVariant> variantsByType;
    // Maps the save key without a variant id to its class, which lets
    // TryCreatePossibleVariantFromSaveKey split a full key.
    OrderedMap<std::string, const TypeInfo*> variantBaseKeyToType;
    // Values made for marked fields by the registry scan or as variants, under their full key. The
    // lookup below takes whatever is passed to RegisterSaveValueInstance, and is the one that full
    // saves, blocks and resets go through.
    SaveManager::SaveValueLookup managed;
    SaveManager::SaveValueLookup all;
    OrderedMap<std::string, std::vector<const TypeInfo*>> categoryTypes;
    bool isInitialized = false;
    bool saveBlock = false;
    bool appIsQuitting = false;
    bool waitsForFirstScene = false;
    bool fullSaveRequested = false;  // at the next hand-off to the writer
    bool writerSource = false;
    engine::Event<> initializedAction;
    engine::Event<> preSaveAction;
    engine::Event<> savedAllAction;
    engine::Event<> localDataWipedAction;
};

SaveManagerState& State() { return engine::Runtime::Current().State<SaveManagerState>(); }

// ---- Marked fields

bool IsMarkedSaveValueField(const MemberInfo& member) {
    // The member type is tested for null before it is dereferenced. The marker test at the end is
    // what lets callers dereference the attribute without a check of their own.
    return member.IsField() && member.IsObjectReference() && member.MemberType() &&
           engine::TypeOf<SaveValue<>>().IsAssignableFrom(*member.MemberType()) &&
           member.GetAttribute<ManagedSaveValueAttribute>();
}

// The returned pointers lead into the type's own member list, so they are valid as long as the
// type information is.
std::vector<const MemberInfo*> MarkedFieldsDeclaredBy(const TypeInfo& type) {
    std::vector<const MemberInfo*> fields;
    for (const MemberInfo& member : type.Members())
        if (IsMarkedSaveValueField(member)) fields.push_back(&member);
    return fields;
}

bool IsVariantOwner(const TypeInfo& type) { return engine::TypeOf<ISaveValueVariant>().IsAssignableFrom(type); }

// ---- The variant-id value

// The map of ids, made empty when absent (after a reset, or before any data).
OrderedMap<std::string, SaveManager::VariantIdCollection>& VariantIdMap() {
    // Needs the value that Initialize creates; the pointer is not tested here, so nothing may ask
    // for variant ids earlier.
    VariantIds& ids = *State().establishedVariants;
    if (!ids.Value()) ids.SetValue(OrderedMap<std::string, SaveManager::VariantIdCollection>{});
    return *ids.Value();
}

void WriteVariantIds() {
    // Outside play, the changed ids stay in memory only.
    if (!engine::Platform::IsPlaying()) return;
    if (Serialization::JsonStatus written = State().establishedVariants->ProcessSave(); !written)
        engine::Log::Error(
            "Could not save save value: " + std::string(SaveManager::EstablishedVariantIdsByTypeSaveKey) +
            ". Error: " + written.Error());
}

// ---- Creation

SaveValue<>* CreateSaveValue(const MemberInfo& field, const ManagedSaveValueAttribute& attribute,
                             const std::string& variant) {
    // The full key is the base key followed by the variant id: "Level_" with "3" gives "Level_3",
    // and an empty id leaves the base key as it is.
    SaveValue<>* value = SaveValue<>::CreateInstance(*field.MemberType(), attribute.SaveKey + variant);
    if (!value) return nullptr;
    value->SetDescription(field.Name());
    // A static field has no owner object, hence the empty reference, and it can be bound right
    // away. Instance fields wait until InstantiateManagedSaveValue has a component to bind.
    if (field.IsStatic()) {
        field.SetObject(engine::ObjectRef(), value);
        value->SetSaveOnChangeValue(attribute.SaveOnValueChange);
    }
    return value;
}

void CreateAndCacheVariantSaveValues(const TypeInfo& containingType, const std::string& variant) {
    // One id stands for a whole set of values: a class with two marked fields gets two values for
    // the variant "3".
    for (const MemberInfo* field : MarkedFieldsDeclaredBy(containingType))
        SaveManager::CreateAndCacheVariantSaveValue(containingType, *field,
                                                    *field->GetAttribute<ManagedSaveValueAttribute>(), variant);
}

void CacheVariantField(const TypeInfo& type, const MemberInfo& field, const ManagedSaveValueAttribute& attribute) {
    SaveManagerState& state = State();
    // Makes an entry even when no variant exists yet, so the class can be found in the lookup.
    state.variantsByType[&type];
    if (const SaveManager::VariantIdCollection* ids = VariantIdMap().Find(type.Name())) {
        // A copy, because the calls in the loop reach RegisterVariant, which works on this same
        // list.
        const std::vector<std::string> established = ids->collection;
        for (const std::string& variant : established)
            SaveManager::CreateAndCacheVariantSaveValue(type, field, attribute, variant);
    } else if (SaveValue<>* bare = CreateSaveValue(field, attribute, ""); bare && bare->IsPopulated()) {
        // Data stored before the class had variants carries on as the variant with the empty id.
        SaveManager::RegisterVariant(type, "");
        SaveManager::CreateAndCacheVariantSaveValue(type, field, attribute, "");
    }
    state.variantBaseKeyToType.Add(attribute.SaveKey, &type);
}

void CacheSingleField(const TypeInfo& type, const MemberInfo& field, const ManagedSaveValueAttribute& attribute) {
    SaveValue<>* value = CreateSaveValue(field, attribute, "");
    if (!value) return;
    State().singleByType[&type].push_back(value);
    State().managed.Set(value->SaveKey(), value);
}

void CacheSaveValuesAndInitializeStaticValues() {
    SaveManagerState& state = State();
    // Only lookups are emptied; the value objects and the list of all instances stay, so pointers
    // already bound to fields remain valid when the scan is repeated.
    state.singleByType.Clear();
    state.managed.Clear();
    state.variantsByType.Clear();
    state.categoryTypes.Clear();
    const engine::TypeRegistry* registry = engine::CurrentTypeRegistry();
    if (!registry) return;
    for (const TypeInfo* type : registry->Types()) {
        const std::vector<const MemberInfo*> fields = MarkedFieldsDeclaredBy(*type);
        // Comes before the category step, so a class with a category but no marked field is not
        // listed under it.
        if (fields.empty()) continue;
        if (const auto* category = type->GetAttribute<SaveCategoryAttribute>())
            state.categoryTypes[category->Category].push_back(type);
        const bool variantOwner = IsVariantOwner(*type);
        for (const MemberInfo* field : fields) {
            const auto& attribute = *field->GetAttribute<ManagedSaveValueAttribute>();
            // A static field exists once per class, so it gets a single value even when the class
            // keeps variants.
            if (variantOwner && !field->IsStatic())
                CacheVariantField(*type, *field, attribute);
            else
                CacheSingleField(*type, *field, attribute);
        }
    }
}

// ---- Scene binding

// False when the value of the field's key is managed with another type: binding stops there.
bool InstantiateManagedSaveValue(engine::Behaviour& component, const MemberInfo& field, const std::string& objectName) {
    const engine::ObjectRef target(component);
    // Already bound fields are left alone. This matters for objects in the persistent scene, which
    // are visited again at each scene load and must keep their values.
    if (field.GetObject(target)) return true;
    const auto& attribute = *field.GetAttribute<ManagedSaveValueAttribute>();
    // With no key in the marker, the key comes from the names: an object "Door" with a field
    // "opened" gives "DooropenedSaveKey". Two objects with the same name and field would thus ask
    // for the same key.
    const std::string key = attribute.SaveKey.empty() ? objectName + field.Name() + "SaveKey" : attribute.SaveKey;
    SaveValue<>* value = nullptr;
    // Variants go through the shared cache, so two components with the same class and variant id
    // are bound to the same value.
    if (const auto* variantOwner = dynamic_cast<const ISaveValueVariant*>(&component)) {
        value = SaveManager::CreateAndCacheVariantSaveValue(field.DeclaringType(), field, attribute,
                                                            variantOwner->SaveValueVariant());
    } else {
        value = SaveValue<>::CreateInstance(*field.MemberType(), key);
    }
    if (!value) return false;
    value->SetSaveOnChangeValue(attribute.SaveOnValueChange);
    field.SetObject(target, value);
    return true;
}

void InitializeObject(engine::Behaviour& component, const std::string& objectName) {
    const TypeInfo& componentRoot = engine::TypeOf<engine::Behaviour>();
    // Each step handles the fields of one class, from the component's own type up to Behaviour,
    // which is itself left out. One field that cannot be bound ends the walk for this component.
    for (const TypeInfo* type = &component.GetType(); type && type != &componentRoot; type = type->Base()) {
        for (const MemberInfo* field : MarkedFieldsDeclaredBy(*type))
            if (!InstantiateManagedSaveValue(component, *field, objectName)) return;
    }
}

void OnLoadedScene(engine::Scene scene) {
    std::vector<engine::Behaviour*> components = General::SceneHelper::GetAllBehavioursInScene(scene);
    // Objects in the persistent scene are not part of the loaded scene, so they are added to the
    // list; any that appeared since the last load are bound here.
    std::vector<engine::Behaviour*> persistent =
        General::SceneHelper::GetAllBehavioursInScene(General::SceneHelper::PersistentScene());
    components.insert(components.end(), persistent.begin(), persistent.end());
    for (engine::Behaviour* component : components) InitializeObject(*component, component->Name());
}

void WriteEverything() {
    SaveManagerState& state = State();
    if (state.saveBlock) return;
    // Raised before the values are collected, so what its handlers change or newly register is
    // still part of this save.
    state.preSaveAction.Invoke();
    // The pointers are copied out first, so a value registered during a save cannot disturb the
    // loop over the lookup.
    std::vector<SaveValue<>*> values;
    values.reserve(state.all.Size());
    for (const auto& entry : state.all) values.push_back(entry.value);
    for (SaveValue<>* value : values) {
        // A value that fails is logged by key and the loop goes on, so one failure does not keep
        // the others from being saved.
        if (Serialization::JsonStatus written = value->ProcessSave(); !written)
            engine::Log::Error("Could not save save value: " + value->SaveKey() + ". Error: " + written.Error());
    }
    // Raised once the store is on disk, and not when writing it failed.
    engine::PlayerPrefs::Save([](bool written) {
        if (written) State().savedAllAction.Invoke();
    });
}

// ---- Hooks

void OnPreUnloadScene(engine::Scene) {
    // While the application is quitting, scenes are unloaded as part of the shutdown, and those
    // unloads do not start a full save.
    if (!State().appIsQuitting) SaveManager::SaveAll();
}

void OnApplicationFocus(bool hasFocus) {
    if (!hasFocus) SaveManager::SaveAll();
}

void OnLoadedFirstValidScene() {
    SceneLoader::PreUnloadSceneAction().Add(OnPreUnloadScene);
    engine::SceneManager::SceneLoaded().Add([](engine::Scene scene, engine::LoadSceneMode) { OnLoadedScene(scene); });
    General::BehaviourEventBroadcaster::ApplicationFocusAction().Add(OnApplicationFocus);
    General::BehaviourEventBroadcaster::ApplicationQuitAction().Add([] { State().appIsQuitting = true; });
    // The active scene was loaded before the handler above was added, so it is bound by a direct
    // call.
    OnLoadedScene(engine::SceneManager::GetActiveScene());
}

}  // namespace

// ---- Lookups

SaveManager::SaveValueEstablishedVariantIdsByType* SaveManager::SaveValueEstablishedVariantsByType() {
    return State().establishedVariants;
}
const OrderedMap<const TypeInfo*, std::vector<SaveValue<>*>>& SaveManager::SingleSaveValuesByContainingTypeLookup() {
    return State().singleByType;
}
const OrderedMap<const TypeInfo*, SaveManager::ValuesByVariant>&
SaveManager::VariantSaveValuesByContainingTypeLookup() {
    return State().variantsByType;
}
const OrderedMap<std::string, const TypeInfo*>& SaveManager::VariantBaseSaveKeyToContainingTypeLookup() {
    return State().variantBaseKeyToType;
}
const SaveManager::SaveValueLookup& SaveManager::ManagedSaveValueInstanceLookup() { return State().managed; }
const SaveManager::SaveValueLookup& SaveManager::AllSaveValueInstancesLookup() { return State().all; }
const OrderedMap<std::string, std::vector<const TypeInfo*>>& SaveManager::CategoryContainingTypes() {
    return State().categoryTypes;
}
bool SaveManager::IsIntialized() { return State().isInitialized; }
bool SaveManager::SaveBlock() { return State().saveBlock; }
bool SaveManager::AppIsQuitting() { return State().appIsQuitting; }

engine::Event<>& SaveManager::InitializedAction() { return State().initializedAction; }
engine::Event<>& SaveManager::PreSaveAction() { return State().preSaveAction; }
engine::Event<>& SaveManager::SavedAllAction() { return State().savedAllAction; }
engine::Event<>& SaveManager::LocalDataWipedAction() { return State().localDataWipedAction; }

// ---- Start-up

void SaveManager::RuntimeInitializeOnLoad() {
    // Cleared so that Initialize does its full work even if the state was already marked as
    // initialized.
    State().isInitialized = false;
    Initialize();
}

void SaveManager::Initialize(bool forceInitialize) {
    SaveManagerState& state = State();
    if (state.isInitialized && !forceInitialize) return;
    const bool runsAsGame = engine::Platform::IsPlaying();
    // Must come before the scan: CacheVariantField reads the ids from this value to know which
    // variants to create.
    state.establishedVariants = SaveValue<>::CreateInstance<SaveValueEstablishedVariantIdsByType>(
        std::string(EstablishedVariantIdsByTypeSaveKey));
    if (state.establishedVariants) VariantIdMap();
    CacheSaveValuesAndInitializeStaticValues();
    // Outside play the lookups are filled, but the initialized flag stays false and no event is
    // raised, so the next call scans again.
    if (!runsAsGame) return;
    // A forced second start would otherwise add the first-scene handler twice, and with it a
    // second set of all scene and focus handlers.
    if (!state.waitsForFirstScene) {
        state.waitsForFirstScene = true;
        SceneLoader::LoadedFirstValidSceneAction().Add(OnLoadedFirstValidScene);
    }
    state.isInitialized = true;
    state.initializedAction.Invoke();
}

// ---- Full save, block, reset

// Inside a frame or an application transition the full save runs once, as its saves are handed
// to the writer, so what every later handler changed goes with it at the cost of one encoding.
void SaveManager::SaveAll() {
    if (!engine::SaveWriter::IsDeferring()) return WriteEverything();
    SaveManagerState& state = State();
    // Requests only set a flag: three calls within one frame lead to one WriteEverything at the
    // hand-off.
    state.fullSaveRequested = true;
    // The source is added to the writer once and stays there; later requests reuse it through the
    // flag.
    if (!state.writerSource) {
        state.writerSource = true;
        engine::SaveWriter::AddSource({.rank = 0,
                                       .take = [] { return std::optional<engine::SaveWriter::Job>(); },
                                       .prepare =
                                           [] {
                                               // The flag is cleared before writing, so a request
                                               // made by a pre-save handler is kept and not wiped
                                               // out afterwards.
                                               if (std::exchange(State().fullSaveRequested, false)) WriteEverything();
                                           }});
    }
    engine::SaveWriter::Request();
}

void SaveManager::BlockAllChanges(bool block) {
    SaveManagerState& state = State();
    // Repeating the current state does nothing. A change is passed to the registered values, and
    // the stored flag also makes WriteEverything return without saving.
    if (block == state.saveBlock) return;
    state.saveBlock = block;
    for (const auto& entry : state.all) entry.value->SetBlockChanges(block);
}

void SaveManager::Reset() {
    for (const auto& entry : State().all) entry.value->ResetValue();
    // Raised after the loop, so listeners find the registered values already reset.
    State().localDataWipedAction.Invoke();
}

void SaveManager::ResetLocalAndCloud() {
    Reset();
    // Marks the local state as the one to win over the cloud, so the values just reset are not
    // brought back from there.
    if (engine::Platform::IsPlaying()) CloudSave::CloudSaveManager::SetOverwriteCloudSaveWithLocal(true);
}

void SaveManager::EditorConfirmClearCloudData() {}

// ---- Variants

void SaveManager::RegisterVariant(const TypeInfo& containingType, const std::string& variant) {
    // Ids are filed under the type's name, because a type's address means nothing in a later run.
    std::vector<std::string>& ids = VariantIdMap()[containingType.Name()].collection;
    // A known id returns before the write, so registering the same variant for each field or
    // component costs no further save.
    if (std::find(ids.begin(), ids.end(), variant) != ids.end()) return;
    ids.push_back(variant);
    // Keeps the list in order whatever the order of registration: "b" added to "a" and "c" gives
    // "a", "b", "c".
    std::sort(ids.begin(), ids.end());
    WriteVariantIds();
}

void SaveManager::DeleteVariant(const TypeInfo& containingType, const std::string& variant) {
    SaveManagerState& state = State();
    if (ValuesByVariant* byVariant = state.variantsByType.Find(&containingType)) {
        if (auto found = byVariant->find(variant); found != byVariant->end()) {
            for (SaveValue<>* value : found->second) {
                // Removed from the lookup so that creating this variant again does not return the
                // old entry. The value is reset but not destroyed here, so a field still bound to
                // it keeps a valid pointer.
                state.managed.Remove(value->SaveKey());
                value->ResetValue();
            }
            byVariant->erase(found);
        }
    }
    if (VariantIdCollection* ids = VariantIdMap().Find(containingType.Name())) std::erase(ids->collection, variant);
    WriteVariantIds();
}

SaveValue<>* SaveManager::CreateAndCacheVariantSaveValue(const TypeInfo& containingType, const MemberInfo& field,
                                                         const ManagedSaveValueAttribute& attribute,
                                                         const std::string& variant) {
    SaveManagerState& state = State();
    const std::string key = attribute.SaveKey + variant;
    // The full key decides: a second request for the same base key and id returns the first value
    // and adds nothing to the lookups.
    if (SaveValue<>* const* found = state.managed.Find(key)) return *found;
    SaveValue<>* value = CreateSaveValue(field, attribute, variant);
    if (value) {
        state.variantsByType[&containingType][variant].push_back(value);
        state.managed.Add(key, value);
    }
    VariantIdMap()[containingType.Name()];
    RegisterVariant(containingType, variant);
    return value;
}

bool SaveManager::TryCreatePossibleVariantFromSaveKey(const std::string& saveKey,
                                                      SaveValue<>*& createdSaveValueVariant) {
    createdSaveValueVariant = nullptr;
    for (const auto& entry : State().variantBaseKeyToType) {
        // For a base key "Level_", the save key "Level_3" matches and the remaining "3" becomes
        // the variant id. The first matching base key ends the search.
        if (!saveKey.starts_with(entry.key)) continue;
        // An empty base key is a prefix of every text, so a match on it tells nothing about the
        // class.
        if (entry.key.empty()) return false;
        CreateAndCacheVariantSaveValues(*entry.value, saveKey.substr(entry.key.size()));
        // The call above creates the values for all marked fields of the class, so the wanted one
        // is looked up by its full key. The method returns true for a matching class even if this
        // finds nothing, so callers must test the pointer as well.
        if (SaveValue<>* const* made = State().managed.Find(saveKey)) createdSaveValueVariant = *made;
        return true;
    }
    return false;
}

void SaveManager::RegisterSaveValueInstance(SaveValue<>& saveValue) {
    State().all.Set(saveValue.SaveKey(), &saveValue);
}

SaveValue<>& SaveManager::Keep(std::unique_ptr<SaveValue<>> saveValue) {
    // Takes ownership. The reference stays valid when the vector grows, because only the owning
    // pointers are moved and not the objects they hold.
    return *State().keptValues.emplace_back(std::move(saveValue));
}

}  // namespace Vorn::Save
